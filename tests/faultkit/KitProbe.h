// What a kit run measures in its own process before and after a call:
// windows (with their children, hidden and message-only ones too), the
// class layer's live GDI owners, GDI headroom, bytes in use on every heap,
// and the hooks and thread timers the two libraries keep.
#pragma once
#include "support/FaultInjection.h"

namespace faultkit {

struct Probe {
    long windows = 0;
    long gdiOwners = 0;
    long headroom = 0;
    long long heapBytes = 0;
    faults::LiveHandles live;
};

Probe TakeProbe();

} // namespace faultkit
