#!/usr/bin/env python3
"""Draws the program's pictures into resources/: the icon (a hammer crossed with a wrench)
as PNG in several sizes, and the portrait of the author dialog as a 24-bit BMP.

Standard library only, so the pictures can be remade anywhere; the build uses the files
this script leaves behind, not the script.
"""

import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ICON_SIZES = (16, 32, 48, 64, 128, 256)
# Up to this size the icon is hard-edged pixel art, no partial alpha; above it antialiased.
CRISP_UP_TO = 32


# --- files -----------------------------------------------------------------------------

def write_png(path, width, height, rgba):
    """rgba: bytes of width*height*4."""
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)  # no filter
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write_bmp(path, width, height, rows):
    """rows: list of height rows, top first, each a list of (r, g, b)."""
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        pixels += line
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    path.write_bytes(header + info + pixels)


# --- icon: shapes as signed distances in a unit square, y down -------------------------

def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def norm(v):
    length = math.hypot(v[0], v[1])
    return (v[0] / length, v[1] / length)


def sd_circle(p, c, r):
    return math.hypot(p[0] - c[0], p[1] - c[1]) - r


def sd_capsule(p, a, b, r):
    pa, ba = sub(p, a), sub(b, a)
    h = max(0.0, min(1.0, dot(pa, ba) / dot(ba, ba)))
    return math.hypot(pa[0] - ba[0] * h, pa[1] - ba[1] * h) - r


def sd_box(p, c, u, half_u, half_v):
    """A box centred on c, its long side along the unit vector u."""
    d = sub(p, c)
    du = abs(dot(d, u)) - half_u
    dv = abs(-d[0] * u[1] + d[1] * u[0]) - half_v
    outside = math.hypot(max(du, 0.0), max(dv, 0.0))
    return outside + min(max(du, dv), 0.0)


LIGHT_DIR = norm((-1.0, -1.0))  # light from the top left


class Part:
    """One piece of a tool: its distance function, its tones and how light falls across it."""

    def __init__(self, distance, tones, across, crisp_across=None):
        self.distance = distance
        self.tones = tones  # light, mid, dark
        self.across = across  # p -> -1 (lit side) .. 1 (shadow side)
        # Three flat tones need the light to change within each piece, not across the tool.
        self.crisp_across = crisp_across or across


OUTLINE = (38, 42, 52)
STEEL = ((232, 236, 242), (176, 184, 196), (112, 120, 136))
DARK_STEEL = ((158, 166, 182), (100, 108, 124), (62, 68, 84))
WOOD = ((236, 178, 108), (198, 130, 62), (138, 82, 36))

WRENCH_DIR = norm((1.0, -1.0))
RING = (0.215, 0.785)
JAW = (0.755, 0.245)
HAMMER_DIR = norm((-1.0, -1.0))
HANDLE_END = (0.82, 0.82)
HEAD = (0.285, 0.285)
HEAD_AXIS = norm((1.0, -1.0))


def across_axis(a, direction, half_width):
    normal = (-direction[1], direction[0])
    sign = 1.0 if dot(normal, LIGHT_DIR) < 0 else -1.0
    return lambda p: sign * dot(sub(p, a), normal) / half_width


def across_round(c, r):
    return lambda p: -dot(sub(p, c), LIGHT_DIR) / r


def wrench_distance(p):
    handle = sd_capsule(p, RING, JAW, 0.058)
    ring = sd_circle(p, RING, 0.118)
    head = sd_circle(p, JAW, 0.165)
    hole = sd_circle(p, RING, 0.056)
    # The open jaw, turned a little against the handle as on a real spanner.
    a = math.radians(15)
    jaw_dir = (WRENCH_DIR[0] * math.cos(a) - WRENCH_DIR[1] * math.sin(a),
               WRENCH_DIR[0] * math.sin(a) + WRENCH_DIR[1] * math.cos(a))
    slot_centre = (JAW[0] + jaw_dir[0] * 0.13, JAW[1] + jaw_dir[1] * 0.13)
    slot = min(sd_box(p, slot_centre, jaw_dir, 0.13, 0.066), sd_circle(p, JAW, 0.066))
    return max(min(handle, ring, head), -hole, -slot)


def wrench_crisp_across(p):
    if math.dist(p, JAW) < 0.2:
        return across_round(JAW, 0.165)(p)
    if math.dist(p, RING) < 0.14:
        return across_round(RING, 0.118)(p)
    return across_axis(RING, WRENCH_DIR, 0.058)(p)


def head_distance(p):
    body = sd_box(p, HEAD, HEAD_AXIS, 0.20, 0.075)
    face_centre = (HEAD[0] - HEAD_AXIS[0] * 0.17, HEAD[1] - HEAD_AXIS[1] * 0.17)
    face = sd_box(p, face_centre, HEAD_AXIS, 0.055, 0.098)
    return min(body, face)


# Topmost first.
PARTS = (
    Part(head_distance, DARK_STEEL, across_axis(HEAD, HEAD_AXIS, 0.09)),
    Part(lambda p: sd_capsule(p, HANDLE_END, HEAD, 0.052), WOOD,
         across_axis(HANDLE_END, HAMMER_DIR, 0.052)),
    Part(wrench_distance, STEEL, across_round(JAW, 0.5), wrench_crisp_across),
)


def tone(part, p, crisp):
    t = part.crisp_across(p) if crisp else part.across(p)
    light, mid, dark = part.tones
    if crisp:
        return light if t < -0.35 else dark if t > 0.45 else mid
    # Smooth shading, with a narrow highlight on the lit side.
    t = max(-1.0, min(1.0, t))
    if t < 0:
        k = (-t) ** 0.8
        return tuple(m + (l - m) * k for l, m in zip(light, mid))
    k = t ** 1.2
    return tuple(m + (d - m) * k for d, m in zip(dark, mid))


def icon_sample(p, outline_width):
    """(r, g, b, coverage) of one sample point, antialiased sizes."""
    for part in PARTS:
        d = part.distance(p)
        if d <= 0:
            if d > -outline_width:
                return OUTLINE + (1.0,)
            return tone(part, p, False) + (1.0,)
    # A soft shadow under the tools.
    q = (p[0] - 0.025, p[1] - 0.03)
    d = min(part.distance(q) for part in PARTS)
    if d <= 0.02:
        return (0, 0, 0, 0.22 * min(1.0, (0.02 - d) / 0.03))
    return (0, 0, 0, 0.0)


def to_unit(x, y, size, margin):
    u = (x / size - margin) / (1 - 2 * margin)
    v = (y / size - margin) / (1 - 2 * margin)
    return (u, v)


def draw_icon_smooth(size):
    grid = 4
    outline_width = max(1.0, size / 40.0) / size
    out = bytearray()
    for y in range(size):
        for x in range(size):
            r = g = b = a = 0.0
            for sy in range(grid):
                for sx in range(grid):
                    p = to_unit(x + (sx + 0.5) / grid, y + (sy + 0.5) / grid, size, 0.05)
                    sr, sg, sb, sa = icon_sample(p, outline_width)
                    r, g, b, a = r + sr * sa, g + sg * sa, b + sb * sa, a + sa
            if a == 0:
                out += b"\0\0\0\0"
            else:
                n = grid * grid
                out += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
    return out


def draw_icon_crisp(size):
    """One sample a pixel and a one-pixel outline round each part, painted bottom part first:
    opaque or clear, like an icon of the 24-bit days."""
    px = [[None] * size for _ in range(size)]
    for part in reversed(PARTS):
        inside = [[part.distance(to_unit(x + 0.5, y + 0.5, size, 0.03)) <= 0 for x in range(size)]
                  for y in range(size)]
        for y in range(size):
            for x in range(size):
                if inside[y][x]:
                    px[y][x] = tone(part, to_unit(x + 0.5, y + 0.5, size, 0.03), True)
                elif any(0 <= x + dx < size and 0 <= y + dy < size and inside[y + dy][x + dx]
                         for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    px[y][x] = OUTLINE
    return rgba_of(px)


def rgba_of(px):
    out = bytearray()
    for row in px:
        for c in row:
            out += b"\0\0\0\0" if c is None else bytes(c) + b"\xff"
    return out


# The smallest size, set pixel by pixel: at 16 pixels shapes drawn from geometry turn to
# blobs. o outline; L M D wrench; h H K hammer head; w W X handle.
ICON_16 = (
    "....oo.....oo...",
    "...ohHo...oLL.o.",
    "..ohHHKo.oLL..Mo",
    ".ohHHKo..oLMoMDo",
    "ohHHKwo..oMMMDDo",
    "oHHKoWwooLMMDDo.",
    ".oKo.oWwoMoooo..",
    "..o...oWwo......",
    ".....oLoWwo.....",
    "....oLMooWwo....",
    "..ooLMo..oWwo...",
    ".oLMMo....oWwo..",
    ".oMoDo.....oWwo.",
    ".oMDDo......oXwo",
    "..ooo........oo.",
    "................",
)


def draw_icon_16():
    colours = {".": None, "o": OUTLINE, "L": STEEL[0], "M": STEEL[1], "D": STEEL[2],
               "h": DARK_STEEL[0], "H": DARK_STEEL[1], "K": DARK_STEEL[2],
               "w": WOOD[0], "W": WOOD[1], "X": WOOD[2]}
    return rgba_of([[colours[ch] for ch in row] for row in ICON_16])


def draw_icon(size):
    if size == 16:
        return draw_icon_16()
    if size <= CRISP_UP_TO:
        return draw_icon_crisp(size)
    return draw_icon_smooth(size)


# --- portrait: a little robot holding an EPROM, pixel by pixel ------------------------

PORTRAIT_W, PORTRAIT_H = 68, 83

INK = (34, 38, 48)
PCB = (26, 92, 62)
PCB_TRACE = (58, 140, 92)
PCB_PAD = (196, 170, 84)
METAL = ((236, 240, 246), (196, 204, 216), (142, 150, 166))
BODY = ((255, 186, 96), (236, 140, 48), (186, 98, 28))
CHIP = (44, 44, 52)
CHIP_EDGE = (70, 70, 80)
PIN = (214, 218, 226)
QUARTZ = ((210, 228, 250), (140, 170, 214))
EYE_IRIS = (40, 120, 220)
LED = (90, 230, 120)

# 3 x 5 digits and letters for the chip's label.
GLYPHS = {
    "U": ("1.1", "1.1", "1.1", "1.1", "111"),
    "5": ("111", "1..", "111", "..1", "111"),
}


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def set(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Inclusive corners."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def round_rect(self, x0, y0, x1, y1, radius, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                cx = min(max(x, x0 + radius), x1 - radius)
                cy = min(max(y, y0 + radius), y1 - radius)
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + radius * 0.8:
                    self.set(x, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def outlined(self, shape, args, fill):
        """The shape in ink one pixel larger all round, then filled."""
        if shape == "disc":
            cx, cy, r = args
            self.disc(cx, cy, r + 1, INK)
            self.disc(cx, cy, r, fill)
        elif shape == "rect":
            x0, y0, x1, y1 = args
            self.rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, INK)
            self.rect(x0, y0, x1, y1, fill)
        else:
            x0, y0, x1, y1, radius = args
            self.round_rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, radius + 1, INK)
            self.round_rect(x0, y0, x1, y1, radius, fill)

    def text(self, x, y, string, colour):
        for ch in string:
            for dy, line in enumerate(GLYPHS[ch]):
                for dx, bit in enumerate(line):
                    if bit == "1":
                        self.set(x + dx, y + dy, colour)
            x += 4


def draw_board(c):
    """A circuit board behind the robot: traces and pads."""
    for y in range(4, PORTRAIT_H, 12):
        c.rect(0, y, PORTRAIT_W - 1, y, PCB_TRACE)
        for x in range(5 + (y // 12 % 2) * 6, PORTRAIT_W, 12):
            c.rect(x - 1, y - 1, x + 1, y + 1, PCB_PAD)
    for x in range(8, PORTRAIT_W, 20):
        c.rect(x, 0, x, PORTRAIT_H - 1, PCB_TRACE)


def draw_robot(c):
    light, mid, dark = METAL
    # Antenna
    c.rect(33, 5, 34, 11, INK)
    c.outlined("disc", (33.5, 4.5, 2.6), (240, 70, 70))
    c.set(32, 3, (255, 190, 190))
    # Ears
    c.outlined("rect", (11, 19, 15, 29), mid)
    c.outlined("rect", (52, 19, 56, 29), mid)
    c.rect(11, 19, 15, 20, light)
    c.rect(52, 19, 56, 20, light)
    # Head
    c.outlined("round", (15, 11, 52, 38, 6), mid)
    c.round_rect(16, 12, 49, 33, 5, light)
    c.round_rect(19, 15, 51, 37, 5, mid)
    c.round_rect(24, 20, 51, 37, 5, dark)
    c.round_rect(19, 15, 49, 35, 5, mid)
    # Visor with eyes
    c.outlined("round", (19, 16, 48, 28, 5), (30, 40, 58))
    for ex in (27, 40):
        c.disc(ex, 22, 4.3, (236, 244, 255))
        c.disc(ex + 0.5, 22.5, 2.6, EYE_IRIS)
        c.disc(ex + 0.5, 22.5, 1.2, INK)
        c.set(ex - 2, 20, (255, 255, 255))
        c.set(ex - 1, 20, (255, 255, 255))
        c.set(ex - 2, 21, (255, 255, 255))
    # Smile of LEDs
    for i, x in enumerate(range(26, 42, 3)):
        y = 33 if i in (0, 5) else 34
        c.rect(x, y, x + 1, y, LED)
    # Neck
    c.outlined("rect", (29, 40, 38, 42), dark)
    c.rect(29, 41, 38, 41, mid)
    # Body, cut off by the frame like a bust
    c.outlined("round", (10, 44, 57, 90, 7), BODY[1])
    c.round_rect(11, 45, 52, 90, 6, BODY[0])
    c.round_rect(14, 48, 57, 90, 6, BODY[1])
    c.rect(53, 56, 57, 90, BODY[2])
    # Rivets on the shoulders
    for x in (16, 51):
        c.disc(x, 50, 1.2, BODY[2])
    # Arms reaching round to the chip
    c.outlined("round", (4, 56, 13, 80, 4), BODY[1])
    c.outlined("round", (54, 56, 63, 80, 4), BODY[1])
    c.rect(5, 58, 7, 78, BODY[0])
    c.rect(61, 58, 62, 78, BODY[2])


def draw_eprom(c):
    x0, y0, x1, y1 = 14, 60, 53, 76
    # Pins along both long sides
    c.rect(x0 + 1, y0 - 4, x1 - 1, y0 - 1, INK)
    c.rect(x0 + 1, y1 + 1, x1 - 1, y1 + 4, INK)
    for x in range(x0 + 2, x1 - 2, 3):
        c.rect(x, y0 - 3, x + 1, y0 - 1, PIN)
        c.rect(x, y1 + 1, x + 1, y1 + 3, PIN)
    c.outlined("rect", (x0, y0, x1, y1), CHIP)
    c.rect(x0, y0, x1, y0, CHIP_EDGE)
    c.rect(x0, y0, x0, y1, CHIP_EDGE)
    # Notch at one end
    c.disc(x0, (y0 + y1) / 2, 2.2, INK)
    # Quartz window for erasing
    c.rect(40, 63, 49, 73, (24, 24, 30))
    c.disc(44.5, 68, 3.6, QUARTZ[1])
    c.disc(43.6, 67, 1.5, QUARTZ[0])
    c.text(19, 66, "U555", PIN)
    # Hands gripping the chip's ends
    for hx in (9, 58):
        c.outlined("disc", (hx, 68, 3.6), METAL[1])
        c.set(hx - 1, 66, METAL[0])
        c.set(hx - 2, 67, METAL[0])


def draw_portrait():
    c = Canvas(PORTRAIT_W, PORTRAIT_H, PCB)
    draw_board(c)
    draw_robot(c)
    draw_eprom(c)
    return c.px


def main():
    out = ROOT / "resources"
    (out / "icons").mkdir(parents=True, exist_ok=True)
    for size in ICON_SIZES:
        write_png(out / "icons" / f"orb7zg_{size}.png", size, size, draw_icon(size))
    write_bmp(out / "portrait.bmp", PORTRAIT_W, PORTRAIT_H, draw_portrait())
    return 0


if __name__ == "__main__":
    sys.exit(main())
