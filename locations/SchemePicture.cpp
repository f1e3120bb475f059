#include "locations/SchemePicture.h"
#include "classlayer/Failure.h"
#include <algorithm>
#include <cstring>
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
    BITMAP info;
    if (!picture || ::GetObjectA(picture, sizeof info, &info) != sizeof info || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
        return Bitmap();
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = -info.bmHeight;  // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    {
        WindowDC screen(nullptr);
        if (::GetDIBits(screen.Get(), picture, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format,
                        DIB_RGB_COLORS) != info.bmHeight)
            return Bitmap();
    }
    // 32-bit DIB pixels are 0x00RRGGBB; COLORREF is 0x00BBGGRR.
    for (DWORD& pixel : pixels) {
        const COLORREF drawn = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        const COLORREF shown = scheme_picture::InScheme(drawn, face, text);
        pixel = (static_cast<DWORD>(GetRValue(shown)) << 16) | (static_cast<DWORD>(GetGValue(shown)) << 8) |
                GetBValue(shown);
    }
    void* bits = nullptr;
    Bitmap recoloured(QI_LOG_IF_NULL(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)));
    if (recoloured && bits) std::memcpy(bits, pixels.data(), pixels.size() * sizeof(DWORD));
    return recoloured;
}
