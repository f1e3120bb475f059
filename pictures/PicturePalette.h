// The palettes of the bitmaps the library paints: made from a bitmap's
// colour table, and selected and realized into a DC for as long as a
// painting lasts. CDib and the custom page's pictures both use them.
#pragma once
#include "classlayer/Gdi.h"
#include <windows.h>

// A logical palette of `colours` entries read from the colour table at
// `table`, each `entrySize` bytes in blue, green, red order (4 after a
// 40-byte header, 3 after a core header); null for no colours.
Palette PaletteFromColourTable(const BYTE* table, int colours, int entrySize);

// `palette`, or the system's default palette (not owned) when null.
HPALETTE PaletteOrDefault(HPALETTE palette);

// Selects `palette` into `dc` and realizes it, and selects the old one back
// when it ends; nothing for a null palette.
class RealizedPalette {
public:
    RealizedPalette(HDC dc, HPALETTE palette, BOOL background);
    RealizedPalette(const RealizedPalette&) = delete;
    RealizedPalette& operator=(const RealizedPalette&) = delete;

private:
    PaletteGuard m_selected;
};
