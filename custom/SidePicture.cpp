/*
 * Takes ownership of the bitmap a template's picture static holds, and at another DPI puts a
 * scaled copy in both the static and the owner.
 */
#include "custom/SidePicture.h"
#include "classlayer/DpiFollow.h"
#include "pictures/SmoothScale.h"

Bitmap AdoptSidePicture(HWND picture, DpiScale scale)
{
    if (!picture || (::GetWindowLongA(picture, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP) return Bitmap();
    const LRESULT image = ::SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0);
    if (!image) return Bitmap();
    Bitmap loaded(reinterpret_cast<HBITMAP>(image));
    ::SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, image);
    if (!scale.IsBase()) RescaleSidePicture(picture, loaded, DpiScale(), scale);
    return loaded;
}

void RescaleSidePicture(HWND picture, Bitmap& owned, DpiScale from, DpiScale to)
{
    BITMAP info;
    // GetObject returns the bytes it filled in, so a handle that yields no full BITMAP ends the
    // call with the static and `owned` unchanged.
    if (!picture || !owned || ::GetObjectA(owned.Get(), sizeof info, &info) != sizeof info) return;
    const SIZE size = {CDpiFollower::Rescale(info.bmWidth, from, to), CDpiFollower::Rescale(info.bmHeight, from, to)};
    Bitmap scaled = ScaledBitmapCopy(owned.Get(), size);
    if (!scaled) return;
    // The static shows the new picture before the old one is freed.
    ::SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(scaled.Get()));
    owned = std::move(scaled);
}
