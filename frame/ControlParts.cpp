#include "frame/ControlParts.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"

bool HasVisibleStyle(const CWnd& control)
{
    return (::GetWindowLongA(control.m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ShowControl(const CWnd& control, bool show)
{
    if (control && HasVisibleStyle(control) != show) CWnd(control).ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void HideControl(const CWnd& dialog, int id) { ShowControl(dialog.GetDlgItem(id), false); }

void PlaceControl(const CWnd& dialog, const CWnd& control, const RECT& rect)
{
    if (!control) return;
    const RECT now = dialog.ChildRect(control);
    if (::EqualRect(&now, &rect)) return;
    CWnd(control).MoveWindow(rect, TRUE);
}

void ShiftControl(const CWnd& dialog, const CWnd& control, int dx, int dy)
{
    if (!control || (dx == 0 && dy == 0)) return;
    RECT rect = dialog.ChildRect(control);
    ::OffsetRect(&rect, dx, dy);
    CWnd(control).MoveWindow(rect, TRUE);
}

void OffsetControl(const CWnd& dialog, int id, int dx, int dy) { ShiftControl(dialog, dialog.GetDlgItem(id), dx, dy); }

void InflateControl(const CWnd& dialog, const CWnd& control, int dw, int dh)
{
    if (!control || (dw == 0 && dh == 0)) return;
    RECT rect = dialog.ChildRect(control);
    // Left and top stay: an edge pair of 10 and 110 becomes 10 and 130 with a `dw` of 20, and a
    // negative value shrinks the control.
    rect.right += dw;
    rect.bottom += dh;
    CWnd(control).MoveWindow(rect, TRUE);
}

void MoveToPlaceOf(const CWnd& dialog, int id, int to)
{
    CWnd control = dialog.GetDlgItem(id);
    CWnd place = dialog.GetDlgItem(to);
    if (control && place) PlaceControl(dialog, control, dialog.ChildRect(place));
}

void FitControlHeight(const CWnd& dialog, const CWnd& control, int height)
{
    if (!control) return;
    RECT rect = dialog.ChildRect(control);
    rect.bottom = rect.top + height;
    // Placed before it is shown, so that a hidden control appears at its new height straight away.
    PlaceControl(dialog, control, rect);
    ShowControl(control, true);
}

void GrowWindow(const CWnd& window, int dw, int dh)
{
    if (dw == 0 && dh == 0) return;
    // SetWindowPos takes the outer size, frame included, so the growth is added to the window
    // rectangle and not to the client area.
    const RECT rect = window.GetWindowRect();
    ::SetWindowPos(window.m_hWnd, nullptr, 0, 0, rect.right - rect.left + dw, rect.bottom - rect.top + dh,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GrowDownwards(const CWnd& dialog, int dy, std::initializer_list<int> ids)
{
    if (dy == 0) return;
    GrowWindow(dialog, 0, dy);
    for (int id : ids) OffsetControl(dialog, id, 0, dy);
}

void CloseUpOver(const CWnd& dialog, std::initializer_list<int> ids)
{
    // Without this, an empty list would make `last` point before its beginning.
    if (ids.size() == 0) return;
    const int* last = ids.end() - 1;
    // Runs front to back because each move reads the next child's place before that child moves.
    // With ids A, B and C, A goes to B's place, B to C's, and C is hidden.
    for (const int* id = ids.begin(); id != last; ++id) MoveToPlaceOf(dialog, id[0], id[1]);
    HideControl(dialog, *last);
}

int WrappedTextHeight(const CWnd& control, const CString& text)
{
    if (!control.m_hWnd || text.IsEmpty()) return 0;
    WindowDC dc(control.m_hWnd);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageA(control.m_hWnd, WM_GETFONT, 0, 0));
    SelectGuard select(dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT));
    RECT client = control.GetClientRect();
    const UINT prefix = (::GetWindowLongA(control.m_hWnd, GWL_STYLE) & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    ::DrawTextA(dc, text, text.GetLength(), &client, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
    return client.bottom - client.top;
}

SIZE MeasureInWindowDC(HWND window, const CString& text)
{
    WindowDC dc(window);
    const SIZE system = DpiScale::OfWindow(window).FromSystemFont(MeasureText(dc, text, text.GetLength()), dc);
    // Null when the window uses the system font.
    const HFONT drawnWith = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
    return LargerExtent(system, ExtentBeyondSystemFont(dc, drawnWith, text, text.GetLength()));
}
