#!/usr/bin/env python3
"""The scripts' argument mistakes, as a table: each is named in one line
(the script's name, what was wrong), followed by the usage, exits 2, and
neither builds nor starts Wine: every program that would (cmake, make,
wine, wineboot, wineserver, Xvfb, the package tools) is replaced by one
that leaves a mark, and the kept Wine prefix must not appear.

usage: script_arguments.py REPOSITORY
"""
import os
import re
import subprocess
import sys
import tempfile

TOOLS = ["cmake", "make", "wine", "wineboot", "wineserver", "winepath", "Xvfb", "apt-get", "dpkg", "sudo"]

# (script, arguments, environment changes, the one line's pattern after "scripts/NAME: ").
# {answers} is an answer file that exists, {dir} a folder that exists.
CASES = [
    ("demo", ["--langauge", "de"], {}, r"unknown option --langauge \(the options are .*--language"),
    ("demo", ["--dpi", "0"], {}, r"--dpi 0: the DPI must be a whole number"),
    ("demo", ["--dpi", "high", "--gallery", "{dir}"], {}, r"--dpi high: the DPI must be a whole number"),
    ("demo", ["--dpi"], {}, r"--dpi needs a number of dots per inch"),
    ("demo", ["--gallery"], {}, r"--gallery needs the folder"),
    ("demo", ["--language", "xx"], {}, r"--language xx: no such language; there are: (\w+ )*us (\w+ )*utf8$"),
    ("demo", ["stray"], {}, r"unexpected argument stray"),
    ("demo", ["--answers", "{dir}/missing.ini"], {}, r"--answers .*missing.ini: no such file"),
    ("demo", ["--answers", "{answers}", "--record", "{dir}/new.ini"], {}, r"--answers and --record exclude each other"),
    ("demo", ["--gallery", "{dir}", "--answers", "{answers}"], {}, r"--gallery and --answers exclude each other"),
    ("demo", ["--transcript", "{dir}/run.jsonl"], {}, r"--transcript needs --answers FILE or --record FILE"),
    ("demo", ["--transcript", "{dir}/run.jsonl"], {"DISPLAY": None}, r"--transcript needs --answers"),
    ("demo", ["--answers", "{answers}", "--dpi", "144"], {}, r"--dpi sets the gallery's display"),
    ("demo", ["--dpi", "144"], {"DISPLAY": ":0"}, r"--dpi sets the gallery's display"),
    ("demo", ["--record", "{dir}/no/such/folder/a.ini"], {"DISPLAY": ":0"}, r"the folder .*/no/such/folder does not exist"),
    ("demo", ["--record", "{dir}/a.ini"], {"DISPLAY": None}, r"--record needs a display"),
    ("check-resources", [], {}, r"no resource library named"),
    ("check-resources", ["--fit-warnings"], {}, r"no resource library named"),
    ("check-resources", ["--fit", "qidrsus.dll"], {}, r"unknown option --fit"),
    ("check-resources", ["--dpi"], {}, r"--dpi needs a number of dots per inch"),
    ("check-resources", ["--dpi", "0", "qidrsus.dll"], {}, r"--dpi 0: the DPI must be a whole number"),
    ("check-resources", ["{dir}/missing.dll"], {}, r".*/missing.dll: not found$"),
    ("check-resources", ["qidrsxx.dll"], {}, r"qidrsxx.dll: not found \(a bare name is looked up in .*build/release/bin"),
]


def fake_tools(folder, mark):
    for tool in TOOLS:
        path = os.path.join(folder, tool)
        with open(path, "w") as script:
            script.write("#!/bin/sh\necho %s \"$@\" >>'%s'\nexit 97\n" % (tool, mark))
        os.chmod(path, 0o755)


def main():
    repo = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory(prefix="qidlg-args.") as work:
        tools = os.path.join(work, "tools")
        os.mkdir(tools)
        mark = os.path.join(work, "started")
        fake_tools(tools, mark)
        answers = os.path.join(work, "answers.ini")
        with open(answers, "w") as file:
            file.write("[welcome]\nending=ok\n")
        kept = os.path.join(work, "wine-prefix")
        for script, arguments, changes, pattern in CASES:
            args = [a.format(dir=work, answers=answers) for a in arguments]
            env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"], QI_KEPT_PREFIX=kept)
            env.pop("WINEPREFIX", None)
            env.setdefault("DISPLAY", ":0")
            for name, value in changes.items():
                if value is None:
                    env.pop(name, None)
                else:
                    env[name] = value
            case = "scripts/%s %s" % (script, " ".join(args))
            try:
                run = subprocess.run([os.path.join(repo, "scripts", script)] + args, env=env, cwd=work,
                                     capture_output=True, text=True, timeout=30)
            except subprocess.TimeoutExpired:
                failures.append("%s: still running after 30 s" % case)
                continue
            lines = run.stderr.split("\n")
            prefix = "scripts/%s: " % script
            problems = []
            if run.returncode != 2:
                problems.append("exit %d, not 2" % run.returncode)
            if not lines[0].startswith(prefix) or not re.search(pattern, lines[0][len(prefix):]):
                problems.append("first line %r does not match %r" % (lines[0], pattern))
            if len(lines) < 3 or lines[1] != "" or lines[2] != "usage:":
                problems.append("the line is not followed by a blank line and the usage")
            if os.path.exists(mark):
                with open(mark) as file:
                    problems.append("started: " + "; ".join(file.read().split("\n")[:3]))
                os.remove(mark)
            if os.path.exists(kept):
                problems.append("prepared a Wine prefix")
            if run.stdout:
                problems.append("printed on stdout: %r" % run.stdout[:200])
            print("%-4s %s\n     %s" % ("ok" if not problems else "FAIL", case, lines[0]))
            failures += ["%s: %s" % (case, p) for p in problems]
    for failure in failures:
        print("FAIL " + failure)
    print("%d cases, %d failures" % (len(CASES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
