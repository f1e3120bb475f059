// Where the button rows of the directory chooser and the home dialog end
// up when Cancel is hidden or Back is not shown: pure placement over the
// rectangles the template gives, and the one step that moves the windows.
#pragma once
#include <windows.h>

class CWnd;

// The chooser's chained buttons, in chain order: a hidden or moved button's
// rectangle goes to the one before it.
enum ChainButton { kChainBrowse, kChainBack, kChainOK, kChainCancel, kChainButtons };

struct ButtonPlacement {
    RECT rect[kChainButtons];
    bool visible[kChainButtons];
};

// The directory chooser: without Back, Browse takes Back's place; without
// Cancel, OK takes Cancel's, and the buttons before it move along.
ButtonPlacement PlaceChooserButtons(const RECT (&templateRects)[kChainButtons], bool hideCancel, bool showBack);

// The home dialog (Browse is not part of its row and stays): without
// Cancel, OK takes Cancel's place and Back OK's; without Back, Back is
// hidden and nothing moves for it.
ButtonPlacement PlaceHomeButtons(const RECT (&templateRects)[kChainButtons], bool hideCancel, bool showBack);

// Which placement a dialog's row follows.
using ButtonPlacer = ButtonPlacement (*)(const RECT (&templateRects)[kChainButtons], bool hideCancel, bool showBack);

// Moves the buttons of `dialog`'s row (in chain order; null for one not in
// the row) where `place` puts them for the flags, and hides those it
// drops. A button without a window is left alone; one already in place
// is not moved.
void MoveChainButtons(const CWnd& dialog, CWnd* const (&buttons)[kChainButtons], ButtonPlacer place, bool hideCancel,
                      bool showBack);
