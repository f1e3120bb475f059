// Pictures brought to another size with a smoothing (bilinear) filter of
// our own: the side picture of a custom page at the page's DPI.
#pragma once
#include "classlayer/Gdi.h"
#include <windows.h>
#include <vector>

// A copy of `source` at `size`, smoothed (bilinear filtering), as a 32-bit
// DIB section; null when it cannot be made.
Bitmap ScaledBitmapCopy(HBITMAP source, SIZE size);
// Reads `source` as top-down rows of 32-bit pixels (0x00RRGGBB) into
// `pixels` and its size into `size`; false when it cannot be read.
bool ReadTopDownPixels(HBITMAP source, std::vector<DWORD>& pixels, SIZE& size);
// A 32-bit top-down DIB section of `size`, its pixels at `bits`; null when
// it cannot be made.
Bitmap TopDownBitmap(SIZE size, DWORD*& bits);
// The filter of ScaledBitmapCopy on top-down 32-bit pixel rows.
void SmoothScalePixels(const DWORD* from, int fromWidth, int fromHeight, DWORD* to, int toWidth,
                       int toHeight);
