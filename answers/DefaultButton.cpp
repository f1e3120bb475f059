#include "answers/DefaultButton.h"

namespace answers {

namespace {

// Markers posted to the dialog: the first presses Enter once the modal
// loop runs (after initialisation set the focus), the second ends a dialog
// that is still there.
const WPARAM kPressMarker = 0x51d1;
const WPARAM kNotEndedMarker = 0x51d2;
const LPARAM kMarkerTag = 0x51d10000;

struct DefaultRun {
    HWND dialog = nullptr;
    int notEndedCode = 0;  // what a dialog that Enter did not end is ended with
    bool notEnded = false;
};
DefaultRun* g_run = nullptr;
HHOOK g_cbt = nullptr;
HHOOK g_messages = nullptr;

bool IsDialogClass(LPCSTR className)
{
    if (IS_INTRESOURCE(className)) return LOWORD(reinterpret_cast<ULONG_PTR>(className)) == 0x8002;
    return className && lstrcmpiA(className, "#32770") == 0;
}

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && g_run) {
        const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        if (!(create->style & WS_CHILD) && IsDialogClass(create->lpszClass)) {
            if (g_run->dialog) return 1;  // a nested dialog or message box is not created
            g_run->dialog = reinterpret_cast<HWND>(wParam);
            ::PostMessageA(g_run->dialog, WM_NULL, kPressMarker, kMarkerTag);
        }
    }
    return ::CallNextHookEx(g_cbt, code, wParam, lParam);
}

// What Enter does in a dialog.
void PressEnter(HWND dialog)
{
    HWND focus = ::GetFocus();
    int id = IDOK;
    if (focus && ::IsChild(dialog, focus) && (::SendMessageA(focus, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
        id = ::GetDlgCtrlID(focus);
    } else {
        const DWORD defId = static_cast<DWORD>(::SendMessageA(dialog, DM_GETDEFID, 0, 0));
        if (HIWORD(defId) == DC_HASDEFID) id = LOWORD(defId);
    }
    HWND button = ::GetDlgItem(dialog, id);
    if (button && !::IsWindowEnabled(button)) return;
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

LRESULT CALLBACK WatchMessages(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && g_run && message->hwnd == g_run->dialog &&
        message->message == WM_NULL && message->lParam == kMarkerTag) {
        const WPARAM marker = message->wParam;
        message->wParam = 0;
        message->lParam = 0;
        if (marker == kPressMarker) {
            ::PostMessageA(g_run->dialog, WM_NULL, kNotEndedMarker, kMarkerTag);
            PressEnter(g_run->dialog);
        } else if (marker == kNotEndedMarker) {
            g_run->notEnded = true;
            ::EndDialog(g_run->dialog, g_run->notEndedCode);
        }
    }
    return ::CallNextHookEx(g_messages, code, wParam, lParam);
}

class Hooks {
public:
    explicit Hooks(DefaultRun& run) : m_outer(g_run), m_outerCbt(g_cbt), m_outerMessages(g_messages)
    {
        g_run = &run;
        const DWORD thread = ::GetCurrentThreadId();
        g_cbt = ::SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, thread);
        if (!g_cbt) m_error = ::GetLastError();
        g_messages = g_cbt ? ::SetWindowsHookExA(WH_GETMESSAGE, WatchMessages, nullptr, thread) : nullptr;
        if (g_cbt && !g_messages) m_error = ::GetLastError();
        // A failure that leaves no code still fails.
        if ((!g_cbt || !g_messages) && !m_error) m_error = ERROR_GEN_FAILURE;
    }
    ~Hooks()
    {
        if (g_cbt) ::UnhookWindowsHookEx(g_cbt);
        if (g_messages) ::UnhookWindowsHookEx(g_messages);
        g_cbt = m_outerCbt;
        g_messages = m_outerMessages;
        g_run = m_outer;
    }
    Hooks(const Hooks&) = delete;
    Hooks& operator=(const Hooks&) = delete;

    // Zero when both hooks are set; else why one is not.
    DWORD Error() const { return m_error; }

private:
    DWORD m_error = 0;
    // A run started inside another gets the other's hooks back when it ends.
    DefaultRun* m_outer;
    HHOOK m_outerCbt;
    HHOOK m_outerMessages;
};

} // namespace

Pressed PressDefault(CDialog& dialog, int notEndedCode)
{
    DefaultRun run;
    run.notEndedCode = notEndedCode;
    Hooks hooks(run);
    if (hooks.Error()) return {notEndedCode, true, hooks.Error()};
    const int end = static_cast<int>(dialog.DoModal());
    return {end, run.notEnded, 0};
}

} // namespace answers
