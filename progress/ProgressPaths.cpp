// The progress window's path lines: the prefix and the engine's path,
// built in place as the engine gives them (thousands a second) and
// shortened to the line's width only when they are shown.
#include "progress/ProgressDialog.h"
#include "classlayer/Failure.h"
#include "frame/ControlParts.h"
#include "help/ShortenPath.h"
#include "progress/ProgressLayout.h"

bool CProgressDialog::MeasurePathLines()
{
    // The template fixes the line and its DC's font, so one measurement
    // serves every path.
    if (m_bMeasured) return true;
    TEXTMETRICA metrics = {};
    {
        WindowDC dc(m_stFrom.m_hWnd);
        if (!QI_LOG_IF_NULL(dc.Get()) || !::GetTextMetricsA(dc, &metrics)) return false;
    }
    m_nAverageCharWidth = metrics.tmAveCharWidth;
    const RECT line = ChildRect(m_stFrom);
    m_nPathWidth = line.right - line.left;
    m_bMeasured = true;
    return true;
}

void CProgressDialog::BuildPathLine(CString& line, bool& changed, const char* prefix, const char* path)
{
    changed = false;
    line.Empty();
    // A line that cannot be built whole is never shown: the line keeps
    // what it shows, and the call reports its failure.
    line += prefix;
    line += path;
    changed = true;
}

int CProgressDialog::SetPath(int selector, const char* path)
{
    if (!path) return 0;
    // Built in place and shortened only when shown: an engine sets
    // thousands of paths a second and the window shows four.
    if (selector) {
        BuildPathLine(m_strFrom, m_bFromChanged, m_strFromPrefix, path);
        m_bLinesPending = true;
        Changed();
    }
    if (!ModeHasTarget(m_nMode)) return 1;
    if (!selector) {
        BuildPathLine(m_strTo, m_bToChanged, m_strToPrefix, path);
        m_bLinesPending = true;
        Changed();
    }
    ShowBar();
    if (ModeHasCancel(m_nMode)) ShowControl(m_btnCancel, true);
    return 1;
}

void CProgressDialog::ShortenPaths()
{
    if (m_bFromChanged) m_stFrom.SetLatest(ShortenPath(m_strFrom, m_nPathWidth, m_nAverageCharWidth));
    m_bFromChanged = false;
    if (m_bToChanged) m_stTo.SetLatest(ShortenPath(m_strTo, m_nPathWidth, m_nAverageCharWidth));
    m_bToChanged = false;
}
