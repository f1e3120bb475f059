#include "custom/SidePicture.h"

Bitmap AdoptSidePicture(HWND picture, DpiScale scale)
{
    if (!picture || (::GetWindowLongA(picture, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) return Bitmap();
    const LRESULT image = ::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0);
    if (!image) return Bitmap();
    Bitmap loaded(reinterpret_cast<HBITMAP>(image));
    BITMAP info;
    if (!scale.IsBase() && ::GetObjectA(loaded.Get(), sizeof info, &info) == sizeof info) {
        Bitmap scaled = ScaledBitmapCopy(loaded.Get(), scale.Scale(SIZE{info.bmWidth, info.bmHeight}));
        if (scaled) loaded = std::move(scaled);
    }
    ::SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(loaded.Get()));
    return loaded;
}

void RescaleSidePicture(HWND picture, Bitmap& owned, DpiScale from, DpiScale to)
{
    BITMAP info;
    if (!picture || !owned || ::GetObjectA(owned.Get(), sizeof info, &info) != sizeof info) return;
    const SIZE size = {::MulDiv(info.bmWidth, to.Dpi(), from.Dpi()), ::MulDiv(info.bmHeight, to.Dpi(), from.Dpi())};
    Bitmap scaled = ScaledBitmapCopy(owned.Get(), size);
    if (!scaled) return;
    ::SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(scaled.Get()));
    owned = std::move(scaled);
}
