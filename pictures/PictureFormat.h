// The layout of the picture files the library reads: Windows bitmap files
// and plain or placeable Windows metafiles. Plain C++ over bytes with its
// own fixed-width structures and no system headers, so that it also builds
// natively, where it is fuzzed. Every check answers with a value.
#pragma once
#include <cstddef>
#include <cstdint>

namespace picture {

enum class FormatError {
    None,
    Truncated,           // shorter than its fixed headers
    TooLarge,            // a size that the reader or the painter cannot hold
    BadSignature,        // a bitmap file that does not start with "BM"
    BadHeaderSize,       // an info header size that is unknown or runs past the end
    BadDimensions,       // width not positive or height zero
    BadBitCount,
    BadCompression,
    ColourTableOutside,  // colour table (or bit masks) past the end
    ImageSizeOutside,    // run-length data's image size past the end
    PixelsOutside,       // pixel offset, or the rows the image needs, past the end
    BadMetaType,         // type neither 1 nor 2
    BadMetaHeaderSize,   // header size other than 9 words
    MetaSizeOutside,     // size field larger than the file or smaller than the header
    BadRecord,           // a record outside the metafile or shorter than its own counts
    BadObjectIndex,      // a record naming a slot past the header's object count
    ObjectTableFull,     // an object created when every slot is taken
};

// A short English name of the error, for test and fuzzer messages.
const char* ErrorText(FormatError error);

constexpr uint16_t kBitmapSignature = 0x4D42;  // "BM"
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr uint32_t kMetaHeaderSize = 18;
constexpr uint32_t kPlaceableHeaderSize = 22;
// Sizes are kept in 32-bit signed numbers.
constexpr uint64_t kLargestFile = 0x7FFFFFFF;

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t ReadI32(const uint8_t* p) { return static_cast<int32_t>(ReadU32(p)); }

#pragma pack(push, 1)
// The metafile header, as in the file (18 bytes).
struct MetaHeader {
    uint16_t type;
    uint16_t headerWords;
    uint16_t version;
    uint32_t sizeWords;  // the whole metafile, header included
    uint16_t objects;
    uint32_t largestRecordWords;
    uint16_t parameters;
};

// The placeable header that precedes a metafile (22 bytes).
struct PlaceableHeader {
    uint32_t key;
    uint16_t handle;
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    uint16_t unitsPerInch;
    uint32_t reserved;
    uint16_t checksum;
};
#pragma pack(pop)
static_assert(sizeof(MetaHeader) == 18, "metafile header is 18 bytes");
static_assert(sizeof(PlaceableHeader) == 22, "placeable header is 22 bytes");

// Decode the little-endian fields of the first 18 or 22 bytes at `bytes`.
MetaHeader DecodeMetaHeader(const uint8_t* bytes);
PlaceableHeader DecodePlaceableHeader(const uint8_t* bytes);
// The XOR of the placeable header's first ten 16-bit words.
uint16_t PlaceableChecksum(const PlaceableHeader& header);

// Colour count of the info header at `info` as the palette is built from
// it: a 40-byte header's non-zero colours-used field (low 16 bits), else by
// the bit count (the 40-byte header's, or for any other size the core
// header's): 2, 16, 256, or 0. Reads at most 36 bytes.
uint16_t DibColourCount(const uint8_t* info);
// Size of one colour-table entry for that count: 4 after a 40-byte header,
// 3 otherwise.
uint32_t DibColourEntrySize(const uint8_t* info);

// The header fields the system reads, whatever the header's kind.
struct DibHeader {
    uint32_t headerSize = 0;
    int64_t width = 0;
    int64_t height = 0;  // negative: rows top down
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    uint32_t coloursUsed = 0;
};

// What the reader and the painter use of a bitmap file that passed the
// checks: its header's fields, and where its parts lie in the file.
struct BitmapLayout : DibHeader {
    uint32_t pixelOffset = 0;
    uint16_t colourCount = 0;        // DibColourCount
    uint32_t colourTableOffset = 0;  // from the start of the file, where the palette is read
    uint32_t colourEntrySize = 0;
};

// Checks a whole bitmap file image of `size` bytes: the file header, an
// info header of a size the system paints (12, 40, 52, 56, 108 or 124),
// the fields painting reads as a 40-byte header, the colour table both as
// the palette reads it and as the system reads it, and the pixel rows (for
// run-length data, its image size). Nothing outside the `size` bytes is
// read.
FormatError ParseBitmapFile(const uint8_t* data, size_t size, BitmapLayout& layout);

// Checks a metafile header against the `available` bytes from where the
// header starts: type 1 or 2, 9 header words, and a size field that covers
// the header and no more than is there.
FormatError CheckMetaHeader(const MetaHeader& header, uint64_t available);

// Checks a plain metafile image (header and records, CheckMetaRecords) of
// `size` bytes.
FormatError CheckMetaFile(const uint8_t* data, size_t size);

// What a picture file's name says it is.
enum class PictureKind { None, Bitmap, MetaFile };

// The text after the last "." of `name`, searched from its end back to its
// second character (a "." in the first position does not count); null when
// there is none.
const char* ExtensionOf(const char* name);
// "BMP" or "WMF" in any case; anything else, or no extension, is None.
PictureKind KindOfName(const char* name);

} // namespace picture
