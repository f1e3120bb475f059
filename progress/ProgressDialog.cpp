#include "progress/ProgressDialog.h"
#include "classlayer/Failure.h"
#include "answers/Modeless.h"
#include "frame/ControlParts.h"
#include "frame/EntryPoint.h"
#include "frame/PumpListener.h"
#include "messages/ConfirmationDialog.h"
#include "progress/ProgressLayout.h"
#include "resources/progress_ids.h"
#include <commctrl.h>
#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace {

const char kAbortQuestion[] = "Are you sure you want to abort installation of the selected product(s) ?";
const char kFromPrefix[] = "From: ";
const char kToPrefix[] = "To   : ";

const UINT_PTR kRepaintTimer = 1;

// The bytes a path line holds without growing: a prefix and a long path.
const int kPathRoom = 2 * MAX_PATH;

// Counts a second of the steady clock, read once when the library loads.
LONGLONG CounterFrequency()
{
    LARGE_INTEGER value;
    return ::QueryPerformanceFrequency(&value) && value.QuadPart > 0 ? value.QuadPart : 1000;
}
const LONGLONG g_frequency = CounterFrequency();

// Milliseconds of a steady clock; the tick count moves in 16 ms steps on
// some systems, too coarse for the bar's interval.
DWORD NowMs()
{
    LARGE_INTEGER count;
    if (!::QueryPerformanceCounter(&count)) return ::GetTickCount();
    return static_cast<DWORD>(count.QuadPart * 1000 / g_frequency);
}

bool IsLive(const CProgressDialog* dialog) { return LiveWindow::IsLive(LiveWindow::Kind::Progress, dialog); }

// A registration the system refused leaves the once-object open, so the
// next window asks again: the template needs the class.
BOOL CALLBACK RegisterBarClass(PINIT_ONCE, PVOID, PVOID*)
{
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_PROGRESS_CLASS};
    return QI_LOG_IF_FALSE(::InitCommonControlsEx(&classes)) ? TRUE : FALSE;
}
INIT_ONCE g_barClass = INIT_ONCE_STATIC_INIT;

// The most progress windows one thread repaints after a pump; an engine
// keeps one per context.
const size_t kMostWindowsPerPump = 16;

} // namespace

CProgressDialog::CProgressDialog(const char* title, const char* text, qidlgabortproc abort, unsigned long abortData,
                                 int mode, CWnd* parent)
    : CDialog(IDD, parent),
      m_strTitle(CopyOfText(title)),
      m_strText(CopyOfText(text)),
      m_nRange(100),
      m_nMode(mode),
      m_pfnAbort(abort),
      m_nAbortData(abortData)
{
    SetPumpListener(&CProgressDialog::OnThreadPumped);
    // Due at once: nothing has been shown yet.
    m_nBarShownAt = NowMs() - kBarRepaintMs;
    m_nLinesShownAt = m_nBarShownAt - kLineRepaintMs;
}

CProgressDialog::~CProgressDialog() = default;

CProgressDialog* CProgressDialog::FromSlot(void* slot)
{
    if (Examine(slot) != LiveWindow::Slot::Mine) return nullptr;
    auto* dialog = static_cast<CProgressDialog*>(slot);
    return dialog->m_hWnd ? dialog : nullptr;
}

const MessageMap* CProgressDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_MENUCHAR, &CProgressDialog::OnMenuChar),
        OnMessage(WM_DPICHANGED, &CProgressDialog::OnDpiChanged),
        OnMessage(WM_TIMER, &CProgressDialog::OnTimer),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

LRESULT CProgressDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    const DpiScale before = m_dpiFollower.Follow(m_hWnd, wParam, lParam);
    if (before.Dpi() == m_dpiFollower.Scale().Dpi()) return 0;
    // The places the template gives at the new DPI, and what the window
    // measured of them.
    m_templatePlaces.LayOut(m_hWnd, m_dpiFollower.WindowFont(m_hWnd), m_dpiFollower.Scale().Dpi());
    m_nBarWidth = m_progress.GetClientRect().right;
    m_bMeasured = false;
    // The path lines are shortened again to the new width.
    m_bFromChanged = !m_strFrom.IsEmpty();
    m_bToChanged = !m_strTo.IsEmpty();
    if (m_bFromChanged || m_bToChanged) {
        m_bLinesPending = true;
        Changed();
    }
    return 0;
}

bool CProgressDialog::Create()
{
    ::InitOnceExecuteOnce(&g_barClass, RegisterBarClass, nullptr, nullptr);
    return CDialog::Create(IDD, m_pParentWnd);
}

void CProgressDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kProgressControls);
}

void CProgressDialog::PostNcDestroy() { delete this; }

BOOL CProgressDialog::OnInitDialog()
{
    // A template without all eight controls, or a control that cannot be
    // subclassed: qidlgps destroys the window.
    if (!CDialog::OnInitDialog()) return FALSE;
    try {
        if (!Initialise()) return FALSE;
    } catch (const std::bad_alloc&) {
        // The texts could not be kept: the window is not shown half-made,
        // and nothing unwinds into the dialog procedure.
        return FALSE;
    }
    if (!answers::ModelessHidden()) ShowWindow(SW_SHOW);
    ::UpdateWindow(m_hWnd);
    m_bReady = true;
    return TRUE;
}

bool CProgressDialog::Initialise()
{
    m_dpiFollower.Start(DpiScale::OfWindow(m_hWnd));
    // Room for path lines of the usual length, made with the window: an
    // update builds its line in place and has nothing left to run out of.
    m_strFrom.Reserve(kPathRoom);
    m_strTo.Reserve(kPathRoom);
    m_strShortened.Reserve(kPathRoom + 3);
    m_stFrom.Reserve(kPathRoom + 3);
    m_stTo.Reserve(kPathRoom + 3);
    m_backslashes.reserve(kPathRoom);
    if (!m_templatePlaces.Record(m_hWnd)) return false;

    LOGFONTA face;
    HFONT dialogFont = GetFont();
    if (dialogFont && ::GetObjectA(dialogFont, sizeof(face), &face) == sizeof(face)) {
        face.lfWeight = FW_BOLD;
        m_fontBold.Reset(QI_LOG_IF_NULL(::CreateFontIndirectA(&face)));
    }

    for (CProgressLine* line : {&m_stHeading, &m_stDescription, &m_stAction, &m_stFrom, &m_stTo}) line->Adopt();
    // Loaded once: the engine sets paths thousands of times a second. A
    // library without them has the built-in texts.
    m_strFromPrefix.LoadString(IDS_PROGRESS_FROM);
    if (m_strFromPrefix.IsEmpty()) m_strFromPrefix = kFromPrefix;
    m_strToPrefix.LoadString(IDS_PROGRESS_TO);
    if (m_strToPrefix.IsEmpty()) m_strToPrefix = kToPrefix;

    m_stHeading.SetLatest(m_strTitle);
    m_stHeading.Show();
    // Without a bold font the heading falls back to the system's font.
    m_stHeading.SetFont(m_fontBold.Get(), TRUE);
    m_stDescription.SetLatest(m_strText);
    m_stDescription.Show();
    // A window whose heading or description could not be set would report
    // progress under lines the engine never gave.
    if (!m_stHeading.IsCurrent() || !m_stDescription.IsCurrent()) return false;

    m_progress.SendMessage(PBM_SETSTEP, 1);
    m_progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    m_progress.SendMessage(PBM_SETPOS, 0);
    const RECT bar = m_progress.GetClientRect();
    m_nBarWidth = bar.right - bar.left;
    ShowControl(m_progress, false);
    ShowControl(m_btnCancel, false);

    CenterWindow(m_pParentWnd);
    PlaceBelowCentre();
    return true;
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

void CProgressDialog::SetPendingLine(CProgressLine& line, const char* text)
{
    line.SetLatest(text);
    m_bLinesPending = true;
    Changed();
}

void CProgressDialog::SetHeading(const char* text) { SetPendingLine(m_stHeading, text); }

void CProgressDialog::SetDescription(const char* text) { SetPendingLine(m_stDescription, text); }

bool CProgressDialog::SetAction(const char* text)
{
    m_stAction.SetLatest(text);
    // The action line is painted at once, whatever the schedule.
    if (m_stAction.Show()) ::UpdateWindow(m_stAction.m_hWnd);
    if (m_stAction.IsCurrent()) return true;
    // Shown by the next repaint that can.
    m_bLinesPending = true;
    Changed();
    return false;
}

int CProgressDialog::MoveBar(int position)
{
    const int previous = m_nPosition;
    m_nPosition = ClampToBar(position, m_nBarMaximum);
    if (BarPending()) Changed();
    return previous & 0xFFFF;
}

bool CProgressDialog::BarPending() const
{
    // A position that fills the same pixels waits until the bar must move.
    return m_nPosition != m_nBarPosition && BarFillEdge(m_nPosition, m_nBarMaximum, m_nBarWidth) !=
                                                BarFillEdge(m_nBarPosition, m_nBarMaximum, m_nBarWidth);
}

void CProgressDialog::ShowBar()
{
    if (!m_progress || HasVisibleStyle(m_progress)) return;
    // Hidden, the bar moves without painting.
    RepaintBar(true);
    ShowControl(m_progress, true);
}

int CProgressDialog::SetPosition(int position)
{
    if (m_nMode == 1) {
        ShowBar();
        ShowControl(m_btnCancel, false);
        return MoveBar(position);
    }
    if (!ModeHasTarget(m_nMode)) return 0;
    ShowBar();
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
    // The bar keeps its position inside the new range, and so does the
    // position the engine gave.
    m_nBarMaximum = barMaximum;
    m_nBarPosition = ClampToBar(m_nBarPosition, barMaximum);
    MoveBar(m_nPosition);
}

void CProgressDialog::AdvanceMode()
{
    // What the old mode showed is shown before the new one applies.
    RepaintAll();
    m_nMode = NextProgressMode(m_nMode);
}

void CProgressDialog::Changed()
{
    m_bChangedSincePump = true;
    if (m_bTimer || !m_hWnd) return;
    m_bTimer = ::SetTimer(m_hWnd, kRepaintTimer, kBarRepaintMs, nullptr) != 0;
}

void CProgressDialog::RepaintLines()
{
    if (!m_bLinesPending || !m_hWnd) return;
    // Cleared first: a line read while it repaints must not start another.
    m_bLinesPending = false;
    bool shown = false;
    try {
        shown = ShowLatestLines();
    } catch (const std::bad_alloc&) {
        // Shown once memory allows.
        m_bLinesPending = true;
        throw;
    }
    // What a control or the system refused waits for the next repaint.
    if (!shown) m_bLinesPending = true;
    m_nLinesShownAt = NowMs();
}

bool CProgressDialog::ShowLatestLines()
{
    // A path waits, whole, for a DC to measure its line in.
    bool all = true;
    if (m_bFromChanged || m_bToChanged) {
        if (MeasurePathLines())
            ShortenPaths();
        else
            all = false;
    }
    for (CProgressLine* line : {&m_stHeading, &m_stDescription, &m_stAction, &m_stFrom, &m_stTo}) {
        line->Show();
        all = all && line->IsCurrent();
    }
    return all;
}

void CProgressDialog::RepaintBar(bool exact)
{
    if (!m_progress || m_nPosition == m_nBarPosition || (!exact && !BarPending())) return;
    m_nBarPosition = m_nPosition;
    m_progress.ShowPosition(m_nPosition);
    m_nBarShownAt = NowMs();
}

void CProgressDialog::RepaintAll()
{
    RepaintLines();
    RepaintBar(true);
}

void CProgressDialog::RepaintOnSchedule()
{
    const DWORD now = NowMs();
    if (RepaintDue(m_nLinesShownAt, now, kLineRepaintMs)) RepaintLines();
    if (RepaintDue(m_nBarShownAt, now, kBarRepaintMs)) RepaintBar(false);
}

LRESULT CProgressDialog::OnTimer(WPARAM wParam, LPARAM)
{
    if (wParam != kRepaintTimer) return 0;
    try {
        RepaintOnSchedule();
    } catch (const std::bad_alloc&) {
        // A path could not be shortened now: the next tick tries again.
    }
    if (!m_bLinesPending && !BarPending()) {
        ::KillTimer(m_hWnd, kRepaintTimer);
        m_bTimer = false;
    }
    return 0;
}

void CProgressDialog::Pumped()
{
    if (m_bChangedSincePump)
        RepaintOnSchedule();
    else
        RepaintAll();
    m_bChangedSincePump = false;
}

void CProgressDialog::OnThreadPumped()
{
    // A repaint runs no messages, but the list is copied all the same.
    const void* windows[kMostWindowsPerPump];
    const size_t count = LiveWindow::OfThisThread(LiveWindow::Kind::Progress, windows, kMostWindowsPerPump);
    for (size_t i = 0; i < count; ++i) {
        auto* dialog = static_cast<CProgressDialog*>(const_cast<void*>(windows[i]));
        try {
            if (IsLive(dialog) && dialog->m_hWnd) dialog->Pumped();
        } catch (const std::bad_alloc&) {
            // Shown at a later run, once memory allows.
        } catch (...) {
            RecordStoppedException();
        }
    }
}

void CProgressDialog::OnOK() {}

void CProgressDialog::OnCancel()
{
    // A second Cancel while the question is open or its callback runs (a
    // click, Escape, Alt+C, dispatched by a pump inside either) would ask
    // again and call the callback inside itself.
    if (m_bAsking) return;
    try {
        AskToAbort();
    } catch (const std::bad_alloc&) {
        // The question could not be asked: the window stays as it was, and
        // the next Cancel asks again.
        if (IsLive(this)) m_bAsking = false;
    }
}

void CProgressDialog::AskToAbort()
{
    CString question;
    question.LoadString(IDS_ABORT_QUESTION);
    if (question.IsEmpty()) question = kAbortQuestion;
    // Taken before the question: the callback may destroy the window, and
    // this object with it.
    const qidlgabortproc abort = m_pfnAbort;
    const unsigned long abortData = m_nAbortData;
    CConfirmationDialog dialog(question, 0, "", nullptr, 1, 0, FrameParent());
    m_bAsking = true;
    const INT_PTR answer = dialog.DoModal();
    // The window closed while the question was up: the answer is for a
    // window that is no more, and nothing may touch its object.
    if (!IsLive(this) || !m_hWnd) return;
    if (answer == IDYES && abort) abort(abortData);
    if (IsLive(this)) m_bAsking = false;
}

INT_PTR CProgressDialog::DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE) m_bActive = LOWORD(wParam) != WA_INACTIVE;
    const bool hiding =
        (message == WM_SHOWWINDOW && !wParam) || message == WM_DESTROY ||
        (message == WM_WINDOWPOSCHANGING && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_HIDEWINDOW));
    if (hiding) {
        // The last state is shown before the window goes.
        try {
            RepaintAll();
        } catch (const std::bad_alloc&) {
            // The window goes with what it showed last.
        } catch (...) {
            RecordStoppedException();
        }
    }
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
