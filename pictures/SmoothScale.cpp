/*
 * Resizes a bitmap in memory: ScaledBitmapCopy reads the source into a pixel array, makes a DIB
 * section of the wanted size and has SmoothScalePixels write straight into that section's memory.
 * Both sides use the format TopDownFormat describes, so the filter can index row by row from the
 * top with no padding. A failed read or creation gives an empty Bitmap.
 */
#include "pictures/SmoothScale.h"
#include "classlayer/Failure.h"
#include <algorithm>
#include <vector>

namespace {

BITMAPINFO TopDownFormat(SIZE size)
{
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = -size.cy;  // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

} // namespace

bool ReadTopDownPixels(HBITMAP source, std::vector<DWORD>& pixels, SIZE& size)
{
    BITMAP info;
    if (!source || ::GetObjectA(source, sizeof info, &info) != sizeof info || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    size = SIZE{info.bmWidth, info.bmHeight};
    BITMAPINFO format = TopDownFormat(size);
    // Widened before multiplying, so the product is not formed in 32-bit LONG; 32-bit rows need no
    // padding, so this is exactly what GetDIBits fills.
    pixels.assign(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight), 0);
    WindowDC screen(nullptr);
    return ::GetDIBits(screen, source, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &format,
                       DIB_RGB_COLORS) == info.bmHeight;
}

Bitmap TopDownBitmap(SIZE size, DWORD*& bits)
{
    BITMAPINFO format = TopDownFormat(size);
    void* memory = nullptr;
    Bitmap bitmap(QI_LOG_IF_NULL(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &memory, nullptr, 0)));
    // The pixels belong to the section: `bits` is valid only while the bitmap lives, and is null
    // on failure.
    bits = static_cast<DWORD*>(memory);
    if (!bits) return Bitmap();
    return bitmap;
}

Bitmap ScaledBitmapCopy(HBITMAP source, SIZE size)
{
    // Read once as 32-bit pixels and filtered here: the system's HALFTONE
    // stretch of a side picture costs tens of milliseconds on some systems,
    // more than the page's two hundred controls together.
    std::vector<DWORD> from;
    SIZE fromSize = {0, 0};
    if (size.cx <= 0 || size.cy <= 0 || !ReadTopDownPixels(source, from, fromSize)) return Bitmap();
    DWORD* bits = nullptr;
    Bitmap copy = TopDownBitmap(size, bits);
    if (!copy) return Bitmap();
    SmoothScalePixels(from.data(), fromSize.cx, fromSize.cy, bits, size.cx, size.cy);
    ::GdiFlush();
    return copy;
}

void SmoothScalePixels(const DWORD* from, int fromWidth, int fromHeight, DWORD* to, int toWidth, int toHeight)
{
    // Bilinear: each target pixel's centre mapped into the source, the four
    // source pixels around it weighted by distance (8-bit fixed point).
    auto source = [&](int x, int y) {
        // Neighbours beyond an edge repeat the edge pixel.
        x = std::min(std::max(x, 0), fromWidth - 1);
        y = std::min(std::max(y, 0), fromHeight - 1);
        return from[static_cast<size_t>(y) * static_cast<size_t>(fromWidth) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < toHeight; ++y) {
        // Going from 2 rows to 4, y = 0 gives 64 - 128 = -64: y0 = -1, wy = 192, and clamping
        // makes both rows row 0. y = 1 gives 64: three quarters of row 0, one quarter of row 1.
        const int sy = static_cast<int>(((2LL * y + 1) * fromHeight * 128) / toHeight) - 128;  // x256
        const int y0 = sy >> 8, wy = sy & 255;
        for (int x = 0; x < toWidth; ++x) {
            const int sx = static_cast<int>(((2LL * x + 1) * fromWidth * 128) / toWidth) - 128;
            const int x0 = sx >> 8, wx = sx & 255;
            const DWORD p[4] = {source(x0, y0), source(x0 + 1, y0), source(x0, y0 + 1), source(x0 + 1, y0 + 1)};
            // The weights add up to 65536, so after rounding and the shift by 16 a channel stays
            // within 255 and cannot spill into the next.
            const int w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy, wx * wy};
            DWORD pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                long sum = 0;
                for (int k = 0; k < 4; ++k) sum += static_cast<long>((p[k] >> shift) & 255) * w[k];
                pixel |= static_cast<DWORD>((sum + 32768) >> 16) << shift;
            }
            to[static_cast<size_t>(y) * static_cast<size_t>(toWidth) + static_cast<size_t>(x)] = pixel;
        }
    }
}
