/*
 * Decodes the headers of bitmap files and metafiles from raw bytes and decides whether the sizes
 * and offsets they state fit in the bytes at hand. A bitmap goes through ParseBitmapFile: file
 * header, info header, colour table, then pixels, and the layout is filled only once all have
 * passed. A metafile goes through CheckMetaFile: its header is decoded and checked, and its stated
 * size then bounds the walk over its records. The decoding functions take no length, so a caller
 * must know beforehand that the bytes are there. Nothing is kept between calls.
 */
#include "pictures/PictureFormat.h"
#include "pictures/DibCore.h"
#include "pictures/MetaRecords.h"

namespace picture {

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
    case FormatError::BadObjectIndex: return "object index past the object table";
    case FormatError::ObjectTableFull: return "object created with the object table full";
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
    // The cast brings back the sign: the stored word 0xFFFF is the coordinate -1.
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
    // The first 20 bytes as words, each 32-bit field split into its low and high halves; the
    // checksum itself is left out, so the result can be compared with it.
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
        // Only the low 16 bits are returned: 0x10002 gives 2, and 0x10000 gives 0 without falling
        // back to the bit count.
        if (used) return static_cast<uint16_t>(used);
        bits = ReadU16(info + 14);
    } else {
        // A header longer than 40 bytes is read here too; its offset 10 holds the upper half of
        // the height, so positive heights below 65536 give no colours.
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

    DibHeader h;
    const FormatError header = ReadDibHeader(data + kFileHeaderSize, size - kFileHeaderSize, h);
    if (header != FormatError::None) return header;
    // Painting reads the header as the 40-byte kind, and the palette reads
    // a core header's bit count; both need these bytes whatever the kind.
    const uint32_t fixedReads = h.headerSize == kCoreHeaderSize ? 16 : h.headerSize;
    // A core file needs 14 + 16 = 30 bytes. For a 40-byte header this also covers the colours-used
    // field that DibColourCount reads at offset 32.
    if (kFileHeaderSize + fixedReads > size) return FormatError::Truncated;

    // The palette's own reading of the colour table.
    const uint8_t* info = data + kFileHeaderSize;
    const uint16_t colours = DibColourCount(info);
    const uint32_t entrySize = DibColourEntrySize(info);
    const uint32_t tableOffset = kFileHeaderSize + (entrySize == 4 ? kInfoHeaderSize : kCoreHeaderSize);
    // With 8 bits per pixel and no colours-used count, a 40-byte header needs 54 + 256 * 4 = 1078
    // bytes here.
    if (tableOffset + static_cast<uint64_t>(colours) * entrySize > size) return FormatError::ColourTableOutside;

    const uint32_t pixelOffset = ReadU32(data + 10);
    const FormatError parts = CheckDibParts(h, kFileHeaderSize, pixelOffset, size, 0);
    if (parts != FormatError::None) return parts;

    static_cast<DibHeader&>(layout) = h;
    layout.pixelOffset = pixelOffset;
    layout.colourCount = colours;
    layout.colourTableOffset = tableOffset;
    layout.colourEntrySize = entrySize;
    return FormatError::None;
}

FormatError CheckMetaHeader(const MetaHeader& header, uint64_t available)
{
    if (header.type != 1 && header.type != 2) return FormatError::BadMetaType;
    if (header.headerWords != kMetaHeaderSize / 2) return FormatError::BadMetaHeaderSize;
    // Doubled in 64 bits, since 0x80000000 words would wrap to 0 in 32.
    const uint64_t bytes = static_cast<uint64_t>(header.sizeWords) * 2;
    if (bytes < kMetaHeaderSize || bytes > available || bytes > kLargestFile) return FormatError::MetaSizeOutside;
    return FormatError::None;
}

FormatError CheckMetaFile(const uint8_t* data, size_t size)
{
    if (!data || size < kMetaHeaderSize) return FormatError::Truncated;
    const MetaHeader header = DecodeMetaHeader(data);
    const FormatError error = CheckMetaHeader(header, size);
    if (error != FormatError::None) return error;
    // The header's own size bounds the records, so bytes after it are not looked at;
    // CheckMetaHeader has kept it within `size`.
    return CheckMetaRecords(data, static_cast<size_t>(header.sizeWords) * 2);
}

const char* ExtensionOf(const char* name)
{
    if (!name || !name[0]) return nullptr;
    size_t length = 0;
    while (name[length]) ++length;
    // The empty name has returned already, so length - 1 cannot wrap. "a.old.bmp" gives "bmp",
    // "a." an empty string rather than null, and ".bmp" null.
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
            // An extension shorter than `upper` ends the loop here, as its terminator differs from
            // the letter, so nothing past it is read.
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
