// What the custom page's creation pass shares with the rest of the page:
// the window styles of the controls it makes and the expansion of a
// record's line feeds.
#pragma once
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include <windows.h>
#include <cstddef>
#include <vector>

namespace custom {

// Controls that take the focus.
constexpr unsigned long kBaseStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// Texts take no tab stop: the dialog manager would give them the focus,
// where a keyboard user sees nothing and a screen reader reads no field.
constexpr unsigned long kTextStyle = WS_CHILD | WS_VISIBLE;

// A record's text with each line feed made a carriage return and line feed,
// in one buffer of its final size, zero-terminated: a password field's
// initial text is expanded in it and nowhere else, and wiped afterwards.
std::vector<char> ExpandedText(const char* text, size_t room);

// What the page measures while it lays itself out, at its scale: a label
// in a DC as the window gives it out (the stock system font) and, at any
// scale but 96, in the page's own font too; the character height a combo
// box reaches down by. Opening the page and laying it out again at a new
// DPI measure alike.
class PageMeasure {
public:
    PageMeasure(HWND page, HFONT font, DpiScale scale);
    PageMeasure(const PageMeasure&) = delete;
    PageMeasure& operator=(const PageMeasure&) = delete;

    // The width of a check box (kind 4) or radio button (kind 5) for `label`.
    int LabelledButtonWidth(const char* label, int kind) const;
    // The system font's character height, as the 96-DPI layout takes it.
    int CharacterHeight() const;
    // False when the page's DC or its text metrics could not be had:
    // nothing can be given its size then.
    bool Ready() const { return m_system.Get() && m_systemFontHeight > 0; }

private:
    DpiScale m_scale;
    HFONT m_font;
    WindowDC m_system;
    int m_systemFontHeight = 0;
    // The page's font selected; only at scales other than 96.
    MemoryDC m_drawn;
    int m_textLeft = 0;
};

} // namespace custom
