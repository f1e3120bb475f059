#include "classlayer/Thread.h"
#include "classlayer/ActivationScope.h"
#include <memory>

namespace {

// One slot per thread; thread objects nest, the newest wins.
DWORD ThreadSlot()
{
    static const DWORD slot = TlsAlloc();
    return slot;
}

CWinApp* g_app = nullptr;

// The thread object SetThreadMainWindow makes for its thread.
class AttachedThread : public CWinThread {
public:
    explicit AttachedThread(HWND window) : m_window(window) { m_pMainWnd = &m_window; }
    CWnd m_window;
};

thread_local std::unique_ptr<AttachedThread> t_attached;

} // namespace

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
    static const HCURSOR wait = ::LoadCursor(nullptr, IDC_WAIT);
    m_nWaitCursorCount += code;
    if (m_nWaitCursorCount > 0) {
        HCURSOR previous = ::SetCursor(wait);
        if (code > 0 && m_nWaitCursorCount == 1) m_hcurWaitCursorRestore = previous;
    } else {
        m_nWaitCursorCount = 0;
        ::SetCursor(m_hcurWaitCursorRestore);
    }
}

void SetThreadMainWindow(HWND mainWindow)
{
    t_attached.reset();
    if (mainWindow) t_attached = std::make_unique<AttachedThread>(mainWindow);
}

int AppMessageBox(const CWnd* owner, const char* text, const char* caption, UINT style)
{
    ActivationScope themed;
    return ::MessageBoxA(CWnd::GetSafeOwner(owner), text ? text : "", caption ? caption : "", style);
}
