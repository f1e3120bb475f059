#!/usr/bin/env python3
"""Checks DEROZAR.lib, the import library for the platform's own linker:
it must be an archive of COFF import members for i386, one for every name
of the export list, each bound to DEROZAR.dll under that exact name.

usage: check_import_library.py LLVM-READOBJ DEROZAR.lib DEROZAR.def
"""
import subprocess
import sys


def exported_names(definition):
    """The export names of a module-definition file (aliases give the
    exported name on the left of '=')."""
    names, in_exports = [], False
    for line in definition.splitlines():
        line = line.split(";", 1)[0].strip()
        if not line:
            continue
        if line.upper() == "EXPORTS":
            in_exports = True
        elif in_exports:
            names.append(line.split("=", 1)[0].split()[0])
    return names


def import_members(listing):
    """(dll, name type, symbols) of each COFF import member that
    llvm-readobj lists."""
    members = []
    for block in listing.split("\nFile: ")[1:]:
        fields = {}
        symbols = []
        for line in block.splitlines()[1:]:
            key, _, value = line.partition(":")
            if key.strip() == "Symbol":
                symbols.append(value.strip())
            else:
                fields[key.strip()] = value.strip()
        if fields.get("Format") == "COFF-import-file":
            members.append((block.splitlines()[0].strip(), fields.get("Name type"), fields.get("Type"), symbols))
    return members


def expected_symbol(name):
    """What a caller's object file references: decorated C++ names as they
    are; plain C names of the __cdecl convention with a leading
    underscore, which the linker strips again for the DLL's name."""
    if name.startswith("?"):
        return name, "name"
    return "_" + name, "noprefix"


def main(readobj, library, definition_path):
    with open(library, "rb") as archive:
        if archive.read(8) != b"!<arch>\n":
            return ["%s is not an archive" % library]
    listing = subprocess.run([readobj, library], check=True, capture_output=True, text=True).stdout
    members = import_members(listing)
    with open(definition_path) as definition:
        names = exported_names(definition.read())
    faults = []
    if not names:
        faults.append("no exports in %s" % definition_path)
    if len(members) != len(names):
        faults.append("%d import members for %d exports" % (len(members), len(names)))
    by_symbol = {}
    for dll, name_type, kind, symbols in members:
        for symbol in symbols:
            by_symbol[symbol] = (dll, name_type, kind, symbols)
    for name in names:
        symbol, name_type = expected_symbol(name)
        member = by_symbol.get(symbol)
        if member is None:
            faults.append("%s: no member with symbol %s" % (name, symbol))
            continue
        dll, found_type, kind, symbols = member
        if dll != "DEROZAR.dll" or found_type != name_type or kind != "code" or "__imp_" + symbol not in symbols:
            faults.append("%s: %s, name type %s, %s, symbols %s" % (name, dll, found_type, kind, symbols))
    if "Arch: i386" not in listing:
        faults.append("no i386 members")
    return faults


if __name__ == "__main__":
    faults = main(*sys.argv[1:4])
    for fault in faults:
        print(fault)
    print("%s: %s" % (sys.argv[2], "faulty" if faults else "every export imported under its exact name"))
    sys.exit(1 if faults else 0)
