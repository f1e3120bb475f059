// Every file the package ships carries a version resource: the project's
// version (the one qidlgver.h gives engines), the file's own name, and in
// its translation the language of its texts, so that an installer comparing
// file versions and a user looking at the file's properties see the truth.
// Runs in the installed package's bin folder and reads what it finds there,
// so a file added to the package is checked without being listed here.
#include "classlayer/Module.h"
#include "qidlg.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct VersionResource {
    bool present = false;
    VS_FIXEDFILEINFO fixed = {};
    WORD language = 0;         // of the translation block
    WORD codePage = 0;
    WORD resourceLanguage = 0; // of the version resource itself
    std::string fileVersion, productVersion, productName, originalFilename;
};

std::vector<std::string> ShippedFiles()
{
    std::vector<std::string> names;
    for (const char* pattern : {"*.dll", "*.exe"}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(pattern, &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do names.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return names;
}

std::string StringValue(const std::vector<char>& block, const VersionResource& resource, const char* key)
{
    char path[128];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", resource.language, resource.codePage, key);
    char* text = nullptr;
    UINT length = 0;
    void* data = const_cast<char*>(block.data());
    return VerQueryValueA(data, path, reinterpret_cast<void**>(&text), &length) && text ? std::string(text) : "";
}

BOOL CALLBACK KeepLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR kept)
{
    *reinterpret_cast<WORD*>(kept) = language;
    return FALSE;
}

BOOL CALLBACK KeepFirstName(HMODULE, LPCSTR, LPSTR name, LONG_PTR kept)
{
    *reinterpret_cast<LPCSTR*>(kept) = IS_INTRESOURCE(name) ? name : nullptr;
    return FALSE;
}

// The language of a module's first resource of `type` (0 when it has none).
WORD LanguageOf(HMODULE module, LPCSTR type)
{
    LPCSTR name = nullptr;
    EnumResourceNamesA(module, type, KeepFirstName, reinterpret_cast<LONG_PTR>(&name));
    WORD language = 0;
    if (name) EnumResourceLanguagesA(module, type, name, KeepLanguage, reinterpret_cast<LONG_PTR>(&language));
    return language;
}

VersionResource ReadVersion(const std::string& file)
{
    VersionResource resource;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &ignored);
    std::vector<char> block(size);
    if (!size || !GetFileVersionInfoA(file.c_str(), 0, size, block.data())) return resource;
    VS_FIXEDFILEINFO* fixed = nullptr;
    WORD* translation = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed)
        return resource;
    resource.fixed = *fixed;
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < 4)
        return resource;
    resource.present = true;
    resource.language = translation[0];
    resource.codePage = translation[1];
    resource.fileVersion = StringValue(block, resource, "FileVersion");
    resource.productVersion = StringValue(block, resource, "ProductVersion");
    resource.productName = StringValue(block, resource, "ProductName");
    resource.originalFilename = StringValue(block, resource, "OriginalFilename");
    ModuleHandle data(LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    resource.resourceLanguage = LanguageOf(data.Get(), RT_VERSION);
    return resource;
}

// A full path: a bare name would be searched for, and found beside this
// program (in the build tree) before the package's folder.
std::string InCurrentFolder(const std::string& name)
{
    char folder[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
    return std::string(folder, length < MAX_PATH ? length : 0) + "\\" + name;
}

bool EndsWith(const std::string& text, const char* end)
{
    const std::string tail(end);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The shipped files, read once and shown as a table.
class VersionInfoTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::printf("%-16s %-9s %-9s %-8s %s\n", "file", "file", "product", "language", "code page");
        for (const std::string& name : ShippedFiles()) {
            VersionResource resource = ReadVersion(InCurrentFolder(name));
            std::printf("%-16s %-9s %-9s 0x%04x   %u\n", name.c_str(), resource.fileVersion.c_str(),
                        resource.productVersion.c_str(), resource.language, resource.codePage);
            s_files.push_back({name, resource});
        }
    }
    struct Shipped {
        std::string name;
        VersionResource version;
    };
    static std::vector<Shipped> s_files;
};
std::vector<VersionInfoTest::Shipped> VersionInfoTest::s_files;

TEST_F(VersionInfoTest, EveryFileCarriesTheProjectVersionUnderItsOwnName)
{
    const DWORD high = MAKELONG(QIDLG_VERSION_MINOR, QIDLG_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, QIDLG_VERSION_PATCH);
    for (const Shipped& file : s_files) {
        SCOPED_TRACE(file.name);
        const VersionResource& version = file.version;
        ASSERT_TRUE(version.present);
        EXPECT_EQ(high, version.fixed.dwFileVersionMS);
        EXPECT_EQ(low, version.fixed.dwFileVersionLS);
        EXPECT_EQ(high, version.fixed.dwProductVersionMS);
        EXPECT_EQ(low, version.fixed.dwProductVersionLS);
        EXPECT_EQ(QIDLG_VERSION_STRING, version.fileVersion);
        EXPECT_EQ(QIDLG_VERSION_STRING, version.productVersion);
        EXPECT_EQ("DEROZAR", version.productName);
        EXPECT_STREQ(file.name.c_str(), version.originalFilename.c_str());
        EXPECT_EQ(EndsWith(file.name, ".exe") ? DWORD(VFT_APP) : DWORD(VFT_DLL), version.fixed.dwFileType);
        EXPECT_EQ(1200, version.codePage);
    }
}

// A resource library's translation is the language of its templates and
// texts; the version resource itself is filed under the same language.
TEST_F(VersionInfoTest, TranslationIsTheLanguageOfTheFilesTexts)
{
    for (const Shipped& file : s_files) {
        SCOPED_TRACE(file.name);
        ModuleHandle data(LoadLibraryExA(InCurrentFolder(file.name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(data.Get());
        const WORD texts = LanguageOf(data.Get(), RT_DIALOG);
        EXPECT_EQ(texts ? texts : WORD(0x0409), file.version.language);
        EXPECT_EQ(file.version.language, file.version.resourceLanguage);
    }
}

TEST_F(VersionInfoTest, ThePackageShipsTheLibrariesInTheirLanguages)
{
    const struct {
        const char* file;
        WORD language;
    } kExpected[] = {
        {"DEROZAR.dll", 0x0409},  {"qiclass.dll", 0x0409},  {"qidrscheck.exe", 0x0409},
        {"qidrsus.dll", 0x0409},  {"qidrsde.dll", 0x0407},  {"qidrsqps.dll", 0x0501},
    };
    for (const auto& expected : kExpected) {
        SCOPED_TRACE(expected.file);
        const Shipped* found = nullptr;
        for (const Shipped& file : s_files)
            if (lstrcmpiA(file.name.c_str(), expected.file) == 0) found = &file;
        ASSERT_TRUE(found);
        EXPECT_EQ(expected.language, found->version.language);
    }
}

} // namespace
