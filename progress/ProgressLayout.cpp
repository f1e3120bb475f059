/*
 * Stateless arithmetic: callers pass rectangles or numbers and apply the results themselves.
 */
#include "progress/ProgressLayout.h"

RECT ProgressPlacement(const RECT& centred, const RECT& mainWindow)
{
    const LONG height = centred.bottom - centred.top;
    RECT placed = centred;
    if (centred.bottom + height > mainWindow.bottom - mainWindow.top) {
        placed.bottom = mainWindow.bottom;
        placed.top = mainWindow.bottom - height;
    } else {
        placed.top = centred.top + height;
        placed.bottom = placed.top + height;
    }
    return placed;
}

int NextProgressMode(int mode)
{
    // Unsigned arithmetic lets negative modes wrap; mode 0 gives 8, then 8 gives 2048.
    const unsigned exponent = (static_cast<unsigned>(mode) + 3u) & 31u;
    return static_cast<int>(1u << exponent);
}

int BarFillEdge(int position, int maximum, int width)
{
    if (maximum <= 0) return 0;
    // Widened before multiplying to avoid int overflow; 50 of 100 across 301 pixels truncates to
    // 150.
    return static_cast<int>(static_cast<long long>(position) * width / maximum);
}
