#include "custom/PictureFile.h"
#include "pictures/PictureFormat.h"

namespace custom {

namespace {

// The file header is skipped unread; the page reads the info header's
// fields with the picture reader's decoders.
constexpr size_t kFileHeader = picture::kFileHeaderSize;
constexpr int32_t kMaxSide = 32767;

// The info headers the system paints from: 40 bytes and its longer kinds.
bool PaintedHeaderSize(uint32_t size)
{
    return size == picture::kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

} // namespace

int PaletteColourCount(int bitCount, DWORD clrUsed)
{
    if (bitCount == 24) return static_cast<int>(clrUsed);
    return 1 << bitCount;
}

bool CheckBitmapFile(const unsigned char* data, size_t length, DibLayout& layout)
{
    if (!data || length > kMaxPictureFile || length < kFileHeader + picture::kInfoHeaderSize) return false;
    const unsigned char* header = data + kFileHeader;
    const uint32_t size = picture::ReadU32(header);
    const int32_t width = picture::ReadI32(header + 4);
    const int32_t height = picture::ReadI32(header + 8);
    const uint16_t planes = picture::ReadU16(header + 12);
    const uint16_t bitCount = picture::ReadU16(header + 14);
    const uint32_t compression = picture::ReadU32(header + 16);
    const uint32_t clrUsed = picture::ReadU32(header + 32);

    if (!PaintedHeaderSize(size) || size > length - kFileHeader) return false;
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
