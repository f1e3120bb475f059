#include "KitProbe.h"
#include "classlayer/Gdi.h"
#include "support/GdiHeadroom.h"
#include <windows.h>
#include <vector>

namespace faultkit {
namespace {

BOOL CALLBACK CountChild(HWND, LPARAM count)
{
    ++*reinterpret_cast<long*>(count);
    return TRUE;
}

BOOL CALLBACK CountOwn(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return TRUE;
    ++*reinterpret_cast<long*>(count);
    EnumChildWindows(window, CountChild, count);
    return TRUE;
}

long OwnWindows()
{
    long count = 0;
    EnumWindows(CountOwn, reinterpret_cast<LPARAM>(&count));
    for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr))
        CountOwn(window, reinterpret_cast<LPARAM>(&count));
    return count;
}

long long HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    long long bytes = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        HeapUnlock(heap);
    }
    return bytes;
}

} // namespace

Probe TakeProbe()
{
    Probe probe;
    probe.windows = OwnWindows();
    probe.gdiOwners = LiveGdiOwners();
    probe.headroom = testkit::GdiHeadroom();
    probe.live = faults::Live();
    probe.heapBytes = HeapBytesInUse();
    return probe;
}

} // namespace faultkit
