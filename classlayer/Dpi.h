// The scale of a window's layout: the window's DPI against the 96 for which
// every pixel constant of the dialogs is given. At 96 every value passes
// through unchanged, so a process the system does not treat as DPI-aware
// (it is told 96) lays its dialogs out exactly as before.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/Gdi.h"
#include <windows.h>

class QICLASS_API DpiScale {
public:
    static constexpr int kBaseDpi = 96;

    constexpr DpiScale() = default;
    // A scale for `dpi`; anything below one is taken as 96.
    constexpr explicit DpiScale(int dpi) : m_dpi(dpi > 0 ? dpi : kBaseDpi) {}

    // The window's own DPI (GetDpiForWindow where the system has it), else
    // the screen's LOGPIXELSY; 96 without a window.
    static DpiScale OfWindow(HWND window);
    // The screen's LOGPIXELSY.
    static DpiScale OfScreen();

    constexpr int Dpi() const { return m_dpi; }
    constexpr bool IsBase() const { return m_dpi == kBaseDpi; }

    // A length given for 96 DPI, at this scale (MulDiv: rounded to nearest).
    int Scale(int pixels) const { return IsBase() ? pixels : ::MulDiv(pixels, m_dpi, kBaseDpi); }
    RECT Scale(const RECT& rect) const;
    SIZE Scale(SIZE size) const { return {Scale(size.cx), Scale(size.cy)}; }
    // A length at this scale back at 96 DPI.
    int Unscale(int pixels) const { return IsBase() ? pixels : ::MulDiv(pixels, kBaseDpi, m_dpi); }

    // A measure taken in a DC as a window gives it out, with no font
    // selected (the stock system font, `systemFontHeight` pixels high in
    // that DC), as the 96-DPI layout takes it and brought to this scale.
    // Some systems scale the stock system font with the DPI and some keep
    // its 96-DPI size; the font's own height tells which, so such a measure
    // means the same to the layout on both.
    int FromSystemFont(int measured, int systemFontHeight) const;
    // Both sides of an extent measured in `dc`, whose font is the stock
    // system font.
    SIZE FromSystemFont(SIZE measured, HDC dc) const;

    // What a check box or radio button takes left of its label at this
    // scale: the box the system draws (SM_CXMENUCHECK at this DPI) and the
    // gap before the text. A label whose control is this much wider than
    // the label's own width in the control's font shows whole.
    int CheckBoxTextLeft() const;

private:
    int m_dpi = kBaseDpi;
};
