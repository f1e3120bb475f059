// libFuzzer target for the picture file checks: any bytes, as a bitmap
// file for the background window, as one for a custom page, as a packed
// bitmap, and as a plain and a placeable metafile. After a check passes, the
// reads that the painter, the page and the system make on the strength of
// it are repeated here on exact-size copies (a metafile record on a copy of
// its own), so AddressSanitizer sees any that would fall outside.
#include "custom/PictureFile.h"
#include "pictures/DibCore.h"
#include "pictures/MetaRecords.h"
#include "pictures/PictureFormat.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

using namespace picture;

namespace {

volatile uint32_t g_sink;

void Touch(const uint8_t* data, uint64_t from, uint64_t count)
{
    uint32_t sum = 0;
    for (uint64_t i = 0; i < count; ++i) sum += data[from + i];
    g_sink = sum;
}

// The bytes the system reads after a bitmap's header, worked out here on
// its own from the raw fields: colours (or 16-bit indexes) up to 256 at
// every depth, 2 to the depth when an 8-bit or shallower header suggests
// none, and the masks after a 40-byte header with bit fields.
uint64_t SystemReadsAfterHeader(const uint8_t* info, uint32_t usage)
{
    const uint32_t size = ReadU32(info);
    const bool core = size == kCoreHeaderSize;
    const uint32_t bits = core ? ReadU16(info + 10) : ReadU16(info + 14);
    const uint32_t suggested = core ? 0 : ReadU32(info + 32);
    uint64_t entries = suggested;
    if (bits <= 8 && (core || entries == 0)) entries = 1u << bits;
    if (entries > 256) entries = 256;
    const uint64_t masks = size == kInfoHeaderSize && ReadU32(info + 16) == 3 ? 12 : 0;
    return masks + entries * (usage == 1 ? 2 : core ? 3 : 4);
}

// What the system reads of a bitmap whose header is at `info` and whose
// pixels are at `pixels`: the header, what follows it, the rows.
void TouchAsSystem(const uint8_t* info, const uint8_t* pixels, uint32_t usage)
{
    DibHeader h;
    if (ReadDibHeader(info, ReadU32(info), h) != FormatError::None) __builtin_trap();
    Touch(info, 0, h.headerSize + SystemReadsAfterHeader(info, usage));
    if (h.compression == kRle8 || h.compression == kRle4)
        Touch(pixels, 0, h.imageSize);
    else
        Touch(pixels, 0, RowBytes(h) * RowCount(h));
}

void AsBitmapFile(const uint8_t* data, size_t size)
{
    BitmapLayout layout;
    if (ParseBitmapFile(data, size, layout) != FormatError::None) return;
    // The 40-byte header as painting reads it, and the palette's table.
    Touch(data, 0, layout.headerSize == kCoreHeaderSize ? 30 : 54);
    Touch(data, layout.colourTableOffset, uint64_t(layout.colourCount) * layout.colourEntrySize);
    TouchAsSystem(data + kFileHeaderSize, data + layout.pixelOffset, 0);
}

void AsPageBitmap(const uint8_t* data, size_t size)
{
    custom::DibLayout layout;
    if (!custom::CheckBitmapFile(data, size, layout)) return;
    // The page's palette, then the system reading the header as the page
    // leaves it: its colours-used field set to the palette's size.
    Touch(data, layout.colourTable, 4 * uint64_t(layout.colourCount));
    std::vector<uint8_t> info(data + layout.header, data + layout.colourTable);
    if (ReadU16(info.data() + 14) != 24) {
        const uint32_t colours = uint32_t(layout.colourCount);
        std::memcpy(info.data() + 32, &colours, 4);
    }
    DibHeader h;
    if (ReadDibHeader(info.data(), info.size(), h) != FormatError::None) __builtin_trap();
    Touch(data, layout.colourTable, SystemReadsAfterHeader(info.data(), 0));
    Touch(data, layout.bits, RowBytes(h) * RowCount(h));
}

void AsPackedDib(const uint8_t* dib, size_t size, uint32_t usage)
{
    if (CheckPackedDib(dib, size, usage) != FormatError::None) return;
    DibHeader h;
    ReadDibHeader(dib, size, h);
    TouchAsSystem(dib, dib + h.headerSize + SystemReadsAfterHeader(dib, usage), usage);
}

uint16_t Parameter(const std::vector<uint8_t>& record, uint64_t i) { return ReadU16(record.data() + 6 + 2 * i); }

// An old-style bitmap from parameter `first`: its rows, read from wherever a
// reader of the form may start them.
void TouchOldBitmap(const std::vector<uint8_t>& record, uint64_t first, std::initializer_list<uint64_t> rowsFrom)
{
    const uint64_t width = Parameter(record, first + 1), height = Parameter(record, first + 2);
    const uint64_t bits = record[6 + 2 * (first + 4) + 1];
    const uint64_t row = (width * bits + 15) / 16 * 2;
    const uint64_t stated = Parameter(record, first + 3);
    for (uint64_t from : rowsFrom) Touch(record.data(), 6 + 2 * (first + from), (row > stated ? row : stated) * height);
}

// The player's reads of one record, on a copy of exactly its length, and
// its object table, exactly as long as the header's count.
void PlayRecord(const std::vector<uint8_t>& record, std::vector<uint8_t>& table)
{
    const uint16_t function = ReadU16(record.data() + 4);
    const RecordShape* shape = ShapeOf(function);
    if (!shape) return;
    Touch(record.data(), 6, 2 * uint64_t(shape->parameterWords));
    for (uint32_t i = 0; i < shape->objectIndexes; ++i) g_sink = table.data()[Parameter(record, i)];
    if (function == 0x01F0) table.data()[Parameter(record, 0)] = 0;
    if (shape->createsObject) {
        size_t slot = 0;
        while (slot < table.size() && table[slot]) ++slot;
        if (slot == table.size()) __builtin_trap();  // the object would be lost
        table[slot] = 1;
    }
    const uint64_t words = record.size() / 2 - 3;
    switch (function) {
    case 0x02FB: g_sink = uint32_t(strlen(reinterpret_cast<const char*>(record.data() + 6 + 18))); break;
    case 0x06FF:
        for (uint64_t scan = 0, at = 11; scan < Parameter(record, 5); ++scan) {
            const uint16_t count = Parameter(record, at);
            Touch(record.data(), 6 + 2 * at, 2 * (uint64_t(count) + 4));
            at += count + 4;
        }
        break;
    case 0x0940: if (words > 9) AsPackedDib(record.data() + 6 + 16, 2 * (words - 8), 0); break;
    case 0x0B41: if (words > 11) AsPackedDib(record.data() + 6 + 20, 2 * (words - 10), 0); break;
    case 0x0F43: AsPackedDib(record.data() + 6 + 22, 2 * (words - 11), Parameter(record, 2)); break;
    case 0x0D33: AsPackedDib(record.data() + 6 + 18, 2 * (words - 9), Parameter(record, 0)); break;
    case 0x0142:
        AsPackedDib(record.data() + 6 + 4, 2 * (words - 2), Parameter(record, 0) == 3 ? 0 : Parameter(record, 1));
        break;
    case 0x0922: if (words > 9) TouchOldBitmap(record, 8, {5, 7}); break;
    case 0x0B23: if (words > 11) TouchOldBitmap(record, 10, {5, 7}); break;
    case 0x01F9: TouchOldBitmap(record, 0, {5, 7, 16}); break;
    default: break;
    }
}

void AsMetaFile(const uint8_t* data, size_t size)
{
    if (CheckMetaFile(data, size) != FormatError::None) return;
    const MetaHeader header = DecodeMetaHeader(data);
    const uint64_t bytes = uint64_t(header.sizeWords) * 2;
    Touch(data, 0, bytes);
    std::vector<uint8_t> table(header.objects, 0);
    for (uint64_t offset = kMetaHeaderSize; offset < bytes;) {
        const uint64_t words = ReadU32(data + offset);
        const std::vector<uint8_t> record(data + offset, data + offset + 2 * words);
        PlayRecord(record, table);
        if (ReadU16(record.data() + 4) == 0) break;
        offset += 2 * words;
    }
}

void AsPlaceable(const uint8_t* data, size_t size)
{
    if (size < kPlaceableHeaderSize + kMetaHeaderSize) return;
    const PlaceableHeader placeable = DecodePlaceableHeader(data);
    (void)PlaceableChecksum(placeable);
    std::vector<uint8_t> rest(data + kPlaceableHeaderSize, data + size);
    AsMetaFile(rest.data(), rest.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that a read one past the end is caught.
    std::vector<uint8_t> bytes(data, data + size);
    const uint8_t* input = bytes.empty() ? nullptr : bytes.data();
    AsBitmapFile(input, size);
    AsPageBitmap(input, size);
    if (size >= 2) {
        // The same bytes with the signature the bitmap check asks for.
        std::vector<uint8_t> signed_(bytes);
        signed_[0] = 'B';
        signed_[1] = 'M';
        AsBitmapFile(signed_.data(), size);
    }
    if (input) AsPackedDib(input, size, size & 1);
    AsMetaFile(input, size);
    AsPlaceable(input, size);

    std::vector<char> name(bytes.begin(), bytes.end());
    name.push_back('\0');
    (void)KindOfName(name.data());
    return 0;
}
