#!/usr/bin/env python3
"""Draws the browse button's four pictures and the custom page's side picture.

Run from this folder; the .bmp files are committed, this is how they were
made. FOPENU, FOPEND, FOPENF and FOPENX are the normal, pressed, focused and
disabled states of the browse button: a push button with a folder on it.
custom_side.bmp is the tall picture at the left edge of the custom page.
All are 24-bit, bottom-up, uncompressed.
"""
import struct

BUTTON_W, BUTTON_H = 26, 22
SIDE_W, SIDE_H = 100, 360

# A 16 x 13 folder: o outline, t tab, b back, f front, h front highlight.
FOLDER = [
    ".ooooo..........",
    "otttttoo........",
    "obbbbbbbooooooo.",
    "obbbbbbbbbbbbbbo",
    "obbooooooooooooo",
    "obohhhhhhhhhhhho",
    "obofffffffffffo.",
    "oboffffffffffo..",
    "oofffffffffffo..",
    "oofffffffffffo..",
    "offfffffffffo...",
    "offfffffffffo...",
    "ooooooooooooo...",
]

FOLDER_COLOURS = {
    "o": (150, 108, 20),
    "t": (226, 178, 70),
    "b": (232, 190, 84),
    "f": (255, 214, 102),
    "h": (255, 236, 170),
}


def write_bmp(path, width, height, pixel):
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (stride - width * 3)
        rows.append(bytes(row))
    bits = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(bits), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(bits), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + bits)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def grey(rgb, lighten):
    v = (rgb[0] * 30 + rgb[1] * 59 + rgb[2] * 11) // 100
    return mix((v, v, v), (255, 255, 255), lighten)


def button(state):
    pressed = state == "D"
    focused = state == "F"
    disabled = state == "X"
    if pressed:
        top, bottom, border = (229, 244, 252), (196, 229, 246), (44, 98, 139)
    elif disabled:
        top, bottom, border = (244, 244, 244), (244, 244, 244), (173, 178, 181)
    else:
        top, bottom, border = (246, 246, 246), (221, 221, 221), (112, 112, 112)
    if focused:
        border = (51, 153, 255)
    shift = 1 if pressed else 0
    fx = (BUTTON_W - len(FOLDER[0])) // 2 + shift
    fy = (BUTTON_H - len(FOLDER)) // 2 + shift

    def pixel(x, y):
        last_x, last_y = BUTTON_W - 1, BUTTON_H - 1
        corner = (x in (0, last_x)) and (y in (0, last_y))
        if corner:
            return (240, 240, 240)
        if x in (0, last_x) or y in (0, last_y):
            return border
        if focused and (x in (1, last_x - 1) or y in (1, last_y - 1)):
            return (168, 214, 255)
        colour = mix(top, bottom, (y - 1) / (BUTTON_H - 3))
        if not pressed and not disabled and y == 1:
            colour = (255, 255, 255)
        gx, gy = x - fx, y - fy
        if 0 <= gy < len(FOLDER) and 0 <= gx < len(FOLDER[0]):
            mark = FOLDER[gy][gx]
            if mark != ".":
                colour = FOLDER_COLOURS[mark]
                if disabled:
                    colour = grey(colour, 0.55)
        return colour

    return pixel


def side(x, y):
    t = y / (SIDE_H - 1)
    colour = mix((18, 52, 120), (96, 160, 220), t)
    # Soft rings around a point near the top, as on many setup pages.
    cx, cy = SIDE_W * 0.35, SIDE_H * 0.22
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    for radius, strength in ((38, 0.22), (62, 0.14), (90, 0.09), (124, 0.06)):
        if abs(d - radius) < 3:
            colour = mix(colour, (255, 255, 255), strength * (1 - abs(d - radius) / 3))
    if d < 26:
        colour = mix(colour, (255, 255, 255), 0.30 * (1 - d / 26))
    # A light band along the right edge separates the picture from the page.
    if x >= SIDE_W - 2:
        colour = mix(colour, (255, 255, 255), 0.5)
    return colour


if __name__ == "__main__":
    for state in "UDFX":
        write_bmp("fopen%s.bmp" % state.lower(), BUTTON_W, BUTTON_H, button(state))
    write_bmp("custom_side.bmp", SIDE_W, SIDE_H, side)
