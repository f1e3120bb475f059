// The file viewer's and the help viewer's text and the list confirmation's
// list show on the button-face colour, as does the dialog around them.
#pragma once
#include "classlayer/Gdi.h"

// Reads the button-face colour into `colour` and makes `brush` of it.
void MakeFaceBrush(COLORREF& colour, Brush& brush);

// The WM_CTLCOLOR* answer of `dialog` whose controls of kind `faced`
// (CTLCOLOR_EDIT, CTLCOLOR_LISTBOX) show on the face colour. The system's
// default handling comes first, for every kind: it sets the DC's text
// colour to the scheme's, which is what keeps the text readable on the face
// in a high-contrast scheme. Then `faced` gets `colour` as its text
// background and `brush`, the dialog's own background (CTLCOLOR_MSGBOX)
// gets `brush`, and every other kind the default brush. With no `brush`
// (a dialog built from the template alone) the default answers every kind.
HBRUSH FaceCtlColor(HWND dialog, HDC dc, HWND control, UINT kind, UINT faced, COLORREF colour, HBRUSH brush);
