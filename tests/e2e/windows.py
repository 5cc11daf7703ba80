#!/usr/bin/env python3
"""The windows under a window manager (Openbox): the main window lies inside the screen with
its title bar in reach, also where it is larger than the screen (scale 2 on 1280 x 1024),
and a question of the main window comes up above the help list, which stays on top, and
above the author dialog.

Usage: windows.py PROGRAM    (exit code 77 when Xvfb, xdotool, openbox, xprop or xwininfo is
missing)
"""

import re
import subprocess
import sys

from desktop_session import Failure, die_with_parent, run_checks

SCREEN = (1280, 1024)
HELP = "^Infos zum ORB7-Zeichengenerator-Entwurf$"
AUTHOR = "^Autor und Download$"


def start_window_manager(s):
    s.start_display()
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=s.env(),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          preexec_fn=die_with_parent)
    s.procs.append(wm)
    # Started, as on a desktop, once the window manager tells what it supports.
    s.wait(lambda: b"_NET_FRAME_EXTENTS" in s.run("xprop", "-root", "_NET_SUPPORTED"),
           "the window manager")


def numbers(text):
    return [int(n) for n in re.findall(rb"-?\d+", text)]


def frame(s, window):
    """The window with the frame the window manager gave it: left, top, width, height."""
    extents = numbers(s.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").split(b"=")[-1])
    if len(extents) != 4:
        raise Failure("no frame yet")
    left, right, top, bottom = extents
    info = s.run("xwininfo", "-id", window).decode()

    def field(name):
        return int(re.search(name + r":\s*(-?\d+)", info).group(1))
    x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
    width, height = field("Width"), field("Height")
    return x - left, y - top, width + left + right, height + top + bottom


def placed_in_reach(s):
    """The main window lies in the screen, centred where it fits"""
    start_window_manager(s)
    wrong = []
    for scale in ("1", "2"):
        s.start(extra_env={"QT_SCALE_FACTOR": scale})

        def inside():
            x, y, width, height = frame(s, s.wid)
            if x < 0 or y < 0:
                raise Failure(f"frame at {x}, {y}: its title bar is off the screen")
            for start, size, room in ((x, width, SCREEN[0]), (y, height, SCREEN[1])):
                centred = (room - size) // 2
                # Centred as far as the frame's size was known when it was placed.
                if size <= room and abs(start - centred) > 30:
                    raise Failure(f"frame {width} x {height} at {x}, {y}, not centred")
                # At scale 2 a frame of one pixel cannot be matched to the pixel.
                if size > room and start > 2:
                    raise Failure(f"frame {width} x {height} at {x}, {y}, not at the edge")
            return True
        try:
            s.wait(inside, f"the window placed at scale {scale}")
        except Failure as e:
            wrong.append(f"scale {scale}: {e}")
        s.end()
    if wrong:
        raise Failure("; ".join(wrong))


def stacking(s):
    return s.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split(b"#")[-1].decode()


def above(s, upper, lower):
    order = [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", stacking(s))]
    return order.index(int(upper)) > order.index(int(lower))


def active(s, window):
    """Until the window has the focus that it takes when it comes up."""
    s.wait(lambda: s.run("xdotool", "getactivewindow").strip() == window.encode(),
           f"window {window} to be active")


def press_in(s, window, *keys):
    s.run("xdotool", "windowactivate", "--sync", window)
    active(s, window)
    s.run("xdotool", "key", "--clearmodifiers", *keys)


def program_windows(s):
    return s.run("xdotool", "search", "--onlyvisible", "--pid", str(s.app.pid), "--name",
                 "").split()


def from_menu(s, opener, *keys):
    """Opens a menu of the main window and, once it is up, picks with `keys`."""
    before = len(program_windows(s))
    press_in(s, s.wid, opener)
    s.wait(lambda: len(program_windows(s)) > before, "the menu to open")
    s.run("xdotool", "key", "--clearmodifiers", *keys)


def questions_come_up_on_top(s):
    """A question of the main window comes up above the help list and the author dialog"""
    start_window_manager(s)
    s.start("/E")
    s.find_origin()
    s.click(460, 48)  # a pixel of the template's 30h: a change to ask about
    wrong = []
    for dialog, opening in ((HELP, lambda: press_in(s, s.wid, "F1")),
                            (AUTHOR, lambda: from_menu(s, "alt+d", "Return"))):  # "Info"
        opening()
        info = s.wait_window(dialog)
        active(s, info)
        # "Vorlage Standard" and "Beenden" ask about the change; Escape cancels.
        for opener, keys, title in (("alt+z", ["Return"], "^Anfrage$"),
                                    ("alt+d", ["Up", "Return"], r"^Beenden\?$")):
            from_menu(s, opener, *keys)
            box = s.wait_window(title)
            try:
                s.wait(lambda: above(s, box, info), f"{title} above {dialog}", timeout=3)
            except Failure:
                wrong.append(f"{title} opened below {dialog}: {stacking(s)}")
            press_in(s, box, "Escape")
            s.wait_gone(title)
        press_in(s, info, "Return")  # OK has the focus in both
        s.wait_gone(dialog)
    if wrong:
        raise Failure("; ".join(wrong))


if __name__ == "__main__":
    sys.exit(run_checks([placed_in_reach, questions_come_up_on_top],
                        "Xvfb", "xdotool", "import", "openbox", "xprop", "xwininfo"))
