#include "classlayer/Module.h"
#include "classlayer/Failure.h"
#include <algorithm>
#include <vector>

namespace {

class ModuleList {
public:
    ModuleList() { InitializeCriticalSection(&m_lock); }
    ~ModuleList() { DeleteCriticalSection(&m_lock); }

    HMODULE Load(const char* path)
    {
        Lock lock(m_lock);
        ModuleHandle module(LoadLibraryA(path));
        if (!module) return nullptr;
        HMODULE handle = module.Get();
        if (!boundary::Catching([&] { m_loaded.push_back(std::move(module)); })) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;  // `module` still owns the handle and frees it
        }
        return handle;
    }

    void Free(HMODULE handle)
    {
        Lock lock(m_lock);
        // The most recent load of a handle goes first, like the search.
        for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it) {
            if (it->Get() == handle) {
                // base() of a reverse iterator points one element past the one it names, hence the
                // std::next: for the last of three entries, it.base() is end() and
                // std::next(it).base() is index 2. Erasing the entry calls FreeLibrary, and a
                // library loaded twice needs two calls.
                m_loaded.erase(std::next(it).base());
                return;
            }
        }
    }

    int Count()
    {
        Lock lock(m_lock);
        return static_cast<int>(m_loaded.size());
    }

    HMODULE Find(LPCSTR name, LPCSTR type)
    {
        Search search{name, type};
        HMODULE application = GetModuleHandleA(nullptr);
        if (search.Holds(application)) return application;
        Lock lock(m_lock);
        for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it)
            if (search.Holds(it->Get())) return it->Get();
        SetLastError(search.refused ? search.refused : ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }

    bool Register(HMODULE module)
    {
        Lock lock(m_lock);
        if (std::find(m_extensions.begin(), m_extensions.end(), module) != m_extensions.end()) return true;
        return boundary::Catching([&] { m_extensions.push_back(module); });
    }

    bool IsRegistered(HMODULE module)
    {
        Lock lock(m_lock);
        return std::find(m_extensions.begin(), m_extensions.end(), module) != m_extensions.end();
    }

private:
    // One lookup over the modules. A module's lookup that the system
    // refused (for want of memory) is kept, so that a search that finds
    // nothing can say whether the resource is missing or was not looked at.
    struct Search {
        LPCSTR name;
        LPCSTR type;
        DWORD refused = 0;
        bool Holds(HMODULE module)
        {
            if (FindResourceA(module, name, type)) return true;
            const DWORD error = GetLastError();
            if (IsRefusal(error)) refused = error;
            return false;
        }
    };
    struct Lock {
        explicit Lock(CRITICAL_SECTION& cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
        ~Lock() { LeaveCriticalSection(&m_cs); }
        CRITICAL_SECTION& m_cs;
    };

    CRITICAL_SECTION m_lock;
    std::vector<ModuleHandle> m_loaded;
    std::vector<HMODULE> m_extensions;
};

// Made when the library loads, before anyone can call in: no first-use
// set-up on the way of a call.
ModuleList g_modules;

ModuleList& Modules() { return g_modules; }

} // namespace

HMODULE LoadTrackedLibrary(const char* path) { return Modules().Load(path); }
void FreeTrackedLibrary(HMODULE module) { Modules().Free(module); }
int TrackedLibraryCount() { return Modules().Count(); }
HMODULE FindResourceModule(LPCSTR name, LPCSTR type) { return Modules().Find(name, type); }
bool RegisterExtensionModule(HMODULE module) { return Modules().Register(module); }
bool IsExtensionModule(HMODULE module) { return Modules().IsRegistered(module); }

bool ModuleDirectoryInto(HMODULE module, std::string& folder) noexcept
{
    folder.clear();
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return true;
    size_t slash = length;
    while (slash > 0 && path[slash - 1] != '\\' && path[slash - 1] != '/') --slash;
    return boundary::Catching([&] { folder.assign(path, slash); });
}
