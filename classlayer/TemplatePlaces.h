// Where a dialog template put a dialog's controls, kept in its dialog
// units, so that the dialog can be laid out again as its template lays it
// out in another font: a dialog made from a template that moves to another
// DPI gets the places the dialog manager gives the template at that DPI.
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>
#include <utility>
#include <vector>

class QICLASS_API CTemplatePlaces {
public:
    // Reads every child's rectangle and the client area of `dialog`, as the
    // template made them, in the dialog's units; false (nothing kept) when
    // the dialog has no units or the places could not be kept.
    bool Record(HWND dialog) noexcept;
    // Moves the recorded children and sizes the client area to the
    // template's places in the dialog units of `font`, with the frame the
    // system draws at `dpi` (the window keeps its top-left corner).
    void LayOut(HWND dialog, HFONT font, int dpi) const;

    // The dialog units of `font` as the dialog manager takes them: pixels
    // of 4 horizontal and 8 vertical units (the average width of the
    // letters, rounded, and the font's height).
    static SIZE BaseUnits(HFONT font);
    // A rectangle in dialog units, in pixels of `base` units.
    static RECT ToPixels(const RECT& units, SIZE base);

private:
    std::vector<std::pair<HWND, RECT>> m_places;
    RECT m_client = {0, 0, 0, 0};
};
