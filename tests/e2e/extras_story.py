#!/usr/bin/env python3
"""The "Extras" menu in a real X display (Xvfb), driven as user_story.py drives the editor.

Import Debian's console font Lat15-VGA14 and find its "A" at 41h on the screen and the
template's block at 0Fh, which the font lacks; open "Probetext", type a word and find it
there pixel for pixel as the overview shows its letters; set a pixel of one of its letters in
the magnifier and see it in the test text before anything is committed.

Usage: extras_story.py PROGRAM [--keep DIR]
With ORB7_E2E_SHOTS=DIR the whole screen is saved there at the end, to look at.
Exit code 77 when Xvfb, xdotool, ImageMagick's import or the console font is missing.
"""

import gzip
import os
import subprocess
import sys

from user_story import (BLACK, TIMEOUT, WHITE, Failure, Shot, cell_origin, expect_equal,
                        hexrows, main, menu_keys_then)

FONT = "/usr/share/consolefonts/Lat15-VGA14.psf.gz"
WORD = "ORB7 Zeichen"
SAMPLE_TITLE = "Probetext"
MARGIN, CELL, LINE = 8, 16, 28  # the test text of an extended set


def psf_glyph(path, character):
    """Rows of the glyph the PSF 1 font's Unicode table gives `character`."""
    data = gzip.open(path).read()
    if data[:2] != b"\x36\x04" or not data[2] & 0x02:
        raise Failure(f"{path} is no PSF 1 font with a Unicode table")
    count = 512 if data[2] & 0x01 else 256
    height = data[3]
    table = 4 + count * height
    glyph, pos, sequence = 0, table, False
    while glyph < count and pos + 1 < len(data):
        value = data[pos] | data[pos + 1] << 8
        pos += 2
        if value == 0xFFFF:
            glyph, sequence = glyph + 1, False
        elif value == 0xFFFE:
            sequence = True
        elif not sequence and value == ord(character):
            return list(data[4 + glyph * height:4 + (glyph + 1) * height])
    raise Failure(f"{path} has no glyph for {character!r}")


def other_window(s, title, not_this):
    """A window of that title other than `not_this`: the next one of the same name."""
    def probe():
        return [w.decode() for w in s.windows(f"^{title}$") if w.decode() != not_this]
    return s.wait(probe, f"another window {title!r}")[0]


def geometry(s, window):
    out = s.run("xdotool", "getwindowgeometry", "--shell", window).decode()
    values = dict(line.split("=") for line in out.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def window_shot(s, window):
    return Shot(s.run("import", "-window", window, "-depth", "8", "ppm:-"))


def canvas_origin(shot):
    """The top left of the test text: the first run of a whole line of background."""
    width = MARGIN + 32 * CELL + MARGIN
    for y in range(shot.height):
        run = 0
        for x in range(shot.width):
            run = run + 1 if shot.raw(x, y) == BLACK else 0
            if run == width:
                return x - width + 1, y
    raise Failure("no test text in the window")


def sample_glyph(shot, origin, column, line=0):
    x0, y0 = origin[0] + MARGIN + CELL * column, origin[1] + MARGIN + LINE * line
    rows = []
    for r in range(14):
        value = 0
        for j in range(8):
            dots = {shot.raw(x0 + 2 * j + dx, y0 + 2 * r + dy) for dx in (0, 1) for dy in (0, 1)}
            if len(dots) != 1 or not dots <= {WHITE, BLACK}:
                raise Failure(f"test text column {column}: dot {j} of row {r} is {dots}")
            value |= (0x80 >> j) if dots.pop() == WHITE else 0
        rows.append(value)
    return rows


def extras_story(s):
    if not os.path.exists(FONT):
        print(f"skipped: {FONT} not installed (console-setup-linux)")
        sys.exit(77)
    font_a = psf_glyph(FONT, "A")
    s.start_display()
    s.start_program("/E")
    s.find_origin()

    # Import: the font's "A" at 41h, and 0Fh, which it lacks, from the extended template.
    s.keys(s.wid, "alt+x")
    menu_keys_then(s, ["Return"])
    dialog = s.wait_window("^Schrift importieren$")
    s.keys(dialog, "ctrl+a")
    s.type_text(dialog, FONT)
    s.keys(dialog, "Return")
    box = other_window(s, "Schrift importieren", dialog)
    s.keys(box, "Return")
    s.wait_gone("^Schrift importieren$")

    def imported(shot):
        expect_equal(s.overview_glyph(shot, 0x41), font_a, "overview of 41h after the import")
        expect_equal(s.overview_glyph(shot, 0x0F), [0xFF] * 14, "overview of 0Fh")
    s.wait_screen(imported, "the imported font in the overview")
    print(f"imported {FONT}: 41h shows its A, {hexrows(font_a)}")

    # The test text beside the main window, the word typed in it.
    s.keys(s.wid, "alt+x")
    menu_keys_then(s, ["Up", "Return"])
    sample = s.wait_window(f"^{SAMPLE_TITLE}$")
    main_box, sample_box = geometry(s, s.wid), geometry(s, sample)
    overlap_x = min(main_box[0] + main_box[2], sample_box[0] + sample_box[2]) - max(
        main_box[0], sample_box[0])
    overlap_y = min(main_box[1] + main_box[3], sample_box[1] + sample_box[3]) - max(
        main_box[1], sample_box[1])
    if overlap_x > 0 and overlap_y > 0:
        raise Failure(f"the test text window {sample_box} covers the main window {main_box}")
    s.keys(sample, "ctrl+a")
    s.type_text(sample, WORD)

    def shows_word(edited=None):
        def check(overview):
            shot = window_shot(s, sample)
            s.last_shot = shot
            origin = canvas_origin(shot)
            for column, character in enumerate(WORD):
                if character == " ":
                    continue
                glyph = s.overview_glyph(overview, ord(character))
                expected = edited if edited and character == "e" else glyph
                expect_equal(sample_glyph(shot, origin, column), expected,
                             f"test text {character!r}")
        return check
    s.wait_screen(shows_word(), f"{WORD!r} in the test text")
    print(f"test text {WORD!r} shows each letter as the overview does, window at {sample_box}")

    # Pick "e" and set its top left pixel: the test text shows it, the overview does not.
    overview = s.shot()
    e = s.overview_glyph(overview, 0x65)
    x0, y0 = cell_origin(0x65)
    s.click(x0 + 10, y0 + 10)
    s.wait_screen(lambda shot: expect_equal(s.magnifier_rows(shot), e, "magnifier of 65h"),
                  "65h in the magnifier")
    s.current_code = 0x65
    s.click(460, 48)
    edited = [e[0] | 0x80] + e[1:]

    def edit_shown(shot):
        expect_equal(s.overview_glyph(shot, 0x65), e, "overview of 65h (not committed)")
        shows_word(edited)(shot)
    s.wait_screen(edit_shown, "the edit of 65h in the test text")
    print(f"the edit of 65h shows in the test text before it is committed: {hexrows(edited)}")
    if os.environ.get("ORB7_E2E_SHOTS"):
        folder = os.environ["ORB7_E2E_SHOTS"]
        os.makedirs(folder, exist_ok=True)
        s.run("import", "-window", "root", os.path.join(folder, "extras_screen.png"))


if __name__ == "__main__":
    sys.exit(main(extras_story))
