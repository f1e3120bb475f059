#include "classlayer/Thread.h"
#include "classlayer/ActivationScope.h"
#include "classlayer/LockedList.h"
#include "classlayer/ThreadLifetime.h"
#include <cstdlib>
#include <new>

namespace {

// The thread object of each thread; thread objects nest, the newest wins.
DWORD g_threadSlot = TLS_OUT_OF_INDEXES;
// The thread object SetThreadMainWindow made for each thread.
DWORD g_attachedSlot = TLS_OUT_OF_INDEXES;
// The main window the engine named for each thread. A slot holds it without
// allocating, so the naming itself cannot fail: when memory runs out before
// the thread object is made, the object is made on the thread's next look-up.
DWORD g_namedSlot = TLS_OUT_OF_INDEXES;

DWORD ThreadSlot() { return g_threadSlot; }

CWinApp* g_app = nullptr;

// The thread object SetThreadMainWindow makes for its thread. Every one is
// also on a list, so that the library's unload releases those of threads
// that are still running.
class AttachedThread;
LockedList<AttachedThread> g_attachedThreads;

class AttachedThread : public CWinThread, public LockedList<AttachedThread>::Member {
public:
    explicit AttachedThread(HWND window) : m_window(window)
    {
        m_pMainWnd = &m_window;
        g_attachedThreads.Add(*this);
    }
    ~AttachedThread() override { g_attachedThreads.Remove(*this); }

    CWnd m_window;
};

// Made in a block of the C runtime rather than with nothrow new, whose
// exhaustion is an exception caught inside the runtime: that needs memory
// and the thread's exception state, which may be what is short.
AttachedThread* NewAttached(HWND window) noexcept
{
    void* block = std::malloc(sizeof(AttachedThread));
    return block ? new (block) AttachedThread(window) : nullptr;
}

void DeleteAttached(AttachedThread* attached) noexcept
{
    attached->~AttachedThread();
    std::free(attached);
}

AttachedThread* Attached() { return static_cast<AttachedThread*>(::TlsGetValue(g_attachedSlot)); }

HWND Named() { return static_cast<HWND>(::TlsGetValue(g_namedSlot)); }

// The calling thread's object for the window it named, made now if it could
// not be made before; false when memory runs out again.
bool MakeAttached()
{
    HWND named = Named();
    if (!named || Attached()) return true;
    AttachedThread* attached = NewAttached(named);
    if (!attached) return false;
    ::TlsSetValue(g_attachedSlot, attached);
    return true;
}

// The calling thread's attached object goes (its window stays: it is the
// engine's).
void ReleaseAttached()
{
    AttachedThread* attached = Attached();
    if (!attached) return;
    ::TlsSetValue(g_attachedSlot, nullptr);
    DeleteAttached(attached);
}

} // namespace

namespace thread_lifetime {

bool ProcessAttach()
{
    g_threadSlot = ::TlsAlloc();
    g_attachedSlot = ::TlsAlloc();
    g_namedSlot = ::TlsAlloc();
    if (g_threadSlot != TLS_OUT_OF_INDEXES && g_attachedSlot != TLS_OUT_OF_INDEXES && g_namedSlot != TLS_OUT_OF_INDEXES)
        return true;
    ProcessDetach();
    return false;
}

void ThreadDetach()
{
    if (g_attachedSlot != TLS_OUT_OF_INDEXES) ReleaseAttached();
    if (g_namedSlot != TLS_OUT_OF_INDEXES) ::TlsSetValue(g_namedSlot, nullptr);
}

void ProcessDetach()
{
    if (g_attachedSlot != TLS_OUT_OF_INDEXES) {
        ReleaseAttached();
        // Threads still running keep theirs until now; their slots are
        // freed below, so nothing can read them again.
        while (AttachedThread* other = g_attachedThreads.First()) DeleteAttached(other);
        ::TlsFree(g_attachedSlot);
        g_attachedSlot = TLS_OUT_OF_INDEXES;
    }
    if (g_namedSlot != TLS_OUT_OF_INDEXES) {
        ::TlsFree(g_namedSlot);
        g_namedSlot = TLS_OUT_OF_INDEXES;
    }
    if (g_threadSlot != TLS_OUT_OF_INDEXES) {
        ::TlsFree(g_threadSlot);
        g_threadSlot = TLS_OUT_OF_INDEXES;
    }
}

} // namespace thread_lifetime

CWinThread::CWinThread()
    : m_threadId(GetCurrentThreadId()), m_previous(static_cast<CWinThread*>(TlsGetValue(ThreadSlot())))
{
    TlsSetValue(ThreadSlot(), this);
}

CWinThread::~CWinThread()
{
    if (GetCurrentThreadId() == m_threadId && TlsGetValue(ThreadSlot()) == this) TlsSetValue(ThreadSlot(), m_previous);
}

CWinThread* CWinThread::Current()
{
    MakeAttached();
    return static_cast<CWinThread*>(TlsGetValue(ThreadSlot()));
}

CWinApp::CWinApp()
{
    if (!g_app) g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

CWinApp* CWinApp::Get() { return g_app; }

void CWinApp::DoWaitCursor(int code)
{
    // A system cursor is one shared handle, and loading it costs more than
    // setting it: the progress window restores the cursor after every update.
    // Two threads that load it at once store the same handle.
    static HCURSOR s_wait = nullptr;
    HCURSOR wait = s_wait;
    if (!wait) s_wait = wait = ::LoadCursor(nullptr, IDC_WAIT);
    m_nWaitCursorCount += code;
    if (m_nWaitCursorCount > 0) {
        // Without the system's wait cursor (it could not be loaded; the next
        // call tries again) the cursor stays as it is rather than vanish.
        HCURSOR previous = wait ? ::SetCursor(wait) : ::GetCursor();
        if (code > 0 && m_nWaitCursorCount == 1) m_hcurWaitCursorRestore = previous;
    } else {
        m_nWaitCursorCount = 0;
        ::SetCursor(m_hcurWaitCursorRestore);
    }
}

void SetThreadMainWindow(HWND mainWindow) noexcept
{
    ReleaseAttached();
    ::TlsSetValue(g_namedSlot, mainWindow);
    MakeAttached();
}

bool ThreadMainWindowMissing() noexcept { return !MakeAttached(); }

int AppMessageBox(const CWnd* owner, const char* text, const char* caption, UINT style)
{
    ActivationScope themed;
    return ::MessageBoxA(CWnd::GetSafeOwner(owner), text ? text : "", caption ? caption : "", style);
}
