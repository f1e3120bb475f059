#!/usr/bin/env python3
"""Makes the entry points' reference with doxygen and checks that it is
complete: no doxygen warning, and for every name of the export list a page
of its own with a description, every argument described, and what it
returns (unless it returns nothing).

usage: check_reference.py DOXYGEN Doxyfile REFERENCE-DIR DEROZAR.def
"""
import glob
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_import_library import exported_names  # noqa: E402


def function_name(export):
    """qidlgyn for qidlgyn, LoadDerozarRes for ?LoadDerozarRes@@YAHPAE@Z."""
    return export[1:].split("@", 1)[0] if export.startswith("?") else export


def text(element):
    return "".join(element.itertext()).strip() if element is not None else ""


def functions(xml_dir):
    """name -> memberdef of every function that qidlg.h declares."""
    tree = ElementTree.parse(os.path.join(xml_dir, "qidlg_8h.xml"))
    found = {}
    for member in tree.iter("memberdef"):
        if member.get("kind") == "function":
            found[text(member.find("name"))] = member
    return found


def faults_of(name, member, html_dir):
    faults = []
    if not text(member.find("briefdescription")) and not text(member.find("detaileddescription")):
        faults.append("%s: no doc comment (/** ... */ before its declaration)" % name)
    details = member.find("detaileddescription")
    described = set()
    for names in details.iter("parametername"):
        described.add(text(names))
    for param in member.findall("param"):
        declared = text(param.find("declname"))
        if declared and declared not in described:
            faults.append("%s: argument %s is not described (@param %s)" % (name, declared, declared))
    returns_void = text(member.find("type")) == "void"
    told = any(s.get("kind") == "return" for s in details.iter("simplesect")) or any(
        p.get("kind") == "retval" for p in details.iter("parameterlist"))
    if not returns_void and not told:
        faults.append("%s: what it returns is not told (@return or @retval)" % name)
    # A member on a page of its own is written to <group>_<anchor>.html.
    anchor = member.get("id").rpartition("_1")[2]
    if not glob.glob(os.path.join(html_dir, "*_%s.html" % anchor)):
        faults.append("%s: no page of its own in the reference" % name)
    return faults


def main(doxygen, doxyfile, reference_dir, definition_path):
    shutil.rmtree(reference_dir, ignore_errors=True)
    os.makedirs(reference_dir)
    subprocess.run([doxygen, doxyfile], check=True)
    faults = []
    with open(os.path.join(reference_dir, "warnings.txt")) as warnings:
        faults += [line.rstrip() for line in warnings if line.strip()]
    documented = functions(os.path.join(reference_dir, "xml"))
    with open(definition_path) as definition:
        exports = [function_name(export) for export in exported_names(definition.read())]
    for name in exports:
        if name not in documented:
            faults.append("%s: exported but not declared in qidlg.h" % name)
        else:
            faults += faults_of(name, documented[name], os.path.join(reference_dir, "html"))
    return faults, len(exports)


if __name__ == "__main__":
    faults, count = main(*sys.argv[1:5])
    for fault in faults:
        print(fault)
    print("reference: %d entry points, %s" % (count, "%d faults" % len(faults) if faults else "each on its own page"))
    sys.exit(1 if faults else 0)
