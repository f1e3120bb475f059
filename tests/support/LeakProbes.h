// Leak probes that work under Wine (where GetGuiResources and the private
// byte count read 0): the process's windows with all their children, and
// the bytes in use on every heap of the process (HeapWalk, exact to the
// byte). GDI headroom is GdiHeadroom.h.
#pragma once
#include <windows.h>

namespace testkit {

namespace leak_detail {

inline BOOL CALLBACK CountChild(HWND, LPARAM count)
{
    ++*reinterpret_cast<long*>(count);
    return TRUE;
}

inline BOOL CALLBACK CountOwn(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return TRUE;
    ++*reinterpret_cast<long*>(count);
    EnumChildWindows(window, CountChild, count);
    return TRUE;
}

} // namespace leak_detail

// Windows of this process, top-level and message-only, with their children.
inline long ProcessWindows()
{
    long count = 0;
    EnumWindows(leak_detail::CountOwn, reinterpret_cast<LPARAM>(&count));
    for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr))
        leak_detail::CountOwn(window, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Bytes in use in every heap of the process.
inline long long HeapBusyBytes()
{
    HANDLE heaps[256];
    const DWORD n = GetProcessHeaps(256, heaps);
    long long total = 0;
    for (DWORD i = 0; i < n && i < 256; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

} // namespace testkit
