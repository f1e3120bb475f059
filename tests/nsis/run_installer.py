#!/usr/bin/env python3
"""Builds tests/nsis/Installer.nsi with makensis (ANSI or Unicode), runs it
under Wine through the robot program, answered from an answer file or with
every dialog shown, and checks every line it logs and every dialog the
robot met.

usage: run_installer.py MAKENSIS WINE-RUN BIN INCLUDE WORK ansi|unicode answered|shown ROBOT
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

[custom]
ending=ok
1.text=Bob
2.checked=0
3.value=0
"""

# What the installer logs, line by line: the status and outputs of each call.
ANSWERED = [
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
    "qidlgct 0 [Bob] 0 0",
    "DoHelpModal 1",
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

# The dialogs the robot answers in the answered run: the help viewer only.
ANSWERED_DIALOGS = ["[Setup Help] pressed 1"]

# With the dialogs shown, each ended with its default button: the initial
# texts and choices come back, and the custom page works out its totals.
SHOWN = [
    "load 0",
    "qidlgyn 0 1",
    "qidlgcf 7 0",
    "qidlgin 0",
    "qidlger",
    "qidlgnf 1",
    "qidlgtx 0 [Samples]",
    "qidlgpw 0 []",
    "qidlgrt 3",
    "qidlgss 0 0",
    "qidlgss 0 0",
    "qidlgms 0 0,1",
    "qidlgvl 0 [unset]",  # an empty value writes nothing
    "qidlgcd 0 [C:\\Program Files]",
    "qidlgdf 0",
    "qidlgfs 1 0",  # its default button is Cancel
    "qidlgmt 0 [Ann|Qendix]",
    "qidlghm 0 [Full] [Sample] [C:\\Sample] [English]",
    "qidlgct 0 [Ann] 1 5",
    "DoHelpModal 1",
    "qidlgtx 0 [Samples]",
] + ANSWERED[ANSWERED.index("qidlgps 0"):]

# The dialogs the robot meets and the button it presses, in order.
SHOWN_DIALOGS = [
    "[Setup] pressed 6",             # qidlgyn: Yes
    "[Confirm] pressed 7",           # qidlgcf: No
    "[Setup] pressed 1",             # qidlgin
    "[Error] pressed 1",             # qidlger
    "[Notice] pressed 1",            # qidlgnf
    "[Setup] pressed 1",             # qidlgtx
    "[Setup] pressed 1",             # qidlgpw
    "[Operation Failed] pressed 1003",  # qidlgrt: Retry
    "[Setup] pressed 1",             # qidlgss
    "[Setup] pressed 1",             # qidlgss, none allowed
    "[Setup] pressed 1",             # qidlgms
    "[Enter a Value] pressed 1",     # qidlgvl
    "[Setup] pressed 1",             # qidlgcd
    "[readme.txt] pressed 1",        # qidlgdf
    "[Confirm] pressed 2",           # qidlgfs: Cancel
    "[Setup] pressed 1",             # qidlgmt
    "[Setup] pressed 1",             # qidlghm
    "[Setup] pressed 1",             # qidlgct
    "[Setup Help] pressed 1",        # DoHelpModal
    "[Setup] pressed 1",             # qidlgtx, the one the answer file cancels
    "[Setup] pressed 6",             # qidlgyn, the registers' check
]


def bitmap(width, height):
    """A 24-bit bottom-up bitmap file, mid grey."""
    stride = (width * 3 + 3) // 4 * 4
    pixels = b"\x80" * (stride * height)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def compare(what, got, expected):
    faults = []
    for number, want in enumerate(expected):
        line = got[number] if number < len(got) else "(nothing)"
        if line != want:
            faults.append("%s %d: %r, expected %r" % (what, number + 1, line, want))
    if len(got) > len(expected):
        faults.append("more %ss than expected: %r" % (what, got[len(expected):]))
    return faults


def main(makensis, wine_run, bin_dir, include_dir, work, flavour, run, robot):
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
    if run == "shown":
        command.append("-DSHOWN")
    command.append(os.path.join(here, "Installer.nsi"))
    built = subprocess.run(command, capture_output=True, text=True)
    if built.returncode != 0:
        print(built.stdout + built.stderr)
        return ["makensis failed"]
    environment = dict(os.environ, QI_INSTALLER=windows_path(installer))
    try:
        robot_run = subprocess.run([wine_run, robot], timeout=120, stdin=subprocess.DEVNULL,
                                   capture_output=True, text=True, errors="replace", env=environment)
    except subprocess.TimeoutExpired:
        return ["the robot and the installer did not end within 120 s"]
    faults = []
    if robot_run.returncode != 0:
        print(robot_run.stdout + robot_run.stderr)
        faults.append("the robot failed (exit code %d)" % robot_run.returncode)
    dialogs = [line.split(" ", 2)[2] for line in robot_run.stdout.splitlines()
               if line.startswith("dialog ")]
    print("\n".join(line for line in robot_run.stdout.splitlines() if line.startswith("dialog ")))
    faults += compare("dialog", dialogs, SHOWN_DIALOGS if run == "shown" else ANSWERED_DIALOGS)
    if not os.path.exists(log):
        return faults + ["the installer wrote no log"]
    with open(log, "rb") as logged:
        lines = logged.read().decode("cp1252").splitlines()
    print("\n".join(lines))
    faults += compare("line", lines, SHOWN if run == "shown" else ANSWERED)
    return faults


if __name__ == "__main__":
    faults = main(*sys.argv[1:9])
    for fault in faults:
        print(fault)
    print("%s installer, %s: %s" % (sys.argv[6], sys.argv[7],
                                    "%d faults" % len(faults) if faults else "every status, output and dialog as expected"))
    sys.exit(1 if faults else 0)
