#!/usr/bin/env python3
"""Writes the sample pictures of the background window and its tests.

Run from this folder; the pictures are committed, this is how they were made.

Bitmaps (bottom-up rows, 40-byte info header), each split into four
quadrants: top left red, top right green, bottom left blue, bottom right
white, with a black frame one pixel wide around the whole picture:
    sample-640x480-8.bmp     sample-640x480-24.bmp
    sample-1920x1080-8.bmp   sample-1920x1080-24.bmp
The 8-bit ones carry a full 256-entry grey ramp with the four colours and
black at indexes 1 to 5.

Metafiles, logical space 400 by 300: a red background, a blue rectangle on
the right half and a green ellipse in the left half.
    sample-plain.wmf      plain metafile
    sample-placeable.wmf  the same after a placeable header (bounding box
                          0, 0, 400, 300 at 96 units per inch)
"""
import struct

RED, GREEN, BLUE, WHITE, BLACK = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255), (0, 0, 0)
COLOURS = [RED, GREEN, BLUE, WHITE, BLACK]


def colour_at(x, y, width, height):
    """Colour of pixel (x, y), y counted from the top."""
    if x == 0 or y == 0 or x == width - 1 or y == height - 1:
        return BLACK
    left, top = x < width // 2, y < height // 2
    if top:
        return RED if left else GREEN
    return BLUE if left else WHITE


def bitmap(width, height, bits):
    stride = (width * bits + 31) // 32 * 4
    if bits == 8:
        table = [(i, i, i) for i in range(256)]
        for i, c in enumerate(COLOURS):
            table[1 + i] = c
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in table)
        index = {c: 1 + i for i, c in enumerate(COLOURS)}

        def row(y):
            # Runs of one colour, so the row is built from a handful of slices.
            out = bytearray()
            for x0, x1, c in runs(y):
                out += bytes([index[c]]) * (x1 - x0)
            return bytes(out) + b"\0" * (stride - width)
    else:
        palette = b""

        def row(y):
            out = bytearray()
            for x0, x1, (r, g, b) in runs(y):
                out += bytes([b, g, r]) * (x1 - x0)
            return bytes(out) + b"\0" * (stride - width * 3)

    def runs(y):
        xs = [0, 1, width // 2, width - 1, width]
        return [(xs[i], xs[i + 1], colour_at(xs[i], y, width, height)) for i in range(4)]

    # Rows repeat within each band, so build each distinct row once.
    cache = {}
    pixels = bytearray()
    for y in reversed(range(height)):
        key = (y == 0 or y == height - 1, y < height // 2)
        if key not in cache:
            cache[key] = row(y)
        pixels += cache[key]
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835,
                       256 if bits == 8 else 0, 0)
    return header + info + palette + bytes(pixels)


def record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + struct.pack("<%dH" % len(words), *words)


def colorref(rgb):
    r, g, b = rgb
    value = r | (g << 8) | (b << 16)
    return value & 0xFFFF, value >> 16


def metafile():
    def brush(rgb):
        lo, hi = colorref(rgb)
        return record(0x02FC, 0, lo, hi, 0)  # solid brush

    records = [
        record(0x020B, 0, 0),          # window origin (y, x)
        record(0x020C, 300, 400),      # window extent (y, x)
        record(0x02FA, 5, 0, 0, 0, 0), # null pen, object 0
        record(0x012D, 0),
        brush(RED),                    # object 1
        record(0x012D, 1),
        record(0x041B, 300, 400, 0, 0),  # rectangle (bottom, right, top, left)
        record(0x01F0, 1),
        brush(BLUE),                   # object 1 again
        record(0x012D, 1),
        record(0x041B, 300, 400, 0, 200),
        record(0x01F0, 1),
        brush(GREEN),
        record(0x012D, 1),
        record(0x0418, 250, 180, 50, 20),  # ellipse
        record(0x01F0, 1),
        record(0x01F0, 0),
        record(0x0000),
    ]
    body = b"".join(records)
    largest = max(len(r) // 2 for r in records)
    size_words = (18 + len(body)) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, size_words, 2, largest, 0)
    return header + body


def placeable(meta):
    fields = [0x9AC6CDD7 & 0xFFFF, 0x9AC6CDD7 >> 16, 0, 0, 0, 400, 300, 96, 0, 0]
    checksum = 0
    for w in fields:
        checksum ^= w
    head = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, 400, 300, 96, 0, checksum)
    return head + meta


def main():
    for width, height in ((640, 480), (1920, 1080)):
        for bits in (8, 24):
            with open("sample-%dx%d-%d.bmp" % (width, height, bits), "wb") as f:
                f.write(bitmap(width, height, bits))
    meta = metafile()
    with open("sample-plain.wmf", "wb") as f:
        f.write(meta)
    with open("sample-placeable.wmf", "wb") as f:
        f.write(placeable(meta))


if __name__ == "__main__":
    main()
