// The export table of DEROZAR.dll is the library's boundary: every entry
// point under its exact name, nothing else in plain or decorated form, and
// the dialog classes under this toolchain's C++ names.
#include "qidlg.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

const char* const kEntryPoints[] = {
    // Context and memory
    "?qidlggc@@YAPAXPAVCWinApp@@@Z",
    "qidlggc",
    "?qidlgdc@@YAXPAX@Z",
    "qidlgdc",
    "qidlgfm",
    "qidlgmainwnd",

    // Resource library
    "?LoadDerozarRes@@YAHPAE@Z",
    "LoadDerozarRes",
    "?ReloadDerozarRes@@YAHPAE@Z",
    "ReloadDerozarRes",
    "?FreeDerozarRes@@YAXXZ",
    "FreeDerozarRes",

    // Desktop services
    "qidlgbk",
    "qidlgwc",
    "qidlgwcd",
    "qidlgwwd",
    "qidlgwht",
    "qidlgwnc",
    "qidlgdz",

    // Questions and messages
    "qidlgyn",
    "qidlgcf",
    "qidlgin",
    "qidlger",
    "qidlgnf",
    "qidlgtx",
    "qidlgpw",
    "qidlgrt",

    // Selections
    "qidlgss",
    "qidlgms",
    "qidlgvl",

    // Custom pages
    "qidlgct",
    "qidlgmt",

    // Locations and files
    "qidlghm",
    "qidlgcd",
    "qidlgdf",
    "qidlgfs",

    // Help and about
    "?DoHelpModal@@YAHPAXPAE10@Z",
    "DoHelpModal",

    // Unattended runs
    "qidlgan",
    "qidlgtr",
    "qidlgid",

    // Pictures
    "qidlggr",

    // Progress
    "qidlgps",
    "qidlgph",
    "qidlgpd",
    "qidlgac",
    "qidlgprf",
    "qidlgpss",
    "qidlgpsr",
    "qidlgpsf",
    "qidlgpse",
};

const char* const kClasses[] = {
    // Questions and messages
    "CConfirmationDialog",
    "CYesNoDialog",
    "CInformationDialog",
    "CTextDialog",
    "CPasswordDialog",
    "CRetryDialog",

    // Selections
    "CSingleSelectionDialog",
    "CMultipleSelectionDialog",

    // Custom pages
    "CCustomDialog",

    // Locations and files
    "CHomeDialog",
    "CDirectory",
    "CDisplayFileDialog",

    // Help and about
    "CHelpDialog",
    "CInstallAbout",

    // Pictures
    "CDib",

    // Progress
};

std::set<std::string> ExportedNames()
{
    std::set<std::string> names;
    auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA("DEROZAR.dll"));
    if (!base) return names;
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    auto* nameRvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) names.insert(reinterpret_cast<const char*>(base + nameRvas[i]));
    return names;
}

bool IsToolchainCppName(const std::string& name) { return name.rfind("_Z", 0) == 0; }

// "CFoo" as it appears inside this toolchain's mangled names.
std::string MangledClass(const std::string& name) { return std::to_string(name.size()) + name; }

TEST(ExportTable, HoldsExactlyTheEntryPoints)
{
    // Keep the library linked so that its module is loaded.
    volatile auto keep = &qidlgfm;
    (void)keep;
    const std::set<std::string> names = ExportedNames();
    ASSERT_FALSE(names.empty());

    std::set<std::string> expected(std::begin(kEntryPoints), std::end(kEntryPoints));
    for (const std::string& name : expected) EXPECT_TRUE(names.count(name)) << "missing export " << name;
    for (const std::string& name : names)
        if (!IsToolchainCppName(name)) { EXPECT_TRUE(expected.count(name)) << "unexpected export " << name; }
}

// Script engines call by plain name: each decorated entry point is the
// same function under its plain name.
TEST(ExportTable, PlainNamesAreTheDecoratedEntryPoints)
{
    HMODULE library = GetModuleHandleA("DEROZAR.dll");
    ASSERT_NE(library, nullptr);
    for (const char* name : kEntryPoints) {
        if (name[0] != '?') continue;
        const std::string plain(name + 1, static_cast<const char*>(std::strchr(name, '@')));
        FARPROC decorated = GetProcAddress(library, name);
        EXPECT_NE(decorated, nullptr) << name;
        EXPECT_EQ(GetProcAddress(library, plain.c_str()), decorated) << plain;
    }
}

TEST(ExportTable, ExportsTheDialogClasses)
{
    const std::set<std::string> names = ExportedNames();
    for (const char* cls : kClasses) {
        const std::string mangled = MangledClass(cls);
        auto has = [&](const std::string& part) {
            return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(has("_ZN" + mangled + "C1E")) << cls << ": no constructor exported";
        EXPECT_TRUE(has("_ZN" + mangled + "D1Ev")) << cls << ": no destructor exported";
        EXPECT_TRUE(has("_ZTV" + mangled)) << cls << ": no virtual table exported";
    }
}

} // namespace
