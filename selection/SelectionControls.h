// Steps that the two selection dialogs share on top of the shared control
// parts (frame/ControlParts.h): measuring items and reading the prompt's font.
#pragma once
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include "classlayer/Wnd.h"

// One-line text widths in a DC as it stands. A text made only of bytes
// that are characters of the process's code page on their own has the sum
// of their advance widths as its extent, so one table measured at the start
// replaces a GetTextExtentPoint32 call per item (a server round trip each
// under Wine: 65,535 items took 300 ms). Any other text (a double-byte
// character, a UTF-8 sequence) is measured whole by the system.
class TextWidths {
public:
    // `drawnWith`: the font the items are drawn in.
    TextWidths(HDC dc, HFONT drawnWith);
    // `measuredWhole` (unless null) tells whether the text was measured
    // whole rather than from the table.
    int Width(const char* text, bool* measuredWhole = nullptr) const;
    // The width in `drawnWith` of a text the DC's system font cannot draw
    // whole, 0 for any other (ExtentBeyondSystemFont).
    int DrawnWidth(const char* text) const;

private:
    HDC m_dc;
    HFONT m_drawnWith;
    bool m_haveTable = false;
    short m_slot[256];  // place of the byte's character in the table; -1: not a character alone
    int m_widths[256] = {};
};

// Widest of `count` texts measured as one line each in `window`'s DC, with
// no font selected into it; `text(i)` gives text i. The stock system font
// measures them, and the width is brought to the window's DPI.
template <class TextOf>
int WidestText(HWND window, int count, TextOf text)
{
    WindowDC dc(window);
    const TextWidths widths(dc, reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)));
    int widest = 0;
    int widestDrawn = 0;
    for (int i = 0; i < count; ++i) {
        bool whole = false;
        const int width = widths.Width(text(i), &whole);
        if (width > widest) widest = width;
        // A text of the table's bytes alone is all the system font's.
        const int drawn = whole ? widths.DrawnWidth(text(i)) : 0;
        if (drawn > widestDrawn) widestDrawn = drawn;
    }
    const int system = DpiScale::OfWindow(window).FromSystemFont(SIZE{widest, 0}, dc).cx;
    return system > widestDrawn ? system : widestDrawn;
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
