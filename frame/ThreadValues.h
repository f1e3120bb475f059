// The library's per-thread values, in the system's thread slots, made when
// the library loads and freed when it unloads. They hold plain values, so
// a thread that ends leaves nothing to release; the runtime's thread keys
// (thread_local) are not used, since they keep the library loaded while
// such a thread lives and can deadlock its unload.
#pragma once
#include <windows.h>

namespace thread_values {

enum Value {
    kLastFullPump,    // when qidlgbk last ran the queue in full (tick count)
    kPumped,          // qidlgbk ran the queue in full at least once
    kWatchedControl,  // the control whose change event is being watched
    kEventSeen,       // the system raised the watched event
    kValueCount
};

// DLL_PROCESS_ATTACH: false when the slots cannot be had.
bool ProcessAttach();
// DLL_PROCESS_DETACH.
void ProcessDetach();

// The calling thread's value; 0 until set.
UINT_PTR Get(Value value);
void Set(Value value, UINT_PTR data);

} // namespace thread_values
