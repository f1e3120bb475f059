#include "KitProbe.h"
#include "classlayer/Gdi.h"
#include "support/GdiHeadroom.h"
#include "support/LeakProbes.h"

namespace faultkit {

Probe TakeProbe()
{
    Probe probe;
    probe.windows = testkit::ProcessWindows();
    probe.gdiOwners = LiveGdiOwners();
    probe.headroom = testkit::GdiHeadroom();
    probe.live = faults::Live();
    probe.heapBytes = testkit::HeapBusyBytes();
    return probe;
}

} // namespace faultkit
