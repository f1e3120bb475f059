#include "messages/MessageControls.h"
#include "classlayer/Gdi.h"
#include "frame/ControlParts.h"
#include "frame/Report.h"
#include "messages/MessageLayout.h"

namespace {

int DialogFontTextHeight(const CWnd& dialog)
{
    WindowDC dc(dialog.m_hWnd);
    // Text metrics describe the font selected in the DC, so the dialog's font has to go in first.
    SelectGuard select(dc, dialog.GetFont());
    TEXTMETRICA metrics = {};
    return ::GetTextMetricsA(dc, &metrics) ? metrics.tmHeight : 0;
}

} // namespace

int ControlLineHeight(const CWnd& dialog, const CWnd& control, const char* failureText)
{
    LOGFONTA description = {};
    HFONT font = control.GetFont();
    // A control that uses the system font reports a null font, which counts as unreadable, as does
    // a description that is not filled completely.
    const bool read = font && ::GetObjectA(font, sizeof description, &description) == sizeof description;
    if (!read && failureText) ReportToUser(nullptr, failureText, ReportLook::Plain);
    // A height of zero would collapse the control, or divide by it.
    if (read && description.lfHeight != 0) return description.lfHeight;
    return DialogFontTextHeight(dialog);
}

int FitNoticeMessage(const CWnd& dialog, const CWnd& control, const CString& message)
{
    if (!control) return 0;
    const int fontHeight = ControlLineHeight(dialog, control, kFontUnreadableReport);
    const RECT rect = control.GetWindowRect();
    const SIZE text = MeasureInWindowDC(control.m_hWnd, message);
    const int growth = WrappedTextGrowth(text.cx, message.Count('\n'), rect.right - rect.left, rect.bottom - rect.top,
                                    fontHeight);
    FitControlHeight(dialog, control, rect.bottom - rect.top + growth);
    return growth;
}
