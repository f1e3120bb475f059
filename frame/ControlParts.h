// Window steps that the dialogs share: moving, growing, showing and hiding
// controls, and measuring a text in a control's DC. Each skips a call that
// would change nothing: under Wine every move or show is a server round
// trip, and a dialog lays itself out before it is shown.
#pragma once
#include "classlayer/Wnd.h"
#include <initializer_list>

// True when `control` has the visible style. Not IsWindowVisible: a dialog
// is still hidden while it lays itself out, and so are its children.
bool HasVisibleStyle(const CWnd& control);
// Shows or hides `control` unless it is missing or already so.
void ShowControl(const CWnd& control, bool show);
// Hides child `id` of `dialog` unless it is missing or hidden.
void HideControl(const CWnd& dialog, int id);

// Moves `control` to `rect` (client coordinates of `dialog`) with
// repainting, unless it is missing or already there.
void PlaceControl(const CWnd& dialog, const CWnd& control, const RECT& rect);
// Moves `control` right by `dx` and down by `dy`, keeping its size.
void ShiftControl(const CWnd& dialog, const CWnd& control, int dx, int dy);
// The same for child `id` of `dialog`.
void OffsetControl(const CWnd& dialog, int id, int dx, int dy);
// Moves the right and bottom edges of `control` by `dw` and `dh`.
void InflateControl(const CWnd& dialog, const CWnd& control, int dw, int dh);
// Moves child `id` to the current rectangle of child `to`; skipped when
// either is missing.
void MoveToPlaceOf(const CWnd& dialog, int id, int to);
// Gives `control` the height `height` (left, top and width kept) and shows it.
void FitControlHeight(const CWnd& dialog, const CWnd& control, int height);
// Grows `window` by `dw` and `dh`, keeping its top-left corner.
void GrowWindow(const CWnd& window, int dw, int dh);

// Extent of `text` as one line in a DC of `window` as it comes: the
// window's font is not selected into it, so the stock system font measures
// it; the extent is brought to the window's DPI (DpiScale::FromSystemFont).
// A text with characters that font cannot draw measures at least as wide
// as in the window's own font (ExtentBeyondSystemFont).
SIZE MeasureInWindowDC(HWND window, const CString& text);

// Height of `text` as static `control` draws it: wrapped at the control's
// client width, in the control's own font.
int WrappedTextHeight(const CWnd& control, const CString& text);

// Grows `dialog` downwards by `dy` and moves its children `ids` down with
// its bottom edge; nothing when `dy` is 0.
void GrowDownwards(const CWnd& dialog, int dy, std::initializer_list<int> ids);
// Moves each of the children `ids` but the last to the place of the next
// one, in order, and hides the last: the buttons close up over the place
// of one that goes.
void CloseUpOver(const CWnd& dialog, std::initializer_list<int> ids);
