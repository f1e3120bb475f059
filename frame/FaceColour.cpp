#include "frame/FaceColour.h"
#include "classlayer/Failure.h"

void MakeFaceBrush(COLORREF& colour, Brush& brush)
{
    colour = ::GetSysColor(COLOR_BTNFACE);
    brush.Reset(QI_LOG_IF_NULL(::CreateSolidBrush(colour)));
}

HBRUSH FaceCtlColor(HWND dialog, HDC dc, HWND control, UINT kind, UINT faced, COLORREF colour, HBRUSH brush)
{
    const HBRUSH standard = reinterpret_cast<HBRUSH>(::DefWindowProcA(
        dialog, WM_CTLCOLORMSGBOX + kind, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    if (!brush) return standard;
    if (kind == faced) {
        ::SetBkColor(dc, colour);
        return brush;
    }
    return kind == CTLCOLOR_MSGBOX ? brush : standard;
}
