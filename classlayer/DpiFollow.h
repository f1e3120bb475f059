// A window that follows its DPI while it is open: when the system says the
// DPI changed (WM_DPICHANGED, the window moved to a monitor of another
// DPI), every child is moved and sized by the ratio of the new DPI to the
// old and given its font at the new size, and the window takes the
// rectangle the system suggests. It scales what stands and lays nothing out
// again: no text is measured anew, so a control keeps the share of the
// window it had (rounded to whole pixels once more at each change), and
// the owner rescales what it draws itself by the scale Follow returns.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include <windows.h>
#include <utility>
#include <vector>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

class QICLASS_API CDpiFollower {
public:
    CDpiFollower() = default;
    CDpiFollower(const CDpiFollower&) = delete;
    CDpiFollower& operator=(const CDpiFollower&) = delete;

    // The scale the window was laid out at.
    void Start(DpiScale scale) { m_scale = scale; }
    DpiScale Scale() const { return m_scale; }

    // Handles WM_DPICHANGED for `window` (wParam's low word: the new DPI;
    // lParam: the suggested window rectangle). Returns the scale it was at
    // before, so the owner can rescale what it draws itself.
    DpiScale Follow(HWND window, WPARAM wParam, LPARAM lParam);

    // A rectangle or length laid out at `from`, at `to`.
    static RECT Rescale(const RECT& rect, DpiScale from, DpiScale to);
    static int Rescale(int length, DpiScale from, DpiScale to);

private:
    HFONT FontAt(HFONT font, DpiScale from, DpiScale to, std::vector<std::pair<HFONT, Font>>& made);

    DpiScale m_scale;
    // The fonts made for the present DPI, by the font they replace.
    std::vector<std::pair<HFONT, Font>> m_fonts;
};
