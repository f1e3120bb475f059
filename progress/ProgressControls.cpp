#include "progress/ProgressControls.h"
#include "classlayer/Failure.h"
#include "frame/ThreadValues.h"
#include "progress/ProgressDialog.h"
#include <commctrl.h>
#include <new>
#include <utility>

namespace {

// Some systems' statics and bars raise no name or value change event when
// their text or position changes; accessibility tools then never hear of a
// repaint. Whether this system's do is learned at the first change of each
// kind, with a hook on this thread around it, and the library raises the
// event itself only where the system does not. The hook runs out of
// context: an in-context hook names this module and gives the thread a
// reference to it, which keeps the library loaded after the engine frees
// it.
struct ChangeEvent {
    DWORD event;
    LONG object;
    enum { Unknown, System, Ours } raisedBy;
};

ChangeEvent g_nameChange = {EVENT_OBJECT_NAMECHANGE, OBJID_WINDOW, ChangeEvent::Unknown};
ChangeEvent g_valueChange = {EVENT_OBJECT_VALUECHANGE, OBJID_CLIENT, ChangeEvent::Unknown};

void CALLBACK SawEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD)
{
    if (window && reinterpret_cast<UINT_PTR>(window) == thread_values::Get(thread_values::kWatchedControl))
        thread_values::Set(thread_values::kEventSeen, 1);
}

bool EventSeen() { return thread_values::Get(thread_values::kEventSeen) != 0; }

// SetWinEventHook on this thread for one kind of event, watching `control`;
// UnhookWinEvent and the end of the watch when the scope ends, however it ends.
class EventWatch {
public:
    EventWatch(DWORD event, HWND control)
        : m_hook(::SetWinEventHook(event, event, nullptr, SawEvent, ::GetCurrentProcessId(),
                                   ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT))
    {
        thread_values::Set(thread_values::kWatchedControl, reinterpret_cast<UINT_PTR>(control));
        thread_values::Set(thread_values::kEventSeen, 0);
    }
    ~EventWatch()
    {
        thread_values::Set(thread_values::kWatchedControl, 0);
        if (m_hook) ::UnhookWinEvent(m_hook);
    }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;
    bool Hooked() const { return m_hook != nullptr; }

private:
    HWINEVENTHOOK m_hook;
};

// Runs `change` on `control` and makes sure the event is raised once.
template <class Change>
void ChangeAndTell(ChangeEvent& kind, HWND control, Change change)
{
    if (kind.raisedBy != ChangeEvent::Unknown) {
        change();
        if (kind.raisedBy == ChangeEvent::Ours) ::NotifyWinEvent(kind.event, control, kind.object, CHILDID_SELF);
        return;
    }
    bool hooked = false;
    {
        EventWatch watch(kind.event, control);
        hooked = watch.Hooked();
        change();
        // An out-of-context hook hears of the event when the thread next
        // looks at its queue: look once, taking nothing out of it.
        MSG pending;
        ::PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE);
    }
    if (hooked) kind.raisedBy = EventSeen() ? ChangeEvent::System : ChangeEvent::Ours;
    if (!EventSeen()) ::NotifyWinEvent(kind.event, control, kind.object, CHILDID_SELF);
}

} // namespace

const MessageMap* CProgressLine::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_GETTEXT, &CProgressLine::OnGetText),
        OnMessage(WM_GETTEXTLENGTH, &CProgressLine::OnGetTextLength),
        OnMessage(WM_SETTEXT, &CProgressLine::OnSetText),
        OnMessage(WM_PAINT, &CProgressLine::OnPaint),
    };
    static const MessageMap map(entries, CStatic::GetMessageMap());
    return &map;
}

void CProgressLine::Adopt()
{
    // Copied, not moved in: the lines keep the room made for them.
    const CString text = GetWindowText();
    m_shown = text;
    m_latest = text;
}

bool CProgressLine::Show()
{
    if (!m_hWnd || m_shown == m_latest) return false;
    // Room first (SetLatest made it): once the control shows the text,
    // nothing may fail.
    m_shown.Reserve(m_latest.GetLength());
    bool set = false;
    ChangeAndTell(g_nameChange, m_hWnd, [&] { set = QI_LOG_IF_FALSE(::SetWindowTextA(m_hWnd, m_latest)); });
    if (!set) return false;
    m_shown = m_latest;
    return true;
}

LRESULT CProgressLine::Passing(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool wasBusy = m_bBusy;
    m_bBusy = true;
    const LRESULT result = ::DefSubclassProc(m_hWnd, message, wParam, lParam);
    m_bBusy = wasBusy;
    return result;
}

void CProgressLine::RepaintBeforeRead()
{
    if (m_bBusy) return;
    try {
        m_window.RepaintLines();
    } catch (const std::bad_alloc&) {
        // The read gets what the line shows; the latest text follows once
        // memory allows.
    }
}

LRESULT CProgressLine::OnGetText(WPARAM wParam, LPARAM lParam)
{
    RepaintBeforeRead();
    return ::DefSubclassProc(m_hWnd, WM_GETTEXT, wParam, lParam);
}

LRESULT CProgressLine::OnGetTextLength(WPARAM wParam, LPARAM lParam)
{
    RepaintBeforeRead();
    return ::DefSubclassProc(m_hWnd, WM_GETTEXTLENGTH, wParam, lParam);
}

LRESULT CProgressLine::OnSetText(WPARAM wParam, LPARAM lParam) { return Passing(WM_SETTEXT, wParam, lParam); }

LRESULT CProgressLine::OnPaint(WPARAM wParam, LPARAM lParam) { return Passing(WM_PAINT, wParam, lParam); }

const MessageMap* CProgressBar::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(PBM_GETPOS, &CProgressBar::OnGetPos),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return &map;
}

void CProgressBar::ShowPosition(int position)
{
    if (!m_hWnd) return;
    ChangeAndTell(g_valueChange, m_hWnd, [&] { SendMessage(PBM_SETPOS, static_cast<WPARAM>(position)); });
}

LRESULT CProgressBar::OnGetPos(WPARAM wParam, LPARAM lParam)
{
    m_window.RepaintBar(true);
    return ::DefSubclassProc(m_hWnd, PBM_GETPOS, wParam, lParam);
}
