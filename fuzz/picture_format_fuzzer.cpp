// libFuzzer target for the picture file checks: any bytes, as a bitmap
// file, a packed bitmap, a plain metafile and a placeable one. After a
// check passes, the reads that the painter and the system make on the
// strength of it are repeated here, so AddressSanitizer sees any that
// would fall outside the input.
#include "pictures/PictureFormat.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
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

void AsBitmapFile(const uint8_t* data, size_t size)
{
    BitmapLayout layout;
    if (ParseBitmapFile(data, size, layout) != FormatError::None) return;
    // The 40-byte header as painting reads it, and the palette's table.
    Touch(data, 0, layout.headerSize == kCoreHeaderSize ? 30 : 54);
    Touch(data, layout.colourTableOffset, uint64_t(layout.colourCount) * layout.colourEntrySize);
    const uint64_t stride = (uint64_t(layout.width) * layout.bitCount + 31) / 32 * 4;
    const uint64_t rows = layout.height < 0 ? -int64_t(layout.height) : layout.height;
    if (layout.compression == 1 || layout.compression == 2)
        Touch(data, layout.pixelOffset, layout.imageSize);
    else
        Touch(data, layout.pixelOffset, stride * rows);
}

void AsMetaFile(const uint8_t* data, size_t size)
{
    if (CheckMetaFile(data, size) != FormatError::None) return;
    Touch(data, 0, uint64_t(DecodeMetaHeader(data).sizeWords) * 2);
}

void AsPlaceable(const uint8_t* data, size_t size)
{
    if (size < kPlaceableHeaderSize + kMetaHeaderSize) return;
    const PlaceableHeader placeable = DecodePlaceableHeader(data);
    (void)PlaceableChecksum(placeable);
    AsMetaFile(data + kPlaceableHeaderSize, size - kPlaceableHeaderSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that a read one past the end is caught.
    std::vector<uint8_t> bytes(data, data + size);
    const uint8_t* input = bytes.empty() ? nullptr : bytes.data();
    AsBitmapFile(input, size);
    if (size >= 2) {
        // The same bytes with the signature the bitmap check asks for.
        std::vector<uint8_t> signed_(bytes);
        signed_[0] = 'B';
        signed_[1] = 'M';
        AsBitmapFile(signed_.data(), size);
    }
    if (input && CheckPackedDib(input, size, size & 1) == FormatError::None) Touch(input, 0, size ? 1 : 0);
    AsMetaFile(input, size);
    AsPlaceable(input, size);

    std::vector<char> name(bytes.begin(), bytes.end());
    name.push_back('\0');
    (void)KindOfName(name.data());
    return 0;
}
