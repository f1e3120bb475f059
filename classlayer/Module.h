// Module handles, the list of dynamically loaded modules, and the resource
// search that dialogs, strings, icons and bitmaps are found through.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/Owner.h"
#include <windows.h>
#include <string>

// Owns one reference to a loaded module (FreeLibrary).
using ModuleHandle = Owned<HMODULE, &::FreeLibrary>;

// Loads a module by full path (LoadLibraryA) under the module-list lock and
// adds it to the resource search. Returns null on failure (a module that
// loaded but cannot be recorded for want of memory is freed again).
QICLASS_API HMODULE LoadTrackedLibrary(const char* path);
// Removes a module that LoadTrackedLibrary loaded from the search and frees
// it (FreeLibrary), under the same lock. Unknown handles are ignored.
QICLASS_API void FreeTrackedLibrary(HMODULE module);
// Number of modules currently loaded through LoadTrackedLibrary.
QICLASS_API int TrackedLibraryCount();

// The resource search: the application's module first, then the tracked
// modules, the most recently loaded first (FindResourceA on each). Null when
// no module holds it; GetLastError then says which: a refusal
// (IsRefusal, classlayer/Failure.h) when the system refused a module's
// lookup, else ERROR_RESOURCE_NAME_NOT_FOUND.
QICLASS_API HMODULE FindResourceModule(LPCSTR name, LPCSTR type);

// Extension modules: DLLs built on the class layer record themselves when
// they start. Registration does not put them on the resource search.
// False when memory runs out.
QICLASS_API bool RegisterExtensionModule(HMODULE module);
QICLASS_API bool IsExtensionModule(HMODULE module);

// The folder part of a module's file name, with the trailing backslash;
// ModuleDirectoryInto is false, and `folder` empty, when memory runs out.
QICLASS_API bool ModuleDirectoryInto(HMODULE module, std::string& folder) noexcept;
inline std::string ModuleDirectory(HMODULE module)
{
    std::string folder;
    boundary::ThrowIfFailed(ModuleDirectoryInto(module, folder));
    return folder;
}
