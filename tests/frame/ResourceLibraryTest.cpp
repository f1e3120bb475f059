// Loading, reloading and freeing the resource library, and where it may be
// found. Copies of qidrsus.dll under other codes stand in for languages.
#include "classlayer/Module.h"
#include "classlayer/String.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <gtest/gtest.h>
#include <tlhelp32.h>
#include <string>
#include <vector>

namespace {

std::string ProgramFolder() { return ModuleDirectory(GetModuleHandleA(nullptr)); }

bool IsLoaded(const char* file) { return GetModuleHandleA(file) != nullptr; }

// A copy of the English library under another file name, removed afterwards.
class LibraryCopy {
public:
    LibraryCopy(const std::string& folder, const char* file) : m_path(folder + file)
    {
        EXPECT_TRUE(CopyFileA((ProgramFolder() + "qidrsus.dll").c_str(), m_path.c_str(), FALSE)) << m_path;
    }
    ~LibraryCopy() { DeleteFileA(m_path.c_str()); }

private:
    std::string m_path;
};

unsigned char* Code(const char* code) { return reinterpret_cast<unsigned char*>(const_cast<char*>(code)); }

class ResourceLibrary : public testing::Test {
protected:
    void TearDown() override
    {
        FreeDerozarRes();
        // Libraries that a second load left behind stay in the process by
        // design; the test takes them out so the next case starts clean.
        for (const char* file : {"qidrsus.dll", "qidrsu2.dll", "qidrs.dll"})
            while (HMODULE module = GetModuleHandleA(file)) {
                FreeTrackedLibrary(module);
                if (GetModuleHandleA(file) == module) break;
            }
        EXPECT_EQ(TrackedLibraryCount(), 0);
    }
};

TEST_F(ResourceLibrary, LoadsByCodeAndJoinsTheResourceSearch)
{
    EXPECT_TRUE(CString::FromResource(IDS_HELPFILE_MARK).IsEmpty());
    ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
    EXPECT_TRUE(IsLoaded("qidrsus.dll"));
    EXPECT_FALSE(CString::FromResource(IDS_HELPFILE_MARK).IsEmpty());
    FreeDerozarRes();
    EXPECT_FALSE(IsLoaded("qidrsus.dll"));
    EXPECT_TRUE(CString::FromResource(IDS_HELPFILE_MARK).IsEmpty());
}

TEST_F(ResourceLibrary, EmptyOrNullCodeNamesQidrsDll)
{
    LibraryCopy copy(ProgramFolder(), "qidrs.dll");
    ASSERT_EQ(LoadDerozarRes(nullptr), 0);
    EXPECT_TRUE(IsLoaded("qidrs.dll"));
    FreeDerozarRes();
    ASSERT_EQ(LoadDerozarRes(Code("")), 0);
    EXPECT_TRUE(IsLoaded("qidrs.dll"));
}

TEST_F(ResourceLibrary, MissingFileFails)
{
    EXPECT_EQ(LoadDerozarRes(Code("zz")), -1);
    EXPECT_EQ(ReloadDerozarRes(Code("zz")), -1);
    EXPECT_EQ(TrackedLibraryCount(), 0);
}

TEST_F(ResourceLibrary, SecondLoadKeepsTheFirstAndFreeUnloadsOnlyTheSecond)
{
    LibraryCopy copy(ProgramFolder(), "qidrsu2.dll");
    ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
    ASSERT_EQ(LoadDerozarRes(Code("u2")), 0);
    EXPECT_TRUE(IsLoaded("qidrsus.dll"));
    EXPECT_TRUE(IsLoaded("qidrsu2.dll"));
    FreeDerozarRes();
    EXPECT_TRUE(IsLoaded("qidrsus.dll"));
    EXPECT_FALSE(IsLoaded("qidrsu2.dll"));
}

TEST_F(ResourceLibrary, ReloadSwapsLibraries)
{
    LibraryCopy copy(ProgramFolder(), "qidrsu2.dll");
    ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
    ASSERT_EQ(ReloadDerozarRes(Code("u2")), 0);
    EXPECT_FALSE(IsLoaded("qidrsus.dll"));
    EXPECT_TRUE(IsLoaded("qidrsu2.dll"));
}

TEST_F(ResourceLibrary, FailedReloadLeavesNothingLoaded)
{
    ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
    EXPECT_EQ(ReloadDerozarRes(Code("zz")), -1);
    EXPECT_FALSE(IsLoaded("qidrsus.dll"));
    EXPECT_TRUE(CString::FromResource(IDS_HELPFILE_MARK).IsEmpty());
}

TEST_F(ResourceLibrary, FreeTwiceDoesNothingMore)
{
    ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
    FreeDerozarRes();
    FreeDerozarRes();
    EXPECT_FALSE(IsLoaded("qidrsus.dll"));
}

TEST_F(ResourceLibrary, IsNeverTakenFromTheCurrentDirectory)
{
    char temp[MAX_PATH];
    ASSERT_TRUE(GetTempPathA(MAX_PATH, temp));
    const std::string folder = std::string(temp) + "qidlg-planted\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    {
        LibraryCopy planted(folder, "qidrspl.dll");
        ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
        EXPECT_EQ(LoadDerozarRes(Code("pl")), -1);
        EXPECT_FALSE(IsLoaded("qidrspl.dll"));
        SetCurrentDirectoryA(previous);
    }
    RemoveDirectoryA(folder.c_str());
}

// Modules in the process, counted by the system rather than by the class
// layer, so that a library loaded behind its back counts too.
int ProcessModuleCount()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    MODULEENTRY32 module = {};
    module.dwSize = sizeof module;
    int count = 0;
    for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) ++count;
    CloseHandle(snapshot);
    return count;
}

// Where "qidrs" + code + ".dll" would lead from a folder, as the system
// resolves the dots.
std::string Resolved(const std::string& folder, const std::string& code)
{
    char full[MAX_PATH * 2] = "";
    const std::string path = folder + "qidrs" + code + ".dll";
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length && length < sizeof full ? std::string(full, length) : std::string();
}

std::string SystemFolder(UINT (WINAPI* get)(LPSTR, UINT))
{
    char folder[MAX_PATH] = "";
    const UINT length = get(folder, MAX_PATH);
    return length && length < MAX_PATH ? std::string(folder, length) + "\\" : std::string();
}

// Copies of the English library at paths of the test's choice, with the
// folders made for them; all removed afterwards.
class PlantedCopies {
public:
    void At(const std::string& path)
    {
        if (path.empty()) return;
        const std::string folder = path.substr(0, path.find_last_of('\\'));
        if (CreateDirectoryA(folder.c_str(), nullptr)) m_folders.push_back(folder);
        if (CopyFileA((ProgramFolder() + "qidrsus.dll").c_str(), path.c_str(), FALSE)) m_files.push_back(path);
    }
    ~PlantedCopies()
    {
        for (const std::string& file : m_files) DeleteFileA(file.c_str());
        for (const std::string& folder : m_folders) RemoveDirectoryA(folder.c_str());
    }

private:
    std::vector<std::string> m_files;
    std::vector<std::string> m_folders;
};

TEST_F(ResourceLibrary, CodesThatWouldLeaveTheSearchedFoldersAreRefused)
{
    // Each code is planted where it would lead from every searched folder;
    // none of those copies may load, and what was loaded stays.
    const char* const codes[] = {
        "\\..\\qidlgpl1",
        "/../qidlgpl2",
        "\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\tmp\\qidlgpl3",
        "us\\..\\..\\qidlgpl4",
        "x:\\..\\..\\qidlgpl5",
        ":qidlgpl6",
        "us:",
    };
    const std::string folders[] = {ProgramFolder(), SystemFolder(GetSystemDirectoryA),
                                   SystemFolder(GetWindowsDirectoryA)};
    ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
    const int tracked = TrackedLibraryCount();
    const int modules = ProcessModuleCount();
    ASSERT_GT(modules, 0);
    for (const char* code : codes) {
        PlantedCopies planted;
        for (const std::string& folder : folders) planted.At(Resolved(folder, code));
        EXPECT_EQ(LoadDerozarRes(Code(code)), -1) << code;
        EXPECT_EQ(ReloadDerozarRes(Code(code)), -1) << code;
        EXPECT_EQ(TrackedLibraryCount(), tracked) << code;
        EXPECT_EQ(ProcessModuleCount(), modules) << code;
    }
    // The library loaded before is still the one in use.
    EXPECT_TRUE(IsLoaded("qidrsus.dll"));
    EXPECT_FALSE(CString::FromResource(IDS_HELPFILE_MARK).IsEmpty());
}

} // namespace
