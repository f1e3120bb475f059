#include "locations/SchemePicture.h"
#include "pictures/SmoothScale.h"
#include <algorithm>
#include <vector>

namespace scheme_picture {

namespace {

int Brightness(COLORREF c) { return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000; }

// Channels this close together read as grey (the pictures' light and dark
// edges are slightly tinted).
constexpr int kGreyTolerance = 16;

int Mix(int text, int face, int level) { return text + (face - text) * level / 255; }

} // namespace

bool IsDark(COLORREF face, COLORREF text) { return Brightness(face) < Brightness(text); }

COLORREF InScheme(COLORREF drawn, COLORREF face, COLORREF text)
{
    const int r = GetRValue(drawn), g = GetGValue(drawn), b = GetBValue(drawn);
    if (std::max({r, g, b}) - std::min({r, g, b}) > kGreyTolerance) return drawn;
    const int level = (r + g + b) / 3;
    return RGB(Mix(GetRValue(text), GetRValue(face), level), Mix(GetGValue(text), GetGValue(face), level),
               Mix(GetBValue(text), GetBValue(face), level));
}

} // namespace scheme_picture

Bitmap RecolouredForScheme(HBITMAP picture, COLORREF face, COLORREF text)
{
    std::vector<DWORD> pixels;
    SIZE size = {0, 0};
    if (!ReadTopDownPixels(picture, pixels, size)) return Bitmap();
    DWORD* bits = nullptr;
    Bitmap recoloured = TopDownBitmap(size, bits);
    if (!recoloured) return Bitmap();
    // The pixels are 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    for (size_t i = 0; i < pixels.size(); ++i) {
        const DWORD pixel = pixels[i];
        const COLORREF shown =
            scheme_picture::InScheme(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF), face, text);
        bits[i] = (static_cast<DWORD>(GetRValue(shown)) << 16) | (static_cast<DWORD>(GetGValue(shown)) << 8) |
                  GetBValue(shown);
    }
    ::GdiFlush();
    return recoloured;
}
