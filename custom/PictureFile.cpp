#include "custom/PictureFile.h"
#include "pictures/DibCore.h"

namespace custom {

namespace {

// The file header is skipped unread; the page reads its pixels right after
// the colour table.
constexpr size_t kFileHeader = picture::kFileHeaderSize;
constexpr int64_t kMaxSide = 32767;

// The info headers the system paints from: 40 bytes and its longer kinds.
bool PaintedHeaderSize(uint32_t size)
{
    return size == picture::kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

// The page's own rules on top of what the system can paint.
bool PageAccepts(const picture::DibHeader& h)
{
    if (!PaintedHeaderSize(h.headerSize)) return false;
    if (h.width > kMaxSide || h.height < -kMaxSide || h.height > kMaxSide) return false;
    if (h.planes != 1 || h.compression != picture::kRgb) return false;
    if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 24) return false;
    // A 24-bit picture's suggested colours are a palette like any other.
    return h.bitCount != 24 || h.coloursUsed <= 256;
}

} // namespace

int PaletteColourCount(int bitCount, uint32_t clrUsed)
{
    if (bitCount == 24) return static_cast<int>(clrUsed);
    return 1 << bitCount;
}

bool CheckBitmapFile(const unsigned char* data, size_t length, DibLayout& layout)
{
    if (!data || length > kMaxPictureFile || length < kFileHeader + picture::kInfoHeaderSize) return false;
    picture::DibHeader header;
    if (picture::ReadDibHeader(data + kFileHeader, length - kFileHeader, header) != picture::FormatError::None ||
        !PageAccepts(header))
        return false;

    // The page hands the system a header whose colours-used field is the
    // palette's size, so the system reads the same table as the palette.
    const int colours = PaletteColourCount(header.bitCount, header.coloursUsed);
    header.coloursUsed = static_cast<uint32_t>(colours);
    const uint64_t table = kFileHeader + static_cast<uint64_t>(header.headerSize);
    const uint64_t bits = table + picture::SystemColourTableBytes(header, 0);
    if (picture::CheckDibParts(header, kFileHeader, bits, length, 0) != picture::FormatError::None) return false;

    layout.header = kFileHeader;
    layout.colourTable = static_cast<size_t>(table);
    layout.colourCount = colours;
    layout.bits = static_cast<size_t>(bits);
    return true;
}

} // namespace custom
