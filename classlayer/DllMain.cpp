// qiclass.dll's start and end: the per-thread state is made when the
// library loads and released when a thread or the library goes.
#include "classlayer/StaticGuards.h"
#include "classlayer/ThreadLifetime.h"
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        PrepareStaticGuards();
        return thread_lifetime::ProcessAttach() ? TRUE : FALSE;
    case DLL_THREAD_DETACH:
        thread_lifetime::ThreadDetach();
        break;
    case DLL_PROCESS_DETACH:
        thread_lifetime::ProcessDetach();
        break;
    default:
        break;
    }
    return TRUE;
}
