#include "support/MemoryScan.h"
#include <windows.h>
#include <algorithm>
#include <cstdint>

namespace testkit {

namespace {

// The search resumes one byte after each hit, so overlapping copies count separately: "aa" in
// "aaaa" gives 3. Null skip bounds leave out nothing.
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
        // Held for the whole walk, because another thread allocating or freeing meanwhile would
        // upset HeapWalk.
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
    // The lowest committed byte of the stack is the thread information
    // block's StackLimit, at fs:[8] on 32-bit Windows; read directly, since
    // NtCurrentTeb() reaches the block through an address GCC's bounds
    // check takes for an empty array. Addresses are compared as numbers.
    volatile char here = 0;
    uintptr_t limit = 0;
    __asm__("movl %%fs:8, %0" : "=r"(limit));
    const uintptr_t below = reinterpret_cast<uintptr_t>(&here) - 4096;
    if (below <= limit) return 0;
    return CountIn(reinterpret_cast<const char*>(limit), reinterpret_cast<const char*>(below), text, length, nullptr,
                   nullptr);
}

} // namespace testkit
