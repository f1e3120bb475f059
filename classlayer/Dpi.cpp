#include "classlayer/Dpi.h"
#include "classlayer/Failure.h"

namespace {

// The stock system font's height at 96 DPI.
const int kSystemFontHeight96 = 16;

// Between a check box and its text, at 96 DPI.
const int kCheckBoxGap96 = 4;

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

// Looked up once, when the library loads: older systems have no
// GetDpiForWindow.
GetDpiForWindowFunction LookUpWindowDpiFunction()
{
    HMODULE user = ::GetModuleHandleA("user32.dll");
    return user ? reinterpret_cast<GetDpiForWindowFunction>(::GetProcAddress(user, "GetDpiForWindow")) : nullptr;
}
const GetDpiForWindowFunction g_windowDpi = LookUpWindowDpiFunction();

GetDpiForWindowFunction WindowDpiFunction() { return g_windowDpi; }

// Looked up once, when the library loads: older systems have no
// GetSystemMetricsForDpi.
GetSystemMetricsForDpiFunction LookUpMetricsForDpiFunction()
{
    HMODULE user = ::GetModuleHandleA("user32.dll");
    return user ? reinterpret_cast<GetSystemMetricsForDpiFunction>(::GetProcAddress(user, "GetSystemMetricsForDpi"))
                : nullptr;
}
const GetSystemMetricsForDpiFunction g_metricsForDpi = LookUpMetricsForDpiFunction();

GetSystemMetricsForDpiFunction MetricsForDpiFunction() { return g_metricsForDpi; }

} // namespace

int DpiScale::CheckBoxTextLeft() const
{
    int box = 0;
    if (GetSystemMetricsForDpiFunction function = MetricsForDpiFunction())
        box = function(SM_CXMENUCHECK, static_cast<UINT>(m_dpi));
    if (box <= 0) {
        // Older systems give the metric at the screen's DPI only.
        const DpiScale screen = OfScreen();
        box = ::MulDiv(::GetSystemMetrics(SM_CXMENUCHECK), m_dpi, screen.Dpi());
    }
    return box + Scale(kCheckBoxGap96);
}

DpiScale DpiScale::OfWindow(HWND window)
{
    if (!window) return DpiScale();
    if (GetDpiForWindowFunction function = WindowDpiFunction()) {
        const UINT dpi = function(window);
        // A DPI of 0 is no answer, so the screen's value is used instead.
        if (dpi) return DpiScale(static_cast<int>(dpi));
    }
    return OfScreen();
}

DpiScale DpiScale::OfScreen()
{
    HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : kBaseDpi;
    if (screen) ::ReleaseDC(nullptr, screen);
    return DpiScale(dpi);
}

SIZE DpiScale::FromSystemFont(SIZE measured, HDC dc) const
{
    if (IsBase()) return measured;
    TEXTMETRICA metrics;
    // A height of 0 stands for no DC or no metrics, and the overload below then returns the
    // measure unchanged.
    const int height = dc && ::GetTextMetricsA(dc, &metrics) ? metrics.tmHeight : 0;
    return {FromSystemFont(measured.cx, height), FromSystemFont(measured.cy, height)};
}

RECT DpiScale::Scale(const RECT& rect) const
{
    // Edges are rounded one by one, so rectangles that share an edge still do, but a width can
    // differ from its own scaled value: at 120 DPI, edges 2 and 4 become 3 and 5, 2 apart, while
    // Scale(2) gives 3.
    return {Scale(rect.left), Scale(rect.top), Scale(rect.right), Scale(rect.bottom)};
}

int DpiScale::FromSystemFont(int measured, int systemFontHeight) const
{
    if (IsBase() || systemFontHeight <= 0) return measured;
    // At 144 DPI the font should be 24 high. If it is still 16, a measure of 100 becomes 150; if
    // the system already made it 24, 100 stays 100.
    return ::MulDiv(measured, Scale(kSystemFontHeight96), systemFontHeight);
}
