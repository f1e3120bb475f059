// Owners for GDI objects and device contexts. Each handle the library
// creates has exactly one move-only owner that releases it; borrowed handles
// stay plain handles.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/Owner.h"
#include <windows.h>
#include <utility>

// Live owners of GDI objects, DCs and metafiles. Tests compare it before and
// after a dialog: Wine keeps a deleted-while-selected object alive silently,
// so a leak would otherwise show nowhere. Always 0 in a build without
// QI_COUNT_GDI (the tests need it on).
QICLASS_API long LiveGdiOwners();
namespace gdi_detail {
QICLASS_API void CountOwner(long delta);
}

#ifndef QI_COUNT_GDI
#define QI_COUNT_GDI 1
#endif

namespace owner {
// The GDI kind: its live owners are counted (LiveGdiOwners).
struct Gdi : Plain {
    static void Count(long delta)
    {
#if QI_COUNT_GDI
        gdi_detail::CountOwner(delta);
#else
        (void)delta;
#endif
    }
};
} // namespace owner

template <class H, auto Close>
using GdiOwner = Owned<H, Close, owner::Gdi>;

using Font = GdiOwner<HFONT, &::DeleteObject>;
using Brush = GdiOwner<HBRUSH, &::DeleteObject>;
using Pen = GdiOwner<HPEN, &::DeleteObject>;
using Bitmap = GdiOwner<HBITMAP, &::DeleteObject>;
using Palette = GdiOwner<HPALETTE, &::DeleteObject>;
using Region = GdiOwner<HRGN, &::DeleteObject>;
using MemoryDC = GdiOwner<HDC, &::DeleteDC>;          // CreateCompatibleDC / DeleteDC
using MetaFile = GdiOwner<HMETAFILE, &::DeleteMetaFile>;
using EnhMetaFile = GdiOwner<HENHMETAFILE, &::DeleteEnhMetaFile>;
using GlobalBlock = GdiOwner<HGLOBAL, &::GlobalFree>;
using OwnedIcon = GdiOwner<HICON, &::DestroyIcon>;    // only for icons that need DestroyIcon

// A DC of a window, released with ReleaseDC (GetDC, or GetWindowDC when
// `whole` is set).
class QICLASS_API WindowDC {
public:
    explicit WindowDC(HWND window, bool whole = false);
    ~WindowDC();
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC Get() const { return m_dc; }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// BeginPaint / EndPaint. A paint that gets no DC (Get() is null) still
// validates the window, so that it is not asked to paint again at once.
class QICLASS_API PaintDC {
public:
    explicit PaintDC(HWND window);
    ~PaintDC();
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC Get() const { return m_paint.hdc; }
    operator HDC() const { return m_paint.hdc; }
    const RECT& Dirty() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint;
};

// SelectObject, undone when the guard ends.
class QICLASS_API SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object);
    ~SelectGuard();
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
    // The object that the selection replaced (null when it failed).
    HGDIOBJ Old() const { return m_old; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// SelectPalette, undone when the guard ends.
class QICLASS_API PaletteGuard {
public:
    PaletteGuard(HDC dc, HPALETTE palette, bool background);
    ~PaletteGuard();
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    HDC m_dc;
    HPALETTE m_old;
};

// SelectPalette and then RealizePalette, for drawing a picture in its own
// colours; a null palette leaves the DC as it is. The selection is undone
// when the guard ends.
class QICLASS_API RealizedPalette {
public:
    RealizedPalette(HDC dc, HPALETTE palette, bool background);
    RealizedPalette(const RealizedPalette&) = delete;
    RealizedPalette& operator=(const RealizedPalette&) = delete;

private:
    PaletteGuard m_selected;
};

// Stretching in `dc` with the system's smoothing filter (HALFTONE, which
// needs the brush origin reset) for the guard's scope; both are put back.
class StretchSmoothly {
public:
    explicit StretchSmoothly(HDC dc) : m_dc(dc), m_oldMode(::SetStretchBltMode(dc, HALFTONE))
    {
        ::SetBrushOrgEx(dc, 0, 0, &m_oldOrigin);
    }
    ~StretchSmoothly()
    {
        ::SetBrushOrgEx(m_dc, m_oldOrigin.x, m_oldOrigin.y, nullptr);
        ::SetStretchBltMode(m_dc, m_oldMode);
    }
    StretchSmoothly(const StretchSmoothly&) = delete;
    StretchSmoothly& operator=(const StretchSmoothly&) = delete;

private:
    HDC m_dc;
    int m_oldMode;
    POINT m_oldOrigin;
};

// Text extent of a whole text as one line, in the DC's current font: the
// text converted from the process's code page and measured with
// GetTextExtentPoint32W, as the controls draw it. The 8-bit call would
// convert with the font's character set instead, which is wrong for any
// other code page (UTF-8 above all). MeasureTextInto reports running out
// of memory by its result (false, `size` zero).
QICLASS_API bool MeasureTextInto(HDC dc, const char* text, int length, SIZE& size) noexcept;
inline SIZE MeasureText(HDC dc, const char* text, int length)
{
    SIZE size = {0, 0};
    boundary::ThrowIfFailed(MeasureTextInto(dc, text, length, size));
    return size;
}

// The extent of a text in `font` (selected into `dc` for the measure) when
// the text has characters beyond the code page's single bytes; {0, 0} for
// any other text, or without a font. A DC as a window gives it out draws
// with the stock system font, which has glyphs for those single bytes only
// and draws any other character as its default glyph: the layouts that
// measure in such a DC take the larger of the two extents, so that a Greek
// or Japanese text is never measured narrower than its control draws it.
QICLASS_API bool ExtentBeyondSystemFontInto(HDC dc, HFONT font, const char* text, int length, SIZE& size) noexcept;
inline SIZE ExtentBeyondSystemFont(HDC dc, HFONT font, const char* text, int length)
{
    SIZE size = {0, 0};
    boundary::ThrowIfFailed(ExtentBeyondSystemFontInto(dc, font, text, length, size));
    return size;
}
// The larger of two extents, side by side.
inline SIZE LargerExtent(SIZE a, SIZE b) { return {a.cx > b.cx ? a.cx : b.cx, a.cy > b.cy ? a.cy : b.cy}; }

// A mirrored DC (a right-to-left window's) would draw every bitmap mirrored
// too: pictures keep their own orientation (LAYOUT_BITMAPORIENTATIONPRESERVED).
// A left-to-right DC is left as it is.
QICLASS_API void KeepPictureOrientation(HDC dc);

// Draws `bitmap`'s part of `sourceSize` at its top left into `target` of
// `paint`, 1:1 when the two sizes are equal, else stretched with the
// system's smoothing stretch (HALFTONE).
QICLASS_API void DrawBitmapScaled(HDC paint, HBITMAP bitmap, HPALETTE palette, SIZE sourceSize, const RECT& target);
