/*
 * Keeps one process-wide slot index per Value, through which Get and Set reach the calling
 * thread's own entry.
 */
#include "frame/ThreadValues.h"

namespace thread_values {

namespace {

DWORD g_slots[kValueCount] = {TLS_OUT_OF_INDEXES, TLS_OUT_OF_INDEXES, TLS_OUT_OF_INDEXES, TLS_OUT_OF_INDEXES};

} // namespace

bool ProcessAttach()
{
    for (DWORD& slot : g_slots) {
        slot = ::TlsAlloc();
        if (slot == TLS_OUT_OF_INDEXES) {
            // Slots not reached yet still hold TLS_OUT_OF_INDEXES, so this frees just those
            // already allocated: a failure at the third frees two.
            ProcessDetach();
            return false;
        }
    }
    return true;
}

void ProcessDetach()
{
    for (DWORD& slot : g_slots) {
        if (slot != TLS_OUT_OF_INDEXES) ::TlsFree(slot);
        slot = TLS_OUT_OF_INDEXES;
    }
}

UINT_PTR Get(Value value)
{
    const DWORD slot = g_slots[value];
    return slot == TLS_OUT_OF_INDEXES ? 0 : reinterpret_cast<UINT_PTR>(::TlsGetValue(slot));
}

void Set(Value value, UINT_PTR data)
{
    const DWORD slot = g_slots[value];
    if (slot != TLS_OUT_OF_INDEXES) ::TlsSetValue(slot, reinterpret_cast<void*>(data));
}

} // namespace thread_values
