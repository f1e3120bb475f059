// The sizing that the single- and multiple-selection dialogs share: both
// widen to their longest item and move their items and buttons below the
// fitted prompt. The controls are members of two exported classes, in a
// different order in each, so the steps take them by name here instead of
// from a common base.
#pragma once
#include "classlayer/Wnd.h"

struct SelectionParts {
    CWnd& dialog;
    CWnd& prompt;
    CWnd& list;
    CWnd& cancel;
    CWnd& help;
    CWnd& back;
    CButton* buttons;  // the five item buttons (radio buttons or check boxes)
};

// Widens the prompt, the list box and the five item buttons by `d`.
void WidenItems(const SelectionParts& parts, int d);
// Widens the dialog, the prompt and the item controls so that an item
// `widest` pixels wide fits on the first button, moving OK, Cancel and Back
// along; nothing when it fits already.
void WidenToWidest(const SelectionParts& parts, int widest);
// Moves the item controls down by `dy` (the prompt's growth), then OK,
// Cancel, Help, Back and the dialog's bottom edge to just below the items
// in use (ButtonOffset).
void MoveBelowPrompt(const SelectionParts& parts, int count, int useList, int dy);
