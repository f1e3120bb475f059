// The file viewer's text and the list confirmation's list show on the
// button-face colour, as does the dialog around them.
#pragma once
#include "classlayer/Gdi.h"

// Reads the button-face colour into `colour` and makes `brush` of it.
void MakeFaceBrush(COLORREF& colour, Brush& brush);

// A WM_CTLCOLOR* answer for a dialog whose controls of kind `faced`
// (CTLCOLOR_EDIT, CTLCOLOR_LISTBOX) show on the face colour: `brush` for
// those, with the control's background colour set, and for the dialog's
// own background (CTLCOLOR_MSGBOX); `otherwise` for every other kind.
HBRUSH FaceCtlColor(HDC dc, UINT kind, UINT faced, COLORREF colour, HBRUSH brush, HBRUSH otherwise);
