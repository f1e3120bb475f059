#!/usr/bin/env python3
"""Draws the library's icons (question 149, information 146) as .ico files.

Run from this folder; the .ico files are committed, this is how they were made.
Each icon holds 16x16 and 32x32 images, 32-bit with alpha.
"""
import struct

GLYPHS = {
    "?": ["01110", "10001", "00001", "00010", "00100", "00100", "00000", "00100"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "00100", "01110"],
}


def image(size, glyph, rgb):
    pixels = []
    centre = (size - 1) / 2.0
    radius = size / 2.0 - 0.5
    rows = GLYPHS[glyph]
    scale = max(1, size // 12)
    gw, gh = 5 * scale, len(rows) * scale
    gx, gy = (size - gw) // 2, (size - gh) // 2
    for y in range(size):
        row = []
        for x in range(size):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if d > radius + 0.5:
                row.append((0, 0, 0, 0))
                continue
            alpha = 255 if d <= radius - 0.5 else int(255 * (radius + 0.5 - d))
            shade = 1.0 - 0.35 * (y / size)
            r, g, b = (int(c * shade + 60 * (1 - shade)) for c in rgb)
            gxr, gyr = (x - gx) // scale, (y - gy) // scale
            if 0 <= gxr < 5 and 0 <= gyr < len(rows) and x >= gx and y >= gy and rows[gyr][gxr] == "1":
                r, g, b = 255, 255, 255
            if d > radius - 1.2:  # darker rim
                r, g, b = r * 3 // 4, g * 3 // 4, b * 3 // 4
            row.append((b, g, r, alpha))
        pixels.append(row)
    # DIB: bottom-up BGRA, then a 1-bit AND mask (all zero, alpha decides).
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    body = b"".join(bytes(p) for row in reversed(pixels) for p in row)
    mask_row = ((size + 31) // 32) * 4
    mask = b"\0" * (mask_row * size)
    return header + body + mask


def write_icon(path, glyph, rgb):
    images = [(s, image(s, glyph, rgb)) for s in (16, 32)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(path, "wb") as f:
        f.write(out)


write_icon("question.ico", "?", (40, 110, 200))
write_icon("information.ico", "i", (30, 130, 190))
