// The palettes of the bitmaps the library paints, made from a bitmap's
// colour table: CDib and the custom page's pictures both use them, and
// select them with the class layer's RealizedPalette.
#pragma once
#include "classlayer/Gdi.h"
#include <windows.h>

// A logical palette of `colours` entries read from the colour table at
// `table`, each `entrySize` bytes in blue, green, red order (4 after a
// 40-byte header, 3 after a core header); null for no colours.
Palette PaletteFromColourTable(const BYTE* table, int colours, int entrySize);

// `palette`, or the system's default palette (not owned) when null.
HPALETTE PaletteOrDefault(HPALETTE palette);
