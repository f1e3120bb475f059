// Loading, reloading and freeing the resource library, and where it may be
// found. Copies of qidrsus.dll under other codes stand in for languages.
#include "classlayer/Module.h"
#include "classlayer/String.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <gtest/gtest.h>
#include <string>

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

} // namespace
