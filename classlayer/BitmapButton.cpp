/*
 * Ties a button window to its C++ object through a window property and paints it from up to four
 * bitmaps. A parent passes WM_DRAWITEM to ReflectDrawItem, which finds the object by that property
 * and calls DrawItem, where PictureFor picks the bitmap. Load the bitmaps and set the scale before
 * SizeToContent, which depends on both.
 */
#include "classlayer/BitmapButton.h"
#include "classlayer/Failure.h"
#include "classlayer/Module.h"

namespace {

const char kSelfProperty[] = "qiclass.CBitmapButton";

HBITMAP LoadNamedBitmap(const char* name)
{
    if (!name) return nullptr;
    HMODULE module = FindResourceModule(name, MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    return module ? ::LoadBitmapA(module, name) : nullptr;
}

} // namespace

CBitmapButton::~CBitmapButton()
{
    // The property is removed only while it still points to this object, since another one may
    // have been attached to the window later. Left in place, it would lead the next WM_DRAWITEM to
    // a destroyed object.
    if (m_hWnd && ::IsWindow(m_hWnd) && ::GetPropA(m_hWnd, kSelfProperty) == this) ::RemovePropA(m_hWnd, kSelfProperty);
}

bool CBitmapButton::Create(const char* text, DWORD style, const RECT& rect, HWND parent, UINT id)
{
    if (!CreateEx(0, "Button", text, style | BS_OWNERDRAW, rect, parent, id)) return false;
    Attach(m_hWnd);
    return true;
}

void CBitmapButton::Attach(HWND button)
{
    m_hWnd = button;
    if (button) ::SetPropA(button, kSelfProperty, this);
}

bool CBitmapButton::LoadBitmaps(const char* normal, const char* pressed, const char* focused, const char* disabled)
{
    // Each call resets all four pictures, so a name left out drops the picture loaded earlier.
    m_bitmap.Reset(LoadNamedBitmap(normal));
    m_bitmapSel.Reset(LoadNamedBitmap(pressed));
    m_bitmapFocus.Reset(LoadNamedBitmap(focused));
    m_bitmapDisabled.Reset(LoadNamedBitmap(disabled));
    return static_cast<bool>(m_bitmap);
}

SIZE CBitmapButton::BitmapSize() const
{
    SIZE size = {0, 0};
    BITMAP info;
    if (m_bitmap && ::GetObjectA(m_bitmap.Get(), sizeof info, &info) == sizeof info) {
        size.cx = info.bmWidth;
        size.cy = info.bmHeight;
    }
    return size;
}

void CBitmapButton::SizeToContent()
{
    const SIZE size = DrawnSize();
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CBitmapButton::Picture CBitmapButton::PictureFor(UINT itemState) const
{
    // Several state bits can be set at once, and a missing picture passes the choice on: selected
    // and focused without a pressed picture gives Focused.
    if ((itemState & ODS_DISABLED) && m_bitmapDisabled) return Disabled;
    if ((itemState & ODS_SELECTED) && m_bitmapSel) return Pressed;
    if ((itemState & ODS_FOCUS) && m_bitmapFocus) return Focused;
    return Normal;
}

void CBitmapButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    // The order must match the Picture enum, whose value is the index.
    const Bitmap* pictures[] = {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled};
    const Bitmap& picture = *pictures[PictureFor(item.itemState)];
    if (!picture) return;
    KeepPictureOrientation(item.hDC);
    const RECT& r = item.rcItem;
    if (!m_scale.IsBase()) {
        BITMAP info;
        if (::GetObjectA(picture.Get(), sizeof info, &info) != sizeof info) return;
        // The size comes from the chosen picture, not from the item's rectangle, which gives only
        // the top left corner here.
        const SIZE drawn = m_scale.Scale(SIZE{info.bmWidth, info.bmHeight});
        DrawBitmapScaled(item.hDC, picture.Get(), static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)),
                         SIZE{info.bmWidth, info.bmHeight}, RECT{r.left, r.top, r.left + drawn.cx, r.top + drawn.cy});
        return;
    }
    MemoryDC memory(QI_LOG_IF_NULL(::CreateCompatibleDC(item.hDC)));
    if (!memory) return;
    // Declared after the memory DC, so it is destroyed before it.
    SelectGuard selected(memory.Get(), picture.Get());
    ::BitBlt(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, memory.Get(), 0, 0, SRCCOPY);
}

CBitmapButton* CBitmapButton::FromDrawItem(const DRAWITEMSTRUCT* item)
{
    // The control type is tested first because for a menu item hwndItem holds a menu handle, not a
    // window.
    if (!item || item->CtlType != ODT_BUTTON || !item->hwndItem) return nullptr;
    return static_cast<CBitmapButton*>(::GetPropA(item->hwndItem, kSelfProperty));
}

bool CBitmapButton::ReflectDrawItem(LPARAM drawItem)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
    CBitmapButton* button = FromDrawItem(item);
    if (!button) return false;
    button->DrawItem(*item);
    return true;
}
