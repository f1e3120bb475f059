// The one bounds-checked reading of a bitmap's header, colour table and
// pixel rows, shared by every reader of bitmap files and by the metafile
// checks of the bitmaps that records carry. Each reader adds its own rules
// of what it accepts; none reads a part of a bitmap that this has not
// placed inside the bytes it was given. Plain C++ over bytes, so that it
// builds natively, where it is fuzzed.
#pragma once
#include "pictures/PictureFormat.h"

namespace picture {

enum : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Reads the header at `info`, of which `available` bytes are there: a size
// the system paints (12, 40, 52, 56, 108 or 124) that fits, a positive
// width, a non-zero height, and a bit count and compression that go
// together.
FormatError ReadDibHeader(const uint8_t* info, size_t available, DibHeader& header);

// Bytes the system reads right after the header at every depth: up to 256
// colours (or 16-bit palette indexes, `usage` 1), and the three masks that
// follow a 40-byte header with bit fields.
uint64_t SystemColourTableBytes(const DibHeader& header, uint32_t usage);

uint64_t RowBytes(const DibHeader& header);
uint64_t RowCount(const DibHeader& header);

// Checks, in an image of `size` bytes whose header lies at `headerOffset`,
// the colour table the system reads after the header and the pixels from
// `pixelOffset`: every row of an uncompressed picture, whatever its advisory
// image size says; for run-length data, its image size, which is binding.
FormatError CheckDibParts(const DibHeader& header, uint64_t headerOffset, uint64_t pixelOffset, uint64_t size,
                          uint32_t usage);

// Checks a packed bitmap (header, colour table, pixel rows, as metafile
// records carry them) of `size` bytes. `usage` 1 means 16-bit palette
// indexes in place of colours.
FormatError CheckPackedDib(const uint8_t* dib, size_t size, uint32_t usage);

} // namespace picture
