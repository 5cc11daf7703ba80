#!/usr/bin/env python3
"""A user's story with orb7zg in a real X display (Xvfb), by mouse clicks and key presses.

Start with /E, look at the overview, pick a character, set and clear pixels in the
magnifier, save the set under a new name through the file dialog, commit an edit into
that file, take a photo and compare it with the screen, quit.

Usage: user_story.py PROGRAM [--keep DIR]
Exit code 77 when Xvfb, xdotool or ImageMagick's import is missing.

The client origin is measured, not assumed: with /E code 0Fh is a solid 16 x 28 block of
lit pixels at client (362, 50), the only white block in that part of the window, so its top
left corner in a window screenshot gives the offset of the client area below the menu bar.
Every check polls screenshots until it holds or a timeout passes; nothing relies on a
fixed sleep.
"""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "ORB7-Zeichengenerator-Entwurf"
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
TIMEOUT = 15.0

# Template glyphs that the overview must show with /E (rows 0 to 13, hex). Rows 8 to 13
# are zero everywhere except in 0Fh.
EMPTY = [0] * 14
EXPECTED_GLYPHS = {
    0x0F: [0xFF] * 14,
    0x30: [0x1C, 0x22, 0x26, 0x2A, 0x32, 0x22, 0x1C] + [0] * 7,
    0x41: [0x1C, 0x22, 0x22, 0x3E, 0x22, 0x22, 0x22] + [0] * 7,
    0x61: [0x00, 0x00, 0x0A, 0x16, 0x12, 0x16, 0x0A] + [0] * 7,
}
for code, value in zip(range(0x05, 0x0C), [0x80, 0xE0, 0xF8, 0xFE, 0x3F, 0x0F, 0x03]):
    EXPECTED_GLYPHS[code] = [value] * 7 + [0] * 7
for code, value in zip(range(0x25, 0x2D), [0x80, 0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03]):
    EXPECTED_GLYPHS[code] = [value] * 7 + [0] * 7
for code in [*range(0x00, 0x05), *range(0x20, 0x25), 0x2D, 0x2E, 0x2F, 0x40, 0x5F, 0x60, 0x7F]:
    EXPECTED_GLYPHS[code] = EMPTY

EPROM_NOTE = ("Diese Version mit einem 2716 anstatt 2x2708 erfordert eine geänderte Belegung "
              "des EPROMS (A10, /CS, /OE)").encode("cp1252")

# Button "Änderung übernehmen": 420, 95, 80 x 15 dialog units of the small-font layout,
# at 1.5 x 1.625 pixels per unit.
COMMIT_BUTTON = (int((420 + 40) * 1.5), int((95 + 7.5) * 1.625))


class Failure(Exception):
    pass


def row_offset(code, row):
    return row * 128 + code if row < 8 else 1024 + (row - 8) * 128 + code


def cell_origin(code):
    return 60 + 20 * (code % 16), 50 + 32 * (code // 16)


def die_with_parent():
    # Children end with this script even when it is killed outright (a CTest timeout).
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Shot:
    """A window screenshot; pixel() takes client coordinates."""

    def __init__(self, ppm, origin=(0, 0)):
        fields, pos = [], 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure(f"unexpected screenshot format {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1:]
        self.origin = origin
        self.ppm = ppm

    def raw(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def pixel(self, x, y):
        return self.raw(x + self.origin[0], y + self.origin[1])

    def lit(self, x, y, what):
        colour = self.pixel(x, y)
        if colour not in (WHITE, BLACK):
            raise Failure(f"{what} at client ({x}, {y}) is {colour}, neither lit nor dark")
        return colour == WHITE


class Session:
    def __init__(self, program, workdir):
        self.program = program
        self.workdir = workdir
        self.procs = []
        self.display = None
        self.app = None
        self.wid = None
        self.origin = None
        self.last_shot = None
        self.current_code = 0x30

    # --- processes -----------------------------------------------------------------------
    def start_display(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-dpi", "96",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        self.procs.append(xvfb)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = ":" + number

    def env(self):
        env = dict(os.environ)
        # A home of its own: nothing of the user's is read, nothing left among it.
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8",
                   HOME=self.own_folder("home"), XDG_RUNTIME_DIR=self.workdir,
                   XDG_CONFIG_HOME=self.config_home(), XDG_DATA_HOME=self.own_folder("data"),
                   XDG_CACHE_HOME=self.own_folder("cache"),
                   XDG_STATE_HOME=self.own_folder("state"))
        # For a build with LeakSanitizer: leaks of system libraries are not the program's.
        supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        env["LSAN_OPTIONS"] = ":".join(filter(None, [env.get("LSAN_OPTIONS"),
                                                     f"suppressions={supp}"]))
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                     "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"):
            env.pop(name, None)
        return env

    def config_home(self):
        return self.own_folder("config")

    def own_folder(self, name):
        path = os.path.join(self.workdir, name)
        os.makedirs(path, exist_ok=True)
        return path

    def start_program(self, *args):
        self.app_log = open(os.path.join(self.workdir, "program.log"), "wb")
        self.app = subprocess.Popen([self.program, *args], cwd=self.workdir, env=self.env(),
                                    stdout=self.app_log, stderr=subprocess.STDOUT,
                                    preexec_fn=die_with_parent)
        self.procs.append(self.app)
        self.wid = self.wait_window(f"^{TITLE}$")

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()

    def run(self, *cmd, timeout=TIMEOUT):
        try:
            result = subprocess.run(cmd, env=self.env(), capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(cmd)} timed out")
        if result.returncode != 0:
            raise Failure(f"{' '.join(cmd)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout

    # --- windows and input ---------------------------------------------------------------
    def windows(self, title):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                env=self.env(), capture_output=True, timeout=TIMEOUT)
        return result.stdout.split()

    def wait_window(self, title):
        found = self.wait(lambda: self.windows(title), f"window {title!r}")
        return found[0].decode()

    def wait_gone(self, title):
        self.wait(lambda: not self.windows(title), f"window {title!r} to close")

    def keys(self, window, *keys):
        self.run("xdotool", "windowfocus", "--sync", window)
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def type_text(self, window, text):
        self.run("xdotool", "windowfocus", "--sync", window)
        self.run("xdotool", "type", "--delay", "20", text)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", "--window", self.wid, str(x + self.origin[0]),
                 str(y + self.origin[1]), "click", str(button))

    def choose_in_file_dialog(self, title, path):
        dialog = self.wait_window(f"^{title}$")
        self.keys(dialog, "ctrl+a")
        self.type_text(dialog, path)
        self.keys(dialog, "Return")
        self.wait_gone(f"^{title}$")

    # --- screenshots and waiting ---------------------------------------------------------
    def shot(self):
        ppm = self.run("import", "-window", self.wid, "-depth", "8", "ppm:-")
        self.last_shot = Shot(ppm, self.origin or (0, 0))
        return self.last_shot

    def wait(self, probe, what, timeout=TIMEOUT):
        """Polls probe() until it returns something true; a Failure it raises counts as
        not yet, and its text is reported when time runs out."""
        deadline = time.monotonic() + timeout
        reason = ""
        while True:
            try:
                result = probe()
                if result:
                    return result
            except Failure as e:
                reason = f": {e}"
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}{reason}")
            time.sleep(0.05)

    def wait_screen(self, check, what):
        def probe():
            check(self.shot())
            return True
        self.wait(probe, what)

    def find_origin(self):
        def probe():
            shot = self.shot()
            if shot.width != 780:
                raise Failure(f"window is {shot.width} pixels wide, not 780")
            # Down a column through the 0Fh block: the first white pixel below dark ones;
            # then along its row from the dark gap after 0Eh.
            x, top = 370, None
            for y in range(1, min(shot.height, 200)):
                if shot.raw(x, y) == WHITE and shot.raw(x, y - 1) == BLACK:
                    top = y
                    break
            if top is None:
                raise Failure("no lit block of 0Fh found")
            left = next(x for x in range(359, 380) if shot.raw(x, top + 5) == WHITE)
            return (left - 362, top - 50)
        self.origin = self.wait(probe, "the first paint")
        if self.origin[0] != 0:
            raise Failure(f"client area starts {self.origin[0]} pixels right of the window")

    # --- reading the screen --------------------------------------------------------------
    @staticmethod
    def read_rows(shot, rows, samples, what):
        """Rows of 8 dots, bit 7 leftmost; `samples(row, dot)` gives the screen pixels of one
        dot, which must all agree."""
        glyph = []
        for r in range(rows):
            value = 0
            for j in range(8):
                lit = {shot.lit(x, y, what) for x, y in samples(r, j)}
                if len(lit) != 1:
                    raise Failure(f"{what}: dot {j} of row {r} is partly lit")
                value |= (0x80 >> j) if lit.pop() else 0
            glyph.append(value)
        return glyph

    @classmethod
    def overview_glyph(cls, shot, code, rows=14):
        x0, y0 = cell_origin(code)
        # The frame's bottom line runs through the lower half of row 13.
        frame = cls.frame_pixels(code)

        def block(r, j):
            dots = {(x0 + 2 + 2 * j + dx, y0 + 2 * r + dy) for dx in (0, 1) for dy in (0, 1)}
            return dots - frame
        return cls.read_rows(shot, rows, block, f"overview {code:02X}h")

    @classmethod
    def magnifier_rows(cls, shot, rows=14):
        def square(i, j):
            left, top = 450 + 20 * j, 40 + 20 * i
            return {(x, y) for x in (left, left + 9, left + 18) for y in (top, top + 9, top + 18)}
        return cls.read_rows(shot, rows, square, "magnifier")

    @staticmethod
    def preview_rows(shot, rows=14):
        return [sum(0x80 >> j for j in range(8) if shot.lit(683 + 2 * j, 50 + 2 * i, "preview"))
                for i in range(rows)]

    @staticmethod
    def frame_pixels(code):
        """The pixels of the selection frame of the extended set around `code`."""
        x0, y0 = cell_origin(code)
        left, top, right, bottom = x0 + 1, y0 - 1, x0 + 18, y0 + 27
        pixels = {(x, y) for x in range(left, right + 1) for y in (top, bottom)}
        pixels |= {(x, y) for y in range(top, bottom + 1) for x in (left, right)}
        return pixels

    def has_frame(self, shot, code):
        return all(shot.pixel(x, y) == WHITE for x, y in self.frame_pixels(code))


def hexrows(rows):
    return " ".join(f"{v:02X}" for v in rows)


def expect_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {hexrows(actual)} instead of {hexrows(expected)}")


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def story(s):
    tmp = s.workdir
    s.start_display()
    s.start_program("/E")
    s.find_origin()
    print(f"window {s.wid}, client origin {s.origin} inside it")

    # The extended template in the overview, 30h current and framed.
    def start_screen(shot):
        for code, rows in EXPECTED_GLYPHS.items():
            expect_equal(s.overview_glyph(shot, code), rows, f"overview of {code:02X}h")
        expect_equal(s.magnifier_rows(shot), EXPECTED_GLYPHS[0x30], "magnifier at start")
        expect_equal(s.preview_rows(shot), EXPECTED_GLYPHS[0x30], "preview at start")
        if not s.has_frame(shot, 0x30):
            raise Failure("no frame around 30h")
    s.wait_screen(start_screen, "the template on the screen")
    print("start: overview shows the extended template, 30h in the magnifier")

    # A photo under the proposed name: the template's name in the start-up folder.
    take_photo(s, None)
    photo = os.path.join(tmp, "Vorlage_ZG2.bmp")
    compare_photo(s, read_file(photo), s.shot(), 0x30, EXPECTED_GLYPHS[0x30])
    print(f"photo under the proposed name {photo} matches the screen, without the frame")

    # Pick 'A'.
    a = EXPECTED_GLYPHS[0x41]
    s.click(70 + 20 * 1, 60 + 32 * 4)

    def a_selected(shot):
        expect_equal(s.magnifier_rows(shot), a, "magnifier after picking 41h")
        if not s.has_frame(shot, 0x41) or s.has_frame(shot, 0x30):
            raise Failure("frame did not move from 30h to 41h")
    s.wait_screen(a_selected, "41h in the magnifier")
    s.current_code = 0x41
    print("picked 41h")

    # Set, clear, set: one click at a time, each seen before the next.
    edited = list(a)
    for column, row, button in [(0, 0, 1), (3, 0, 3), (7, 13, 1)]:
        s.click(460 + 20 * column, 48 + 20 * row, button)
        bit = 0x80 >> column
        edited[row] = edited[row] | bit if button == 1 else edited[row] & ~bit

        def shows_edit(shot, rows=list(edited)):
            expect_equal(s.magnifier_rows(shot), rows, "magnifier")
            expect_equal(s.preview_rows(shot), rows, "preview")
            expect_equal(s.overview_glyph(shot, 0x41), a, "overview of 41h (not committed)")
        s.wait_screen(shows_edit, f"the click on square ({column}, {row})")
    print(f"edited 41h in the magnifier: {hexrows(edited)}")

    # Save under a new name; the uncommitted edit is dropped by reloading the character.
    saved = os.path.join(tmp, "mein_satz.bin")
    s.keys(s.wid, "alt+z")
    menu_keys_then(s, ["Up", "Return"])
    s.choose_in_file_dialog("Zeichensatz speichern unter", saved)
    s.wait(lambda: os.path.exists(saved) and len(read_file(saved)) == 2048, "the saved file")
    image = read_file(saved)
    for code, rows in EXPECTED_GLYPHS.items():
        expect_equal([image[row_offset(code, r)] for r in range(14)], rows, f"file, {code:02X}h")
    if image[0x700:0x700 + len(EPROM_NOTE)] != EPROM_NOTE or any(
            image[0x700 + len(EPROM_NOTE):]):
        raise Failure("the note at 0700h was not saved unchanged")
    s.wait_screen(lambda shot: expect_equal(s.magnifier_rows(shot), a, "magnifier after save"),
                  "41h reloaded after saving")
    print(f"saved the set as {saved} (2048 bytes)")

    # Edit again and commit into the file.
    edited = list(a)
    for column, row in [(0, 0), (7, 13)]:
        s.click(460 + 20 * column, 48 + 20 * row)
        edited[row] |= 0x80 >> column
        s.wait_screen(lambda shot, rows=list(edited): expect_equal(
            s.magnifier_rows(shot), rows, "magnifier"), f"the click on ({column}, {row})")
    s.click(*COMMIT_BUTTON)
    expected_file = bytearray(image)
    for r in range(14):
        expected_file[row_offset(0x41, r)] = edited[r]
    s.wait(lambda: read_file(saved) == bytes(expected_file), "the committed file")
    s.wait_screen(lambda shot: expect_equal(s.overview_glyph(shot, 0x41), edited,
                                            "overview of 41h after commit"),
                  "the committed glyph in the overview")
    print(f"committed 41h: file bytes at the rows of 41h are {hexrows(edited)}")

    # A photo named without extension.
    take_photo(s, os.path.join(tmp, "foto"))
    photo = os.path.join(tmp, "foto.bmp")
    compare_photo(s, read_file(photo), s.shot(), 0x41, edited)
    print(f"photo {photo} matches the screen, without the frame")

    # Quit from the menu; the process ends with 0.
    s.keys(s.wid, "alt+d")
    menu_keys_then(s, ["Up", "Return"])
    try:
        code = s.app.wait(TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after Beenden")
    if code != 0:
        raise Failure(f"the program ended with {code}")
    print("quit with exit code 0")

    # A run keeps nothing for the next one; Qt's file dialog would store its last folder.
    left = [os.path.join(d, f) for d, _, files in os.walk(s.config_home()) for f in files]
    if left:
        raise Failure(f"the program left settings behind: {left}")
    print("no settings left behind")


def take_photo(s, name):
    """"&Fotografieren" with the name typed, or the proposed one taken as it is; waits until
    the success box is closed and the frame is back on the screen."""
    title = "^Foto des Zeichensatzes speichern unter$"
    s.keys(s.wid, "alt+f")
    if name:
        s.choose_in_file_dialog(title[1:-1], name)
    else:
        s.keys(s.wait_window(title), "Return")
        s.wait_gone(title)
    box = s.wait_window("^Zeichensatz wurde als BMP gespeichert:$")
    s.keys(box, "Return")
    s.wait_gone("^Zeichensatz wurde als BMP gespeichert:$")
    code = s.current_code

    def frame_back(shot):
        if not s.has_frame(shot, code):
            raise Failure(f"no frame around {code:02X}h")
    s.wait_screen(frame_back, "the frame back after the photo")


def menu_keys_then(s, keys):
    # Keys typed before the menu is up would go to the main window.
    s.wait(lambda: menu_open(s), "the menu to open")
    s.run("xdotool", "key", "--clearmodifiers", *keys)


def menu_open(s):
    # An open menu is one more visible window of the program's process.
    out = s.run("xdotool", "search", "--onlyvisible", "--pid", str(s.app.pid), "--name", "")
    return len(out.split()) >= 2


def compare_photo(s, bmp, shot, code, glyph):
    """The picture equals the screen, except that the frame around the current `code`
    (whose rows are `glyph`) is missing from it."""
    def field(offset, size):
        return int.from_bytes(bmp[offset:offset + size], "little")
    width, height, bits = field(18, 4), field(22, 4), field(28, 2)
    if bmp[:2] != b"BM" or (width, height, bits) != (390, 315, 24):
        raise Failure(f"photo header: {bmp[:2]!r} {width} x {height}, {bits} bits")
    stride = (width * 3 + 3) // 4 * 4
    offset = field(10, 4)
    if field(2, 4) != len(bmp) or offset != 54 or len(bmp) != 54 + stride * height:
        raise Failure(f"photo sizes: file {len(bmp)}, header {field(2, 4)}, pixels at {offset}")
    frame = s.frame_pixels(code)
    x0, y0 = cell_origin(code)
    dots = {(x0 + 2 + 2 * j + dx, y0 + 2 * r + dy) for r in range(14) for j in range(8)
            if glyph[r] & (0x80 >> j) for dx in (0, 1) for dy in (0, 1)}
    wrong = []
    for y in range(height):
        row = offset + (height - 1 - y) * stride
        for x in range(width):
            b, g, r = bmp[row + 3 * x:row + 3 * x + 3]
            screen = shot.pixel(x, y)
            expected = (WHITE if (x, y) in dots else BLACK) if (x, y) in frame else screen
            if (x, y) in frame and screen != WHITE:
                raise Failure(f"frame pixel ({x}, {y}) not lit on the screen")
            if (r, g, b) != expected:
                wrong.append((x, y, (r, g, b), expected))
    if wrong:
        raise Failure(f"{len(wrong)} photo pixels differ from the screen, first {wrong[:5]}")


def main(run=None):
    """Runs `run(session)`, the story above unless another is given."""
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--keep", help="keep screenshots and files in this folder")
    args = parser.parse_args()
    missing = [t for t in ("Xvfb", "xdotool", "import") if not shutil.which(t)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return 77

    workdir = tempfile.mkdtemp(prefix="orb7-e2e-")
    session = Session(os.path.abspath(args.program), workdir)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    status = 1
    try:
        (run or story)(session)
        status = 0
    except Failure as e:
        print(f"FAILED: {e}")
        if session.last_shot:
            path = os.path.join(args.keep or workdir, "last_screen.ppm")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(session.last_shot.ppm)
            print(f"last screenshot: {path}")
    finally:
        session.stop()
        if args.keep:
            shutil.copytree(workdir, args.keep, dirs_exist_ok=True)
        log = os.path.join(workdir, "program.log")
        if status and os.path.exists(log):
            print("program output:\n" + read_file(log).decode(errors="replace"))
        if status == 0 or args.keep:
            shutil.rmtree(workdir, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
