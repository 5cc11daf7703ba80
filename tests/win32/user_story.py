#!/usr/bin/env python3
"""A user's story with orb7zg.exe under Wine in an X display, by mouse clicks and key presses.

Start with /E, pick 41h in the overview, set a pixel in the magnifier, save the set under a
new name through the file dialog, set the pixel again and commit it into that file, take a
photo and compare it with the screen, open help and author dialogs, quit.

Usage: user_story.py WINE_RUN PREFIX PROGRAM [--keep DIR]
The display is the caller's ($DISPLAY); exit code 77 when there is none or xdotool or
ImageMagick's import is missing.

The client origin is measured, not assumed: with /E code 0Fh is a solid 16 x 28 block of lit
pixels at client (362, 50), the first such block of the screen. Every check polls
screenshots until it holds or a timeout passes.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

TITLE = "ORB7-Zeichengenerator-Entwurf"
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
TIMEOUT = 20.0


class Failure(Exception):
    pass


class Shot:
    """A screenshot of the whole screen as PPM; pixels by client coordinates once the
    origin is known."""

    def __init__(self, ppm, origin):
        parts = ppm.split(maxsplit=4)
        if parts[0] != b"P6":
            raise Failure("screenshot is no PPM")
        self.width, self.height = int(parts[1]), int(parts[2])
        self.data = parts[4]
        self.origin = origin
        self.ppm = ppm

    def raw(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def pixel(self, x, y):
        return self.raw(x + self.origin[0], y + self.origin[1])


def windows_path(unix_path):
    """Wine's Z: drive is the Unix root."""
    return "Z:" + unix_path.replace("/", "\\")


class Session:
    def __init__(self, args, workdir):
        self.args = args
        self.workdir = workdir
        self.origin = None
        self.app = None
        self.last_shot = None

    def run(self, *cmd):
        result = subprocess.run(cmd, capture_output=True, timeout=TIMEOUT)
        if result.returncode != 0:
            raise Failure(f"{' '.join(cmd)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout

    def start(self, *arguments):
        log = open(os.path.join(self.workdir, "program.log"), "wb")
        self.app = subprocess.Popen([self.args.wine_run, self.args.prefix, self.args.program,
                                     *arguments], cwd=self.workdir, stdout=log,
                                    stderr=subprocess.STDOUT)
        self.wait_window(TITLE)

    def stop(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(5)
            except subprocess.TimeoutExpired:
                self.app.kill()

    def windows(self, title):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                capture_output=True, timeout=TIMEOUT)
        return result.stdout.split()

    def wait(self, probe, what):
        deadline = time.monotonic() + TIMEOUT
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
            time.sleep(0.1)

    def wait_window(self, title):
        return self.wait(lambda: self.windows(title), f"window {title!r}")[0].decode()

    def wait_gone(self, title):
        self.wait(lambda: not self.windows(title), f"window {title!r} to close")

    def keys(self, *keys):
        self.run("xdotool", "key", "--delay", "60", *keys)

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", str(x + self.origin[0]), str(y + self.origin[1]),
                 "click", str(button))

    def shot(self, name=None):
        ppm = self.run("import", "-window", "root", "-depth", "8", "ppm:-")
        self.last_shot = Shot(ppm, self.origin or (0, 0))
        if name:
            keep = self.args.keep or self.workdir
            os.makedirs(keep, exist_ok=True)
            with open(os.path.join(keep, name + ".ppm"), "wb") as f:
                f.write(ppm)
        return self.last_shot

    def wait_screen(self, check, what):
        def probe():
            check(self.shot())
            return True
        self.wait(probe, what)

    def find_origin(self):
        def probe():
            shot = self.shot()
            for y in range(1, shot.height - 28):
                for x in range(1, shot.width - 16):
                    if shot.raw(x, y) != WHITE or shot.raw(x, y - 1) != BLACK \
                            or shot.raw(x - 1, y) != BLACK:
                        continue
                    if all(shot.raw(x + dx, y + dy) == WHITE
                           for dx in range(0, 16, 3) for dy in range(0, 28, 3)):
                        return (x - 362, y - 50)
            raise Failure("no lit block of 0Fh found")
        self.origin = self.wait(probe, "the first paint")

    def choose_in_file_dialog(self, title, path):
        self.wait_window(title)
        time.sleep(0.3)  # the name field takes the focus once the dialog is laid out
        self.type_text(path)
        self.keys("Return")
        self.wait_gone(title)


def magnifier_lit(shot, column, row):
    return shot.pixel(459 + 20 * column, 49 + 20 * row) == WHITE


def expect(condition, what):
    if not condition:
        raise Failure(what)


def story(s):
    tmp = s.workdir
    s.start("/E")
    s.find_origin()
    s.shot("1-start")

    # The focus starts on "^": Space shifts 30h up, so its row 1, 22h, shows as row 0.
    s.keys("space")
    s.wait_screen(lambda shot: expect(magnifier_lit(shot, 2, 0) and magnifier_lit(shot, 6, 0)
                                      and not magnifier_lit(shot, 3, 0), "30h not shifted up"),
                  "30h shifted up")

    # Pick 41h, which asks first about the shifted 30h: No drops the shift. Then 41h's first
    # row, 1Ch, shows in the magnifier.
    s.click(90, 188)
    s.wait_window("Anfrage")
    time.sleep(0.3)
    s.keys("n")
    s.wait_gone("Anfrage")
    s.wait_screen(lambda shot: expect(magnifier_lit(shot, 3, 0) and not magnifier_lit(shot, 0, 0),
                                      "41h not shown"), "41h in the magnifier")

    # Set the leftmost pixel of row 0.
    s.click(460, 48)
    s.wait_screen(lambda shot: expect(magnifier_lit(shot, 0, 0), "pixel not set"),
                  "the set pixel")
    # Undone and redone by the menu's shortcuts.
    s.keys("ctrl+z")
    s.wait_screen(lambda shot: expect(not magnifier_lit(shot, 0, 0), "pixel not undone"),
                  "the pixel undone by Ctrl+Z")
    s.keys("ctrl+y")
    s.wait_screen(lambda shot: expect(magnifier_lit(shot, 0, 0), "pixel not redone"),
                  "the pixel redone by Ctrl+Y")
    s.shot("2-edited")

    # Save under a new name: "&Zeichensatz", the third entry after the two templates.
    set_file = os.path.join(tmp, "story.bin")
    s.keys("alt+z", "Down", "Down", "Down", "Return")
    s.choose_in_file_dialog("Zeichensatz speichern unter", windows_path(set_file))
    s.wait(lambda: os.path.exists(set_file) and os.path.getsize(set_file) == 2048,
           "the saved set")
    with open(set_file, "rb") as f:
        if f.read()[0x41] != 0x1C:
            raise Failure("saving under a new name kept the uncommitted change")

    # The change was dropped by the save: set the pixel again and commit it into the file.
    s.click(460, 48)
    commit = (int((420 + 40) * 1.5), int((95 + 7.5) * 1.625))
    s.wait_screen(lambda shot: expect(magnifier_lit(shot, 0, 0), "pixel not set"),
                  "the set pixel again")
    s.click(*commit)

    def committed():
        with open(set_file, "rb") as f:
            return f.read()[0x41] == 0x9C
    s.wait(committed, "the committed row 9Ch in the file")
    s.shot("3-committed")

    # A photo: "&Fotografieren" on the menu bar, a name without extension.
    photo = os.path.join(tmp, "foto")
    s.keys("alt+f")
    s.choose_in_file_dialog("Foto des Zeichensatzes speichern unter", windows_path(photo))
    s.wait_window("Zeichensatz wurde als BMP gespeichert:")
    s.shot("4-photo-saved")
    s.keys("Return")
    s.wait_gone("Zeichensatz wurde als BMP gespeichert:")
    bmp = open(photo + ".bmp", "rb").read()
    stride = (390 * 3 + 3) // 4 * 4
    if len(bmp) != 54 + stride * 315 or bmp[:2] != b"BM":
        raise Failure(f"photo of {len(bmp)} bytes")
    frame = {(x, y) for x in range(79, 99) for y in range(176, 206)}  # around 41h

    def same_as_photo(shot):
        for y in range(0, 315, 7):
            for x in range(0, 390, 7):
                i = 54 + (314 - y) * stride + 3 * x
                picture = (bmp[i + 2], bmp[i + 1], bmp[i])
                if (x, y) not in frame and picture != shot.pixel(x, y):
                    raise Failure(f"photo differs from the screen at {x}, {y}")
    # The window repaints itself once the box is gone.
    s.wait_screen(same_as_photo, "the screen to show what the photo shows")

    # Help by F1, closed by Enter on its OK; the author dialog from "&Datei", "Info".
    s.keys("F1")
    s.wait_window("Infos zum ORB7-Zeichengenerator-Entwurf")
    time.sleep(0.3)
    s.shot("5-help")
    s.keys("Return")
    s.wait_gone("Infos zum ORB7-Zeichengenerator-Entwurf")
    s.keys("alt+d", "Return")
    s.wait_window("Autor und Download")
    time.sleep(0.3)
    s.shot("6-author")
    s.keys("Return")
    s.wait_gone("Autor und Download")

    # Quit by the close request: nothing left to ask about.
    s.keys("alt+F4")
    s.wait(lambda: s.app.poll() is not None, "the program to end")
    if s.app.returncode != 0:
        raise Failure(f"exit code {s.app.returncode}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("wine_run")
    parser.add_argument("prefix")
    parser.add_argument("program")
    parser.add_argument("--keep", help="keep screenshots and files in this folder")
    args = parser.parse_args()
    for name in ("wine_run", "prefix", "program"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    missing = [t for t in ("xdotool", "import") if not shutil.which(t)]
    if missing or not os.environ.get("DISPLAY"):
        print(f"skipped: {', '.join(missing) or 'no DISPLAY'}")
        return 77
    workdir = tempfile.mkdtemp(prefix="orb7-win32-story-")
    session = Session(args, workdir)
    status = 1
    try:
        story(session)
        status = 0
    except Failure as e:
        print(f"FAILED: {e}")
        if session.last_shot:
            keep = args.keep or workdir
            os.makedirs(keep, exist_ok=True)
            with open(os.path.join(keep, "last_screen.ppm"), "wb") as f:
                f.write(session.last_shot.ppm)
            print(f"last screenshot: {keep}/last_screen.ppm")
    finally:
        session.stop()
        if args.keep:
            shutil.copytree(workdir, args.keep, dirs_exist_ok=True)
        if status == 0 or args.keep:
            shutil.rmtree(workdir, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
