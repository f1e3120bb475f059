/*
 * Parses a bitmap header into a DibHeader, then works out in 64-bit arithmetic whether the colour
 * table and the pixel rows lie inside the bytes at hand. ReadDibHeader must succeed first: the
 * later steps divide by the row count and shift by the bit count, and so rely on the non-zero
 * height and the listed depths that it lets through. CheckPackedDib runs both stages for a bitmap
 * whose pixels directly follow its colour table.
 */
#include "pictures/DibCore.h"

namespace picture {

namespace {

bool KnownHeaderSize(uint32_t size)
{
    switch (size) {
    case 12: case 40: case 52: case 56: case 108: case 124: return true;
    default: return false;
    }
}

FormatError CheckDepthAndCompression(const DibHeader& h)
{
    switch (h.bitCount) {
    case 1: case 4: case 8: case 24: break;
    case 16: case 32:
        if (h.headerSize == kCoreHeaderSize) return FormatError::BadBitCount;
        break;
    default: return FormatError::BadBitCount;
    }
    switch (h.compression) {
    case kRgb: return FormatError::None;
    // A negative height means rows stored top down, which run-length data cannot have, so it is
    // refused here along with a depth other than the compression's own.
    case kRle8: return h.bitCount != 8 || h.height < 0 ? FormatError::BadCompression : FormatError::None;
    case kRle4: return h.bitCount != 4 || h.height < 0 ? FormatError::BadCompression : FormatError::None;
    case kBitFields:
        return h.bitCount != 16 && h.bitCount != 32 ? FormatError::BadCompression : FormatError::None;
    default: return FormatError::BadCompression;
    }
}

} // namespace

FormatError ReadDibHeader(const uint8_t* info, size_t available, DibHeader& h)
{
    h = DibHeader();
    if (!info || available < 4) return FormatError::Truncated;
    h.headerSize = ReadU32(info);
    // The field reads below depend on this test: the last of them ends at byte 36, inside even the
    // 40-byte header.
    if (!KnownHeaderSize(h.headerSize) || h.headerSize > available) return FormatError::BadHeaderSize;
    if (h.headerSize == kCoreHeaderSize) {
        h.width = ReadU16(info + 4);
        h.height = ReadU16(info + 6);
        h.planes = ReadU16(info + 8);
        h.bitCount = ReadU16(info + 10);
    } else {
        // Field by field like DecodeMetaHeader: each header has its own offsets.
        h.width = ReadI32(info + 4);
        h.height = ReadI32(info + 8);
        h.planes = ReadU16(info + 12);
        h.bitCount = ReadU16(info + 14);
        h.compression = ReadU32(info + 16);
        h.imageSize = ReadU32(info + 20);
        h.coloursUsed = ReadU32(info + 32);
    }
    if (h.width <= 0 || h.height == 0) return FormatError::BadDimensions;
    return CheckDepthAndCompression(h);
}

uint64_t SystemColourTableBytes(const DibHeader& h, uint32_t usage)
{
    const uint64_t entry = usage == 1 ? 2 : (h.headerSize == kCoreHeaderSize ? 3 : 4);
    if (h.bitCount <= 8) {
        uint64_t entries = h.coloursUsed ? h.coloursUsed : (1u << h.bitCount);
        // The 12-byte header has no colour count, so its table is always full: at 4 bits, 16
        // entries of 3 bytes make 48.
        if (h.headerSize == kCoreHeaderSize) entries = 1u << h.bitCount;
        if (entries > 256) entries = 256;
        return entries * entry;
    }
    // Deeper pictures need no colours, but the system still reads the ones
    // the header says it suggests.
    const uint64_t suggested = h.coloursUsed > 256 ? 256 : h.coloursUsed;
    // Headers longer than 40 bytes hold the masks within themselves, so they are not counted
    // twice.
    const uint64_t masks = h.compression == kBitFields && h.headerSize == kInfoHeaderSize ? 12 : 0;
    return masks + suggested * entry;
}

// Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 gives 8, and the
// row takes 32 bytes.
uint64_t RowBytes(const DibHeader& h) { return (static_cast<uint64_t>(h.width) * h.bitCount + 31) / 32 * 4; }

uint64_t RowCount(const DibHeader& h) { return static_cast<uint64_t>(h.height < 0 ? -h.height : h.height); }

FormatError CheckDibParts(const DibHeader& h, uint64_t headerOffset, uint64_t pixelOffset, uint64_t size,
                          uint32_t usage)
{
    if (headerOffset + h.headerSize + SystemColourTableBytes(h, usage) > size) return FormatError::ColourTableOutside;
    if (pixelOffset > size) return FormatError::PixelsOutside;
    // Cannot wrap below zero, because the offset was just held to the size.
    const uint64_t available = size - pixelOffset;
    const uint64_t stride = RowBytes(h);
    // The limits below are divided by this instead of multiplying it by the stride: 100 bytes for
    // 3 rows allow 33 a row, so a stride of 32 passes and 36 fails.
    const uint64_t rows = RowCount(h);
    if (h.compression == kRle8 || h.compression == kRle4) {
        // Run-length data is read up to the image size; the system decodes
        // it into a buffer that it sizes in 32 bits.
        if (h.imageSize == 0) return FormatError::BadCompression;
        if (h.imageSize > available) return FormatError::ImageSizeOutside;
        if (stride > kLargestFile / rows) return FormatError::TooLarge;
        return FormatError::None;
    }
    // Uncompressed rows are read by their count alone: the image size of
    // such a picture is advice that writers round or leave at 0.
    if (stride > available / rows) return FormatError::PixelsOutside;
    return FormatError::None;
}

FormatError CheckPackedDib(const uint8_t* dib, size_t size, uint32_t usage)
{
    DibHeader h;
    const FormatError header = ReadDibHeader(dib, size, h);
    if (header != FormatError::None) return header;
    return CheckDibParts(h, 0, h.headerSize + SystemColourTableBytes(h, usage), size, usage);
}

} // namespace picture
