#include "classlayer/TemplatePlaces.h"
#include "classlayer/Gdi.h"

namespace {

using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// Looked up once, when the library loads: older systems have no
// AdjustWindowRectExForDpi.
AdjustForDpiFunction LookUpAdjustForDpi()
{
    HMODULE user = ::GetModuleHandleA("user32.dll");
    return user ? reinterpret_cast<AdjustForDpiFunction>(::GetProcAddress(user, "AdjustWindowRectExForDpi")) : nullptr;
}
const AdjustForDpiFunction g_adjustForDpi = LookUpAdjustForDpi();

AdjustForDpiFunction AdjustForDpi() { return g_adjustForDpi; }

RECT ToUnits(const RECT& pixels, SIZE base)
{
    // The template's units come back whole: the dialog manager rounded each
    // edge to the nearest pixel, less than half a unit.
    return {::MulDiv(pixels.left, 4, base.cx), ::MulDiv(pixels.top, 8, base.cy), ::MulDiv(pixels.right, 4, base.cx),
            ::MulDiv(pixels.bottom, 8, base.cy)};
}

} // namespace

SIZE CTemplatePlaces::BaseUnits(HFONT font)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    WindowDC screen(nullptr);
    SelectGuard select(screen, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT));
    SIZE letters = {0, 0};
    TEXTMETRICA metrics = {};
    if (!::GetTextExtentPoint32A(screen, kLetters, 52, &letters) || !::GetTextMetricsA(screen, &metrics))
        return {0, 0};
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

RECT CTemplatePlaces::ToPixels(const RECT& units, SIZE base)
{
    return {::MulDiv(units.left, base.cx, 4), ::MulDiv(units.top, base.cy, 8), ::MulDiv(units.right, base.cx, 4),
            ::MulDiv(units.bottom, base.cy, 8)};
}

bool CTemplatePlaces::Record(HWND dialog) noexcept
{
    m_places.clear();
    RECT base = {0, 0, 4, 8};
    if (!dialog || !::MapDialogRect(dialog, &base) || base.right <= 0 || base.bottom <= 0) return true;
    const SIZE units = {base.right, base.bottom};
    const bool recorded = boundary::Catching([&] {
        for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            RECT rect;
            ::GetWindowRect(child, &rect);
            ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
            m_places.emplace_back(child, ToUnits(rect, units));
        }
    });
    if (!recorded) {
        m_places.clear();
        return false;
    }
    RECT client;
    ::GetClientRect(dialog, &client);
    m_client = ToUnits(client, units);
    return true;
}

void CTemplatePlaces::LayOut(HWND dialog, HFONT font, int dpi) const
{
    const SIZE base = BaseUnits(font);
    if (!dialog || m_places.empty() || base.cx <= 0 || base.cy <= 0) return;
    HDWP moves = ::BeginDeferWindowPos(static_cast<int>(m_places.size()));
    for (const auto& place : m_places) {
        const RECT r = ToPixels(place.second, base);
        if (moves && ::IsWindow(place.first))
            moves = ::DeferWindowPos(moves, place.first, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves) ::EndDeferWindowPos(moves);
    RECT window = ToPixels(m_client, base);
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(dialog, GWL_EXSTYLE));
    // The frame and caption the system draws at that DPI; where it cannot
    // say, the frame at the screen's DPI, which is nearer than none.
    AdjustForDpiFunction adjust = AdjustForDpi();
    RECT framed = window;
    if (adjust && adjust(&framed, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        window = framed;
    else
        ::AdjustWindowRectEx(&window, style, FALSE, exStyle);
    ::SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
