#include "selection/SelectionControls.h"
#include "selection/SelectionLayout.h"
#include <cstdlib>

void InflateChild(const CWnd& dialog, CWnd* control, int dw, int dh)
{
    if (!control || !control->m_hWnd || (dw == 0 && dh == 0)) return;
    control->MoveWindow(InflatedRect(dialog.ChildRect(*control), dw, dh), TRUE);
}

void ShiftChild(const CWnd& dialog, CWnd* control, int dx, int dy)
{
    if (!control || !control->m_hWnd || (dx == 0 && dy == 0)) return;
    control->MoveWindow(ShiftedRect(dialog.ChildRect(*control), dx, dy), TRUE);
}

void GrowWindow(CWnd& window, int dw, int dh)
{
    if (dw == 0 && dh == 0) return;
    const RECT rect = window.GetWindowRect();
    ::SetWindowPos(window.m_hWnd, nullptr, 0, 0, rect.right - rect.left + dw, rect.bottom - rect.top + dh,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowChild(CWnd& control)
{
    // The dialog is not shown yet, so its children's own style tells.
    if (control.m_hWnd && !(::GetWindowLongA(control.m_hWnd, GWL_STYLE) & WS_VISIBLE)) control.ShowWindow(SW_SHOW);
}

void FitChildHeight(const CWnd& dialog, CWnd& control, int height)
{
    if (!control.m_hWnd) return;
    RECT rect = dialog.ChildRect(control);
    if (rect.bottom - rect.top != height) {
        rect.bottom = rect.top + height;
        control.MoveWindow(rect, TRUE);
    }
    ShowChild(control);
}

PromptFont ReadPromptFont(const CWnd& prompt)
{
    PromptFont font;
    HFONT handle = prompt.GetFont();
    LOGFONTA description;
    HGDIOBJ object = handle ? static_cast<HGDIOBJ>(handle) : ::GetStockObject(SYSTEM_FONT);
    if (::GetObjectA(object, sizeof description, &description) == sizeof description) {
        font.described = true;
        font.lineHeight = std::abs(static_cast<int>(description.lfHeight));
    }
    if (font.lineHeight == 0) {
        WindowDC dc(prompt.m_hWnd);
        TEXTMETRICA metrics;
        font.lineHeight = ::GetTextMetricsA(dc, &metrics) ? static_cast<int>(metrics.tmHeight) : 16;
    }
    return font;
}

TextWidths::TextWidths(HDC dc) : m_dc(dc)
{
    CPINFO info;
    m_doubleByte = GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1;
    m_haveTable = GetCharWidth32A(dc, 0, 255, m_widths) != FALSE;
}

int TextWidths::Width(const char* text) const
{
    if (!text) return 0;
    const int length = lstrlenA(text);
    bool simple = m_haveTable;
    if (simple && m_doubleByte)
        for (int i = 0; i < length && simple; ++i) simple = !IsDBCSLeadByte(static_cast<BYTE>(text[i]));
    if (!simple) return MeasureText(m_dc, text, length).cx;
    int width = 0;
    for (int i = 0; i < length; ++i) width += m_widths[static_cast<unsigned char>(text[i])];
    return width;
}
