// Window steps that the two selection dialogs share: measuring items,
// moving and growing controls, reading the prompt's font. Each skips a call
// that would change nothing.
#pragma once
#include "classlayer/Gdi.h"
#include "classlayer/Wnd.h"

// Moves a child's right and bottom edges, keeping its left and top. A null
// control or one without a window is left alone.
void InflateChild(const CWnd& dialog, CWnd* control, int dw, int dh);
// Shifts a child right by `dx` and down by `dy`, keeping its size.
void ShiftChild(const CWnd& dialog, CWnd* control, int dx, int dy);
// Grows a window by `dw` and `dh`, keeping its top-left corner.
void GrowWindow(CWnd& window, int dw, int dh);
// Shows a child that is hidden.
void ShowChild(CWnd& control);
// Gives a child the height `height` (left, top and width kept) and shows it.
void FitChildHeight(const CWnd& dialog, CWnd& control, int height);

// Widest of `count` texts measured as one line each in `window`'s DC, with
// no font selected into it; `text(i)` gives text i.
template <class TextOf>
int WidestText(HWND window, int count, TextOf text)
{
    WindowDC dc(window);
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const char* t = text(i);
        const SIZE size = MeasureText(dc, t, lstrlenA(t));
        if (size.cx > widest) widest = size.cx;
    }
    return widest;
}

// The prompt's font as the layout reads it (WM_GETFONT, then its LOGFONT).
// A control without a font of its own draws with the system font, so that
// one is read. `lineHeight` is |lfHeight|, or the height of a line in the
// control's DC when the description gives none.
struct PromptFont {
    bool described = false;
    int lineHeight = 0;
};
PromptFont ReadPromptFont(const CWnd& prompt);
