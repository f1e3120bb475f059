// Compiled into each DLL that links the C++ runtime (see the header); the
// DLL links with -Wl,--wrap=malloc, so every malloc of the module and of
// its runtime comes here first.
#include "classlayer/ExceptionReserve.h"
#include <cstddef>
#include <cstdlib>
#include <windows.h>

extern "C" void* __real_malloc(size_t size);
extern "C" void* __cxa_get_globals();

namespace {

// Set while the module loads: the next allocation is refused, once.
volatile LONG s_refuseNext = 0;

// Marks the threads whose exception state is made.
DWORD s_prepared = TLS_OUT_OF_INDEXES;

// More than a thread's exception state takes (a slot table and the state):
// when this much cannot be had, the state is not asked for.
const size_t kThreadStateBytes = 256;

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
    s_prepared = ::TlsAlloc();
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

void ReleaseModule()
{
    if (s_prepared != TLS_OUT_OF_INDEXES) ::TlsFree(s_prepared);
    s_prepared = TLS_OUT_OF_INDEXES;
}

bool PrepareThread() noexcept
{
    if (s_prepared != TLS_OUT_OF_INDEXES && ::TlsGetValue(s_prepared)) return true;
    void* room = __real_malloc(kThreadStateBytes);
    if (!room) return false;
    std::free(room);
    static_cast<void>(__cxa_get_globals());
    if (s_prepared != TLS_OUT_OF_INDEXES) ::TlsSetValue(s_prepared, reinterpret_cast<void*>(1));
    return true;
}

} // namespace exception_reserve

#ifdef QICLASS_BUILD
bool PrepareClassLayerThread() noexcept { return exception_reserve::PrepareThread(); }
#endif
