// Module handles, the list of dynamically loaded modules, and the resource
// search that dialogs, strings, icons and bitmaps are found through.
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>
#include <string>
#include <utility>

// Owns one reference to a loaded module (FreeLibrary).
class QICLASS_API ModuleHandle {
public:
    ModuleHandle() = default;
    explicit ModuleHandle(HMODULE module) : m_module(module) {}
    ModuleHandle(ModuleHandle&& other) noexcept : m_module(std::exchange(other.m_module, nullptr)) {}
    ModuleHandle& operator=(ModuleHandle&& other) noexcept;
    ModuleHandle(const ModuleHandle&) = delete;
    ModuleHandle& operator=(const ModuleHandle&) = delete;
    ~ModuleHandle();

    HMODULE Get() const { return m_module; }
    HMODULE Release() { return std::exchange(m_module, nullptr); }
    explicit operator bool() const { return m_module != nullptr; }

private:
    HMODULE m_module = nullptr;
};

// Loads a module by full path (LoadLibraryA) under the module-list lock and
// adds it to the resource search. Returns null on failure.
QICLASS_API HMODULE LoadTrackedLibrary(const char* path);
// Removes a module that LoadTrackedLibrary loaded from the search and frees
// it (FreeLibrary), under the same lock. Unknown handles are ignored.
QICLASS_API void FreeTrackedLibrary(HMODULE module);
// Number of modules currently loaded through LoadTrackedLibrary.
QICLASS_API int TrackedLibraryCount();

// The resource search: the application's module first, then the tracked
// modules, the most recently loaded first (FindResourceA on each).
QICLASS_API HMODULE FindResourceModule(LPCSTR name, LPCSTR type);

// Extension modules: DLLs built on the class layer record themselves when
// they start. Registration does not put them on the resource search.
QICLASS_API void RegisterExtensionModule(HMODULE module);
QICLASS_API bool IsExtensionModule(HMODULE module);

// The folder part of a module's file name, with the trailing backslash.
QICLASS_API std::string ModuleDirectory(HMODULE module);
