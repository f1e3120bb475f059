// DEROZAR.dll loaded at run time, as a script engine loads it: by path,
// with the search limited to its own folder and the system's, every entry
// point taken by its plain name. The program that uses this links neither
// DEROZAR.dll nor qiclass.dll, so that it can watch both leave.
#pragma once
#include "qidlg.h"
#include <windows.h>
#include <string>
#include <tlhelp32.h>

namespace lifecycle {

// The folder of the running program, where the build puts the libraries.
inline std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

// Modules of this process.
inline int ModuleCount()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    MODULEENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    int count = 0;
    for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry)) ++count;
    CloseHandle(snapshot);
    return count;
}

inline bool Loaded(const char* name) { return GetModuleHandleA(name) != nullptr; }

// The entry points, taken by their plain names.
struct Api {
    HMODULE module = nullptr;
    int(__cdecl* LoadDerozarRes)(unsigned char*) = nullptr;
    void(__cdecl* FreeDerozarRes)() = nullptr;
    void*(__cdecl* qidlggc)(void*) = nullptr;
    void(__cdecl* qidlgdc)(void*) = nullptr;
    void(__cdecl* qidlgmainwnd)(HWND) = nullptr;
    int(__cdecl* qidlgbk)(void*) = nullptr;
    int(__cdecl* qidlgan)(void*, const char*, int) = nullptr;
    int(__cdecl* qidlgyn)(void*, const char*, const char*, const char*, int, int, int, int*) = nullptr;
    int(__cdecl* qidlgps)(void*, const char*, const char*, qidlgabortproc, unsigned long, int) = nullptr;
    int(__cdecl* qidlgpss)(void*, int) = nullptr;
    int(__cdecl* qidlgpse)(void*) = nullptr;
    int(__cdecl* qidlggr)(void*, const char*) = nullptr;

    // Loads the library and takes every entry point; false when any is missing.
    bool Load()
    {
        const std::string path = ProgramFolder() + "DEROZAR.dll";
        module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
        if (!module) return false;
        return Take(LoadDerozarRes, "LoadDerozarRes") && Take(FreeDerozarRes, "FreeDerozarRes") &&
               Take(qidlggc, "qidlggc") && Take(qidlgdc, "qidlgdc") && Take(qidlgmainwnd, "qidlgmainwnd") &&
               Take(qidlgbk, "qidlgbk") && Take(qidlgan, "qidlgan") && Take(qidlgyn, "qidlgyn") &&
               Take(qidlgps, "qidlgps") && Take(qidlgpss, "qidlgpss") && Take(qidlgpse, "qidlgpse") &&
               Take(qidlggr, "qidlggr");
    }

    // The engine's end: the resource library, then DEROZAR.dll.
    void Free()
    {
        if (!module) return;
        FreeDerozarRes();
        FreeLibrary(module);
        module = nullptr;
    }

private:
    template <class F>
    bool Take(F& function, const char* name)
    {
        function = reinterpret_cast<F>(GetProcAddress(module, name));
        return function != nullptr;
    }
};

} // namespace lifecycle
