#!/usr/bin/env python3
"""Makes the Windows program's icon file from the PNG icons that make_pictures.py drew.

Usage: make_icon.py ICON_FOLDER OUTPUT.ico

The 16 and 32 pixel pictures are hard-edged, so they go in as 24-bit bitmaps with a
transparency mask (32 x 32 in 24 bits is the icon the shell shows); 48 pixels as a 32-bit
bitmap with its alpha; 256 pixels as the PNG itself, as Windows takes it for that size.
Standard library only.
"""

import struct
import sys
import zlib
from pathlib import Path

BITMAP_SIZES = {16: 24, 32: 24, 48: 32}
PNG_SIZE = 256


def read_png_rgba(data):
    """The pixels of an 8-bit RGBA PNG without interlace, as rows of (r, g, b, a)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        raise ValueError("only 8-bit RGBA without interlace")
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 0xFF
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return rows


def icon_bitmap(rows, bits):
    """An icon image: info header of double height, colour rows and the AND mask, bottom up."""
    size = len(rows)
    colour, mask = bytearray(), bytearray()
    mask_stride = ((size + 31) // 32) * 4
    for row in reversed(rows):
        line = bytearray()
        for r, g, b, a in row:
            if bits == 32:
                line += bytes((b, g, r, a))
            else:
                line += bytes((b, g, r)) if a >= 128 else b"\0\0\0"
        line += b"\0" * ((-len(line)) % 4)
        colour += line
        bitsrow = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                bitsrow[x // 8] |= 0x80 >> (x % 8)
        mask += bitsrow
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def main():
    folder, output = Path(sys.argv[1]), Path(sys.argv[2])
    images = []
    for size, bits in BITMAP_SIZES.items():
        rows = read_png_rgba((folder / f"orb7zg_{size}.png").read_bytes())
        images.append((size, bits, icon_bitmap(rows, bits)))
    images.append((PNG_SIZE, 32, (folder / f"orb7zg_{PNG_SIZE}.png").read_bytes()))

    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, blobs = b"", b""
    for size, bits, blob in images:
        side = size if size < 256 else 0
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, bits, len(blob), offset)
        blobs += blob
        offset += len(blob)
    output.write_bytes(directory + entries + blobs)


if __name__ == "__main__":
    main()
