// Start-up: register with the class layer as an extension module. The
// library's own resources are never searched.
#include "classlayer/Module.h"
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        RegisterExtensionModule(instance);
    }
    return TRUE;
}
