// A window that follows its DPI while it is open: when the system says the
// DPI changed (WM_DPICHANGED, the window moved to a monitor of another
// DPI), every child is moved and sized by the ratio of the new DPI to the
// old and given its font at the new size, and the window takes the
// rectangle the system suggests. It measures no text anew: a window with a
// layout of its own lays itself out again afterwards, at the new scale and
// in the new fonts, and rescales what it draws itself by the scale Follow
// returns.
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
    void Start(DpiScale scale) { m_scale = m_origin = scale; }
    DpiScale Scale() const { return m_scale; }

    // Handles WM_DPICHANGED for `window` (wParam's low word: the new DPI;
    // lParam: the suggested window rectangle). Returns the scale it was at
    // before, so the owner can rescale what it draws itself.
    DpiScale Follow(HWND window, WPARAM wParam, LPARAM lParam);

    // The font `window` draws in at the present DPI. Not every system keeps
    // a font set on a dialog for WM_GETFONT; the follower knows it.
    HFONT WindowFont(HWND window) const;

    // A rectangle or length laid out at `from`, at `to`.
    static RECT Rescale(const RECT& rect, DpiScale from, DpiScale to);
    static int Rescale(int length, DpiScale from, DpiScale to);

private:
    // A window's font at `to`: made from the font it had when the window
    // was laid out (at m_origin), so that moving back and forth never
    // drifts; that font itself back at the origin's DPI.
    HFONT FontAt(HFONT font, DpiScale to, std::vector<std::pair<HFONT, Font>>& made);

    DpiScale m_scale;
    DpiScale m_origin;
    // The fonts made for the present DPI, by the font they stand for at
    // the origin's DPI.
    std::vector<std::pair<HFONT, Font>> m_fonts;
};
