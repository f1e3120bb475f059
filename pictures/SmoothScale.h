// Pictures brought to another size with a smoothing (bilinear) filter of
// our own: the side picture of a custom page at the page's DPI.
#pragma once
#include "classlayer/Gdi.h"
#include <windows.h>

// A copy of `source` at `size`, smoothed (bilinear filtering), as a 32-bit
// DIB section; null when it cannot be made.
Bitmap ScaledBitmapCopy(HBITMAP source, SIZE size);
// The filter of ScaledBitmapCopy on top-down 32-bit pixel rows.
void SmoothScalePixels(const DWORD* from, int fromWidth, int fromHeight, DWORD* to, int toWidth,
                       int toHeight);
