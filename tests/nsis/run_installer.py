#!/usr/bin/env python3
"""Builds tests/nsis/Installer.nsi with makensis (ANSI or Unicode), runs it
under Wine answered from an answer file, and checks every line it logs.

usage: run_installer.py MAKENSIS WINE-RUN BIN INCLUDE WORK ansi|unicode
"""
import os
import struct
import subprocess
import sys

ANSWERS = """[defaults]
unknown=fail
modeless=hidden

[question]
ending=yes

[confirm]
ending=no

[info]
ending=back

[error]
ending=ok

[notice]
ending=ok

[text]
ending=ok
text=Caf\xe9 Samples

[password]
ending=ok
password=s3cret

[retry]
ending=ignore

[single]
ending=ok
selection=2

[none]
ending=ok
selection=-1

[multiple]
ending=ok
selected=0,2

[value]
ending=ok
value=42

[directory]
ending=ok
directory=C:\\Program Files\\Sample

[viewer]
ending=ok

[list]
ending=ok

[fields]
ending=ok
value.0=Bob

[home]
ending=ok
location=D:\\Apps\\Sample

[cancelled]
ending=cancel
"""

# What the installer logs, line by line: the status and outputs of each call.
EXPECTED = [
    "load 0",
    "qidlgan 0",
    "qidlgyn 0 1",
    "qidlgcf 7 0",
    "qidlgin 2",
    "qidlger",
    "qidlgnf 1",
    "qidlgtx 0 [Caf\xe9 Samples]",
    "qidlgpw 0 [s3cret]",
    "qidlgrt 5",
    "qidlgss 0 2",
    "qidlgss 0 -1",
    "qidlgms 0 0,2",
    "qidlgvl 0 [42]",
    "qidlgcd 0 [C:\\Program Files\\Sample]",
    "qidlgdf 0",
    "qidlgfs 0 1",
    "qidlgmt 0 [Bob|Qendix]",
    "qidlghm 0 [Full] [Sample] [D:\\Apps\\Sample] [English]",
    "qidlgtx 1 [unset]",
    "qidlgps 0",
    "progress lines 0 0 0 1 0",
    "progress bar 0 50 closed 0 0",
    "qidlggr 1 0 8",
    "qidlgdz 1 0 qidlgwnc 0 256",
    "qidlgwwd 0 qidlgwht 0 sizes positive",
    "registers five R-five",
    "unloaded 0 0 0",
    "files deleted",
]


def bitmap(width, height):
    """A 24-bit bottom-up bitmap file, mid grey."""
    stride = (width * 3 + 3) // 4 * 4
    pixels = b"\x80" * (stride * height)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def main(makensis, wine_run, bin_dir, include_dir, work, flavour):
    os.makedirs(work, exist_ok=True)
    here = os.path.dirname(os.path.abspath(__file__))
    installer = os.path.join(work, "installer.exe")
    log = os.path.join(work, "derozar.log")
    for stale in (installer, log):
        if os.path.exists(stale):
            os.remove(stale)
    with open(os.path.join(work, "answers.ini"), "wb") as answers:
        answers.write(ANSWERS.replace("\n", "\r\n").encode("cp1252"))
    with open(os.path.join(work, "picture.bmp"), "wb") as picture:
        picture.write(bitmap(64, 48))
    command = [makensis, "-V2", "-DBIN=" + bin_dir, "-DINCLUDE=" + include_dir, "-DWORK=" + work,
               "-DOUT=" + installer]
    if flavour == "unicode":
        command.append("-DUNICODE")
    command.append(os.path.join(here, "Installer.nsi"))
    built = subprocess.run(command, capture_output=True, text=True)
    if built.returncode != 0:
        print(built.stdout + built.stderr)
        return ["makensis failed"]
    try:
        subprocess.run([wine_run, installer], timeout=90, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return ["the installer did not end within 90 s"]
    if not os.path.exists(log):
        return ["the installer wrote no log"]
    with open(log, "rb") as logged:
        lines = logged.read().decode("cp1252").splitlines()
    faults = []
    for number, expected in enumerate(EXPECTED):
        got = lines[number] if number < len(lines) else "(nothing)"
        if got != expected:
            faults.append("line %d: %r, expected %r" % (number + 1, got, expected))
    if len(lines) > len(EXPECTED):
        faults.append("more lines than expected: %r" % lines[len(EXPECTED):])
    return faults


if __name__ == "__main__":
    faults = main(*sys.argv[1:7])
    for fault in faults:
        print(fault)
    print("%s installer: %s" % (sys.argv[6], "%d faults" % len(faults) if faults else "every status and output as expected"))
    sys.exit(1 if faults else 0)
