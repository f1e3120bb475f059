#include "classlayer/Dpi.h"

namespace {

// The stock system font's height at 96 DPI.
const int kSystemFontHeight96 = 16;

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up once: older systems have no GetDpiForWindow.
GetDpiForWindowFunction WindowDpiFunction()
{
    static const GetDpiForWindowFunction function = [] {
        HMODULE user = ::GetModuleHandleA("user32.dll");
        return user ? reinterpret_cast<GetDpiForWindowFunction>(::GetProcAddress(user, "GetDpiForWindow")) : nullptr;
    }();
    return function;
}

} // namespace

DpiScale DpiScale::OfWindow(HWND window)
{
    if (!window) return DpiScale();
    if (GetDpiForWindowFunction function = WindowDpiFunction()) {
        const UINT dpi = function(window);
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
    const int height = dc && ::GetTextMetricsA(dc, &metrics) ? metrics.tmHeight : 0;
    return {FromSystemFont(measured.cx, height), FromSystemFont(measured.cy, height)};
}

RECT DpiScale::Scale(const RECT& rect) const
{
    return {Scale(rect.left), Scale(rect.top), Scale(rect.right), Scale(rect.bottom)};
}

int DpiScale::FromSystemFont(int measured, int systemFontHeight) const
{
    if (IsBase() || systemFontHeight <= 0) return measured;
    return ::MulDiv(measured, Scale(kSystemFontHeight96), systemFontHeight);
}

void DrawBitmapScaled(HDC paint, HBITMAP bitmap, HPALETTE palette, SIZE sourceSize, const RECT& target)
{
    MemoryDC memory(::CreateCompatibleDC(paint));
    if (!memory) return;
    SelectGuard selectedBitmap(memory.Get(), bitmap);
    PaletteGuard selectedPalette(memory.Get(), palette, FALSE);
    KeepPictureOrientation(paint);
    const int width = target.right - target.left, height = target.bottom - target.top;
    if (sourceSize.cx == width && sourceSize.cy == height) {
        ::BitBlt(paint, target.left, target.top, width, height, memory.Get(), 0, 0, SRCCOPY);
        return;
    }
    const int oldMode = ::SetStretchBltMode(paint, HALFTONE);
    POINT oldOrigin;
    ::SetBrushOrgEx(paint, 0, 0, &oldOrigin);
    ::StretchBlt(paint, target.left, target.top, width, height, memory.Get(), 0, 0, sourceSize.cx, sourceSize.cy,
                 SRCCOPY);
    ::SetBrushOrgEx(paint, oldOrigin.x, oldOrigin.y, nullptr);
    ::SetStretchBltMode(paint, oldMode);
}

Bitmap ScaledBitmapCopy(HBITMAP source, SIZE size)
{
    BITMAP info;
    if (!source || size.cx <= 0 || size.cy <= 0 || ::GetObjectA(source, sizeof info, &info) != sizeof info)
        return Bitmap();
    WindowDC screen(nullptr);
    Bitmap copy(::CreateCompatibleBitmap(screen, size.cx, size.cy));
    MemoryDC target(::CreateCompatibleDC(screen));
    if (!copy || !target) return Bitmap();
    {
        SelectGuard selected(target.Get(), copy.Get());
        DrawBitmapScaled(target.Get(), source, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)),
                         SIZE{info.bmWidth, info.bmHeight}, RECT{0, 0, size.cx, size.cy});
    }
    return copy;
}
