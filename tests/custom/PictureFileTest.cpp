// The header checks that every picture file of a custom page passes before
// its colour table or bits are read.
#include "custom/PictureFile.h"
#include "support/Files.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A well-formed file: 14-byte file header, 40-byte info header, a full
// colour table and the pixel rows.
std::vector<unsigned char> BitmapFile(int width, int height, int bitCount, DWORD clrUsed = 0, int tableEntries = -1)
{
    // A negative count asks for the table the depth calls for: an 8-bit file gets 1 << 8 = 256
    // entries even when clrUsed says 20, while a 24-bit file gets exactly clrUsed entries, so none
    // for 0.
    if (tableEntries < 0) tableEntries = bitCount == 24 ? static_cast<int>(clrUsed) : 1 << bitCount;
    return testkit::BitmapFile(width, height, bitCount, clrUsed, tableEntries, 0x55);
}

// The reference points into the vector's own storage, just behind the 14-byte file header.
// Anything that reallocates the vector leaves it dangling, so it is fetched anew for each change,
// and the file must still hold at least 54 bytes.
BITMAPINFOHEADER& Header(std::vector<unsigned char>& file) { return *reinterpret_cast<BITMAPINFOHEADER*>(file.data() + 14); }

TEST(PictureFile, PaletteSizeByDepth)
{
    EXPECT_EQ(custom::PaletteColourCount(1, 0), 2);
    // The 3 colours the header suggests are ignored below 24 bits; 1 << 4 = 16 is what counts.
    EXPECT_EQ(custom::PaletteColourCount(4, 3), 16);
    // An 8-bit picture gets 256 entries whatever its header suggests.
    EXPECT_EQ(custom::PaletteColourCount(8, 16), 256);
    EXPECT_EQ(custom::PaletteColourCount(24, 0), 0);
    // Without an indexed depth the suggested number is itself the length of the table.
    EXPECT_EQ(custom::PaletteColourCount(24, 12), 12);
}

TEST(PictureFile, WellFormedFilesAndWhereTheirPartsLie)
{
    // The row with height -3 is a top-down picture, which must be accepted like its upright twin.
    // It also suggests 20 colours and still expects 256.
    const struct {
        int width, height, bits;
        DWORD clrUsed;
        int colours;
    } cases[] = {{3, 2, 1, 0, 2}, {5, 5, 4, 0, 16}, {7, 3, 8, 0, 256}, {7, -3, 8, 20, 256}, {9, 4, 24, 0, 0},
                 {9, 4, 24, 3, 3}};
    for (const auto& c : cases) {
        std::vector<unsigned char> file = BitmapFile(c.width, c.height, c.bits, c.clrUsed);
        // Zeroed for each case, so offsets left by the case before cannot satisfy the checks
        // below.
        custom::DibLayout layout = {};
        // Fatal on refusal, because the offsets mean something only for an accepted file.
        ASSERT_TRUE(custom::CheckBitmapFile(file.data(), file.size(), layout)) << c.bits << "-bit " << c.width;
        EXPECT_EQ(layout.header, 14u);
        EXPECT_EQ(layout.colourTable, 54u);
        EXPECT_EQ(layout.colourCount, c.colours);
        // Each colour takes 4 bytes, so the bits of an 8-bit file start at 54 + 1024 = 1078 and
        // those of the 24-bit file with 3 colours at 54 + 12 = 66.
        EXPECT_EQ(layout.bits, 54u + 4u * static_cast<unsigned>(c.colours));
    }
    // The image size of uncompressed rows is advice, whatever it says.
    for (const int bits : {8, 24}) {
        std::vector<unsigned char> file = BitmapFile(7, 3, bits);
        // The rows of these files take 24 and 72 bytes once each is padded to 4, so the whole file
        // size, 4096 and 0xFFFFFFFF all claim more than is there, and 0 claims nothing.
        for (const DWORD advice : {DWORD{0}, static_cast<DWORD>(file.size()), DWORD{4096}, DWORD{0xFFFFFFFF}}) {
            Header(file).biSizeImage = advice;
            custom::DibLayout layout = {};
            EXPECT_TRUE(custom::CheckBitmapFile(file.data(), file.size(), layout)) << bits << " bits, " << advice;
        }
    }
}

TEST(PictureFile, EveryHeaderFieldIsCheckedAgainstTheFile)
{
    using Change = std::function<void(std::vector<unsigned char>&)>;
    // Every row starts from the same good 8 by 8 picture of 8 bits, 54 + 1024 + 64 = 1142 bytes,
    // and spoils one thing. A height of 1000 would need 8000 bytes of rows, and the lowest height
    // has no positive counterpart in a LONG, so a plain negation would overflow.
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"empty file", [](auto& f) { f.clear(); }},
        {"file header only", [](auto& f) { f.resize(14); }},
        {"info header cut short", [](auto& f) { f.resize(14 + 39); }},
        {"one byte of bits missing", [](auto& f) { f.pop_back(); }},
        {"colour table cut", [](auto& f) { f.resize(14 + 40 + 100); }},
        {"header size too small", [](auto& f) { Header(f).biSize = 12; }},
        {"header size past the end", [](auto& f) { Header(f).biSize = static_cast<DWORD>(f.size()); }},
        {"header size huge", [](auto& f) { Header(f).biSize = 0xFFFFFFF0u; }},
        {"header size of no kind the system paints", [](auto& f) { Header(f).biSize = 64; }},
        {"width 0", [](auto& f) { Header(f).biWidth = 0; }},
        {"negative width", [](auto& f) { Header(f).biWidth = -4; }},
        {"height 0", [](auto& f) { Header(f).biHeight = 0; }},
        {"height past the bits", [](auto& f) { Header(f).biHeight = 1000; }},
        {"lowest height", [](auto& f) { Header(f).biHeight = static_cast<LONG>(0x80000000u); }},
        {"huge width", [](auto& f) { Header(f).biWidth = 0x7FFFFFFF; }},
        {"two planes", [](auto& f) { Header(f).biPlanes = 2; }},
        {"run-length compressed", [](auto& f) { Header(f).biCompression = BI_RLE8; }},
        {"bit fields", [](auto& f) { Header(f).biCompression = BI_BITFIELDS; }},
        {"16 bits", [](auto& f) { Header(f).biBitCount = 16; }},
        {"32 bits", [](auto& f) { Header(f).biBitCount = 32; }},
        {"0 bits", [](auto& f) { Header(f).biBitCount = 0; }},
    };
    for (const auto& c : cases) {
        // Built anew each time, so that a refusal can come from this row's change alone.
        std::vector<unsigned char> file = BitmapFile(8, 8, 8);
        c.change(file);
        custom::DibLayout layout = {};
        EXPECT_FALSE(custom::CheckBitmapFile(file.data(), file.size(), layout)) << c.what;
    }

    // A 24-bit file whose suggested colours do not fit, or are more than a palette holds.
    std::vector<unsigned char> suggested = BitmapFile(4, 4, 24, 0);
    // The header now claims 8 colours, 32 bytes, that were not put into the file. With 48 bytes of
    // rows it would need 54 + 32 + 48 = 134 bytes and has 102.
    Header(suggested).biClrUsed = 8;
    custom::DibLayout layout = {};
    EXPECT_FALSE(custom::CheckBitmapFile(suggested.data(), suggested.size(), layout));
    // Here the 300 entries really are in the file, so it is the number itself that must be
    // refused, not a lack of bytes.
    std::vector<unsigned char> many = BitmapFile(4, 4, 24, 300);
    EXPECT_FALSE(custom::CheckBitmapFile(many.data(), many.size(), layout));
    EXPECT_FALSE(custom::CheckBitmapFile(nullptr, 100, layout));

    // A longer header moves the colour table and the bits along with it.
    std::vector<unsigned char> v5 = BitmapFile(4, 4, 4);
    // Puts 84 zero bytes between the 40-byte header and the colour table. The insertion may move
    // the vector's storage, so the header is fetched after it.
    v5.insert(v5.begin() + 54, 124 - 40, 0);
    Header(v5).biSize = 124;
    ASSERT_TRUE(custom::CheckBitmapFile(v5.data(), v5.size(), layout));
    EXPECT_EQ(layout.colourTable, 14u + 124u);
    // The 16 colours of a 4-bit picture take 64 bytes, which puts the bits at 202.
    EXPECT_EQ(layout.bits, 14u + 124u + 64u);
}

} // namespace
