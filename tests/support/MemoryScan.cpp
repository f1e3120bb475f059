#include "support/MemoryScan.h"
#include <windows.h>
#include <algorithm>

namespace testkit {

namespace {

int CountIn(const char* from, const char* to, const char* text, size_t length, const char* skipFrom,
            const char* skipTo)
{
    int found = 0;
    for (const char* at = std::search(from, to, text, text + length); at != to;
         at = std::search(at + 1, to, text, text + length))
        if (!(at >= skipFrom && at < skipTo)) ++found;
    return found;
}

} // namespace

int HeapCopies(const char* text, size_t length, const void* skip, size_t skipSize)
{
    const char* skipFrom = static_cast<const char*>(skip);
    const char* skipTo = skipFrom ? skipFrom + skipSize : nullptr;
    HANDLE heaps[256];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(256, heaps), 256);
    int found = 0;
    for (DWORD i = 0; i < count; ++i) {
        HeapLock(heaps[i]);
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry)) {
            // Blocks in use and freed blocks alike; regions and uncommitted
            // ranges hold no data of their own.
            if (entry.wFlags & (PROCESS_HEAP_REGION | PROCESS_HEAP_UNCOMMITTED_RANGE)) continue;
            const char* from = static_cast<const char*>(entry.lpData);
            found += CountIn(from, from + entry.cbData, text, length, skipFrom, skipTo);
        }
        HeapUnlock(heaps[i]);
    }
    return found;
}

int StackCopies(const char* text, size_t length)
{
    // Everything below this frame, except what the search itself will use.
    volatile char here = 0;
    const char* limit = static_cast<const char*>(reinterpret_cast<NT_TIB*>(NtCurrentTeb())->StackLimit);
    const char* below = const_cast<const char*>(&here) - 4096;
    if (below <= limit) return 0;
    return CountIn(limit, below, text, length, nullptr, nullptr);
}

} // namespace testkit
