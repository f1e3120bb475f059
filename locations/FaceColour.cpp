/*
 * Makes the button-face brush and hands it back for the matching control kinds, setting a
 * background colour only for the faced kind.
 */
#include "locations/FaceColour.h"
#include "classlayer/Failure.h"

void MakeFaceBrush(COLORREF& colour, Brush& brush)
{
    colour = ::GetSysColor(COLOR_BTNFACE);
    brush.Reset(QI_LOG_IF_NULL(::CreateSolidBrush(colour)));
}

HBRUSH FaceCtlColor(HDC dc, UINT kind, UINT faced, COLORREF colour, HBRUSH brush, HBRUSH otherwise)
{
    if (kind == faced) {
        ::SetBkColor(dc, colour);
        return brush;
    }
    return kind == CTLCOLOR_MSGBOX ? brush : otherwise;
}
