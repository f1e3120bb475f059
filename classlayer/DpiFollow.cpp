#include "classlayer/DpiFollow.h"
#include "classlayer/Failure.h"

// MulDiv rounds to the nearest whole number: 13 at 96 DPI becomes 20 at 144 (19.5 rounded). It
// answers -1 when the source DPI is zero or the result overflows.
int CDpiFollower::Rescale(int length, DpiScale from, DpiScale to) { return ::MulDiv(length, to.Dpi(), from.Dpi()); }

RECT CDpiFollower::Rescale(const RECT& rect, DpiScale from, DpiScale to)
{
    // Edges are scaled, not sizes, so children that touch still touch. From 96 to 144, left 3 and
    // right 8 become 5 and 12: width 7, where scaling the width 5 would give 8.
    return {Rescale(rect.left, from, to), Rescale(rect.top, from, to), Rescale(rect.right, from, to),
            Rescale(rect.bottom, from, to)};
}

HFONT CDpiFollower::FontAt(HFONT font, DpiScale to, std::vector<std::pair<HFONT, Font>>& made)
{
    if (!font) return nullptr;
    HFONT original = font;
    for (const auto& entry : m_fonts)
        if (entry.second.Get() == font) original = entry.first;
    if (to.Dpi() == m_origin.Dpi()) return original;
    for (const auto& entry : made)
        if (entry.first == original) return entry.second.Get();
    LOGFONTW description;
    if (::GetObjectW(original, sizeof description, &description) != sizeof description) return font;
    // A character height (negative) is a point size, as a template gives
    // its font: made again from the points, it is the font the template
    // gives at that DPI. A cell height scales by the ratio.
    description.lfHeight = description.lfHeight < 0
                               ? -::MulDiv(::MulDiv(-description.lfHeight, 72, m_origin.Dpi()), to.Dpi(), 72)
                               : Rescale(description.lfHeight, m_origin, to);
    description.lfWidth = Rescale(description.lfWidth, m_origin, to);
    Font scaled(QI_LOG_IF_NULL(::CreateFontIndirectW(&description)));
    if (!scaled) return font;
    made.emplace_back(original, std::move(scaled));
    return made.back().second.Get();
}

HFONT CDpiFollower::WindowFont(HWND window) const
{
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    for (const auto& entry : m_fonts)
        if (entry.first == font) return entry.second.Get();
    return font;
}

DpiScale CDpiFollower::Follow(HWND window, WPARAM wParam, LPARAM lParam)
{
    const DpiScale before = m_scale;
    const DpiScale after(static_cast<int>(LOWORD(wParam)));
    if (!window || after.Dpi() == before.Dpi()) return before;
    m_scale = after;

    // The fonts of this DPI replace those of the last; the last live on
    // until every window has let go of them.
    std::vector<std::pair<HFONT, Font>> made;
    HFONT dialogFont = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    if (HFONT scaled = FontAt(dialogFont, after, made))
        ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(scaled), FALSE);

    HDWP moves = ::BeginDeferWindowPos(32);
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        const RECT next = Rescale(rect, before, after);
        if (moves)
            moves = ::DeferWindowPos(moves, child, nullptr, next.left, next.top, next.right - next.left,
                                     next.bottom - next.top, SWP_NOZORDER | SWP_NOACTIVATE);
        HFONT font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
        if (HFONT scaled = FontAt(font, after, made))
            if (scaled != font) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(scaled), FALSE);
    }
    if (moves) ::EndDeferWindowPos(moves);

    if (const RECT* suggested = reinterpret_cast<const RECT*>(lParam))
        ::SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(window, nullptr, TRUE);
    m_fonts = std::move(made);
    return before;
}
