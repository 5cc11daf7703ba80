// Starts a program under X and watches it from outside: the time from the start of the
// process to the first paint of its main window that shows what the window finally shows,
// and the process's peak memory.
//
// Usage: first_paint_probe [--settle-ms N] [--timeout-ms N] program [args...]
// Prints: first_paint_us=... mapped_us=... first_damage_us=... paints=... max_rss_kb=...
//
// Every top-level window gets a DAMAGE object when it is created, before it can draw. On
// each damage report the window's pixels are read back and hashed; once nothing has been
// drawn for the settle time the last picture is the complete one, and the first report
// whose picture equals it gives the time. The process is then ended and its peak resident
// size taken from wait4.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Paint {
    Clock::time_point at;
    std::uint64_t hash;
};

struct Tracked {
    Damage damage = 0;
    bool mapped = false;
    Clock::time_point mappedAt;
    int width = 0;
    int height = 0;
    std::vector<Paint> paints;
};

// Windows die and damage objects go with them while we look; such errors are expected.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::uint64_t hashImage(XImage* image) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < image->height; ++y) {
        const auto* row =
            reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
        for (int i = 0; i < image->width * image->bits_per_pixel / 8; ++i)
            h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

long micros(Clock::time_point from, Clock::time_point to) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(to - from).count());
}

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 500;
    int timeoutMs = 20000;
    int arg = 1;
    for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
        if (arg + 1 >= argc) break;
        if (std::strcmp(argv[arg], "--settle-ms") == 0)
            settleMs = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--timeout-ms") == 0)
            timeoutMs = std::atoi(argv[arg + 1]);
    }
    if (arg >= argc) {
        std::fprintf(stderr, "usage: %s [--settle-ms N] [--timeout-ms N] program [args...]\n",
                     argv[0]);
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execvp(argv[arg], argv + arg);
        _exit(127);
    }

    std::map<Window, Tracked> windows;
    Clock::time_point lastPaint{};
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                Tracked& t = windows[event.xcreatewindow.window];
                t.damage =
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && windows.count(event.xmap.window)) {
                Tracked& t = windows[event.xmap.window];
                t.mapped = true;
                t.mappedAt = now;
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&event);
                const auto it = windows.find(d->drawable);
                if (it == windows.end()) continue;
                XDamageSubtract(display, d->damage, None, None);
                if (!it->second.mapped) continue;
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(display, d->drawable, &attributes)) continue;
                XImage* image =
                    XGetImage(display, d->drawable, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
                if (!image) continue;
                it->second.width = attributes.width;
                it->second.height = attributes.height;
                it->second.paints.push_back({now, hashImage(image)});
                XDestroyImage(image);
                lastPaint = now;
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before its window settled\n", argv[arg]);
            return 1;
        }
        const Clock::time_point now = Clock::now();
        if (lastPaint != Clock::time_point{} &&
            now - lastPaint > std::chrono::milliseconds(settleMs))
            break;
        if (now - start > std::chrono::milliseconds(timeoutMs)) {
            std::fprintf(stderr, "no paint settled within %d ms\n", timeoutMs);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 10000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }

    // The main window: the largest one that was painted.
    const Tracked* main = nullptr;
    for (const auto& [id, t] : windows)
        if (!t.paints.empty() && (!main || t.width * t.height > main->width * main->height))
            main = &t;
    const std::uint64_t final = main->paints.back().hash;
    Clock::time_point complete = main->paints.back().at;
    for (const Paint& p : main->paints)
        if (p.hash == final) {
            complete = p.at;
            break;
        }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("first_paint_us=%ld mapped_us=%ld first_damage_us=%ld paints=%zu max_rss_kb=%ld\n",
                micros(start, complete), micros(start, main->mappedAt),
                micros(start, main->paints.front().at), main->paints.size(), usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
