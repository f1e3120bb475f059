// Compiled into each DLL that links the C++ runtime (see the header); the
// DLL links with -Wl,--wrap=malloc, so every malloc of the module and of
// its runtime comes here first.
#include "classlayer/ExceptionReserve.h"
#include <cstddef>
#include <windows.h>

extern "C" void* __real_malloc(size_t size);
extern "C" void* __cxa_get_globals();

namespace {

// Set while the module loads: the next allocation is refused, once.
volatile LONG s_refuseNext = 0;

struct ReserveProbe {
};

} // namespace

extern "C" void* __wrap_malloc(size_t size)
{
    if (s_refuseNext && InterlockedExchange(&s_refuseNext, 0)) return nullptr;
    return __real_malloc(size);
}

namespace exception_reserve {

void PrepareModule()
{
    PrepareThread();
    // The exception object is the throw's first allocation: refused, it
    // comes from the reserve, which makes the reserve's lock; the search
    // for the handler makes the unwinder's.
    InterlockedExchange(&s_refuseNext, 1);
    try {
        throw ReserveProbe();
    } catch (const ReserveProbe&) {
    }
    InterlockedExchange(&s_refuseNext, 0);
}

void PrepareThread() noexcept
{
    static_cast<void>(__cxa_get_globals());
}

} // namespace exception_reserve
