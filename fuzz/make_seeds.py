#!/usr/bin/env python3
"""Writes small seed files for the picture fuzzer into the folder given:
bitmaps of every depth, header kind and compression the readers know, with
tight files whose colour tables end right where their rows do, and
metafiles holding one record of every kind the player knows, so that
mutations start next to every check instead of having to find it."""
import os
import struct
import sys


def bitmap(width, height, bits, header=40, compression=0, used=0, table=None, image=None):
    stride = (width * bits + 31) // 32 * 4
    rows = bytes((x * 37 + y) & 0xFF for y in range(height) for x in range(stride))
    if compression in (1, 2):
        rows = bytes([2, 1, 0, 0, 0, 1])  # a run, end of line, end of picture
    entries = table if table is not None else (1 << bits if bits <= 8 else 0)
    entry = 3 if header == 12 else 4
    colours = bytes(range(entries * entry)) if entries * entry < 256 else bytes(i & 0xFF for i in range(entries * entry))
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F) if compression == 3 and header == 40 else b""
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression,
                           len(rows) if image is None else image, 0, 0, used, 0)
        info += bytes(header - 40)
    offset = 14 + len(info) + len(masks) + len(colours)
    data = info + masks + colours + rows
    return struct.pack("<HIHHI", 0x4D42, 14 + len(data), 0, 0, offset) + data


def record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + struct.pack("<%dH" % len(words), *words)


def metafile(records, objects=4):
    body = b"".join(records) + record(0)
    size = (18 + len(body)) // 2
    return struct.pack("<HHHIHIH", 1, 9, 0x300, size, objects, 64, 0) + body


def packed_dib_words(bits=24, used=0):
    info = struct.pack("<IiiHHIIiiII", 40, 1, 1, 1, bits, 0, 4, 0, 0, used, 0)
    table = bytes(4 * (used if used else (1 << bits if bits <= 8 else 0)))
    data = info + table + bytes(4)
    return struct.unpack("<%dH" % (len(data) // 2), data)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    seeds = {}
    for bits in (1, 4, 8, 16, 24, 32):
        for header in (12, 40, 108, 124):
            if header == 12 and bits in (16, 32):
                continue
            seeds["bmp-%d-%d" % (bits, header)] = bitmap(3, 2, bits, header)
    seeds["bmp-24-used"] = bitmap(1, 1, 24, 40, used=2, table=2)
    seeds["bmp-32-fields"] = bitmap(1, 1, 32, 40, compression=3)
    seeds["bmp-16-fields-108"] = bitmap(2, 1, 16, 108, compression=3)
    seeds["bmp-8-rle"] = bitmap(4, 2, 8, 40, compression=1)
    seeds["bmp-4-rle"] = bitmap(4, 2, 4, 40, compression=2)
    seeds["bmp-8-image-0"] = bitmap(3, 2, 8, 124, image=0)
    dib = packed_dib_words()
    records = [
        record(0x012D, 0), record(0x01F0, 1), record(0x0234, 0), record(0x012C, 0), record(0x012A, 0),
        record(0x012B, 0), record(0x0228, 0, 1), record(0x0429, 0, 1, 1, 1), record(0x02FA, 0, 1, 0, 0, 0),
        record(0x02FC, 0, 0, 0, 0), record(0x02FB, 12, 0, 0, 0, 400, 0, 0, 0, 0, 0x7241, 0x6169, 0x006C),
        record(0x00F7, 0x300, 1, 0, 0), record(0x0037, 0, 1, 0, 0), record(0x0436, 0, 1, 0, 0),
        record(0x0324, 2, 0, 0, 5, 5), record(0x0325, 2, 0, 0, 5, 5), record(0x0538, 1, 2, 0, 0, 5, 5),
        record(0x0521, 2, 0x6968, 1, 1), record(0x0A32, 1, 1, 2, 0, 0x6968), record(0x0626, 15, 2, 0),
        record(0x06FF, 0, 6, 0, 0, 30, 1, 2, 0, 0, 10, 10, 2, 0, 10, 0, 10, 2),
        record(0x0940, 0x20, 0xCC, 0, 0, 1, 1, 0, 0, *dib), record(0x0B41, 0x20, 0xCC, 0, 0, 1, 1, 1, 1, 0, 0, *dib),
        record(0x0F43, 0x20, 0xCC, 0, 1, 1, 0, 0, 1, 1, 0, 0, *dib), record(0x0D33, 0, 1, 0, 0, 0, 1, 1, 0, 0, *dib),
        record(0x0142, 5, 0, *dib), record(0x0922, 0x20, 0xCC, 0, 0, 2, 2, 0, 0, 0, 2, 2, 2, 0x0101, 0, 0, 0, 0),
        record(0x01F9, 0, 2, 2, 2, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
        record(0x020C, 100, 100), record(0x041B, 90, 90, 10, 10), record(0x0817, 1, 2, 3, 4, 5, 6, 7, 8),
    ]
    seeds["wmf-all-records"] = metafile(records, objects=16)
    for i, one in enumerate(records):
        seeds["wmf-record-%02d" % i] = metafile([record(0x02FC, 0, 0, 0, 0), one])
    seeds["wmf-placeable"] = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, 100, 100, 96, 0, 0) + metafile(records[:9])
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1])
