#include "pictures/PictureFormat.h"

namespace picture {

namespace {

// The header fields the system reads, whatever the header's kind.
struct DibFields {
    uint32_t headerSize = 0;
    int64_t width = 0;
    int64_t height = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    uint32_t coloursUsed = 0;
};

enum : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

bool KnownHeaderSize(uint32_t size)
{
    switch (size) {
    case 12: case 40: case 52: case 56: case 108: case 124: return true;
    default: return false;
    }
}

FormatError ReadDibFields(const uint8_t* info, size_t available, DibFields& f)
{
    if (available < 4) return FormatError::Truncated;
    f.headerSize = ReadU32(info);
    if (!KnownHeaderSize(f.headerSize)) return FormatError::BadHeaderSize;
    if (f.headerSize > available) return FormatError::BadHeaderSize;
    if (f.headerSize == kCoreHeaderSize) {
        f.width = ReadU16(info + 4);
        f.height = ReadU16(info + 6);
        f.bitCount = ReadU16(info + 10);
    } else {
        f.width = ReadI32(info + 4);
        f.height = ReadI32(info + 8);
        f.bitCount = ReadU16(info + 14);
        f.compression = ReadU32(info + 16);
        f.imageSize = ReadU32(info + 20);
        f.coloursUsed = ReadU32(info + 32);
    }
    if (f.width <= 0 || f.height == 0) return FormatError::BadDimensions;
    switch (f.bitCount) {
    case 1: case 4: case 8: case 24: break;
    case 16: case 32:
        if (f.headerSize == kCoreHeaderSize) return FormatError::BadBitCount;
        break;
    default: return FormatError::BadBitCount;
    }
    switch (f.compression) {
    case kRgb: break;
    case kRle8:
        if (f.bitCount != 8 || f.height < 0) return FormatError::BadCompression;
        break;
    case kRle4:
        if (f.bitCount != 4 || f.height < 0) return FormatError::BadCompression;
        break;
    case kBitFields:
        if (f.bitCount != 16 && f.bitCount != 32) return FormatError::BadCompression;
        break;
    default: return FormatError::BadCompression;
    }
    return FormatError::None;
}

// Bytes the system reads after the header: colours (or indexes) for up to
// 8 bits, the three masks that follow a 40-byte header with bit fields.
uint64_t SystemColourTableBytes(const DibFields& f, uint32_t usage)
{
    if (f.bitCount <= 8) {
        uint64_t entries = f.coloursUsed ? f.coloursUsed : (1u << f.bitCount);
        if (f.headerSize == kCoreHeaderSize) entries = 1u << f.bitCount;
        if (entries > 256) entries = 256;
        const uint64_t entry = usage == 1 ? 2 : (f.headerSize == kCoreHeaderSize ? 3 : 4);
        return entries * entry;
    }
    if (f.compression == kBitFields && f.headerSize == kInfoHeaderSize) return 12;
    return 0;
}

uint64_t Stride(const DibFields& f) { return (static_cast<uint64_t>(f.width) * f.bitCount + 31) / 32 * 4; }

uint64_t Rows(const DibFields& f) { return static_cast<uint64_t>(f.height < 0 ? -f.height : f.height); }

// The pixels from `start` in an image of `size` bytes.
FormatError CheckPixels(const DibFields& f, uint64_t start, uint64_t size)
{
    if (start > size) return FormatError::PixelsOutside;
    const uint64_t available = size - start;
    const uint64_t stride = Stride(f);
    const uint64_t rows = Rows(f);
    if (f.imageSize > available) return FormatError::ImageSizeOutside;
    if (f.compression == kRle8 || f.compression == kRle4) {
        // Run-length data is read up to the image size; the system decodes
        // it into a buffer that it sizes in 32 bits.
        if (f.imageSize == 0) return FormatError::BadCompression;
        if (stride > kLargestFile / rows) return FormatError::TooLarge;
        return FormatError::None;
    }
    if (stride > available / rows) return FormatError::PixelsOutside;
    return FormatError::None;
}

uint16_t Word(const uint8_t* record, uint32_t index) { return ReadU16(record + 6 + 2 * index); }

// The parameters of one record (`words` 16-bit words after its 6-byte
// head) against what their counts need.
FormatError CheckRecordParameters(uint16_t function, const uint8_t* record, uint64_t words)
{
    const uint64_t bytes = words * 2;
    auto dibAt = [&](uint64_t firstWord, uint32_t usage) {
        if (words <= firstWord) return FormatError::None;  // the form without a bitmap
        return CheckPackedDib(record + 6 + 2 * firstWord, static_cast<size_t>(bytes - 2 * firstWord), usage) ==
                       FormatError::None
                   ? FormatError::None
                   : FormatError::BadRecord;
    };
    switch (function) {
    case 0x0324:  // polygon
    case 0x0325:  // polyline
        if (words < 1 || 1 + 2 * static_cast<uint64_t>(Word(record, 0)) > words) return FormatError::BadRecord;
        return FormatError::None;
    case 0x0538: {  // polypolygon
        if (words < 1) return FormatError::BadRecord;
        const uint64_t polygons = Word(record, 0);
        if (1 + polygons > words) return FormatError::BadRecord;
        uint64_t points = 0;
        for (uint32_t i = 0; i < polygons; ++i) points += Word(record, 1 + i);
        if (1 + polygons + 2 * points > words) return FormatError::BadRecord;
        return FormatError::None;
    }
    case 0x0521:  // text out: length, string, y, x
        if (words < 1 || 1 + (Word(record, 0) + 1u) / 2 + 2 > words) return FormatError::BadRecord;
        return FormatError::None;
    case 0x0A32: {  // extended text out: y, x, length, options, [rectangle], string, [widths]
        if (words < 4) return FormatError::BadRecord;
        const uint64_t rectangle = (Word(record, 3) & 0x0006) ? 4 : 0;
        if (4 + rectangle + (Word(record, 2) + 1u) / 2 > words) return FormatError::BadRecord;
        return FormatError::None;
    }
    case 0x00F7:  // create palette: version, count, entries
    case 0x0037:  // set palette entries: start, count, entries
    case 0x0436:  // animate palette
        if (words < 2 || 2 + 2 * static_cast<uint64_t>(Word(record, 1)) > words) return FormatError::BadRecord;
        return FormatError::None;
    case 0x0940: return dibAt(8, 0);   // bitmap blit
    case 0x0B41: return dibAt(10, 0);  // stretched bitmap blit
    case 0x0F43:                       // stretched bitmap
        if (words < 3) return FormatError::BadRecord;
        return dibAt(11, Word(record, 2));
    case 0x0D33:  // bitmap to device
        if (words < 1) return FormatError::BadRecord;
        return dibAt(9, Word(record, 0));
    case 0x0142:  // pattern brush from a bitmap: style, usage, bitmap
        if (words < 2) return FormatError::BadRecord;
        if (Word(record, 0) == 3) return FormatError::None;  // an old-style bitmap, not a packed one
        return dibAt(2, Word(record, 1));
    default: return FormatError::None;
    }
}

} // namespace

const char* ErrorText(FormatError error)
{
    switch (error) {
    case FormatError::None: return "none";
    case FormatError::Truncated: return "truncated";
    case FormatError::TooLarge: return "too large";
    case FormatError::BadSignature: return "bad signature";
    case FormatError::BadHeaderSize: return "bad header size";
    case FormatError::BadDimensions: return "bad dimensions";
    case FormatError::BadBitCount: return "bad bit count";
    case FormatError::BadCompression: return "bad compression";
    case FormatError::ColourTableOutside: return "colour table outside the file";
    case FormatError::ImageSizeOutside: return "image size outside the file";
    case FormatError::PixelsOutside: return "pixels outside the file";
    case FormatError::BadMetaType: return "bad metafile type";
    case FormatError::BadMetaHeaderSize: return "bad metafile header size";
    case FormatError::MetaSizeOutside: return "metafile size outside the file";
    case FormatError::BadRecord: return "bad metafile record";
    }
    return "unknown";
}

MetaHeader DecodeMetaHeader(const uint8_t* b)
{
    MetaHeader h;
    h.type = ReadU16(b);
    h.headerWords = ReadU16(b + 2);
    h.version = ReadU16(b + 4);
    h.sizeWords = ReadU32(b + 6);
    h.objects = ReadU16(b + 10);
    h.largestRecordWords = ReadU32(b + 12);
    h.parameters = ReadU16(b + 16);
    return h;
}

PlaceableHeader DecodePlaceableHeader(const uint8_t* b)
{
    PlaceableHeader h;
    h.key = ReadU32(b);
    h.handle = ReadU16(b + 4);
    h.left = static_cast<int16_t>(ReadU16(b + 6));
    h.top = static_cast<int16_t>(ReadU16(b + 8));
    h.right = static_cast<int16_t>(ReadU16(b + 10));
    h.bottom = static_cast<int16_t>(ReadU16(b + 12));
    h.unitsPerInch = ReadU16(b + 14);
    h.reserved = ReadU32(b + 16);
    h.checksum = ReadU16(b + 20);
    return h;
}

uint16_t PlaceableChecksum(const PlaceableHeader& h)
{
    const uint16_t words[10] = {
        static_cast<uint16_t>(h.key & 0xFFFF), static_cast<uint16_t>(h.key >> 16),
        h.handle, static_cast<uint16_t>(h.left), static_cast<uint16_t>(h.top), static_cast<uint16_t>(h.right),
        static_cast<uint16_t>(h.bottom), h.unitsPerInch,
        static_cast<uint16_t>(h.reserved & 0xFFFF), static_cast<uint16_t>(h.reserved >> 16),
    };
    uint16_t sum = 0;
    for (uint16_t w : words) sum ^= w;
    return sum;
}

uint16_t DibColourCount(const uint8_t* info)
{
    uint16_t bits;
    if (ReadU32(info) == kInfoHeaderSize) {
        const uint32_t used = ReadU32(info + 32);
        if (used) return static_cast<uint16_t>(used);
        bits = ReadU16(info + 14);
    } else {
        bits = ReadU16(info + 10);
    }
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

uint32_t DibColourEntrySize(const uint8_t* info) { return ReadU32(info) == kInfoHeaderSize ? 4 : 3; }

FormatError ParseBitmapFile(const uint8_t* data, size_t size, BitmapLayout& layout)
{
    layout = BitmapLayout();
    if (!data || size < kFileHeaderSize + 4) return FormatError::Truncated;
    if (ReadU16(data) != kBitmapSignature) return FormatError::BadSignature;
    if (size > kLargestFile) return FormatError::TooLarge;

    DibFields f;
    const FormatError header = ReadDibFields(data + kFileHeaderSize, size - kFileHeaderSize, f);
    if (header != FormatError::None) return header;
    // Painting reads the header as the 40-byte kind, and the palette reads
    // a core header's bit count; both need these bytes whatever the kind.
    const uint32_t fixedReads = f.headerSize == kCoreHeaderSize ? 16 : f.headerSize;
    if (kFileHeaderSize + fixedReads > size) return FormatError::Truncated;

    const uint8_t* info = data + kFileHeaderSize;
    const uint16_t colours = DibColourCount(info);
    const uint32_t entrySize = DibColourEntrySize(info);
    const uint32_t tableOffset = kFileHeaderSize + (entrySize == 4 ? kInfoHeaderSize : kCoreHeaderSize);
    if (tableOffset + static_cast<uint64_t>(colours) * entrySize > size) return FormatError::ColourTableOutside;
    if (kFileHeaderSize + f.headerSize + SystemColourTableBytes(f, 0) > size) return FormatError::ColourTableOutside;

    const uint32_t pixelOffset = ReadU32(data + 10);
    const FormatError pixels = CheckPixels(f, pixelOffset, size);
    if (pixels != FormatError::None) return pixels;

    layout.pixelOffset = pixelOffset;
    layout.headerSize = f.headerSize;
    layout.width = static_cast<int32_t>(f.width);
    layout.height = static_cast<int32_t>(f.height);
    layout.bitCount = f.bitCount;
    layout.compression = f.compression;
    layout.imageSize = f.imageSize;
    layout.coloursUsed = f.coloursUsed;
    layout.colourCount = colours;
    layout.colourTableOffset = tableOffset;
    layout.colourEntrySize = entrySize;
    return FormatError::None;
}

FormatError CheckPackedDib(const uint8_t* dib, size_t size, uint32_t usage)
{
    DibFields f;
    const FormatError header = ReadDibFields(dib, size, f);
    if (header != FormatError::None) return header;
    const uint64_t pixelsStart = f.headerSize + SystemColourTableBytes(f, usage);
    if (pixelsStart > size) return FormatError::ColourTableOutside;
    return CheckPixels(f, pixelsStart, size);
}

FormatError CheckMetaHeader(const MetaHeader& header, uint64_t available)
{
    if (header.type != 1 && header.type != 2) return FormatError::BadMetaType;
    if (header.headerWords != kMetaHeaderSize / 2) return FormatError::BadMetaHeaderSize;
    const uint64_t bytes = static_cast<uint64_t>(header.sizeWords) * 2;
    if (bytes < kMetaHeaderSize || bytes > available || bytes > kLargestFile) return FormatError::MetaSizeOutside;
    return FormatError::None;
}

FormatError CheckMetaRecords(const uint8_t* data, size_t size)
{
    uint64_t offset = kMetaHeaderSize;
    while (offset < size) {
        if (size - offset < 6) return FormatError::BadRecord;
        const uint8_t* record = data + offset;
        const uint64_t words = ReadU32(record);
        const uint16_t function = ReadU16(record + 4);
        if (words < 3 || words > (size - offset) / 2) return FormatError::BadRecord;
        const FormatError parameters = CheckRecordParameters(function, record, words - 3);
        if (parameters != FormatError::None) return parameters;
        if (function == 0) break;  // end of file
        offset += words * 2;
    }
    return FormatError::None;
}

FormatError CheckMetaFile(const uint8_t* data, size_t size)
{
    if (!data || size < kMetaHeaderSize) return FormatError::Truncated;
    const MetaHeader header = DecodeMetaHeader(data);
    const FormatError error = CheckMetaHeader(header, size);
    if (error != FormatError::None) return error;
    return CheckMetaRecords(data, static_cast<size_t>(header.sizeWords) * 2);
}

const char* ExtensionOf(const char* name)
{
    if (!name || !name[0]) return nullptr;
    size_t length = 0;
    while (name[length]) ++length;
    for (size_t i = length - 1; i >= 1; --i)
        if (name[i] == '.') return name + i + 1;
    return nullptr;
}

PictureKind KindOfName(const char* name)
{
    const char* extension = ExtensionOf(name);
    if (!extension) return PictureKind::None;
    auto equalsNoCase = [extension](const char* upper) {
        size_t i = 0;
        for (; upper[i]; ++i) {
            char c = extension[i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != upper[i]) return false;
        }
        return extension[i] == '\0';
    };
    if (equalsNoCase("WMF")) return PictureKind::MetaFile;
    if (equalsNoCase("BMP")) return PictureKind::Bitmap;
    return PictureKind::None;
}

} // namespace picture
