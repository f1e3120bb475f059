// The records of a metafile as the background window's player reads them:
// every record is checked before it is played (the slots it names, the
// objects it makes, the parameters its kind reads), and a file that passes
// is played, plain and placeable, without a fault or a leak.
#include "PictureFiles.h"
#include "classlayer/Gdi.h"
#include "pictures/Dib.h"
#include "pictures/PictureFormat.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <string>
#include <vector>

using namespace pictures_test;

namespace {

const COLORREF kSentinel = RGB(255, 0, 255);

// The fixture keeps its two helpers static, since they need nothing but the CDib passed in. Each
// test makes and destroys its own CDib, so a failed load in one pass can't affect the next.
class MetaRecordTest : public testkit::EnglishResources {
protected:

    // Loads `path` the way the background window does.
    static void Load(CDib& dib, const std::string& path, RECT rect)
    {
        // The screen DC is borrowed for this one call. A DC from GetDC goes back through
        // ReleaseDC, not DeleteDC.
        HDC screen = GetDC(nullptr);
        dib.ProcessGenericFile(path.c_str(), rect, screen);
        ReleaseDC(nullptr, screen);
    }

    static bool HoldsNothing(const CDib& dib)
    {
        // Both flags are tested along with the three handles, so a refused file that freed its
        // data but left a flag set still fails here.
        return !dib.m_pDIB && !dib.m_hMetaFile && !dib.m_hEnhMetaFile && !dib.m_bMetaFile && !dib.m_bPlaceable;
    }
};

// A packed 1 by 1 bitmap of `bits` with `colours` suggested, as records
// carry it, in words; `tableEntries` colours written.
std::vector<uint16_t> PackedDib(uint16_t bits, uint32_t colours, uint32_t tableEntries)
{
    // The last 4 bytes are the single row: one pixel of 24 bits takes 3 bytes, padded to 4.
    // PackedDib(24, 0, 0) is thus 44 bytes, or 22 words. The total is a multiple of 4, so no odd
    // byte is lost when it is cut into words.
    Bytes b(40 + 4 * tableEntries + 4, 0);
    PutU32(b, 0, 40);
    PutU32(b, 4, 1);
    PutU32(b, 8, 1);
    PutU16(b, 12, 1);
    PutU16(b, 14, bits);
    // The header's colour count is independent of the entries really written, so a caller can make
    // the two disagree. With 200 colours and no entries the header claims 800 bytes of table in a
    // block of 44 bytes.
    PutU32(b, 32, colours);
    std::vector<uint16_t> words(b.size() / 2);
    // Low byte first, the order in which PutU16 splits the words again in MetaFileOf, so the
    // bitmap's bytes reach the file unchanged.
    for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8));
    return words;
}

// Takes `a` by value so that a braced list of leading parameters can be passed directly and
// extended in place.
std::vector<uint16_t> Concat(std::vector<uint16_t> a, const std::vector<uint16_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every record the window plays is checked first: the slots it names lie
// in the object table, objects fit the table, and it holds the parameters
// its kind reads. Files that pass are played, plain and placeable.
TEST_F(MetaRecordTest, ChecksEveryRecordBeforePlayingIt)
{
    using picture::FormatError;
    // Function numbers of the records used in several cases. The others are written in place, such
    // as 0x041B for a rectangle with four parameter words and 0x0817 for an arc with eight.
    const uint16_t kSelect = 0x012D, kDelete = 0x01F0, kBrush = 0x02FC, kPen = 0x02FA, kFont = 0x02FB;
    // Style 0 is a solid brush. Its colour takes two words, low word first, so 0x00FF and 0 make
    // RGB(255, 0, 0); the last word is the hatch.
    const std::vector<uint16_t> brush = Rec(kBrush, {0, 0x00FF, 0, 0});
    // Coordinates are stored in reverse: bottom, right, top, left. This rectangle runs from (10,
    // 10) to (90, 90).
    const std::vector<uint16_t> rectangle = Rec(0x041B, {90, 90, 10, 10});
    // Two characters to a word, the first in the low byte. The zero high byte of the third word
    // ends the name, so a font record carrying only the first two words holds "Aria" with no end.
    const uint16_t arial[] = {'A' | ('r' << 8), 'i' | ('a' << 8), 'l'};  // "Arial" and its end
    struct Case {
        const char* what;
        std::vector<std::vector<uint16_t>> records;
        uint16_t objects;
        FormatError error;
    } const cases[] = {
        {"objects made, selected, deleted and made again", {brush, Rec(kSelect, {0}), rectangle, Rec(kPen, {0, 1, 0, 0, 0}),
          Rec(kSelect, {1}), Rec(kDelete, {0}), brush, Rec(kSelect, {0}), rectangle, Rec(kDelete, {0}), Rec(kDelete, {1})},
         2, FormatError::None},
        {"an empty slot selected and deleted", {Rec(kSelect, {1}), Rec(kDelete, {1})}, 2, FormatError::None},
        {"select object far past the object count", {Rec(kSelect, {40000})}, 2, FormatError::BadObjectIndex},
        {"delete object far past the object count", {brush, Rec(kDelete, {40000})}, 2, FormatError::BadObjectIndex},
        {"select object at the object count", {Rec(kSelect, {2})}, 2, FormatError::BadObjectIndex},
        {"select object with no table at all", {Rec(kSelect, {0})}, 0, FormatError::BadObjectIndex},
        {"select palette past the count", {Rec(0x0234, {5})}, 2, FormatError::BadObjectIndex},
        {"select clip region past the count", {Rec(0x012C, {9})}, 2, FormatError::BadObjectIndex},
        {"paint region past the count", {Rec(0x012B, {2})}, 2, FormatError::BadObjectIndex},
        {"fill region with its brush past the count", {Rec(0x0228, {0, 7})}, 2, FormatError::BadObjectIndex},
        {"frame region past the count", {Rec(0x0429, {3, 0, 1, 1})}, 2, FormatError::BadObjectIndex},
        {"more objects than slots", {brush, brush, brush}, 2, FormatError::ObjectTableFull},
        {"a slot freed before the next object", {brush, brush, Rec(kDelete, {1}), brush}, 2, FormatError::None},
        {"select object without its index", {Rec(kSelect, {})}, 2, FormatError::BadRecord},
        {"window origin with one of its two words", {Rec(0x020B, {5})}, 2, FormatError::BadRecord},
        {"rectangle with three of its four words", {Rec(0x041B, {90, 90, 10})}, 2, FormatError::BadRecord},
        {"pen with four of its five words", {Rec(kPen, {0, 1, 0, 0})}, 2, FormatError::BadRecord},
        {"arc with seven of its eight words", {Rec(0x0817, {1, 2, 3, 4, 5, 6, 7})}, 2, FormatError::BadRecord},
        {"font with its face name", {Rec(kFont, {12, 0, 0, 0, 400, 0, 0, 0, 0, arial[0], arial[1], arial[2]}),
          Rec(kSelect, {0})}, 2, FormatError::None},
        {"font whose face name does not end in the record", {Rec(kFont, {12, 0, 0, 0, 400, 0, 0, 0, 0, arial[0], arial[1]})},
         2, FormatError::BadRecord},
        {"font without its fixed fields", {Rec(kFont, {12, 0, 0, 0})}, 2, FormatError::BadRecord},
        {"escape whose data runs past the record", {Rec(0x0626, {15, 40, 1, 2})}, 2, FormatError::BadRecord},
        {"region whose scan runs past the record", {Rec(0x06FF, {0, 6, 0, 0, 30, 1, 2, 0, 0, 10, 10, 2, 0, 10, 0})}, 2,
         FormatError::BadRecord},
        {"region with one whole scan", {Rec(0x06FF, {0, 6, 0, 0, 30, 1, 2, 0, 0, 10, 10, 2, 0, 10, 0, 10, 2}),
          Rec(0x012B, {0})}, 2, FormatError::None},
        {"blit without a bitmap", {Rec(0x0940, {0x0020, 0x00CC, 0, 0, 0, 10, 10, 0, 0})}, 2, FormatError::None},
        {"blit one word short of the form without a bitmap", {Rec(0x0940, {0x0020, 0x00CC, 0, 0, 10, 10, 0, 0})}, 2,
         FormatError::BadRecord},
        {"stretched bitmap without its bitmap", {Rec(0x0F43, {0x0020, 0x00CC, 0, 1, 1, 0, 0, 10, 10, 0, 0})}, 2,
         FormatError::BadRecord},
        {"stretched bitmap with a 24-bit bitmap", {Rec(0x0F43, Concat({0x0020, 0x00CC, 0, 1, 1, 0, 0, 10, 10, 0, 0},
                                                                  PackedDib(24, 0, 0)))}, 2, FormatError::None},
        {"stretched bitmap whose suggested colours run past the record",
         {Rec(0x0F43, Concat({0x0020, 0x00CC, 0, 1, 1, 0, 0, 10, 10, 0, 0}, PackedDib(24, 200, 0)))}, 2,
         FormatError::BadRecord},
        {"bitmap to device with more scan lines than rows",
         {Rec(0x0D33, Concat({0, 5, 0, 0, 0, 1, 1, 0, 0}, PackedDib(24, 0, 0)))}, 2, FormatError::BadRecord},
        {"old-style blit whose rows run past the record", {Rec(0x0922, {0x0020, 0x00CC, 0, 0, 8, 8, 0, 0,
                                                                        0, 8, 8, 2, 0x0101, 0, 0})}, 2,
         FormatError::BadRecord},
        {"old-style pattern brush (style 3) whose bitmap runs past the record", {Rec(0x0142, Concat({3, 0},
                                                                                            PackedDib(8, 0, 2)))}, 2,
         FormatError::BadRecord},
    };
    // Made once, before any count of GDI owners is taken, so its own DC and bitmap can't show up
    // as a difference.
    Surface surface(8, 8, kSentinel);
    // With two slots, indexes 0 and 1 are accepted even when the slot is empty, while 2 is already
    // BadObjectIndex. Three brushes in a row give ObjectTableFull, but deleting slot 1 before the
    // third makes room for it.
    for (const Case& c : cases) {
        // All cases share the assertions below, so the trace is what names the failing one.
        SCOPED_TRACE(c.what);
        const Bytes plain = MetaFileOf(c.records, c.objects);
        // The checker is first run alone on the bytes in memory. This is an EXPECT, so the case
        // still goes on to load the file when the verdict differs.
        EXPECT_EQ(picture::CheckMetaFile(plain.data(), plain.size()), c.error)
            << picture::ErrorText(picture::CheckMetaFile(plain.data(), plain.size()));
        // Taken from the case's expected error, not from the checker's answer, so a wrong verdict
        // can't adjust the later expectations to itself.
        const bool loads = c.error == FormatError::None;
        for (const Bytes& bytes : {plain, Placeable(plain)}) {
            // Both passes use the same file name. That works because the file is deleted at the
            // end of each pass, before the next one writes it.
            TempFile file("records.wmf", bytes);
            // The inner block destroys the CDib before the second count. Anything it still held
            // would otherwise be counted as a leak.
            const long before = LiveGdiOwners();
            {
                CDib dib;
                Load(dib, file.Path(), RECT{0, 0, 8, 8});
                EXPECT_EQ(dib.m_bMetaFile != FALSE, loads);
                if (!loads) {
                    EXPECT_TRUE(HoldsNothing(dib));
                }
                // Stretch is expected to succeed just for a placeable file that loaded; a plain
                // one loads but returns FALSE here. Comparing with FALSE turns the BOOL into a
                // bool, so any nonzero result counts as success.
                EXPECT_EQ(dib.Stretch(surface.Dc(), POINT{0, 0}, SIZE{8, 8}, RECT{0, 0, 8, 8}) != FALSE,
                          loads && dib.m_bPlaceable);
                // Display must work for both forms, and on a CDib whose file was refused it must
                // return FALSE without a fault.
                EXPECT_EQ(dib.Display(surface.Dc(), POINT{0, 0}) != FALSE, loads);
            }
            // Some accepted cases never delete what they make, such as the font that is created
            // and selected, so the count returns to `before` only if those objects are freed
            // without a delete record.
            EXPECT_EQ(LiveGdiOwners(), before);
        }
    }
}

} // namespace
