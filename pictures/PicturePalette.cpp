/*
 * Turns a bitmap's colour table into a GDI palette, and supplies the stock palette where a caller
 * has none.
 */
#include "pictures/PicturePalette.h"
#include "classlayer/Failure.h"
#include <cstddef>
#include <vector>

Palette PaletteFromColourTable(const BYTE* table, int colours, int entrySize)
{
    if (colours <= 0) return Palette();
    // LOGPALETTE already holds one entry, so the buffer has room for one more than is used.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + static_cast<size_t>(colours) * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(buffer.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(colours);
    auto* entries = reinterpret_cast<PALETTEENTRY*>(buffer.data() + offsetof(LOGPALETTE, palPalEntry));
    for (int i = 0; i < colours; ++i) {
        const BYTE* entry = table + static_cast<ptrdiff_t>(i) * entrySize;
        // The table stores blue first, PALETTEENTRY red first.
        entries[i] = {entry[2], entry[1], entry[0], 0};
    }
    return Palette(QI_LOG_IF_NULL(::CreatePalette(logical)));
}

HPALETTE PaletteOrDefault(HPALETTE palette)
{
    return palette ? palette : static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
}
