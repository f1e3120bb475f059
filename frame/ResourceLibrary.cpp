#include "frame/ResourceLibrary.h"
#include "classlayer/CodePage.h"
#include "classlayer/Failure.h"
#include "classlayer/Module.h"
#include "frame/EntryPoint.h"
#include "frame/SystemText.h"
#include "qidlg.h"
#include "resources/ids.h"
#include <cstring>
#include <utility>

namespace {

// Kept only so that it can be unloaded; lookups go through the resource
// search, never through this handle.
HMODULE resourceHandle = nullptr;
CString resourceName;

HMODULE ThisModule()
{
    static const char marker = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       &marker, &module);
    return module;
}

HMODULE LoadFromSafeFolders(const CString& fileName)
{
    for (const std::string& folder : ResourceSearchFolders()) {
        const std::string path = folder + fileName.str();
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        if (HMODULE module = LoadTrackedLibrary(path.c_str())) return module;
    }
    return nullptr;
}

int Load(const unsigned char* code)
{
    CString fileName = ResourceFileName(code);
    resourceHandle = LoadFromSafeFolders(fileName);
    if (!resourceHandle) return -1;
    // A move cannot fail, so a loaded library always has its name.
    resourceName = std::move(fileName);
    return 0;
}

void Free()
{
    if (!resourceHandle) return;
    FreeTrackedLibrary(resourceHandle);
    resourceHandle = nullptr;
}

} // namespace

CString ResourceFileName(const unsigned char* code)
{
    return CString("qidrs") + reinterpret_cast<const char*>(code) + ".dll";
}

const CString& GetResourceLibraryName() { return resourceName; }

CString TextOr(UINT id, const char* builtIn)
{
    CString text;
    if (!QI_LOG_IF_FALSE(text.LoadResourceText(id) >= 0) || text.IsEmpty()) text = builtIn;
    return text;
}

CString BrowseButtonName() { return TextOr(IDS_BROWSE_BUTTON, "Browse"); }

std::vector<std::string> ResourceSearchFolders()
{
    std::vector<std::string> folders;
    auto add = [&folders](std::string folder) {
        if (folder.empty()) return;
        if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
        for (const std::string& known : folders)
            if (CompareIgnoringCase(known.c_str(), folder.c_str()) == 0) return;
        folders.push_back(folder);
    };
    add(ModuleDirectory(GetModuleHandleA(nullptr)));
    add(ModuleDirectory(ThisModule()));
    add(SystemText([](char* buffer, DWORD size) { return ::GetSystemDirectoryA(buffer, size); }));
    add(SystemText([](char* buffer, DWORD size) { return ::GetWindowsDirectoryA(buffer, size); }));
    return folders;
}

bool IsPlainCode(const unsigned char* code)
{
    // A separator or a drive mark would make the code a path of its own,
    // reaching outside the folders searched.
    return !code || !std::strpbrk(reinterpret_cast<const char*>(code), "\\/:");
}

// Exhaustion while the name or the search folders are built ends the call
// with -1, as a library that is not found does.
int LoadDerozarRes(unsigned char* code)
{
    return GuardEntry(-1, [code] {
        if (!IsPlainCode(code)) return -1;
        return Load(code);
    });
}

int ReloadDerozarRes(unsigned char* code)
{
    return GuardEntry(-1, [code] {
        // Refused before the current library is let go: nothing changes.
        if (!IsPlainCode(code)) return -1;
        Free();
        return Load(code);
    });
}

void FreeDerozarRes()
{
    GuardEntryVoid(Free);
}
