#include "pictures/MetaRecords.h"
#include "pictures/DibCore.h"
#include <algorithm>
#include <functional>

namespace picture {

namespace {

// Every kind of record of the published format, by function number, with
// the parameters the player reads. Kinds that carry counts or bitmaps are
// checked further in CheckCounts.
const RecordShape kShapes[] = {
    {0x0000, 0, 0, false},  // end of file
    {0x001E, 0, 0, false},  // save DC
    {0x0035, 0, 0, false},  // realize palette
    {0x0037, 2, 0, false},  // set palette entries: start, count, entries
    {0x00F7, 2, 0, true},   // create palette: version, count, entries
    {0x0102, 1, 0, false},  // background mode
    {0x0103, 1, 0, false},  // mapping mode
    {0x0104, 1, 0, false},  // raster operation
    {0x0105, 0, 0, false},  // relative or absolute (unused)
    {0x0106, 1, 0, false},  // polygon fill mode
    {0x0107, 1, 0, false},  // stretch mode
    {0x0108, 1, 0, false},  // character extra
    {0x0127, 1, 0, false},  // restore DC
    {0x012A, 1, 1, false},  // invert region
    {0x012B, 1, 1, false},  // paint region
    {0x012C, 1, 1, false},  // select clip region
    {0x012D, 1, 1, false},  // select object
    {0x012E, 1, 0, false},  // text align
    {0x0139, 1, 0, false},  // resize palette
    {0x0142, 2, 0, true},   // pattern brush from a packed bitmap: style, usage, bitmap
    {0x0149, 2, 0, false},  // layout
    {0x01F0, 1, 1, false},  // delete object
    {0x01F9, 5, 0, true},   // pattern brush from an old-style bitmap
    {0x0201, 2, 0, false},  // background colour
    {0x0209, 2, 0, false},  // text colour
    {0x020A, 2, 0, false},  // text justification
    {0x020B, 2, 0, false},  // window origin
    {0x020C, 2, 0, false},  // window extent
    {0x020D, 2, 0, false},  // viewport origin
    {0x020E, 2, 0, false},  // viewport extent
    {0x020F, 2, 0, false},  // offset window origin
    {0x0211, 2, 0, false},  // offset viewport origin
    {0x0213, 2, 0, false},  // line to
    {0x0214, 2, 0, false},  // move to
    {0x0220, 2, 0, false},  // offset clip region
    {0x0228, 2, 2, false},  // fill region: region, brush
    {0x0231, 2, 0, false},  // mapper flags
    {0x0234, 1, 1, false},  // select palette
    {0x02FA, 5, 0, true},   // create pen
    {0x02FB, 9, 0, true},   // create font: the fixed fields, then the face name
    {0x02FC, 4, 0, true},   // create brush
    {0x0324, 1, 0, false},  // polygon: count, points
    {0x0325, 1, 0, false},  // polyline
    {0x0410, 4, 0, false},  // scale window extent
    {0x0412, 4, 0, false},  // scale viewport extent
    {0x0415, 4, 0, false},  // exclude clip rectangle
    {0x0416, 4, 0, false},  // intersect clip rectangle
    {0x0418, 4, 0, false},  // ellipse
    {0x0419, 4, 0, false},  // flood fill
    {0x041B, 4, 0, false},  // rectangle
    {0x041F, 4, 0, false},  // set pixel
    {0x0429, 4, 2, false},  // frame region: region, brush, height, width
    {0x0436, 2, 0, false},  // animate palette
    {0x0521, 1, 0, false},  // text out: length, string, y, x
    {0x0538, 1, 0, false},  // polypolygon
    {0x0548, 5, 0, false},  // extended flood fill
    {0x061C, 6, 0, false},  // round rectangle
    {0x061D, 6, 0, false},  // pattern blit
    {0x0626, 2, 0, false},  // escape: function, byte count, data
    {0x06FF, 11, 0, true},  // create region: header, bounds, scans
    {0x0817, 8, 0, false},  // arc
    {0x081A, 8, 0, false},  // pie
    {0x0830, 8, 0, false},  // chord
    {0x0922, 9, 0, false},  // blit, with an old-style bitmap when longer
    {0x0940, 9, 0, false},  // blit, with a packed bitmap when longer
    {0x0A32, 4, 0, false},  // extended text out
    {0x0B23, 11, 0, false}, // stretched blit, with an old-style bitmap when longer
    {0x0B41, 11, 0, false}, // stretched blit, with a packed bitmap when longer
    {0x0D33, 9, 0, false},  // bitmap to device, then the bitmap
    {0x0F43, 11, 0, false}, // stretched bitmap, then the bitmap
};

uint16_t Word(const uint8_t* record, uint64_t index) { return ReadU16(record + 6 + 2 * index); }

FormatError Needs(uint64_t words, uint64_t available)
{
    return words <= available ? FormatError::None : FormatError::BadRecord;
}

// A packed bitmap that fills the record from parameter word `first`.
FormatError PackedDibAt(const uint8_t* record, uint64_t words, uint64_t first, uint32_t usage)
{
    if (words <= first) return FormatError::BadRecord;
    const FormatError error = CheckPackedDib(record + 6 + 2 * first, static_cast<size_t>(2 * (words - first)), usage);
    return error == FormatError::None ? FormatError::None : FormatError::BadRecord;
}

// An old-style bitmap from parameter word `first`: type, width, height,
// bytes a row, then planes and bits a pixel in one word, then its rows.
// The rows are taken to start `rowsFrom` words in, as late as any reader of
// the form puts them, and to be as long as the longer of the stated and the
// word-aligned row.
FormatError OldBitmapAt(const uint8_t* record, uint64_t words, uint64_t first, uint64_t rowsFrom)
{
    if (words < first + 5) return FormatError::BadRecord;
    const uint64_t width = Word(record, first + 1);
    const uint64_t height = Word(record, first + 2);
    const uint64_t statedRow = Word(record, first + 3);
    const uint8_t planes = record[6 + 2 * (first + 4)];
    const uint8_t bits = record[6 + 2 * (first + 4) + 1];
    if (width == 0 || height == 0 || planes != 1) return FormatError::BadRecord;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return FormatError::BadRecord;
    const uint64_t row = std::max(statedRow, (width * bits + 15) / 16 * 2);
    return Needs(first + rowsFrom + (row * height + 1) / 2, words);
}

// The face name after a font's fixed fields ends inside the record and
// within the 32 bytes a name may have.
FormatError FaceNameAt(const uint8_t* record, uint64_t words)
{
    const uint8_t* name = record + 6 + 18;
    const uint64_t length = std::min<uint64_t>(2 * (words - 9), 32);
    for (uint64_t i = 0; i < length; ++i)
        if (name[i] == 0) return FormatError::None;
    return FormatError::BadRecord;
}

// A region: 11 words of header and bounds, then as many scans as it says,
// each a count of coordinates (even), top, bottom, the coordinates and the
// count again.
FormatError RegionScans(const uint8_t* record, uint64_t words)
{
    const uint64_t scans = Word(record, 5);
    uint64_t at = 11;
    for (uint64_t i = 0; i < scans; ++i) {
        if (at >= words) return FormatError::BadRecord;
        const uint64_t count = Word(record, at);
        if (count % 2 || at + count + 3 >= words) return FormatError::BadRecord;
        at += count + 4;
    }
    return FormatError::None;
}

// The parameters of kinds that carry counts or bitmaps (`words` 16-bit
// words after the 6-byte head) against what those say.
FormatError CheckCounts(uint16_t function, const uint8_t* record, uint64_t words)
{
    switch (function) {
    case 0x0324:
    case 0x0325: return Needs(1 + 2 * static_cast<uint64_t>(Word(record, 0)), words);
    case 0x0538: {
        const uint64_t polygons = Word(record, 0);
        if (1 + polygons > words) return FormatError::BadRecord;
        uint64_t points = 0;
        for (uint64_t i = 0; i < polygons; ++i) points += Word(record, 1 + i);
        return Needs(1 + polygons + 2 * points, words);
    }
    case 0x0521: return Needs(1 + (Word(record, 0) + 1u) / 2 + 2, words);
    case 0x0A32: {  // y, x, length, options, [rectangle], string, [widths]
        const uint64_t rectangle = (Word(record, 3) & 0x0006) ? 4 : 0;
        return Needs(4 + rectangle + (Word(record, 2) + 1u) / 2, words);
    }
    case 0x00F7:
    case 0x0037:
    case 0x0436: return Needs(2 + 2 * static_cast<uint64_t>(Word(record, 1)), words);
    case 0x0626: return Needs(2 + (Word(record, 1) + 1u) / 2, words);
    case 0x02FB: return FaceNameAt(record, words);
    case 0x06FF: return RegionScans(record, words);
    case 0x01F9: return OldBitmapAt(record, words, 0, 16);
    case 0x0922: return words == 9 ? FormatError::None : OldBitmapAt(record, words, 8, 7);
    case 0x0B23: return words == 11 ? FormatError::None : OldBitmapAt(record, words, 10, 7);
    case 0x0940: return words == 9 ? FormatError::None : PackedDibAt(record, words, 8, 0);
    case 0x0B41: return words == 11 ? FormatError::None : PackedDibAt(record, words, 10, 0);
    case 0x0F43: return PackedDibAt(record, words, 11, Word(record, 2));
    case 0x0D33: {  // usage, scan lines, first scan line, ..., then the bitmap
        if (PackedDibAt(record, words, 9, Word(record, 0)) != FormatError::None) return FormatError::BadRecord;
        DibHeader header;
        ReadDibHeader(record + 6 + 18, static_cast<size_t>(2 * (words - 9)), header);
        return Word(record, 1) <= RowCount(header) ? FormatError::None : FormatError::BadRecord;
    }
    case 0x0142:  // an old-style pattern (style 3) is read with colours whatever the usage says
        return PackedDibAt(record, words, 2, Word(record, 0) == 3 ? 0 : Word(record, 1));
    default: return FormatError::None;
    }
}

// One record against its kind's shape and the object table.
FormatError CheckRecord(const uint8_t* record, uint64_t words, ObjectTable& objects)
{
    const RecordShape* shape = ShapeOf(ReadU16(record + 4));
    if (!shape) return FormatError::None;
    if (words < shape->parameterWords) return FormatError::BadRecord;
    for (uint32_t i = 0; i < shape->objectIndexes; ++i)
        if (Word(record, i) >= objects.Slots()) return FormatError::BadObjectIndex;
    const FormatError counts = CheckCounts(shape->function, record, words);
    if (counts != FormatError::None) return counts;
    if (shape->createsObject && !objects.Create()) return FormatError::ObjectTableFull;
    if (shape->function == 0x01F0) objects.Delete(Word(record, 0));
    return FormatError::None;
}

} // namespace

const RecordShape* ShapeOf(uint16_t function)
{
    const RecordShape* end = kShapes + sizeof(kShapes) / sizeof(kShapes[0]);
    const RecordShape* at = std::lower_bound(
        kShapes, end, function, [](const RecordShape& shape, uint16_t f) { return shape.function < f; });
    return at != end && at->function == function ? at : nullptr;
}

ObjectTable::ObjectTable(uint32_t slots) : m_used(slots, false), m_free(slots)
{
    // Ascending order is already a heap with the lowest slot on top.
    for (uint32_t i = 0; i < slots; ++i) m_free[i] = i;
}

bool ObjectTable::Create()
{
    if (m_free.empty()) return false;
    std::pop_heap(m_free.begin(), m_free.end(), std::greater<uint32_t>());
    m_used[m_free.back()] = true;
    m_free.pop_back();
    return true;
}

void ObjectTable::Delete(uint32_t slot)
{
    if (slot >= m_used.size() || !m_used[slot]) return;
    m_used[slot] = false;
    m_free.push_back(slot);
    std::push_heap(m_free.begin(), m_free.end(), std::greater<uint32_t>());
}

FormatError CheckMetaRecords(const uint8_t* data, size_t size)
{
    if (!data || size < kMetaHeaderSize) return FormatError::Truncated;
    ObjectTable objects(DecodeMetaHeader(data).objects);
    uint64_t offset = kMetaHeaderSize;
    while (offset < size) {
        if (size - offset < 6) return FormatError::BadRecord;
        const uint8_t* record = data + offset;
        const uint64_t words = ReadU32(record);
        if (words < 3 || words > (size - offset) / 2) return FormatError::BadRecord;
        const FormatError error = CheckRecord(record, words - 3, objects);
        if (error != FormatError::None) return error;
        if (ReadU16(record + 4) == 0) break;  // end of file
        offset += words * 2;
    }
    return FormatError::None;
}

} // namespace picture
