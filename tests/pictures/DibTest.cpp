// CDib: loading by extension, bitmaps of every depth, the checks that keep a
// malformed file out, painting (unscaled, stretched, as a wash, off screen)
// checked by its pixels, and the capture constructor.
#include "PictureFiles.h"
#include "classlayer/Gdi.h"
#include "pictures/Dib.h"
#include "pictures/PictureFormat.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

using namespace pictures_test;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrey = RGB(192, 192, 192);
// Surfaces are filled with this before painting. The pictures built here do not use it, so a pixel
// that still has it was not painted, and a pixel that lost it outside the picture was painted by
// mistake.
const COLORREF kSentinel = RGB(255, 0, 255);

class DibTest : public testkit::EnglishResources {
protected:

    // Loads `path` the way the background window does.
    static RECT Load(CDib& dib, const std::string& path, RECT rect = {0, 0, 0, 0})
    {
        // The rectangle comes in as a copy, is passed on to ProcessGenericFile and handed back, so
        // a test can see whether loading changed it. The screen context is released on return;
        // painting later needs a context of its own. ScreenDC may be used before its declaration
        // because member function bodies see the whole class.
        ScreenDC screen;
        dib.ProcessGenericFile(path.c_str(), rect, screen.dc);
        return rect;
    }

    // Releases the context in its destructor because a failed ASSERT leaves the function early. A
    // copy would release the same context twice, so pass the dc member on instead.
    struct ScreenDC {
        ScreenDC() : dc(GetDC(nullptr)) {}
        ~ScreenDC() { ReleaseDC(nullptr, dc); }
        HDC dc;
    };

    // Covers the bitmap memory, both metafile handles and both flags. The palette, the file name
    // and m_nSize are not included; tests that care about them check them separately.
    static bool HoldsNothing(const CDib& dib)
    {
        return !dib.m_pDIB && !dib.m_hMetaFile && !dib.m_hEnhMetaFile && !dib.m_bMetaFile && !dib.m_bPlaceable;
    }

    static int PaletteEntries(const CDib& dib)
    {
        // Neither a missing palette object nor one without a handle has entries. Both give 0, the
        // same as an empty palette, so a test that needs the object to exist must check m_pPalette
        // as well.
        if (!dib.m_pPalette || !dib.m_pPalette->Get()) return 0;
        WORD count = 0;
        // For a palette GetObject writes just a WORD, the number of entries. If it fails, count
        // keeps its 0.
        GetObjectA(dib.m_pPalette->Get(), sizeof(count), &count);
        return count;
    }
};

// A small 8-bit bitmap in two colours: red on even columns, blue on odd.
Bytes TwoColourBitmap(int width = 7, int height = 5)
{
    BitmapFileLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bits = 8;
    // The table is full although two entries are used. It puts the pixels at 14 + 40 + 4 * 256 =
    // 1078, and the malformed cases cut and patch the file by that layout. With the default 7 by
    // 5, rows are padded to 8 bytes and the pixels take 40.
    layout.table.assign(256, kBlack);
    layout.table[0] = kRed;
    layout.table[1] = kBlue;
    return BuildBitmap(layout);
}

// A plain metafile: window extent 100 by 100, a rectangle over all of it.
Bytes SmallMetaFile()
{
    // Everything is in 16-bit words. A record is its size in words (32 bits, low word first), a
    // function number and its parameters in reverse order, so the rectangle lists bottom and right
    // before top and left.
    const uint16_t words[] = {
        1, 9, 0x300, 0, 0, 2, 0, 0, 0,      // header; size and largest record filled below
        5, 0, 0x020C, 100, 100,            // window extent
        7, 0, 0x041B, 100, 100, 0, 0,      // rectangle
        3, 0, 0x0000,                      // end of file
    };
    Bytes b(sizeof(words));
    for (size_t i = 0; i < sizeof(words) / 2; ++i) PutU16(b, 2 * i, words[i]);
    // The size field at byte 6 counts words, not bytes, and includes the header: 9 + 5 + 7 + 3 =
    // 24.
    PutU32(b, 6, static_cast<uint32_t>(b.size() / 2));
    // The largest record, at byte 12, is the rectangle with its 7 words.
    PutU32(b, 12, 7);
    return b;
}

// ---------------------------------------------------------------------------
// Extensions

TEST(PictureNames, ExtensionRules)
{
    // The text after the last dot decides, whole and without regard to case, so "bmp2" and "bm" do
    // not match. In the path with a dotted folder that text is "bmp\readme", which is no extension
    // either.
    struct Case {
        const char* name;
        picture::PictureKind kind;
    } const cases[] = {
        {"picture.bmp", picture::PictureKind::Bitmap},
        {"PICTURE.BMP", picture::PictureKind::Bitmap},
        {"picture.Bmp", picture::PictureKind::Bitmap},
        {"picture.wmf", picture::PictureKind::MetaFile},
        {"C:\\dir.x\\picture.WmF", picture::PictureKind::MetaFile},
        {"picture.bmp2", picture::PictureKind::None},
        {"picture.bm", picture::PictureKind::None},
        {"picture.bmp.txt", picture::PictureKind::None},
        {"picture.", picture::PictureKind::None},
        {"picture", picture::PictureKind::None},
        {".bmp", picture::PictureKind::None},  // the only dot is the first character
        {"x.bmp", picture::PictureKind::Bitmap},
        {"C:\\pictures.bmp\\readme", picture::PictureKind::None},
        {"", picture::PictureKind::None},
        {nullptr, picture::PictureKind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture::KindOfName(c.name), c.kind) << (c.name ? c.name : "(null)");
}

TEST_F(DibTest, LoadsByExtensionOnly)
{
    const Bytes bitmap = TwoColourBitmap();
    const Bytes meta = SmallMetaFile();
    struct Case {
        const char* name;
        bool bitmap;
        bool metafile;
    } const cases[] = {
        {"a.bmp", true, false}, {"b.BMP", true, false}, {"c.Bmp", true, false}, {"d.bmp2", false, false},
        {"e.wmf", false, true}, {"f.WMF", false, true}, {"g.bmp.old", false, false},
    };
    for (const Case& c : cases) {
        const std::string name(c.name);
        // Only names with a metafile extension get metafile content. The others get a valid
        // bitmap, so "d.bmp2" and "g.bmp.old" can be refused for their names alone and not for
        // what is in them.
        const bool wantsMeta = name.find(".wmf") != std::string::npos || name.find(".WMF") != std::string::npos;
        TempFile file(c.name, wantsMeta ? meta : bitmap);
        CDib dib;
        Load(dib, file.Path());
        EXPECT_EQ(dib.m_pDIB != nullptr, c.bitmap) << c.name;
        EXPECT_EQ(dib.m_bMetaFile != FALSE, c.metafile) << c.name;
        // The name is kept even when its extension made the load do nothing.
        EXPECT_STREQ(dib.m_pszFileName, file.Path().c_str()) << c.name;
    }

    // A name that is nothing but ".bmp" has no extension, so no file is opened.
    {
        TempFile file("x", bitmap);
        // The bare name has to exist in the current folder, with content that would load under a
        // proper name; otherwise the refusal would prove nothing about the extension rule. No
        // TempFile owns this copy, so it is deleted by hand below.
        CopyFileA(file.Path().c_str(), ".bmp", FALSE);
        CDib dib;
        Load(dib, ".bmp");
        EXPECT_TRUE(HoldsNothing(dib));
        DeleteFileA(".bmp");
    }
}

TEST_F(DibTest, NullNameReleasesEverythingAndLoadsNothing)
{
    TempFile file("held.bmp", TwoColourBitmap());
    // Counted before the CDib exists. Once the null name has released everything, the bitmap's
    // palette must be gone from the count too.
    const long before = LiveGdiOwners();
    CDib dib;
    RECT rect = Load(dib, file.Path());
    ASSERT_NE(dib.m_pDIB, nullptr);
    ScreenDC screen;
    // Replaces the size that loading stored with values that can be recognised, to show that a
    // null name does not reset the rectangle.
    rect = {1, 2, 3, 4};
    dib.ProcessGenericFile(nullptr, rect, screen.dc);
    EXPECT_TRUE(HoldsNothing(dib));
    EXPECT_EQ(dib.m_pPalette, nullptr);
    EXPECT_TRUE(dib.m_pszFileName.IsEmpty());
    EXPECT_EQ(rect.right, 3);  // left as it was
    Surface surface(4, 4, kSentinel);
    EXPECT_FALSE(dib.Display(surface.Dc(), POINT{0, 0}));
    // The dib is still alive and must own nothing by now. The open ScreenDC does not enter the
    // count, since it holds a raw handle.
    EXPECT_EQ(LiveGdiOwners(), before + 2);  // the surface's DC and bitmap
}

// ---------------------------------------------------------------------------
// Bitmaps of each depth

TEST_F(DibTest, ReadsAndPaintsEveryDepth)
{
    // Six different colours, each with unequal red and blue except white and green, so that
    // exchanged channels or an index off by one change the pixels.
    const COLORREF colours[] = {kRed, kGreen, kBlue, kWhite, RGB(10, 20, 30), RGB(200, 100, 50)};
    struct Case {
        int bits;
        // Zero means the full table for the depth, such as 16 entries at 4 bits; another value
        // shortens the table, and the palette must shrink with it.
        uint32_t coloursUsed;
        int tableEntries;
        bool core;
        int paletteEntries;  // what DIBNumColors makes of the header
    } const cases[] = {
        {1, 0, 2, false, 2},
        {4, 0, 16, false, 16},
        {4, 3, 3, false, 3},      // colours used honoured
        {8, 0, 256, false, 256},
        {8, 6, 6, false, 6},
        {24, 0, 0, false, 0},     // no colour table: an empty palette object
        {4, 0, 16, true, 16},     // core header, 3-byte entries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, colours used " << c.coloursUsed << (c.core ? ", core" : ""));
        BitmapFileLayout layout;
        layout.width = 9;
        layout.height = 3;
        layout.bits = c.bits;
        layout.coloursUsed = c.coloursUsed;
        layout.core = c.core;
        // The number of table colours the pixels run through: 2 at 1 bit, 3 for the table of
        // three, otherwise 6. It is 0 at 24 bits, which have no table, so the index function below
        // replaces it by 1 to avoid a remainder by zero.
        const int distinct = c.bits == 1 ? 2 : 6 < c.tableEntries ? 6 : c.tableEntries;
        for (int i = 0; i < c.tableEntries; ++i) layout.table.push_back(i < 6 ? colours[i] : kBlack);
        layout.index = [distinct](int x, int y) { return (x + y) % (distinct ? distinct : 1); };
        layout.rgb = [&colours](int x, int y) { return colours[(x + y) % 6]; };
        const Bytes bytes = BuildBitmap(layout);
        TempFile file("depth.bmp", bytes);

        CDib dib;
        // The rectangle given is deliberately not at the origin: loading must replace it with 0,
        // 0, width, height and not merely set its right and bottom.
        const RECT rect = Load(dib, file.Path(), RECT{5, 5, 6, 6});
        ASSERT_NE(dib.m_pDIB, nullptr);
        // Read where a 40-byte header has it, for a core header too.
        EXPECT_EQ(dib.m_nBits, bytes[28] | (bytes[29] << 8));
        // The object must exist even at 24 bits, where it has no entries; PaletteEntries alone
        // could not tell the two apart.
        ASSERT_NE(dib.m_pPalette, nullptr);
        EXPECT_EQ(PaletteEntries(dib), c.paletteEntries);
        if (c.core) continue;  // painting reads a core header as the 40-byte kind

        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, 9);
        EXPECT_EQ(rect.bottom, 3);
        // m_pDIB points at the file header and not at the info header, so the file's own pixel
        // offset can be added to it directly.
        EXPECT_EQ(dib.m_pBits, dib.m_pDIB + dib.m_pFileHeader->bfOffBits);

        // Larger than the picture on all sides. Painted at (2, 1), 9 by 3 pixels cover columns 2
        // to 10 and rows 1 to 3, and the border shows any paint that spills over.
        Surface surface(12, 6, kSentinel);
        ASSERT_TRUE(dib.Display(surface.Dc(), POINT{2, 1}));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool inside = x >= 2 && x < 11 && y >= 1 && y < 4;
                const COLORREF expected =
                    !inside ? kSentinel : c.bits == 24 ? colours[(x - 2 + y - 1) % 6] : colours[(x - 2 + y - 1) % distinct];
                // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 72 of
                // them for a single mistake.
                ASSERT_EQ(surface.Pixel(x, y), expected) << "at " << x << "," << y;
            }
    }
}

TEST_F(DibTest, PaintsWithTheLow16BitsOfTheWidth)
{
    BitmapFileLayout layout;
    // 65537 is 0x10001. Loading reports the full width in the rectangle, but painting covers one
    // column, so the second pixel keeps the sentinel. At 1 bit per pixel the row takes 8196 bytes,
    // which keeps the file small.
    layout.width = 65537;  // low 16 bits: 1
    layout.height = 1;
    layout.bits = 1;
    layout.table = {kBlack, kRed};
    layout.index = [](int, int) { return 1; };
    TempFile file("wide.bmp", BuildBitmap(layout));
    CDib dib;
    const RECT rect = Load(dib, file.Path());
    ASSERT_NE(dib.m_pDIB, nullptr);
    EXPECT_EQ(rect.right, 65537);
    Surface surface(4, 2, kSentinel);
    ASSERT_TRUE(dib.Display(surface.Dc(), POINT{0, 0}));
    EXPECT_EQ(surface.Pixel(0, 0), kRed);
    EXPECT_EQ(surface.Pixel(1, 0), kSentinel);
}

// ---------------------------------------------------------------------------
// Malformed files

TEST_F(DibTest, RefusesMalformedBitmaps)
{
    const Bytes good = TwoColourBitmap();  // 7 x 5, 8 bits, 256 colours: pixels at 1078, 8 bytes a row
    struct Case {
        const char* what;
        // Each change is applied to a fresh copy of the good file of 1078 + 40 = 1118 bytes, so a
        // case differs from it only where stated. Run-length data of 40 bytes just fits and 41
        // does not; 32 bits would need 5 rows of 28 bytes, 140 in all.
        std::function<void(Bytes&)> change;
        // Loading and painting must agree: a file that is kept has to be painted, and a refused
        // one has to make Display return FALSE.
        bool loads;
    } const cases[] = {
        {"the good file itself", [](Bytes&) {}, true},
        {"empty", [](Bytes& b) { b.clear(); }, false},
        {"inside the file header", [](Bytes& b) { b.resize(10); }, false},
        {"inside the info header", [](Bytes& b) { b.resize(30); }, false},
        {"inside the colour table", [](Bytes& b) { b.resize(600); }, false},
        {"last pixel row missing", [](Bytes& b) { b.resize(b.size() - 8); }, false},
        {"bad signature", [](Bytes& b) { b[1] = 'N'; }, false},
        {"pixel offset past the end", [](Bytes& b) { PutU32(b, kPixelOffset, 0xFFFFFFF0u); }, false},
        {"pixel offset leaving too few rows", [](Bytes& b) { PutU32(b, kPixelOffset, static_cast<uint32_t>(b.size() - 8)); }, false},
        {"header size 0", [](Bytes& b) { PutU32(b, kHeaderSize, 0); }, false},
        {"header size unknown", [](Bytes& b) { PutU32(b, kHeaderSize, 41); }, false},
        {"header size huge", [](Bytes& b) { PutU32(b, kHeaderSize, 0x7FFFFFFF); }, false},
        {"header size 124 past the end", [](Bytes& b) { b.resize(100); PutU32(b, kHeaderSize, 124); }, false},
        {"width 0", [](Bytes& b) { PutU32(b, kWidth, 0); }, false},
        {"width negative", [](Bytes& b) { PutU32(b, kWidth, static_cast<uint32_t>(-7)); }, false},
        {"height 0", [](Bytes& b) { PutU32(b, kHeight, 0); }, false},
        {"width huge", [](Bytes& b) { PutU32(b, kWidth, 0x7FFFFFFF); }, false},
        {"height huge", [](Bytes& b) { PutU32(b, kHeight, 0x7FFFFFFF); }, false},
        {"height most negative", [](Bytes& b) { PutU32(b, kHeight, 0x80000000u); }, false},
        {"rows top down", [](Bytes& b) { PutU32(b, kHeight, static_cast<uint32_t>(-5)); }, true},
        {"bit count 0", [](Bytes& b) { PutU16(b, kBitCount, 0); }, false},
        {"bit count 3", [](Bytes& b) { PutU16(b, kBitCount, 3); }, false},
        {"bit count 32 without the rows", [](Bytes& b) { PutU16(b, kBitCount, 32); }, false},
        {"colours used past the table", [](Bytes& b) { PutU32(b, kColoursUsed, 300); }, false},
        {"colours used 0xFFFF", [](Bytes& b) { PutU32(b, kColoursUsed, 0xFFFF); }, false},
        {"colours used 2 (table shorter than read)", [](Bytes& b) { PutU32(b, kColoursUsed, 2); }, true},
        {"image size of uncompressed rows past the end (advice only)", [](Bytes& b) { PutU32(b, kImageSize, 0xFFFFFFFFu); }, true},
        {"run-length without its size", [](Bytes& b) { PutU32(b, kCompression, BI_RLE8); PutU32(b, kImageSize, 0); }, false},
        {"run-length past the end", [](Bytes& b) { PutU32(b, kCompression, BI_RLE8); PutU32(b, kImageSize, 41); }, false},
        {"run-length within its size", [](Bytes& b) { PutU32(b, kCompression, BI_RLE8); PutU32(b, kImageSize, 40); }, true},
        {"run-length runs past the rows", [](Bytes& b) {
             PutU32(b, kCompression, BI_RLE8);
             PutU32(b, kImageSize, 40);
             // Fills the last 40 bytes with 20 runs of 255 pixels, far more than the 35 of the
             // picture and with no end marker. The data still lies within the file, so the file
             // must load and be painted without failing.
             for (size_t i = b.size() - 40; i + 1 < b.size(); i += 2) { b[i] = 0xFF; b[i + 1] = 1; }
         }, true},
        {"run-length top down", [](Bytes& b) { PutU32(b, kCompression, BI_RLE8); PutU32(b, kHeight, static_cast<uint32_t>(-5)); }, false},
        {"run-length on 4 bits", [](Bytes& b) { PutU32(b, kCompression, BI_RLE4); }, false},
        {"bit fields on 8 bits", [](Bytes& b) { PutU32(b, kCompression, BI_BITFIELDS); }, false},
        {"compression unknown", [](Bytes& b) { PutU32(b, kCompression, 9); }, false},
    };
    // Created ahead of the count in each case, so its own context and bitmap do not disturb the
    // comparison.
    Surface surface(8, 8, kSentinel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good;
        c.change(bytes);
        TempFile file("bad.bmp", bytes);
        const long before = LiveGdiOwners();
        {
            // Lives in a block of its own so that it is destroyed before the owners are counted
            // again; whatever a refused load left behind would show there.
            CDib dib;
            // Four different values, to show that a refused file leaves the caller's rectangle as
            // it was.
            const RECT rect = Load(dib, file.Path(), RECT{1, 2, 3, 4});
            EXPECT_EQ(dib.m_pDIB != nullptr, c.loads);
            const BOOL painted = dib.Display(surface.Dc(), POINT{0, 0});
            EXPECT_EQ(painted != FALSE, c.loads);
            if (!c.loads) {
                EXPECT_TRUE(HoldsNothing(dib));
                EXPECT_EQ(dib.m_nSize, 0);
                EXPECT_EQ(rect.right, 3);  // untouched
                EXPECT_FALSE(dib.Stretch(surface.Dc(), POINT{0, 0}, SIZE{4, 4}, RECT{0, 0, 4, 4}));
                EXPECT_FALSE(dib.DisplayWashScreen(surface.Dc(), POINT{8, 8}, RECT{0, 0, 8, 8}));
            }
        }
        EXPECT_EQ(LiveGdiOwners(), before);
    }
}

// The image size of uncompressed rows is advice: writers leave it at 0 or
// round it, and the system reads the rows by their count. A file whose
// colour table and rows lie inside it is painted whatever that field says;
// one whose table (at any depth) or rows do not is refused.
TEST_F(DibTest, UncompressedFilesAreJudgedByWhereTheirPartsLie)
{
    const COLORREF colours[] = {kRed, kGreen, kBlue, kWhite, RGB(10, 20, 30), RGB(200, 100, 50)};
    // Three things a writer may put into the image size: nothing, the rows rounded up to a
    // multiple of 4096, or the length of the whole file. The last two exceed the real pixel data,
    // and the rounded one reaches past the end of these small files.
    enum Advice { Zero, RoundedUp, FileSize };
    struct Case {
        int bits;
        uint32_t headerSize;
        Advice imageSize;
    };
    std::vector<Case> cases;
    // Two depths, three header sizes and three image sizes make 18 cases. The longer headers move
    // the colour table and the pixels, so a table looked for at a fixed offset of 54 would be
    // misread.
    for (int bits : {8, 24})
        for (uint32_t header : {40u, 108u, 124u})
            for (Advice advice : {Zero, RoundedUp, FileSize}) cases.push_back({bits, header, advice});
    Surface surface(12, 6, kSentinel);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.headerSize << "-byte header, image size "
                                        << (c.imageSize == Zero ? "0" : c.imageSize == RoundedUp ? "rounded up" : "the file's"));
        BitmapFileLayout layout;
        layout.width = 9;
        layout.height = 3;
        layout.bits = c.bits;
        layout.headerSize = c.headerSize;
        if (c.bits == 8) layout.table.assign(colours, colours + 6);
        layout.coloursUsed = c.bits == 8 ? 6 : 0;
        layout.index = [](int x, int y) { return (x + y) % 6; };
        layout.rgb = [&colours](int x, int y) { return colours[(x + y) % 6]; };
        Bytes bytes = BuildBitmap(layout);
        // A row is padded to 4 bytes: 9 pixels take 72 bits or 12 bytes at 8 bits, and 216 bits
        // padded to 28 bytes at 24. Three rows make 36 and 84.
        const uint32_t rows = 3 * ((9 * c.bits + 31) / 32 * 4);
        const uint32_t advice = c.imageSize == Zero ? 0 : c.imageSize == RoundedUp ? (rows + 4095) / 4096 * 4096
                                                                                      : static_cast<uint32_t>(bytes.size());
        PutU32(bytes, kImageSize, advice);
        TempFile file("advice.bmp", bytes);

        CDib dib;
        const RECT rect = Load(dib, file.Path());
        ASSERT_NE(dib.m_pDIB, nullptr);
        EXPECT_EQ(rect.right, 9);
        EXPECT_EQ(rect.bottom, 3);
        // The surface is shared by all cases. Without refilling it, the previous case's picture
        // could pass for this one's.
        surface.Fill(kSentinel);
        ASSERT_TRUE(dib.Display(surface.Dc(), POINT{2, 1}));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool inside = x >= 2 && x < 11 && y >= 1 && y < 4;
                ASSERT_EQ(surface.Pixel(x, y), inside ? colours[(x - 2 + y - 1) % 6] : kSentinel) << "at " << x << "," << y;
            }
    }

    // A 1 by 1 picture whose file ends right after its one row.
    auto tiny = [](int bits, uint32_t headerSize) {
        // Built at 24 bits and then relabelled. One pixel takes a padded row of 4 bytes at both 24
        // and 32 bits, so changing the bit count leaves a file of exactly the right length.
        BitmapFileLayout layout;
        layout.width = 1;
        layout.height = 1;
        layout.bits = 24;
        layout.headerSize = headerSize;
        Bytes b = BuildBitmap(layout);
        PutU16(b, kBitCount, static_cast<uint16_t>(bits));
        return b;
    };
    // After the header the tiny files have 4 bytes left. Two suggested colours already need 8 and
    // the three bit field masks 12, so each reaches past the end. The case with 300 colours also
    // exceeds the 256 entries of a full table.
    struct Refused {
        const char* what;
        std::function<Bytes()> make;
    } const refused[] = {
        {"24 bits, the colours it suggests past the end", [&] { Bytes b = tiny(24, 40); PutU32(b, kColoursUsed, 10); return b; }},
        {"24 bits, 124-byte header, suggested colours past the end", [&] { Bytes b = tiny(24, 124); PutU32(b, kColoursUsed, 2); return b; }},
        {"24 bits, more suggested colours than a palette holds", [&] { Bytes b = tiny(24, 40); PutU32(b, kColoursUsed, 300); return b; }},
        {"32 bits, suggested colours past the end", [&] { Bytes b = tiny(32, 108); PutU32(b, kColoursUsed, 4); return b; }},
        {"32 bits, bit fields' masks past the end", [&] { Bytes b = tiny(32, 40); PutU32(b, kCompression, BI_BITFIELDS); return b; }},
        {"8 bits, image size 0, last row missing", [] {
             Bytes b = TwoColourBitmap();
             PutU32(b, kImageSize, 0);
             // Removes one row, 7 pixels padded to 8 bytes. The image size of 0 gives no hint of
             // it, so the loader has to find it by computing the rows from width and height.
             b.resize(b.size() - 8);
             return b;
         }},
        {"24 bits, image size the file's, last row missing", [] {
             BitmapFileLayout layout;
             layout.bits = 24;
             Bytes b = BuildBitmap(layout);
             b.resize(b.size() - 24);
             // Set after the cut, so the field agrees with the shortened file and only the count
             // of rows can reveal what is gone.
             PutU32(b, kImageSize, static_cast<uint32_t>(b.size()));
             return b;
         }},
        {"8 bits, 108-byte header, the file ends inside the colour table", [] {
             BitmapFileLayout layout;
             layout.headerSize = 108;
             layout.table.assign(256, kRed);
             Bytes b = BuildBitmap(layout);
             // The pixels would start at 14 + 108 + 1024 = 1146, so 600 ends in the middle of the
             // table.
             b.resize(600);
             PutU32(b, kImageSize, 0);
             return b;
         }},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        TempFile file("outside.bmp", c.make());
        const long before = LiveGdiOwners();
        {
            CDib dib;
            Load(dib, file.Path());
            EXPECT_TRUE(HoldsNothing(dib));
            EXPECT_FALSE(dib.Display(surface.Dc(), POINT{0, 0}));
        }
        EXPECT_EQ(LiveGdiOwners(), before);
    }
    // The same tiny pictures with nothing outside are painted.
    for (uint32_t header : {40u, 124u}) {
        // The counterpart of the cases above: the same files without the added claims must load,
        // which shows that those were not refused for their size of 1 by 1.
        TempFile file("tiny.bmp", tiny(24, header));
        CDib dib;
        Load(dib, file.Path());
        EXPECT_NE(dib.m_pDIB, nullptr) << header;
    }
}

TEST_F(DibTest, RefusesMalformedMetaFiles)
{
    const Bytes good = SmallMetaFile();  // 36 bytes: header, window extent, rectangle, end
    struct Case {
        const char* what;
        // Offsets in the plain file: the size field at 6, the window extent record at 18 and the
        // rectangle record at 28. A placeable header adds 22 bytes in front. The size 0x80000010
        // doubles to 0x20 in 32 bits, a length that would seem to fit, so the check must not be
        // made on a wrapped product.
        std::function<Bytes()> make;
        bool loads;
    } const cases[] = {
        {"the good file itself", [&] { return good; }, true},
        {"the good placeable file", [&] { return Placeable(good); }, true},
        {"placeable, checksum wrong (not checked)", [&] { Bytes b = Placeable(good); b[20] ^= 0xFF; return b; }, true},
        {"no end record, records fill the file", [&] { Bytes b = good; b.resize(b.size() - 6); PutU32(b, 6, static_cast<uint32_t>(b.size() / 2)); return b; }, true},
        {"empty", [] { return Bytes(); }, false},
        {"three bytes", [&] { return Bytes(good.begin(), good.begin() + 3); }, false},
        {"inside the header", [&] { return Bytes(good.begin(), good.begin() + 10); }, false},
        {"type 0", [&] { Bytes b = good; PutU16(b, 0, 0); return b; }, false},
        {"type 3", [&] { Bytes b = good; PutU16(b, 0, 3); return b; }, false},
        {"header size 8 words", [&] { Bytes b = good; PutU16(b, 2, 8); return b; }, false},
        {"size field past the end", [&] { Bytes b = good; PutU32(b, 6, 19); return b; }, false},
        {"size field 0", [&] { Bytes b = good; PutU32(b, 6, 0); return b; }, false},
        {"size field doubling past 32 bits", [&] { Bytes b = good; PutU32(b, 6, 0x80000010u); return b; }, false},
        {"size field 0xFFFFFFFF", [&] { Bytes b = good; PutU32(b, 6, 0xFFFFFFFFu); return b; }, false},
        {"record of size 0", [&] { Bytes b = good; PutU32(b, 18, 0); return b; }, false},
        {"record running past the end", [&] { Bytes b = good; PutU32(b, 28, 100); return b; }, false},
        {"polygon longer than its record", [&] {
             Bytes b = good;
             // Byte 32 is the function number of the rectangle record and byte 34 its first
             // parameter, read as the number of points for a polygon. 40 points need 80 words,
             // while the record still claims 7 in all, so its own size is in order and only its
             // content gives it away.
             PutU16(b, 32, 0x0324);  // the rectangle becomes a polygon of 40 points
             PutU16(b, 34, 40);
             return b;
         }, false},
        {"placeable, header cut short", [&] { Bytes b = Placeable(good); b.resize(20); return b; }, false},
        {"placeable, metafile header cut short", [&] { Bytes b = Placeable(good); b.resize(30); return b; }, false},
        {"placeable, size field past the end", [&] { Bytes b = Placeable(good); PutU32(b, 22 + 6, 1000); return b; }, false},
        {"placeable, type 5", [&] { Bytes b = Placeable(good); PutU16(b, 22, 5); return b; }, false},
        {"placeable key off by one (read as plain)", [&] { Bytes b = Placeable(good); b[0] ^= 1; return b; }, false},
    };
    Surface surface(8, 8, kSentinel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFile file("bad.wmf", c.make());
        const long before = LiveGdiOwners();
        {
            CDib dib;
            // A metafile is rendered into a bitmap as large as the rectangle given here, so the
            // good files need one with an area for Display to succeed.
            Load(dib, file.Path(), RECT{0, 0, 8, 8});
            // The flag, the handle and the result of Display must tell the same story; a flag set
            // for a refused file would send later painting to a null handle.
            EXPECT_EQ(dib.m_bMetaFile != FALSE, c.loads);
            EXPECT_EQ(dib.m_hMetaFile.Get() != nullptr, c.loads);
            EXPECT_EQ(dib.Display(surface.Dc(), POINT{0, 0}) != FALSE, c.loads);
            if (!c.loads) {
                EXPECT_TRUE(HoldsNothing(dib));
            }
        }
        EXPECT_EQ(LiveGdiOwners(), before);
    }
}

TEST_F(DibTest, MissingMetaFileHoldsNothing)
{
    const long before = LiveGdiOwners();
    {
        CDib dib;
        // The extension is right and the file cannot be opened, so this takes the path on which
        // loading has begun and must undo itself.
        Load(dib, "C:\\no such folder\\missing.wmf");
        EXPECT_TRUE(HoldsNothing(dib));
    }
    EXPECT_EQ(LiveGdiOwners(), before);
}

// ---------------------------------------------------------------------------
// Samples

TEST_F(DibTest, ReadsEverySampleBitmap)
{
    struct Case {
        const char* name;
        int width;
        int height;
        int bits;
        int paletteEntries;
    } const cases[] = {
        {"sample-640x480-8.bmp", 640, 480, 8, 256},
        {"sample-640x480-24.bmp", 640, 480, 24, 0},
        {"sample-1920x1080-8.bmp", 1920, 1080, 8, 256},
        {"sample-1920x1080-24.bmp", 1920, 1080, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDib dib;
        const RECT rect = Load(dib, SamplePath(c.name));
        ASSERT_NE(dib.m_pDIB, nullptr);
        EXPECT_EQ(rect.right, c.width);
        EXPECT_EQ(rect.bottom, c.height);
        EXPECT_EQ(dib.m_nBits, c.bits);
        EXPECT_EQ(PaletteEntries(dib), c.paletteEntries);

        // Exactly as large as the picture, so the probe at (w - 1, h - 1) is the last pixel of
        // both.
        Surface surface(c.width, c.height, kSentinel);
        ASSERT_TRUE(dib.Display(surface.Dc(), POINT{0, 0}));
        const int w = c.width, h = c.height;
        // The probes are two opposite corners, both black, and the centre of each quarter. Bitmap
        // rows are stored from the bottom up, so a picture painted upside down would exchange red
        // with blue and green with white.
        EXPECT_EQ(surface.Pixel(0, 0), kBlack);
        EXPECT_EQ(surface.Pixel(w - 1, h - 1), kBlack);
        EXPECT_EQ(surface.Pixel(w / 4, h / 4), kRed);
        EXPECT_EQ(surface.Pixel(3 * w / 4, h / 4), kGreen);
        EXPECT_EQ(surface.Pixel(w / 4, 3 * h / 4), kBlue);
        EXPECT_EQ(surface.Pixel(3 * w / 4, 3 * h / 4), kWhite);
    }
}

TEST_F(DibTest, ReadsTheSampleMetaFiles)
{
    {
        CDib dib;
        Load(dib, SamplePath("sample-plain.wmf"));
        EXPECT_TRUE(dib.m_bMetaFile);
        EXPECT_FALSE(dib.m_bPlaceable);
        EXPECT_TRUE(dib.m_hMetaFile);
        EXPECT_FALSE(dib.m_hEnhMetaFile);
        EXPECT_EQ(dib.m_metaHeader.type, 1);
        // The header counts words and covers the whole file here; the placeable sample below needs
        // 22 bytes more, because its extra header is not part of that count.
        EXPECT_EQ(dib.m_metaHeader.sizeWords * 2, ReadWholeFile(SamplePath("sample-plain.wmf")).size());
    }
    {
        CDib dib;
        Load(dib, SamplePath("sample-placeable.wmf"));
        EXPECT_TRUE(dib.m_bMetaFile);
        EXPECT_TRUE(dib.m_bPlaceable);
        EXPECT_TRUE(dib.m_hMetaFile);
        // Only the placeable kind gets an enhanced form as well. Stretch and DisplayWashScreen
        // work through it, so they succeed for this sample and fail for the plain one.
        EXPECT_TRUE(dib.m_hEnhMetaFile);
        EXPECT_EQ(dib.m_placeableHeader.key, picture::kPlaceableKey);
        EXPECT_EQ(dib.m_placeableHeader.right, 400);
        EXPECT_EQ(dib.m_placeableHeader.bottom, 300);
        EXPECT_EQ(dib.m_placeableHeader.unitsPerInch, 96);
        EXPECT_EQ(dib.m_metaHeader.sizeWords * 2 + 22, ReadWholeFile(SamplePath("sample-placeable.wmf")).size());
    }
}

// ---------------------------------------------------------------------------
// Painting

TEST_F(DibTest, WashFillsTheRestOfTheAreaGrey)
{
    BitmapFileLayout layout;
    layout.width = 20;
    layout.height = 10;
    layout.bits = 24;
    layout.rgb = [](int, int) { return kBlue; };
    TempFile file("wash.bmp", BuildBitmap(layout));
    struct Case {
        const char* what;
        // The area is passed as a POINT whose x is the width and y the height; it limits the grey
        // but not the picture.
        int areaWidth;
        int areaHeight;
    } const cases[] = {
        {"area equal to the picture", 20, 10},
        {"wider", 35, 10},
        {"higher", 20, 25},
        {"wider and higher", 35, 25},
        {"smaller", 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDib dib;
        Load(dib, file.Path());
        // Larger than the largest area, 35 by 25, so that grey painted beyond it is noticed.
        Surface surface(40, 30, kSentinel);
        ASSERT_TRUE(dib.DisplayWashScreen(surface.Dc(), POINT{c.areaWidth, c.areaHeight}, RECT{0, 0, 0, 0}));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // The picture is tested first because it is painted at its full 20 by 10 even in
                // the smaller area of 12 by 6. For 35 by 25 the grey covers columns 20 to 34 in
                // rows 0 to 24, and columns 0 to 19 in rows 10 to 24.
                COLORREF expected = kSentinel;
                if (x < 20 && y < 10)
                    expected = kBlue;
                else if (x >= 20 && x < c.areaWidth && y < c.areaHeight)
                    expected = kGrey;  // right of the picture, the area's full height
                else if (x < 20 && y >= 10 && y < c.areaHeight)
                    expected = kGrey;  // below it, the picture's width
                ASSERT_EQ(surface.Pixel(x, y), expected) << "at " << x << "," << y;
            }
    }
}

TEST_F(DibTest, StretchScalesTheBitmap)
{
    BitmapFileLayout layout;
    layout.width = 2;
    layout.height = 1;
    layout.bits = 24;
    layout.rgb = [](int x, int) { return x == 0 ? kRed : kGreen; };
    TempFile file("stretch.bmp", BuildBitmap(layout));
    CDib dib;
    Load(dib, file.Path());
    Surface surface(20, 10, kSentinel);
    // Two pixels stretched to 10 by 4 at (2, 2) fill columns 2 to 11 and rows 2 to 5, five columns
    // for each colour. The sentinel probes at column 12 and row 6 are the first ones outside. The
    // empty rectangle does not matter for a bitmap.
    ASSERT_TRUE(dib.Stretch(surface.Dc(), POINT{2, 2}, SIZE{10, 4}, RECT{0, 0, 0, 0}));
    EXPECT_EQ(surface.Pixel(3, 3), kRed);
    EXPECT_EQ(surface.Pixel(10, 5), kGreen);
    EXPECT_EQ(surface.Pixel(12, 3), kSentinel);
    EXPECT_EQ(surface.Pixel(3, 6), kSentinel);
}

// Colour at (x, y) of a rendering of the sample metafiles drawn into
// `target`: red background, blue right half, green ellipse on the left.
void ExpectSampleDrawnInto(const Surface& surface, const RECT& target)
{
    // The probes are fractions of the target, so the same check serves any size. For 80 by 60 at
    // (10, 8) they fall on (14, 11), (70, 38) and (30, 38).
    const int w = target.right - target.left, h = target.bottom - target.top;
    EXPECT_EQ(surface.Pixel(target.left + w / 20, target.top + h / 20), kRed);
    EXPECT_EQ(surface.Pixel(target.left + 3 * w / 4, target.top + h / 2), kBlue);
    EXPECT_EQ(surface.Pixel(target.left + w / 4, target.top + h / 2), kGreen);
    // A target at the surface's edge has no pixel beyond it to read, hence the conditions. On the
    // right and below, the probe skips one pixel, so the line at target.right or target.bottom
    // itself is not judged.
    if (target.left > 0) {
        EXPECT_EQ(surface.Pixel(target.left - 1, target.top + h / 2), kSentinel);
    }
    if (target.right < surface.Width()) {
        EXPECT_EQ(surface.Pixel(target.right + 1, target.top + h / 2), kSentinel);
    }
    if (target.bottom < surface.Height()) {
        EXPECT_EQ(surface.Pixel(target.left + w / 2, target.bottom + 1), kSentinel);
    }
}

TEST_F(DibTest, PlaceableMetaFileStretchesAndWashesThroughItsEnhancedForm)
{
    CDib dib;
    Load(dib, SamplePath("sample-placeable.wmf"), RECT{0, 0, 80, 60});
    ASSERT_TRUE(dib.m_hEnhMetaFile);
    {
        Surface surface(100, 80, kSentinel);
        const RECT target = {10, 8, 90, 68};
        // The position and the size of 1 by 1 contradict the rectangle on purpose: for a metafile
        // the rectangle decides and the other two have no effect.
        ASSERT_TRUE(dib.Stretch(surface.Dc(), POINT{0, 0}, SIZE{1, 1}, target));
        ExpectSampleDrawnInto(surface, target);
    }
    {
        // Left equal to right: the rectangle given when the file was loaded.
        Surface surface(100, 80, kSentinel);
        // Top and bottom differ here, so it is the missing width alone that selects the rectangle
        // kept from loading, 80 by 60 at the origin.
        ASSERT_TRUE(dib.Stretch(surface.Dc(), POINT{0, 0}, SIZE{1, 1}, RECT{30, 0, 30, 50}));
        ExpectSampleDrawnInto(surface, RECT{0, 0, 80, 60});
    }
    {
        Surface surface(100, 80, kSentinel);
        const RECT target = {20, 10, 60, 40};
        ASSERT_TRUE(dib.DisplayWashScreen(surface.Dc(), POINT{100, 80}, target));
        ExpectSampleDrawnInto(surface, target);
        EXPECT_EQ(surface.Pixel(95, 75), kSentinel);  // no grey for a metafile
    }
    {
        Surface surface(100, 80, kSentinel);
        // The wash falls back in the same way when left equals right.
        ASSERT_TRUE(dib.DisplayWashScreen(surface.Dc(), POINT{100, 80}, RECT{5, 5, 5, 9}));
        ExpectSampleDrawnInto(surface, RECT{0, 0, 80, 60});
    }
}

TEST_F(DibTest, PlainMetaFileHasNoStretchOrWash)
{
    CDib dib;
    Load(dib, SamplePath("sample-plain.wmf"), RECT{0, 0, 80, 60});
    // Makes sure the file did load, so that the two refusals below come from its kind and not from
    // an empty CDib.
    ASSERT_TRUE(dib.m_bMetaFile);
    Surface surface(100, 80, kSentinel);
    EXPECT_FALSE(dib.Stretch(surface.Dc(), POINT{0, 0}, SIZE{10, 10}, RECT{0, 0, 10, 10}));
    EXPECT_FALSE(dib.DisplayWashScreen(surface.Dc(), POINT{100, 80}, RECT{0, 0, 10, 10}));
    EXPECT_EQ(surface.Pixel(5, 5), kSentinel);
}

TEST_F(DibTest, DisplayOfAMetaFileRendersOffScreenOnce)
{
    for (const char* name : {"sample-placeable.wmf", "sample-plain.wmf"}) {
        SCOPED_TRACE(name);
        const long before = LiveGdiOwners();
        {
            CDib dib;
            Load(dib, SamplePath(name), RECT{0, 0, 200, 150});
            Surface surface(200, 150, kSentinel);
            // Display reports success although the surface stays as it was: the result is the
            // bitmap in m_hBitmap, and showing it is left to the caller.
            ASSERT_TRUE(dib.Display(surface.Dc(), POINT{0, 0}));
            EXPECT_EQ(dib.m_hDC, surface.Dc());
            EXPECT_FALSE(dib.m_hMetaFile);  // released after playing
            ASSERT_TRUE(dib.m_hBitmap);
            // A grid of every seventh pixel, 638 probes in place of 30000, is enough to notice a
            // picture drawn on the surface.
            for (int y = 0; y < 150; y += 7)
                for (int x = 0; x < 200; x += 7) ASSERT_EQ(surface.Pixel(x, y), kSentinel) << "painted on screen";

            // The picture's origin lands on the bitmap's centre and its
            // window extent on the bitmap's size.
            int width = 0, height = 0;
            std::vector<COLORREF> pixels = BitmapPixels(dib.m_hBitmap.Get(), width, height);
            ASSERT_EQ(width, 200);
            ASSERT_EQ(height, 150);
            // Pixels are stored row by row from the top, so the index is y * 200 + x. This one is
            // at (105, 80), just right of and below the centre, where the picture's red background
            // begins.
            EXPECT_EQ(pixels[(75 + 5) * 200 + 100 + 5], kRed);
            // Above and to the left of the centre nothing is drawn, and the bitmap keeps its
            // black.
            EXPECT_EQ(pixels[10 * 200 + 10], kBlack);

            // A second rendering plays nothing into a new bitmap.
            ASSERT_TRUE(dib.Display(surface.Dc(), POINT{0, 0}));
            ASSERT_TRUE(dib.m_hBitmap);
            pixels = BitmapPixels(dib.m_hBitmap.Get(), width, height);
            // Black where the first rendering had red: the metafile was released after that one.
            // Callers must therefore keep the first bitmap and not ask for it again.
            EXPECT_EQ(pixels[(75 + 5) * 200 + 100 + 5], kBlack);
        }
        EXPECT_EQ(LiveGdiOwners(), before);
    }
}

// ---------------------------------------------------------------------------
// Capture

TEST_F(DibTest, CapturesTheSelectedBitmap)
{
    HDC screen = GetDC(nullptr);
    // Made to match the screen and not the memory context, which starts with a monochrome bitmap
    // and would give a monochrome picture. It is declared before the context, so the context is
    // destroyed first.
    Bitmap picture(CreateCompatibleBitmap(screen, 30, 20));
    // Bits per pixel times planes is the full depth, the value expected wherever the requested
    // depth is not one that the capture supports.
    const int screenBits = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    MemoryDC dc(CreateCompatibleDC(nullptr));
    HGDIOBJ original = SelectObject(dc.Get(), picture.Get());
    {
        Brush red(CreateSolidBrush(kRed)), blue(CreateSolidBrush(kBlue));
        // FillRect leaves out the right and bottom edges, so red takes columns 0 to 14 and blue 15
        // to 29 with no overlap.
        const RECT left = {0, 0, 15, 20}, right = {15, 0, 30, 20};
        FillRect(dc.Get(), &left, red.Get());
        FillRect(dc.Get(), &right, blue.Get());
    }

    struct Case {
        int bits;
        int compress;
        int expectedBits;
        // Entries in the colour table, two to the power of the bits up to 8; above that there is
        // none.
        int colours;
    } const cases[] = {
        {24, 0, 24, 0}, {24, 1, 24, 0}, {8, 0, 8, 256}, {4, 0, 4, 16}, {1, 0, 1, 2},
        {0, 0, screenBits, 0}, {16, 0, screenBits, 0},  // other values take the bitmap's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bits " << c.bits << " compress " << c.compress);
        const long before = LiveGdiOwners();
        {
            CDib dib(dc.Get(), c.bits, c.compress);
            // GetDIBits requires a bitmap that is not selected into a context, so a capture has to
            // take it out for a while. The caller's context must look untouched afterwards, or the
            // next case would capture the wrong bitmap.
            EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), picture.Get()) << "the captured bitmap is selected back";
            ASSERT_NE(dib.m_pDIB, nullptr);
            EXPECT_EQ(dib.m_nBits, c.expectedBits);
            const BITMAPFILEHEADER& file = *dib.m_pFileHeader;
            const BITMAPINFOHEADER& info = *dib.m_pInfoHeader;
            EXPECT_EQ(reinterpret_cast<BYTE*>(dib.m_pFileHeader), dib.m_pDIB);
            EXPECT_EQ(reinterpret_cast<BYTE*>(dib.m_pInfoHeader), dib.m_pDIB + 14);
            EXPECT_EQ(file.bfType, 0x4D42);
            EXPECT_EQ(file.bfSize, static_cast<DWORD>(dib.m_nSize));
            EXPECT_EQ(file.bfReserved1, 0);
            EXPECT_EQ(file.bfReserved2, 0);
            // 14 bytes of file header and 40 of info header, then 4 bytes for each colour: 54 at
            // 24 bits, 62 at 1 bit and 1078 at 8.
            EXPECT_EQ(file.bfOffBits, static_cast<DWORD>(54 + 4 * c.colours));
            EXPECT_EQ(dib.m_pBits, dib.m_pDIB + file.bfOffBits);
            EXPECT_EQ(info.biSize, 40u);
            EXPECT_EQ(info.biWidth, 30);
            EXPECT_EQ(info.biHeight, 20);
            EXPECT_EQ(info.biPlanes, 1);
            EXPECT_EQ(info.biBitCount, c.expectedBits);
            // Rows are padded to 4 bytes: 30 pixels at 24 bits take 720 bits, or 92 bytes, and 20
            // rows with the headers make 54 + 1840 = 1894. At 1 bit a row takes 4 bytes.
            const DWORD rowSize = (static_cast<DWORD>(c.expectedBits) * 30 + 31) / 32 * 4;
            // The sum holds for uncompressed rows; the length of compressed ones depends on the
            // picture.
            if (info.biCompression == BI_RGB) {
                EXPECT_EQ(static_cast<DWORD>(dib.m_nSize), file.bfOffBits + rowSize * 20);
            }
            // Asking for compression at 24 bits must change nothing, because run-length coding
            // exists for 4 and 8 bits.
            if (c.compress == 0 || c.bits == 24) {
                EXPECT_EQ(info.biCompression, static_cast<DWORD>(BI_RGB));
            }

            // At lower depths the colours are matched to a table and may come out as near ones, so
            // exact red and blue are checked from 24 bits up.
            if (c.expectedBits >= 24) {
                Surface surface(30, 20, kSentinel);
                ASSERT_TRUE(dib.Display(surface.Dc(), POINT{0, 0}));
                EXPECT_EQ(surface.Pixel(2, 2), kRed);
                EXPECT_EQ(surface.Pixel(27, 17), kBlue);
            }
        }
        EXPECT_EQ(LiveGdiOwners(), before);
    }
    // A bitmap cannot be deleted while it is selected, so the context gets its first one back
    // before the owners clean up.
    SelectObject(dc.Get(), original);
}

TEST_F(DibTest, CaptureOfAContextWithoutABitmapIsEmpty)
{
    HDC screen = GetDC(nullptr);
    {
        // The constructor cannot report failure, so a context with no bitmap to capture must leave
        // null memory and a size of 0 for the caller to test. The block ends the CDib before the
        // screen context is released.
        CDib dib(screen, 24, 0);
        EXPECT_EQ(dib.m_pDIB, nullptr);
        EXPECT_EQ(dib.m_nSize, 0);
    }
    ReleaseDC(nullptr, screen);
}

} // namespace
