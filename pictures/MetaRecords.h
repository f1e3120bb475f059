// The records of a Windows metafile as the system's player reads them: what
// each kind of record must hold before it may be played, and the player's
// table of objects, whose slots the records name. Plain C++ over bytes, so
// that it builds natively, where it is fuzzed.
#pragma once
#include "pictures/PictureFormat.h"
#include <vector>

namespace picture {

// What the player reads of one kind of record after its 6-byte head.
struct RecordShape {
    uint16_t function;
    uint16_t parameterWords;  // the fixed parameters it reads, whatever its counts say
    uint8_t objectIndexes;    // how many of the first parameters name object-table slots
    bool createsObject;       // the object it makes takes the lowest free slot
};

// The shape of a kind of record the player knows; null for any other kind,
// which the player skips unread.
const RecordShape* ShapeOf(uint16_t function);

// The player's object table: as many slots as the metafile header's object
// count. An object made by a record takes the lowest free slot; deleting
// the object in a slot frees it.
class ObjectTable {
public:
    explicit ObjectTable(uint32_t slots);
    uint32_t Slots() const { return static_cast<uint32_t>(m_used.size()); }
    // The slot the next object takes; false when every slot is taken.
    bool Create();
    void Delete(uint32_t slot);

private:
    std::vector<bool> m_used;
    std::vector<uint32_t> m_free;  // a heap of the free slots, lowest on top
};

// Walks the records of a metafile image of `size` bytes (header included,
// its object count read from it), as far as the end-of-file record or the
// end of the image: every record lies inside the image, is at least 3 words
// long and holds the parameters its kind reads, with what its own counts
// say for the kinds that carry counts (lines, polygons, text, palettes,
// escapes, regions, font names, and the bitmaps inside blits and brushes);
// every slot a record names is below the object count; and no object is made
// while every slot is taken.
FormatError CheckMetaRecords(const uint8_t* data, size_t size);

} // namespace picture
