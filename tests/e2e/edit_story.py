#!/usr/bin/env python3
"""Editing in a real X display (Xvfb), by mouse and keys: drags across the magnifier light
the squares on the screen, Ctrl+Z and Ctrl+Y step back and forth, a key selects a
character, and a character copied in one instance of the program is pasted in another.

Usage: edit_story.py PROGRAM [--keep DIR]
Exit code 77 when Xvfb, xdotool or ImageMagick's import is missing.

Shares the machinery of user_story.py: the client origin is measured, every check polls
screenshots until it holds or a timeout passes.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from user_story import (EXPECTED_GLYPHS, Failure, Session, TITLE, die_with_parent,
                        expect_equal, hexrows, read_file)

EMPTY_CODE = 0x2D  # empty in the extended template


def square(column, row):
    return 460 + 20 * column, 48 + 20 * row


class Instance(Session):
    """One program in a display that another one may share."""

    def start_program(self, *args):
        self.app_log = open(os.path.join(self.workdir, "program.log"), "wb")
        self.app = subprocess.Popen([self.program, *args], cwd=self.workdir, env=self.env(),
                                    stdout=self.app_log, stderr=subprocess.STDOUT,
                                    preexec_fn=die_with_parent)
        self.procs.append(self.app)
        # This process's window: another instance's has the same title.
        def own_window():
            out = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                           str(self.app.pid), "--name", f"^{TITLE}$")
            return out.split()
        self.wid = self.wait(own_window, "the program's window")[0].decode()

    def drag(self, points, button=1):
        """Presses at the first client point, jumps to each of the others and lets go: one
        motion event a point, however far apart. The pauses keep Qt from merging motions
        that wait in its queue into the last one."""
        x, y = points[0]
        cmd = ["xdotool", "mousemove", "--window", self.wid, str(x + self.origin[0]),
               str(y + self.origin[1]), "mousedown", str(button)]
        for x, y in points[1:]:
            cmd += ["sleep", "0.1", "mousemove", "--window", self.wid, str(x + self.origin[0]),
                    str(y + self.origin[1])]
        cmd += ["sleep", "0.1", "mouseup", str(button)]
        self.run(*cmd)

    def shows(self, rows, what):
        def check(shot):
            expect_equal(self.magnifier_rows(shot), rows, f"magnifier {what}")
            expect_equal(self.preview_rows(shot), rows, f"preview {what}")
        self.wait_screen(check, what)


def story(first, second):
    first.start_display()
    first.start_program("/E")
    first.find_origin()
    print(f"first window {first.wid}, client origin {first.origin}")

    # An empty character, by the key that types it.
    first.keys(first.wid, "minus")
    first.current_code = EMPTY_CODE

    def picked(shot):
        if not first.has_frame(shot, EMPTY_CODE):
            raise Failure(f"no frame around {EMPTY_CODE:02X}h")
        expect_equal(first.magnifier_rows(shot), [0] * 14, "magnifier of the empty character")
    first.wait_screen(picked, "the character picked by its key")
    print(f"'-' selected {EMPTY_CODE:02X}h")

    # Along row 1 in one jump, out to the right, down and back in along row 11.
    first.drag([square(0, 1), square(7, 1), (700, 68), (700, 268), square(0, 11)])
    along = [0] * 14
    along[1] = along[11] = 0xFF
    first.shows(along, "after the drag along rows 1 and 11")
    # A diagonal from (0, 3) to (7, 10) in one jump.
    first.drag([square(0, 3), square(7, 10)])
    both = list(along)
    for k in range(8):
        both[3 + k] |= 0x80 >> k
    first.shows(both, "after the diagonal drag")
    first.wait_screen(lambda shot: expect_equal(first.overview_glyph(shot, EMPTY_CODE), [0] * 14,
                                                "overview (not committed)"),
                      "the overview as the set is")
    print(f"dragged: {hexrows(both)}")

    first.keys(first.wid, "ctrl+z")
    first.shows(along, "after Ctrl+Z")
    first.keys(first.wid, "ctrl+z")
    first.shows([0] * 14, "after the second Ctrl+Z")
    first.keys(first.wid, "ctrl+y")
    first.shows(along, "after Ctrl+Y")
    first.keys(first.wid, "ctrl+shift+z")
    first.shows(both, "after Ctrl+Shift+Z")
    print("Ctrl+Z twice, Ctrl+Y, Ctrl+Shift+Z: each step back and forth on the screen")

    first.keys(first.wid, "ctrl+c")

    second.display = first.display
    second.start_program("/E")
    second.find_origin()
    print(f"second window {second.wid}, client origin {second.origin}")
    second.keys(second.wid, "shift+a")
    second.current_code = 0x41
    second.shows(EXPECTED_GLYPHS[0x41], "of 41h in the second window")
    second.keys(second.wid, "ctrl+v")
    second.shows(both, "pasted into the second window")
    second.wait_screen(lambda shot: expect_equal(second.overview_glyph(shot, 0x41),
                                                 EXPECTED_GLYPHS[0x41], "overview of 41h"),
                       "the second overview unchanged")
    print("copied in the first window, pasted into 41h of the second")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--keep", help="keep screenshots and files in this folder")
    args = parser.parse_args()
    missing = [t for t in ("Xvfb", "xdotool", "import") if not shutil.which(t)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return 77

    workdir = tempfile.mkdtemp(prefix="orb7-e2e-edit-")
    program = os.path.abspath(args.program)
    sessions = []
    for name in ("first", "second"):
        os.makedirs(os.path.join(workdir, name), mode=0o700)
        sessions.append(Instance(program, os.path.join(workdir, name)))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    status = 1
    try:
        story(*sessions)
        status = 0
    except Failure as e:
        print(f"FAILED: {e}")
        for s in sessions:
            if s.last_shot:
                path = os.path.join(args.keep or s.workdir, "last_screen.ppm")
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(s.last_shot.ppm)
                print(f"last screenshot: {path}")
    finally:
        for s in reversed(sessions):
            s.stop()
        if args.keep:
            shutil.copytree(workdir, args.keep, dirs_exist_ok=True)
        for s in sessions:
            log = os.path.join(s.workdir, "program.log")
            if status and os.path.exists(log):
                print("program output:\n" + read_file(log).decode(errors="replace"))
        if status == 0 or args.keep:
            shutil.rmtree(workdir, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
