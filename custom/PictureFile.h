// The bitmap files that a custom page paints come from outside: every
// header field is checked against the file's length before anything reads
// the colour table or the pixel bits.
#pragma once
#include <windows.h>
#include <cstddef>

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
int PaletteColourCount(int bitCount, DWORD clrUsed);

// Files the page refuses to read at all.
constexpr size_t kMaxPictureFile = 64u * 1024 * 1024;

// True when `data` holds an uncompressed 1, 4, 8 or 24-bit picture whose
// header, full colour table and pixel rows all lie inside `length` bytes.
bool CheckBitmapFile(const unsigned char* data, size_t length, DibLayout& layout);

} // namespace custom
