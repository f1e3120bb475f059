// The bitmap files that a custom page paints come from outside: every
// header field is checked against the file's length before anything reads
// the colour table or the pixel bits. The page reads its own narrower set
// of files on the pictures' one bounds-checked core; plain C++ over bytes,
// so that it builds natively, where it is fuzzed.
#pragma once
#include <cstddef>
#include <cstdint>

namespace custom {

// Where the parts of a checked file lie, as offsets into the whole file.
struct DibLayout {
    size_t header;       // the BITMAPINFOHEADER, right after the file header
    size_t colourTable;
    int colourCount;     // entries of the palette; 0 means the default palette
    size_t bits;
};

// The palette's size: 2 to the power of the depth, except for 24-bit
// pictures, whose header says how many colours they suggest.
// CDib reads a colours-used field at every depth (picture::DibColourCount):
// the page's pictures have always counted their palettes this other way.
int PaletteColourCount(int bitCount, uint32_t clrUsed);

// Files the page refuses to read at all.
constexpr size_t kMaxPictureFile = 64u * 1024 * 1024;

// True when `data` holds an uncompressed 1, 4, 8 or 24-bit picture whose
// header, full colour table and pixel rows, which follow the table, all lie
// inside `length` bytes.
bool CheckBitmapFile(const unsigned char* data, size_t length, DibLayout& layout);

} // namespace custom
