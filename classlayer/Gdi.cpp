/*
 * Ties device contexts, selections and palettes to C++ scopes, and builds text measuring and
 * bitmap drawing on those guards. Constructors acquire or select and remember what was replaced;
 * destructors undo it, so guards on the same DC must end in reverse order. WindowDC and PaintDC
 * also report to the shared owner count, where each +1 needs its -1.
 */
#include "classlayer/Gdi.h"
#include "classlayer/Failure.h"
#include "classlayer/CodePage.h"
#include "classlayer/Failure.h"

namespace {
volatile long g_liveOwners = 0;
}

long LiveGdiOwners() { return g_liveOwners; }

void gdi_detail::CountOwner(long delta)
{
    // Interlocked, so that owners on different threads lose no count.
    InterlockedExchangeAdd(&g_liveOwners, delta);
}

WindowDC::WindowDC(HWND window, bool whole)
    : m_window(window), m_dc(whole ? GetWindowDC(window) : GetDC(window))
{
    if (m_dc) owner::Gdi::Count(+1);
}

WindowDC::~WindowDC()
{
    if (m_dc) {
        ReleaseDC(m_window, m_dc);
        owner::Gdi::Count(-1);
    }
}

PaintDC::PaintDC(HWND window) : m_window(window), m_paint()
{
    // A paint that gets no DC must still take the update region away, or
    // the system asks for the paint again at once, for ever.
    if (!QI_LOG_IF_NULL(BeginPaint(m_window, &m_paint))) {
        // Clearing the structure makes Get() null and Dirty() empty.
        m_paint = PAINTSTRUCT();
        ValidateRect(m_window, nullptr);
    }
    // Counted even without a DC, because the destructor always counts down.
    owner::Gdi::Count(+1);
}

PaintDC::~PaintDC()
{
    EndPaint(m_window, &m_paint);
    owner::Gdi::Count(-1);
}

// A null object selects nothing and leaves m_old null, so the destructor does nothing either.
SelectGuard::SelectGuard(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(object ? SelectObject(dc, object) : nullptr) {}

SelectGuard::~SelectGuard()
{
    if (m_old) SelectObject(m_dc, m_old);
}

PaletteGuard::PaletteGuard(HDC dc, HPALETTE palette, bool background)
    : m_dc(dc), m_old(palette ? SelectPalette(dc, palette, background) : nullptr)
{
}

PaletteGuard::~PaletteGuard()
{
    // Put back as a background palette whatever the constructor was given.
    if (m_old) SelectPalette(m_dc, m_old, TRUE);
}

RealizedPalette::RealizedPalette(HDC dc, HPALETTE palette, bool background) : m_selected(dc, palette, background)
{
    if (palette) RealizePalette(dc);
}

bool MeasureTextInto(HDC dc, const char* text, int length, SIZE& size) noexcept
{
    size = SIZE{0, 0};
    std::wstring wide;
    if (!WidenInto(text, length, wide)) return false;
    // An empty text keeps {0, 0}, so its height is zero too, not a line's height.
    if (!wide.empty()) GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return true;
}

bool ExtentBeyondSystemFontInto(HDC dc, HFONT font, const char* text, int length, SIZE& size) noexcept
{
    size = SIZE{0, 0};
    // True with {0, 0} means nothing to add: LargerExtent of {40, 13} and {0, 0} stays {40, 13}.
    if (!font || IsSingleByteText(text, length)) return true;
    SelectGuard select(dc, font);
    return MeasureTextInto(dc, text, length, size);
}

void KeepPictureOrientation(HDC dc)
{
    const DWORD layout = ::GetLayout(dc);
    if (layout != GDI_ERROR && (layout & LAYOUT_RTL) && !(layout & LAYOUT_BITMAPORIENTATIONPRESERVED))
        ::SetLayout(dc, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
}

void DrawBitmapScaled(HDC paint, HBITMAP bitmap, HPALETTE palette, SIZE sourceSize, const RECT& target)
{
    MemoryDC memory(QI_LOG_IF_NULL(::CreateCompatibleDC(paint)));
    if (!memory) return;
    // Declared after `memory`, so the bitmap is deselected before the DC is deleted.
    SelectGuard selectedBitmap(memory.Get(), bitmap);
    PaletteGuard selectedPalette(memory.Get(), palette, FALSE);
    KeepPictureOrientation(paint);
    const int width = target.right - target.left, height = target.bottom - target.top;
    // A 32 by 32 source and a target from 10 to 42 both ways (42 - 10 = 32) are copied without
    // stretching.
    if (sourceSize.cx == width && sourceSize.cy == height) {
        ::BitBlt(paint, target.left, target.top, width, height, memory.Get(), 0, 0, SRCCOPY);
        return;
    }
    StretchSmoothly smoothly(paint);
    ::StretchBlt(paint, target.left, target.top, width, height, memory.Get(), 0, 0, sourceSize.cx, sourceSize.cy,
                 SRCCOPY);
}
