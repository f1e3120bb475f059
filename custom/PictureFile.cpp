#include "custom/PictureFile.h"
#include <cstring>

namespace custom {

namespace {

constexpr size_t kFileHeader = 14;
constexpr LONG kMaxSide = 32767;

template <class T>
T Read(const unsigned char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

int PaletteColourCount(int bitCount, DWORD clrUsed)
{
    if (bitCount == 24) return static_cast<int>(clrUsed);
    return 1 << bitCount;
}

bool CheckBitmapFile(const unsigned char* data, size_t length, DibLayout& layout)
{
    if (!data || length > kMaxPictureFile || length < kFileHeader + sizeof(BITMAPINFOHEADER)) return false;
    const unsigned char* header = data + kFileHeader;
    const DWORD size = Read<DWORD>(header + offsetof(BITMAPINFOHEADER, biSize));
    const LONG width = Read<LONG>(header + offsetof(BITMAPINFOHEADER, biWidth));
    const LONG height = Read<LONG>(header + offsetof(BITMAPINFOHEADER, biHeight));
    const WORD planes = Read<WORD>(header + offsetof(BITMAPINFOHEADER, biPlanes));
    const WORD bitCount = Read<WORD>(header + offsetof(BITMAPINFOHEADER, biBitCount));
    const DWORD compression = Read<DWORD>(header + offsetof(BITMAPINFOHEADER, biCompression));
    const DWORD clrUsed = Read<DWORD>(header + offsetof(BITMAPINFOHEADER, biClrUsed));

    if (size < sizeof(BITMAPINFOHEADER) || size > length - kFileHeader) return false;
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return false;
    if (planes != 1 || compression != BI_RGB) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24) return false;
    // A 24-bit picture's suggested colours are a palette like any other.
    if (bitCount == 24 && clrUsed > 256) return false;

    const int colours = PaletteColourCount(bitCount, clrUsed);
    const unsigned long long table = kFileHeader + static_cast<unsigned long long>(size);
    const unsigned long long bits = table + 4ull * static_cast<unsigned>(colours);
    const unsigned long long stride = (static_cast<unsigned long long>(width) * bitCount + 31) / 32 * 4;
    const unsigned long long rows = static_cast<unsigned long long>(height < 0 ? -height : height);
    if (bits > length || stride * rows > length - bits) return false;

    layout.header = kFileHeader;
    layout.colourTable = static_cast<size_t>(table);
    layout.colourCount = colours;
    layout.bits = static_cast<size_t>(bits);
    return true;
}

} // namespace custom
