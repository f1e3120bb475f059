// The side picture of the custom and multi-field pages' templates.
#pragma once
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include <windows.h>

// Takes over the bitmap that the template's picture static loaded and
// returns its owner (null when the static shows none). Setting the image
// makes it the page's own on every platform: some platforms' statics never
// free an image they loaded from a template. The bitmap's pixels are for 96
// DPI: at another scale the static shows a smoothed copy of the scaled size
// instead, and resizes itself to it.
Bitmap AdoptSidePicture(HWND picture, DpiScale scale);

// After a change of DPI from `from` to `to`: the picture that `owned`
// holds, shown at the new scale (made from the one shown before).
void RescaleSidePicture(HWND picture, Bitmap& owned, DpiScale from, DpiScale to);
