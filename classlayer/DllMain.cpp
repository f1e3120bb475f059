// qiclass.dll's start and end: the per-thread state is made when the
// library loads and released when a thread or the library goes; the
// activation context of its manifest goes with the library when it is
// freed (at process end the system reclaims it).
#include "classlayer/ActivationScope.h"
#include "classlayer/ExceptionReserve.h"
#include "classlayer/StaticGuards.h"
#include "classlayer/ThreadLifetime.h"
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        KeepControlsModule(instance);
        PrepareStaticGuards();
        exception_reserve::PrepareModule();
        return thread_lifetime::ProcessAttach() ? TRUE : FALSE;
    case DLL_THREAD_DETACH:
        thread_lifetime::ThreadDetach();
        break;
    case DLL_PROCESS_DETACH:
        thread_lifetime::ProcessDetach();
        exception_reserve::ReleaseModule();
        if (!reserved) ReleaseControlsContext();
        break;
    default:
        break;
    }
    return TRUE;
}
