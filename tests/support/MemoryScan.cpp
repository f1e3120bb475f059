#include "support/MemoryScan.h"
#include "classlayer/ActivationScope.h"
#include "classlayer/Module.h"
#include <windows.h>
#include <algorithm>
#include <vector>

namespace testbench {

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

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void DispatchWaiting()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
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

long long HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    long long total = 0;
    for (HANDLE heap : heaps) {
        if (!HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heap);
    }
    return total;
}

long long ThemedDialogKeeps(UINT templateId, int cycles)
{
    LPCSTR name = MAKEINTRESOURCEA(templateId);
    HMODULE module = FindResourceModule(name, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HRSRC found = module ? FindResourceA(module, name, MAKEINTRESOURCEA(5)) : nullptr;
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* dialogTemplate = loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
    if (!dialogTemplate) return -1;
    auto cycle = [&] {
        ActivationScope themed;
        HWND window = CreateDialogIndirectParamA(module, dialogTemplate, nullptr, QuietDialog, 0);
        ShowWindow(window, SW_SHOWNA);
        DestroyWindow(window);
        DispatchWaiting();
    };
    cycle();  // the first window pays for what the system keeps once
    const long long before = HeapBytesInUse();
    for (int i = 0; i < cycles; ++i) cycle();
    return HeapBytesInUse() - before;
}

} // namespace testbench
