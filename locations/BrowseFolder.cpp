#include "locations/BrowseFolder.h"
#include "classlayer/ActivationScope.h"
#include "resources/ids.h"
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

// The shell's browser needs COM on the calling thread; an engine that has
// not started it gets it for the call only.
class ComScope {
public:
    ComScope() : m_started(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope()
    {
        // CoUninitialize has to pair with a successful CoInitializeEx. S_FALSE, for a thread
        // already initialised, counts as success; a thread in another COM mode fails and must not
        // be balanced.
        if (m_started) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool m_started;
};

} // namespace

CBrowseFolder::CBrowseFolder() = default;
CBrowseFolder::CBrowseFolder(const CBrowseFolder& other) : m_strPath(other.m_strPath) {}

CBrowseFolder& CBrowseFolder::operator=(const CBrowseFolder& other)
{
    m_strPath = other.m_strPath;
    return *this;
}

CBrowseFolder::~CBrowseFolder() = default;

int CBrowseFolder::DoModal()
{
    // Other modules call this directly: nothing may unwind into them, and
    // the browser never comes up without its instruction.
    CString instruction;
    if (instruction.LoadResourceText(IDS_BROWSE_FOLDER) < 0) return -1;
    char displayName[MAX_PATH] = "";
    BROWSEINFOA info = {};
    info.hwndOwner = nullptr;
    info.pidlRoot = nullptr;
    info.pszDisplayName = displayName;
    info.lpszTitle = instruction.c_str();
    info.ulFlags = 0;
    info.lpfn = nullptr;

    ComScope com;
    ActivationScope themed;
    LPITEMIDLIST chosen = ::SHBrowseForFolderA(&info);
    if (!chosen) return 2;
    char path[MAX_PATH] = "";
    m_strPath = ::SHGetPathFromIDListA(chosen, path) ? CString(path) : CString();
    ::CoTaskMemFree(chosen);
    return 1;
}
