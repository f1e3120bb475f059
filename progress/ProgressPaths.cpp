// The progress window's path lines: the prefix and the engine's path,
// built in place as the engine gives them (thousands a second) and
// shortened to the line's width only when they are shown.
#include "progress/ProgressDialog.h"
#include "classlayer/Failure.h"
#include "frame/ControlParts.h"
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

void CProgressDialog::BuildPathLine(CString& line, bool& changed, CProgressLine& shownIn, const char* prefix,
                                    const char* path)
{
    // A line that cannot be built whole, with room to be shown, is never
    // shown: the line keeps what it shows, and the call reports its failure.
    const int length = lstrlenA(prefix) + lstrlenA(path);
    line.Reserve(length);
    m_strShortened.Reserve(length + 3);
    shownIn.Reserve(length + 3);
    if (m_backslashes.capacity() < static_cast<size_t>(length)) m_backslashes.reserve(static_cast<size_t>(length));
    changed = false;
    line.Empty();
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
        BuildPathLine(m_strFrom, m_bFromChanged, m_stFrom, m_strFromPrefix, path);
        m_bLinesPending = true;
        Changed();
    }
    if (!ModeHasTarget(m_nMode)) return 1;
    if (!selector) {
        BuildPathLine(m_strTo, m_bToChanged, m_stTo, m_strToPrefix, path);
        m_bLinesPending = true;
        Changed();
    }
    ShowBar();
    if (ModeHasCancel(m_nMode)) ShowControl(m_btnCancel, true);
    return 1;
}

void CProgressDialog::ShortenPaths()
{
    // Into the room the lines were built with: nothing is allocated here.
    if (m_bFromChanged) {
        ShortenPathInto(m_strFrom, m_nPathWidth, m_nAverageCharWidth, CP_ACP, m_strShortened, m_backslashes);
        m_stFrom.SetLatest(m_strShortened);
    }
    m_bFromChanged = false;
    if (m_bToChanged) {
        ShortenPathInto(m_strTo, m_nPathWidth, m_nAverageCharWidth, CP_ACP, m_strShortened, m_backslashes);
        m_stTo.SetLatest(m_strShortened);
    }
    m_bToChanged = false;
}
