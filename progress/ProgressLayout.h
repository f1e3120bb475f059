// Arithmetic of the progress window: where it goes, what its mode word
// allows, when its bar visibly moves and when it may repaint.
#pragma once
#include <windows.h>

// Where the centred window goes, in screen coordinates: one own height
// lower, unless its bottom edge plus its height passes the main window's
// height (compared with the height, not the bottom edge); then its bottom
// edge sits on the main window's bottom edge. Width and height stay.
RECT ProgressPlacement(const RECT& centred, const RECT& mainWindow);

// qidlgpsf: the single bit 2 to the power (mode + 3), the exponent taken
// modulo 32.
int NextProgressMode(int mode);

// Bit 3 of the mode brings the target line and the bar; Cancel comes with
// them only while bits 0 to 2 are clear.
inline bool ModeHasTarget(int mode) { return (mode & 8) != 0; }
inline bool ModeHasCancel(int mode) { return (mode & 8) != 0 && (mode & 7) == 0; }

// The pixel column at which a bar `width` pixels wide ends its filled part
// for `position` in 0..`maximum`; 0 for an empty range.
int BarFillEdge(int position, int maximum, int width);

// What a bar with range 0..`maximum` makes of `position`.
inline int ClampToBar(int position, int maximum)
{
    return position < 0 ? 0 : position > maximum ? maximum : position;
}

// How often the window may repaint what the engine changed: the bar about
// 30 times a second, the lines 4 times.
const DWORD kBarRepaintMs = 33;
const DWORD kLineRepaintMs = 250;

// Whether a part last shown at `shownAt` may repaint at `now`, both in
// milliseconds of a clock that may wrap.
inline bool RepaintDue(DWORD shownAt, DWORD now, DWORD interval) { return now - shownAt >= interval; }
