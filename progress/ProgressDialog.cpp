#include "progress/ProgressDialog.h"
#include "answers/Modeless.h"
#include "frame/EntryPoint.h"
#include "help/ShortenPath.h"
#include "messages/ConfirmationDialog.h"
#include "progress/ProgressLayout.h"
#include "resources/progress_ids.h"
#include <commctrl.h>
#include <algorithm>
#include <vector>

namespace {

const char kAbortQuestion[] = "Are you sure you want to abort installation of the selected product(s) ?";
const char kFromPrefix[] = "From: ";
const char kToPrefix[] = "To   : ";

// Progress windows of this thread whose objects are alive: a slot may still
// name a window that went with its owner.
thread_local std::vector<CProgressDialog*> t_live;

bool HasVisibleStyle(const CWnd& control)
{
    return (::GetWindowLongA(control.m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Shows or hides a control unless it already is so.
void ShowControl(CWnd& control, bool show)
{
    if (control && HasVisibleStyle(control) != show) control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

} // namespace

CProgressDialog::CProgressDialog(const char* title, const char* text, qidlgabortproc abort, unsigned long abortData,
                                 int mode, CWnd* parent)
    : CDialog(IDD, parent),
      m_strTitle(title),
      m_strText(text),
      m_nRange(100),
      m_nMode(mode),
      m_pfnAbort(abort),
      m_nAbortData(abortData)
{
    t_live.push_back(this);
}

CProgressDialog::~CProgressDialog()
{
    t_live.erase(std::remove(t_live.begin(), t_live.end(), this), t_live.end());
}

CProgressDialog* CProgressDialog::FromSlot(void* slot)
{
    if (!slot) return nullptr;
    auto found = std::find(t_live.begin(), t_live.end(), static_cast<CProgressDialog*>(slot));
    return found != t_live.end() && (*found)->m_hWnd ? *found : nullptr;
}

const MessageMap* CProgressDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_MENUCHAR, &CProgressDialog::OnMenuChar),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

bool CProgressDialog::Create()
{
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_PROGRESS_CLASS};
        return ::InitCommonControlsEx(&classes) != FALSE;
    }();
    (void)registered;
    return CDialog::Create(IDD, m_pParentWnd);
}

void CProgressDialog::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, IDC_PROGRESS_SEPARATOR, m_stSeparator);
    DDX_Control(dx, IDC_PROGRESS_HEADING, m_stHeading);
    DDX_Control(dx, IDC_PROGRESS_DESCRIPTION, m_stDescription);
    DDX_Control(dx, IDC_PROGRESS_ACTION, m_stAction);
    DDX_Control(dx, IDC_PROGRESS_FROM, m_stFrom);
    DDX_Control(dx, IDC_PROGRESS_TO, m_stTo);
    DDX_Control(dx, IDC_PROGRESS_BAR, m_progress);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

void CProgressDialog::PostNcDestroy() { delete this; }

BOOL CProgressDialog::OnInitDialog()
{
    // A template without all eight controls: qidlgps destroys the window.
    if (!CDialog::OnInitDialog()) return FALSE;

    LOGFONTA face;
    HFONT dialogFont = GetFont();
    if (dialogFont && ::GetObjectA(dialogFont, sizeof(face), &face) == sizeof(face)) {
        face.lfWeight = FW_BOLD;
        m_fontBold.Reset(::CreateFontIndirectA(&face));
    }

    m_strShownHeading = m_stHeading.GetWindowText();
    m_strShownDescription = m_stDescription.GetWindowText();
    m_strShownAction = m_stAction.GetWindowText();
    m_strShownFrom = m_stFrom.GetWindowText();
    m_strShownTo = m_stTo.GetWindowText();

    SetLine(m_stHeading, m_strShownHeading, m_strTitle);
    // Without a bold font the heading falls back to the system's font.
    m_stHeading.SetFont(m_fontBold.Get(), TRUE);
    SetLine(m_stDescription, m_strShownDescription, m_strText);

    m_progress.SendMessage(PBM_SETSTEP, 1);
    m_progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    m_progress.SendMessage(PBM_SETPOS, 0);
    const RECT bar = m_progress.GetClientRect();
    m_nBarWidth = bar.right - bar.left;
    ShowControl(m_progress, false);
    ShowControl(m_btnCancel, false);

    CenterWindow(m_pParentWnd);
    PlaceBelowCentre();
    if (!answers::ModelessHidden()) ShowWindow(SW_SHOW);
    ::UpdateWindow(m_hWnd);
    m_bReady = true;
    return TRUE;
}

void CProgressDialog::PlaceBelowCentre()
{
    HWND mainWindow = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    RECT main = {0, 0, 0, 0};
    if (!mainWindow || !::GetWindowRect(mainWindow, &main)) ::GetWindowRect(::GetDesktopWindow(), &main);
    const RECT window = GetWindowRect();
    RECT placed = ProgressPlacement(window, main);
    // The window is top-level, so it moves in screen coordinates; only a
    // template that makes it a child moves in its parent's client area.
    HWND parent = ::GetAncestor(m_hWnd, GA_PARENT);
    if (parent && parent != ::GetDesktopWindow())
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&placed), 2);
    if (placed.left != window.left || placed.top != window.top)
        MoveWindow(placed.left, placed.top, window.right - window.left, window.bottom - window.top, TRUE);
}

void CProgressDialog::SetLine(CWnd& control, CString& shown, const CString& text)
{
    if (shown == text) return;
    control.SetWindowText(text);
    shown = text;
}

void CProgressDialog::SetHeading(const char* text) { SetLine(m_stHeading, m_strShownHeading, text); }

void CProgressDialog::SetDescription(const char* text) { SetLine(m_stDescription, m_strShownDescription, text); }

void CProgressDialog::SetAction(const char* text)
{
    const CString action(text);
    if (m_strShownAction == action) return;
    SetLine(m_stAction, m_strShownAction, action);
    ::UpdateWindow(m_stAction.m_hWnd);
}

void CProgressDialog::MeasurePathLines()
{
    // The template fixes the line and its DC's font, so one measurement
    // serves every path.
    if (m_bMeasured) return;
    TEXTMETRICA metrics = {};
    {
        WindowDC dc(m_stFrom.m_hWnd);
        ::GetTextMetricsA(dc, &metrics);
    }
    m_nAverageCharWidth = metrics.tmAveCharWidth;
    const RECT line = ChildRect(m_stFrom);
    m_nPathWidth = line.right - line.left;
    m_bMeasured = true;
}

int CProgressDialog::SetPath(int selector, const char* path)
{
    if (!path) return 0;
    MeasurePathLines();
    if (selector) {
        m_strFrom = CString(kFromPrefix) + path;
        SetLine(m_stFrom, m_strShownFrom, ShortenPath(m_strFrom, m_nPathWidth, m_nAverageCharWidth));
    }
    if (!ModeHasTarget(m_nMode)) return 1;
    if (!selector) {
        m_strTo = CString(kToPrefix) + path;
        SetLine(m_stTo, m_strShownTo, ShortenPath(m_strTo, m_nPathWidth, m_nAverageCharWidth));
    }
    ShowControl(m_progress, true);
    if (ModeHasCancel(m_nMode)) ShowControl(m_btnCancel, true);
    return 1;
}

int CProgressDialog::MoveBar(int position)
{
    const int previous = m_nPosition;
    m_nPosition = ClampToBar(position, m_nBarMaximum);
    // A new position repaints the bar at once, which is slow; one that
    // fills the same pixels is kept until the bar has to move.
    if (m_nPosition != m_nBarPosition && BarFillEdge(m_nPosition, m_nBarMaximum, m_nBarWidth) !=
                                             BarFillEdge(m_nBarPosition, m_nBarMaximum, m_nBarWidth)) {
        m_progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(m_nPosition));
        m_nBarPosition = m_nPosition;
    }
    return previous & 0xFFFF;
}

int CProgressDialog::SetPosition(int position)
{
    if (m_nMode == 1) {
        ShowControl(m_progress, true);
        ShowControl(m_btnCancel, false);
        return MoveBar(position);
    }
    if (!ModeHasTarget(m_nMode)) return 0;
    ShowControl(m_progress, true);
    if (ModeHasCancel(m_nMode)) ShowControl(m_btnCancel, true);
    const int previous = MoveBar(position);
    if (!m_bActive) m_btnCancel.SetFocus();
    return previous;
}

void CProgressDialog::SetRange(int maximum)
{
    m_nRange = maximum;
    if (!m_progress) return;
    const int barMaximum = maximum & 0xFFFF;
    if (barMaximum == m_nBarMaximum) return;
    m_progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, barMaximum));
    // The bar keeps its position inside the new range.
    m_nBarMaximum = barMaximum;
    m_nBarPosition = ClampToBar(m_nBarPosition, barMaximum);
    MoveBar(m_nPosition);
}

void CProgressDialog::AdvanceMode() { m_nMode = NextProgressMode(m_nMode); }

void CProgressDialog::OnOK() {}

void CProgressDialog::OnCancel()
{
    CString question;
    question.LoadString(IDS_ABORT_QUESTION);
    if (question.IsEmpty()) question = kAbortQuestion;
    // Taken before the question: the window may be destroyed while it is
    // up, or by the callback itself, and this object with it.
    const qidlgabortproc abort = m_pfnAbort;
    const unsigned long abortData = m_nAbortData;
    CConfirmationDialog dialog(question, 0, "", nullptr, 1, 0, FrameParent());
    if (dialog.DoModal() != IDYES) return;
    if (abort) abort(abortData);
}

INT_PTR CProgressDialog::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE) m_bActive = LOWORD(wParam) != WA_INACTIVE;
    return CDialog::DefaultMessage(message, wParam, lParam);
}

LRESULT CProgressDialog::OnMenuChar(WPARAM wParam, LPARAM lParam)
{
    const LRESULT standard = ::DefWindowProcA(m_hWnd, WM_MENUCHAR, wParam, lParam);
    const WORD key = LOWORD(wParam);
    if ((key == 'c' || key == 'C') && m_btnCancel.IsWindowVisible()) {
        PostMessage(WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    return standard;
}
