#!/usr/bin/env python3
"""Makes the pseudo-locale resource library's sources from the English ones.

    make_pseudo.py [--mirrored] ENGLISH_MAIN_RC OUTPUT_DIR

Every fragment that the English main file includes from its own folder is
written to OUTPUT_DIR with each text the user sees accented and about 40 %
longer, in brackets: "Cancel" becomes "[Çåñçél ~]". A text cut off on
screen loses its closing bracket, and a text that did not come through the
resource library shows no accents. Templates keep their geometry, so the
checker and the gallery show which controls a longer language overflows.

Untouched: resource names (icons, bitmaps), class names, fonts, texts of
owner-drawn buttons and of picture statics, the help-file mark (a file
extension the library looks for), escapes, "%" sequences and the letter
after a mnemonic "&". The sources are code page 1252 and so is the output:
every accented letter used exists in it.

With --mirrored it makes the mirrored pseudo-locale (code qpm) instead:
the same texts, and every template laid out right to left with right-to-
left reading order (WS_EX_LAYOUTRTL | WS_EX_RTLREADING), as a Hebrew or
Arabic translation would be. In right-to-left reading the brackets and the
tail of a text turn round ("[~ Çåñçél]"), so a text shown left to right, or
one that did not come through the resource library, stands out.
"""
import math
import os
import re
import sys

CODE_PAGE = "cp1252"
ACCENTS = str.maketrans({
    "a": "å", "c": "ç", "d": "ð", "e": "é", "i": "î", "n": "ñ", "o": "ö",
    "s": "š", "u": "ü", "y": "ý", "z": "ž",
    "A": "Å", "C": "Ç", "D": "Ð", "E": "É", "I": "Î", "N": "Ñ", "O": "Ö",
    "S": "Š", "U": "Ü", "Y": "Ý", "Z": "Ž",
})
GROWTH = 0.4
# Strings that are no text for the user.
KEEP_STRINGS = {"IDS_HELPFILE_MARK", "57610"}
# Statements whose first string is the control's text.
TEXT_CONTROLS = {
    "LTEXT", "RTEXT", "CTEXT", "PUSHBUTTON", "DEFPUSHBUTTON", "GROUPBOX", "CHECKBOX",
    "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON", "STATE3", "AUTO3STATE", "PUSHBOX", "CONTROL",
}
# Styles under which a CONTROL's text names a resource or is never drawn.
NOT_TEXT_STYLES = ("SS_BITMAP", "SS_ICON", "SS_ENHMETAFILE", "BS_OWNERDRAW")

STRING = re.compile(r'"(?:[^"\\]|\\.|"")*"')


def pieces(body):
    """Splits a string literal's body into units: escapes, "%" sequences,
    mnemonics and single characters, each flagged whether it may change."""
    units = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            j = i + 2
            if body[i + 1] in "01234567":
                while j < len(body) and j < i + 4 and body[j] in "01234567":
                    j += 1
            elif body[i + 1] == "x":
                while j < len(body) and j < i + 6 and body[j] in "0123456789abcdefABCDEF":
                    j += 1
            units.append((body[i:j], False))
            i = j
        elif c == '"' and body[i + 1:i + 2] == '"':
            units.append(('""', False))
            i += 2
        elif c in "%&" and i + 1 < len(body):
            units.append((body[i:i + 2], False))
            i += 2
        else:
            units.append((c, True))
            i += 1
    return units


def pseudo(body):
    if not body:
        return body
    units = pieces(body)
    text = "".join(u.translate(ACCENTS) if free else u for u, free in units)
    extra = max(1, math.ceil(len(units) * GROWTH) - 3)
    return "[" + text + " " + "~" * extra + "]"


def replace_first_string(line, start=0):
    match = STRING.search(line, start)
    if not match:
        return line
    body = match.group(0)[1:-1]
    return line[:match.start()] + '"' + pseudo(body) + '"' + line[match.end():]


MIRROR = "WS_EX_LAYOUTRTL | WS_EX_RTLREADING"


def mirror(lines):
    """Gives every template the right-to-left layout and reading order: the
    bits added to its EXSTYLE line, or an EXSTYLE line after its STYLE."""
    out = []
    in_header = False
    for i, line in enumerate(lines):
        words = line.split()
        first = words[0] if words else ""
        if len(words) >= 2 and words[1] in ("DIALOG", "DIALOGEX"):
            in_header = True
        elif in_header and first == "EXSTYLE":
            line = line.rstrip() + " | " + MIRROR
            in_header = False
        elif in_header and first in ("BEGIN", "{"):
            in_header = False
        out.append(line)
        following = lines[i + 1].split()[:1] if i + 1 < len(lines) else []
        if in_header and first == "STYLE" and following != ["EXSTYLE"]:
            out.append("EXSTYLE " + MIRROR)
            in_header = False
    return out


def transform(lines):
    out = []
    in_strings = False
    depth = 0
    for line in lines:
        stripped = line.strip()
        words = re.split(r"[\s,]+", stripped, maxsplit=1)
        first = words[0] if words else ""
        if first == "STRINGTABLE":
            in_strings = True
            depth = 0
        if in_strings:
            if first in ("BEGIN", "{"):
                depth += 1
            elif first in ("END", "}"):
                depth -= 1
                if depth == 0:
                    in_strings = False
            elif depth > 0 and first and not first.startswith("//") and first not in KEEP_STRINGS:
                line = replace_first_string(line)
            out.append(line)
            continue
        if first == "CAPTION":
            line = replace_first_string(line)
        elif first in TEXT_CONTROLS and not any(style in line for style in NOT_TEXT_STYLES):
            line = replace_first_string(line)
        out.append(line)
    return out


def read(path):
    with open(path, encoding=CODE_PAGE) as f:
        return f.read().splitlines()


def write(path, lines, source):
    header = ["// Made by make_pseudo.py from %s: edit that file instead." % source]
    with open(path, "w", encoding=CODE_PAGE, newline="\n") as f:
        f.write("\n".join(header + lines) + "\n")


def main(argv):
    mirrored = len(argv) == 4 and argv[1] == "--mirrored"
    if mirrored:
        argv = argv[:1] + argv[2:]
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    main_rc, out_dir = argv[1], argv[2]
    source_dir = os.path.dirname(os.path.abspath(main_rc))
    os.makedirs(out_dir, exist_ok=True)
    if mirrored:
        code = "qpm"
        lines = ["// The mirrored pseudo-locale resource library (code qpm): the English",
                 "// library with every text accented, longer and bracketed, and every",
                 "// template laid out and read right to left."]
        # qps-plocm (0x09FF).
        language = "LANGUAGE 0x1ff, 0x02"
    else:
        code = "qps"
        lines = ["// The pseudo-locale resource library (code qps): the English library",
                 "// with every text accented, longer and bracketed."]
        # The pseudo-locale's own language, qps-ploc (0x0501).
        language = "LANGUAGE 0x101, 0x01"
    source = read(main_rc)
    while source and source[0].startswith("//"):
        source.pop(0)
    for line in source:
        include = re.match(r'\s*#include\s+"([^"]+)"', line)
        if include and os.path.exists(os.path.join(source_dir, include.group(1))):
            fragment = include.group(1)
            made = transform(read(os.path.join(source_dir, fragment)))
            write(os.path.join(out_dir, fragment), mirror(made) if mirrored else made, fragment)
        if line.strip().startswith("LANGUAGE"):
            line = language
        lines.append(line)
    write(os.path.join(out_dir, "qidrs%s.rc" % code), lines, os.path.basename(main_rc))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
