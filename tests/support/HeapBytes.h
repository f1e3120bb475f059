// The bytes the system itself keeps for each version-6 dialog, which a leak
// probe of the library's dialogs allows (the probe is LeakProbes.h).
// Header-only, so that the benchmarks' soaks use it too.
#pragma once
#include "classlayer/ActivationScope.h"
#include "classlayer/Module.h"
#include "tests/support/LeakProbes.h"
#include <windows.h>
#include <vector>

namespace testkit {

inline INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The heap bytes the system keeps for `dialogs` windows of dialog template
// `templateId` (from the resource search), each made raw with the class
// layer's activation context active, as the library makes its dialogs,
// shown and destroyed. Version-6 dialogs keep a few bytes each (as they do
// in a host whose manifest asks for version 6). Measure it before the
// probe's own first reading: the bytes it keeps stay.
inline long long ThemedDialogKeeps(UINT templateId, int dialogs)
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
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    };
    cycle();  // the first window pays for what the system keeps once
    const long long before = HeapBusyBytes();
    for (int i = 0; i < dialogs; ++i) cycle();
    return HeapBusyBytes() - before;
}

} // namespace testkit
