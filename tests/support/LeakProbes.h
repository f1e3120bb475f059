// A leak probe that works under Wine (where GetGuiResources reads 0): the
// process's windows with all their children, or the calling thread's. Heap bytes are HeapBytes.h,
// GDI headroom GdiHeadroom.h.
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

inline BOOL CALLBACK CountWithChildren(HWND window, LPARAM count)
{
    ++*reinterpret_cast<long*>(count);
    EnumChildWindows(window, CountChild, count);
    return TRUE;
}

} // namespace leak_detail

// Windows of the calling thread with their children: a leaked control
// shows even when its dialog went.
inline int ThreadWindows()
{
    long count = 0;
    EnumThreadWindows(GetCurrentThreadId(), leak_detail::CountWithChildren, reinterpret_cast<LPARAM>(&count));
    return static_cast<int>(count);
}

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

} // namespace testkit
