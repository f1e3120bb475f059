// Window helpers that the message and entry dialogs share: reading a
// control's line height, measuring a text, and moving controls only when
// they change place (every move is a server round trip).
#pragma once
#include "classlayer/Wnd.h"

// The height field of the font that `control` reports for itself (as
// stored: negative for a character height). When the font cannot be read,
// `failureText` (unless null) is reported with an OK button only
// (ReportToUser), and the text-metric height of `dialog`'s font stands in for it.
int ControlLineHeight(const CWnd& dialog, const CWnd& control, const char* failureText);

// Extent of `text` as one line in a DC of `window` as it comes: the
// window's font is not selected into it, so the stock system font measures
// it; the extent is brought to the window's DPI (DpiScale::FromSystemFont).
// A text with characters that font cannot draw measures at least as wide
// as in the window's own font (ExtentBeyondSystemFont).
SIZE MeasureInWindowDC(HWND window, const CString& text);

// Moves `control` to `rect` (client coordinates of `dialog`) with
// repainting, unless it is missing or already there.
void PlaceControl(const CWnd& dialog, const CWnd& control, const RECT& rect);
// Moves child `id` by (dx, dy) keeping its size; a missing child is skipped.
void OffsetControl(const CWnd& dialog, int id, int dx, int dy);
// Moves child `id` to the current rectangle of child `to`; skipped when
// either is missing.
void MoveToPlaceOf(const CWnd& dialog, int id, int to);
// Hides child `id` unless it is missing.
void HideControl(const CWnd& dialog, int id);
// Moves the bottom edge of `window` down by `dy`, keeping its top-left
// corner and width.
void GrowWindowBottom(const CWnd& window, int dy);
// Gives `control` (screen rectangle `screen`) the bottom `newBottom` in
// screen coordinates and shows it.
void SetControlBottom(const CWnd& dialog, const CWnd& control, RECT screen, int newBottom);

// The error and notice dialogs' fitting: gives `control` the lines that
// `message` needs at the control font's height, measured in a DC of the
// control, and shows it. Returns how far its bottom moved.
int FitNoticeMessage(const CWnd& dialog, const CWnd& control, const CString& message);
