// Services the engine calls between dialogs: the message pump, its wait
// cursor, and questions about the display.
#include "classlayer/Gdi.h"
#include "classlayer/Thread.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/PumpListener.h"
#include "frame/ThreadValues.h"
#include "frame/WindowTable.h"
#include "qidlg.h"

namespace {

PumpListener g_pumpListener = nullptr;


// An engine may call qidlgbk thousands of times a second. A full run with
// nothing waiting starts a timer, finds no message and stops the timer:
// three round trips to the window server on some systems, against one for
// asking whether anything waits, with the same outcome. The full run still
// comes at least this often, since it is also where some systems take in
// the display's input.
const DWORD kFullPumpEveryMs = 20;

bool NothingWaiting()
{
    // When qidlgbk last ran this thread's queue in full.
    if (!thread_values::Get(thread_values::kPumped) ||
        ::GetTickCount() - static_cast<DWORD>(thread_values::Get(thread_values::kLastFullPump)) >= kFullPumpEveryMs)
        return false;
    return LOWORD(::GetQueueStatus(QS_ALLINPUT)) == 0;
}

void TellPumpListener()
{
    if (g_pumpListener) g_pumpListener();
}

// An engine without the class layer's application object has no count.
void WaitCursor(int code)
{
    if (CWinApp* app = CWinApp::Get()) app->DoWaitCursor(code);
}

// Keys for a modeless dialog (the progress window) go through the dialog
// manager, so that Tab moves between its controls and Escape asks to abort
// as in any dialog; everything else is translated and dispatched.
bool TakenByDialog(MSG& message)
{
    if (!message.hwnd || message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    char name[8] = "";
    if (!root || !::GetClassNameA(root, name, sizeof name) || lstrcmpA(name, "#32770") != 0) return false;
    return ::IsDialogMessageA(root, &message) != FALSE;
}

// The thread timer that ends one run of the queue, killed however the run
// ends.
class RunTimer {
public:
    RunTimer() : m_id(::SetTimer(nullptr, 0, 100, nullptr)) {}
    ~RunTimer()
    {
        if (m_id) ::KillTimer(nullptr, m_id);
    }
    RunTimer(const RunTimer&) = delete;
    RunTimer& operator=(const RunTimer&) = delete;
    // Kills it now: what KillTimer answers. Without a timer (the system
    // refused one) the run ended with the queue empty, which is what the
    // timer is there to reach.
    int Kill() { return m_id ? ::KillTimer(nullptr, std::exchange(m_id, 0)) : TRUE; }

private:
    UINT_PTR m_id;
};

// One run of the calling thread's queue; what KillTimer answers.
int Pump()
{
    if (NothingWaiting()) {
        TellPumpListener();
        return TRUE;  // what stopping the timer would have answered
    }
    thread_values::Set(thread_values::kPumped, 1);
    thread_values::Set(thread_values::kLastFullPump, ::GetTickCount());
    RunTimer timer;
    MSG message;
    // Timer messages come after everything else waiting, so the first one
    // ends the run once the pending work has been dispatched.
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The engine's own loop must still see it and end: put it back,
            // exit code and all, and leave the rest of the queue alone.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (TakenByDialog(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
        if (message.message == WM_TIMER) break;
    }
    TellPumpListener();
    return timer.Kill();
}

} // namespace

void SetPumpListener(PumpListener listener) { g_pumpListener = listener; }

int qidlgbk(void*)
{
    return GuardEntry(FALSE, Pump);
}

// The wait cursor and the display queries throw nothing, so they run
// unguarded: they need no memory of their own, and answer on any thread
// however short memory is.
int qidlgwc(void* context)
{
    qidlgwnd* windows = WindowTable(context);
    if (windows && windows->waitCursor) WaitCursor(0);
    return 0;
}

int qidlgwcd(void* context)
{
    qidlgwnd* windows = WindowTable(context);
    if (!windows || !windows->waitCursor) return 0;
    // The marker is freed without running its own clean-up, so its level is
    // ended here, and one more so that the hourglass is surely gone; the
    // count stops at zero.
    WaitCursor(-1);
    ReleaseBlock(windows->waitCursor);
    windows->waitCursor = nullptr;
    WaitCursor(-1);
    return 0;
}

int qidlgwwd(void*, short* width)
{
    WriteAnswer(width, static_cast<short>(::GetSystemMetrics(SM_CXFULLSCREEN)));
    return 0;
}

int qidlgwht(void*, short* height)
{
    WriteAnswer(height, static_cast<short>(::GetSystemMetrics(SM_CYFULLSCREEN)));
    return 0;
}

namespace {

// The display's colours from its current mode, for when no device context
// can be had; 0 when the mode cannot be read either.
int ColoursOfDisplayMode()
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    if (!::EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) || !mode.dmBitsPerPel) return 0;
    return mode.dmBitsPerPel > 8 ? 256 : 1 << mode.dmBitsPerPel;
}

} // namespace

int qidlgwnc(void*, int* colours)
{
    WindowDC desktop(::GetDesktopWindow());
    int count = desktop.Get() ? ::GetDeviceCaps(desktop, NUMCOLORS) : ColoursOfDisplayMode();
    // -1 is the device's answer for more than 256 colours.
    if (count == -1) count = 256;
    // Nothing is stored when the display could not be asked at all.
    if (count > 0) WriteAnswer(colours, count);
    return 0;
}

int qidlgdz(int value) { return value <= 32767 ? 1 : 0; }
