#include "messages/MessageControls.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include "frame/Report.h"
#include "messages/MessageLayout.h"

namespace {

int DialogFontTextHeight(const CWnd& dialog)
{
    WindowDC dc(dialog.m_hWnd);
    SelectGuard select(dc, dialog.GetFont());
    TEXTMETRICA metrics = {};
    return ::GetTextMetricsA(dc, &metrics) ? metrics.tmHeight : 0;
}

bool IsVisibleStyle(const CWnd& control)
{
    // Not IsWindowVisible: the dialog itself is still hidden while it sizes.
    return (::GetWindowLongA(control.m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace

int ControlLineHeight(const CWnd& dialog, const CWnd& control, const char* failureText)
{
    LOGFONTA description = {};
    HFONT font = control.GetFont();
    const bool read = font && ::GetObjectA(font, sizeof description, &description) == sizeof description;
    if (!read && failureText) ReportToUser(nullptr, failureText, ReportLook::Plain);
    // A height of zero would collapse the control, or divide by it.
    if (read && description.lfHeight != 0) return description.lfHeight;
    return DialogFontTextHeight(dialog);
}

SIZE MeasureInWindowDC(HWND window, const CString& text)
{
    WindowDC dc(window);
    const SIZE system = DpiScale::OfWindow(window).FromSystemFont(MeasureText(dc, text, text.GetLength()), dc);
    const HFONT drawnWith = reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0));
    return LargerExtent(system, ExtentBeyondSystemFont(dc, drawnWith, text, text.GetLength()));
}

void PlaceControl(const CWnd& dialog, const CWnd& control, const RECT& rect)
{
    if (!control) return;
    const RECT now = dialog.ChildRect(control);
    if (::EqualRect(&now, &rect)) return;
    CWnd(control).MoveWindow(rect, TRUE);
}

void OffsetControl(const CWnd& dialog, int id, int dx, int dy)
{
    CWnd control = dialog.GetDlgItem(id);
    if (!control || (dx == 0 && dy == 0)) return;
    RECT rect = dialog.ChildRect(control);
    ::OffsetRect(&rect, dx, dy);
    control.MoveWindow(rect, TRUE);
}

void MoveToPlaceOf(const CWnd& dialog, int id, int to)
{
    CWnd control = dialog.GetDlgItem(id);
    CWnd place = dialog.GetDlgItem(to);
    if (control && place) PlaceControl(dialog, control, dialog.ChildRect(place));
}

void HideControl(const CWnd& dialog, int id)
{
    CWnd control = dialog.GetDlgItem(id);
    if (control && IsVisibleStyle(control)) control.ShowWindow(SW_HIDE);
}

void GrowWindowBottom(const CWnd& window, int dy)
{
    if (dy == 0) return;
    const RECT rect = window.GetWindowRect();
    ::SetWindowPos(window.m_hWnd, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top + dy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetControlBottom(const CWnd& dialog, const CWnd& control, RECT screen, int newBottom)
{
    if (!control) return;
    screen.bottom = newBottom;
    dialog.ScreenToClient(screen);
    PlaceControl(dialog, control, screen);
    if (!IsVisibleStyle(control)) CWnd(control).ShowWindow(SW_SHOW);
}

int FitNoticeMessage(const CWnd& dialog, const CWnd& control, const CString& message)
{
    if (!control) return 0;
    const int fontHeight = ControlLineHeight(dialog, control, kFontUnreadableReport);
    const RECT rect = control.GetWindowRect();
    const SIZE text = MeasureInWindowDC(control.m_hWnd, message);
    const int growth = NoticeGrowth(text.cx, message.Count('\n'), rect.right - rect.left, rect.bottom - rect.top,
                                    fontHeight);
    SetControlBottom(dialog, control, rect, rect.bottom + growth);
    return growth;
}
