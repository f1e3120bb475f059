#!/usr/bin/env python3
"""Links a program against DEROZAR.lib with the platform's own kind of
linker (lld-link) and runs it: every name of the export list is imported,
so the program loads only when each import library member names the
export exactly; a few calls check that the calls arrive.

usage: ms_link_probe.py CC LLD-LINK WINE-RUN PACKAGE DEROZAR.def WORKDIR
  CC compiles the probe to a COFF object (the MinGW-w64 compiler does);
  PACKAGE is an installed package (lib/platform/DEROZAR.lib, bin/*.dll).
"""
import glob
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_import_library import expected_symbol, exported_names  # noqa: E402

# The entry points the probe calls, with their C types; the others are
# only imported.
CALLED = {
    "?qidlggc@@YAPAXPAVCWinApp@@@Z": "void* qidlggc(void* app)",
    "?qidlgdc@@YAXPAX@Z": "void qidlgdc(void* context)",
    "qidlgfm": "int qidlgfm(void* block)",
    "qidlgdz": "int qidlgdz(int value)",
}

ENTRY = """
int __cdecl start(void)
{
    void* context = qidlggc(0);
    int ok = context != 0 && qidlgdz(32767) == 1 && qidlgdz(32768) == 0 && qidlgfm(0) == 1;
    unsigned i, imported = 0;
    qidlgdc(context);
    for (i = 0; i < sizeof all / sizeof all[0]; ++i) imported += all[i] != 0;
    return ok && imported == %d ? 0 : 1;
}
"""


def probe_source(names):
    """C source that imports every name, by the symbol a caller of the
    platform's own compiler references, and calls those in CALLED."""
    lines = ["/* Written by ms_link_probe.py. */", "typedef int (*entry)(void);"]
    for index, name in enumerate(names):
        symbol, _ = expected_symbol(name)
        lines.append('extern int import%d(void) __asm__("\\"%s\\"");' % (index, symbol))
    for name, declaration in CALLED.items():
        symbol, _ = expected_symbol(name)
        lines.append('extern %s __asm__("\\"%s\\"");' % (declaration, symbol))
    lines.append("static entry const all[] = {%s};" % ", ".join("import%d" % i for i in range(len(names))))
    return "\n".join(lines) + ENTRY % len(names)


def main(cc, lld_link, wine_run, package, definition_path, workdir):
    with open(definition_path) as definition:
        names = exported_names(definition.read())
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    source, obj, exe = (os.path.join(workdir, "probe" + ext) for ext in (".c", ".obj", ".exe"))
    with open(source, "w") as out:
        out.write(probe_source(names))
    subprocess.run([cc, "-O2", "-ffreestanding", "-fno-asynchronous-unwind-tables", "-c", source, "-o", obj],
                   check=True)
    # No C runtime: the probe's entry point is all it runs.
    subprocess.run([lld_link, "/nologo", "/machine:x86", "/safeseh:no", "/nodefaultlib", "/entry:start",
                    "/subsystem:console", obj, os.path.join(package, "lib", "platform", "DEROZAR.lib"), "/out:" + exe],
                   check=True)
    for dll in glob.glob(os.path.join(package, "bin", "*.dll")):
        shutil.copy(dll, workdir)
    result = subprocess.run([wine_run, exe], cwd=workdir)
    print("probe.exe linked by %s with %d imports: exit code %d"
          % (os.path.basename(lld_link), len(names), result.returncode))
    return result.returncode


if __name__ == "__main__":
    sys.exit(1 if main(*sys.argv[1:7]) else 0)
