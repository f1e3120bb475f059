/*
 * Applies the computed sizes to the real controls of either dialog. Widening is meant to come
 * before the vertical move, since the prompt's growth depends on its final width.
 */
#include "selection/SelectionSizing.h"
#include "frame/ControlParts.h"
#include "selection/SelectionLayout.h"
#include <algorithm>

void WidenItems(const SelectionParts& parts, int d)
{
    InflateControl(parts.dialog, parts.prompt, d, 0);
    InflateControl(parts.dialog, parts.list, d, 0);
    for (int i = 0; i < kSelectionButtons; ++i) InflateControl(parts.dialog, parts.buttons[i], d, 0);
}

void WidenToWidest(const SelectionParts& parts, int widest)
{
    const RECT first = parts.buttons[0].GetWindowRect();
    const int d = WidthIncrease(widest, first.right - first.left);
    if (d == 0) return;

    WidenItems(parts, d);
    // Help is left out on purpose of this list: it keeps its horizontal place and moves only
    // vertically, in MoveBelowPrompt.
    for (const CWnd& control : {parts.dialog.GetDlgItem(IDOK), parts.cancel, parts.back})
        ShiftControl(parts.dialog, control, d, 0);
    GrowWindow(parts.dialog, d, 0);
}

void MoveBelowPrompt(const SelectionParts& parts, int count, int useList, int dy)
{
    ShiftControl(parts.dialog, parts.list, 0, dy);
    for (int i = 0; i < kSelectionButtons; ++i) ShiftControl(parts.dialog, parts.buttons[i], 0, dy);

    const CWnd ok = parts.dialog.GetDlgItem(IDOK);
    const CWnd& firstFree = parts.buttons[std::clamp(count, 0, kSelectionButtons - 1)];
    // Read after the item buttons have moved, so the free button's top already includes dy. With
    // three items, button 3 is the first free one and OK goes to its top.
    const int b = ButtonOffset(count, useList, dy, parts.dialog.ChildRect(firstFree).top, parts.dialog.ChildRect(ok).top);
    for (const CWnd& control : {ok, parts.cancel, parts.help, parts.back}) ShiftControl(parts.dialog, control, 0, b);
    GrowWindow(parts.dialog, 0, b);
}
