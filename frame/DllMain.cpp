// Start-up: register with the class layer as an extension module (the
// library's own resources are never searched) and make the per-thread
// slots; unload: free the slots.
#include "classlayer/Module.h"
#include "classlayer/ExceptionReserve.h"
#include "classlayer/StaticGuards.h"
#include "frame/ThreadValues.h"
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        // Per-thread values are plain and need no release when a thread ends.
        DisableThreadLibraryCalls(instance);
        PrepareStaticGuards();
        exception_reserve::PrepareModule();
        if (!thread_values::ProcessAttach()) return FALSE;
        RegisterExtensionModule(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        thread_values::ProcessDetach();
        exception_reserve::ReleaseModule();
    }
    return TRUE;
}
