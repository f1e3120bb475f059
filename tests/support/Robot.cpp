/*
 * Plays the user for the dialogs of one UI thread, usually from a second thread while a modal call
 * blocks the first. An action checks that a user could reach the control, posts the input and
 * settles: a numbered marker follows the input, and a hook on the UI thread notes when the message
 * loop takes it. Reads use sends with a time limit, so a UI thread that hangs ends in a recorded
 * failure. RunWithRobot starts the robot thread, runs the modal call on its own thread, joins the
 * two and then reports what failed on either.
 */
#include "support/Robot.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <exception>
#include <memory>

namespace testkit {
namespace {

// How long one message sent to the UI thread, or one posted batch, may take.
const DWORD kAnswerMs = 15000;
// How long each way of closing a dialog is given before the next is tried.
const DWORD kCloseStepMs = 1000;

// Thread messages the robot posts to the UI thread. The hook below sees
// them as the UI thread's message loop takes them; a loop that dispatches
// them finds no window and drops them.
UINT MarkerMessage()
{
    // The system returns the same number for the same name, and the static keeps it after the
    // first call. The constructor asks for both messages before it installs the hook.
    static const UINT message = RegisterWindowMessageA("QiRobotMarker");
    return message;
}
UINT EndMessage()
{
    static const UINT message = RegisterWindowMessageA("QiRobotEndDialog");
    return message;
}

// The first counter hands out marker tickets, the second holds the highest ticket the hook has
// seen. Both belong to the process, so robots share one sequence and a ticket is not used twice.
std::atomic<LONG> g_lastMarker{0};
std::atomic<LONG> g_takenMarker{0};

// Runs on the UI thread for every message its loops take.
LRESULT CALLBACK TakeMessage(int code, WPARAM removal, LPARAM lParam)
{
    // Markers count whether the loop removes the message or only peeks at it. The end request
    // waits for PM_REMOVE, as a peek followed by a removal would otherwise act on it twice.
    if (code == HC_ACTION && lParam) {
        const MSG& msg = *reinterpret_cast<const MSG*>(lParam);
        if (!msg.hwnd && msg.message == MarkerMessage()) {
            const LONG ticket = static_cast<LONG>(msg.lParam);
            // The counter only rises: with 7 stored, ticket 5 changes nothing. A failed exchange
            // reloads `seen`, so the loop compares again with the current value.
            LONG seen = g_takenMarker.load();
            while (ticket > seen && !g_takenMarker.compare_exchange_weak(seen, ticket)) {
            }
        } else if (!msg.hwnd && removal == PM_REMOVE && msg.message == EndMessage()) {
            // EndDialog and DestroyWindow belong on the dialog's own thread.
            HWND dialog = reinterpret_cast<HWND>(msg.lParam);
            // The dialog may have ended between the post and this moment, and its handle may since
            // belong to a window of another thread.
            if (IsWindow(dialog) && GetWindowThreadProcessId(dialog, nullptr) == GetCurrentThreadId()) {
                if (msg.wParam)
                    DestroyWindow(dialog);
                else
                    EndDialog(dialog, IDCANCEL);
            }
        }
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

bool IsDialogWindow(HWND window)
{
    // Class #32770 is the system's dialog class. A longer name is cut to 15 characters and still
    // cannot match.
    char name[16];
    return GetClassNameA(window, name, sizeof name) > 0 && std::strcmp(name, "#32770") == 0;
}

// Hidden counts as gone because EndDialog hides the dialog at once, while the window itself lives
// on until the modal loop has unwound.
bool IsGone(HWND dialog) { return !IsWindow(dialog) || !IsWindowVisible(dialog); }

std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    std::string lower(name);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // plain char gives for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

BOOL CALLBACK CollectDialog(HWND window, LPARAM list)
{
    if (IsWindowVisible(window) && IsDialogWindow(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

bool Contains(const std::vector<HWND>& list, HWND window)
{
    return std::find(list.begin(), list.end(), window) != list.end();
}

std::string Ms(DWORD ms) { return std::to_string(ms) + " ms"; }

std::string Named(const char* action, int id) { return std::string(action) + "(" + std::to_string(id) + ")"; }

bool IsOwnThread(DWORD thread)
{
    HANDLE handle = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, thread);
    // A thread that cannot be opened is treated as our own, so that the constructor still tries
    // the hook and records the error if that fails.
    if (!handle) return true;
    const bool own = GetProcessIdOfThread(handle) == GetCurrentProcessId();
    CloseHandle(handle);
    return own;
}

} // namespace

Robot::Robot(DWORD uiThread) : m_uiThread(uiThread)
{
    MarkerMessage();
    EndMessage();
    // A hook procedure runs only in its own process: the thread of another
    // program (a packed engine driven from outside) gets none, and the
    // robot's actions settle by waiting instead.
    if (!IsOwnThread(uiThread)) return;
    m_hook = SetWindowsHookExA(WH_GETMESSAGE, TakeMessage, nullptr, uiThread);
    if (!m_hook) Fail("could not hook the UI thread's message loop (error " + std::to_string(GetLastError()) + ")");
}

Robot::~Robot()
{
    if (m_hook) UnhookWindowsHookEx(m_hook);
}

// Waiting

std::vector<HWND> Robot::Dialogs() const
{
    std::vector<HWND> dialogs;
    EnumThreadWindows(m_uiThread, CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    // Z order puts the newest first; a dialog also goes before every dialog
    // that owns it, so a nested modal dialog leads even if it lost the top.
    std::vector<std::pair<int, HWND>> ranked;
    // Depth is the number of listed dialogs above this one in its owner chain. If A owns B, A gets
    // 0 and B gets 1, so B comes first even when A is on top. Owners that are not listed, such as
    // a main window, add nothing, but the walk goes on through them.
    for (HWND dialog : dialogs) {
        int depth = 0;
        for (HWND owner = GetWindow(dialog, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER))
            if (Contains(dialogs, owner)) ++depth;
        ranked.emplace_back(depth, dialog);
    }
    // The sort has to be stable: dialogs of equal depth keep the Z order in which they were
    // enumerated.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const std::pair<int, HWND>& a, const std::pair<int, HWND>& b) { return a.first > b.first; });
    for (size_t i = 0; i < ranked.size(); ++i) dialogs[i] = ranked[i].second;
    return dialogs;
}

HWND Robot::Newest(const std::vector<HWND>& except) const
{
    // Passing the dialogs that were open before an action as `except` finds the one the action
    // opened.
    for (HWND dialog : Dialogs())
        if (!Contains(except, dialog)) return dialog;
    return nullptr;
}

void Robot::Pause() const
{
    if (GetCurrentThreadId() != m_uiThread) {
        Sleep(1);
        return;
    }
    // On the UI thread itself nobody else runs its windows: be its loop.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // The quit message is posted again because it is meant for an outer loop, which would
        // otherwise never end.
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // IsDialogMessage gives Tab, Enter, Escape and access keys their meaning in a dialog. A
        // message it handles must not be dispatched a second time.
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        if (root && IsDialogWindow(root) && IsDialogMessageA(root, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // Sleeps until input arrives or 1 ms has passed, so that a polling caller does not keep the
    // processor busy.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
}

bool Robot::WaitFor(const std::function<bool()>& condition, DWORD timeoutMs)
{
    // The condition is tested before the first pause and once more when time is up, so a change
    // during the last pause still counts. It can run many times and must allow for that. The limit
    // is checked only between calls: a slow condition can overrun it.
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() - start >= timeoutMs) return condition();
        Pause();
    }
}

HWND Robot::WaitDialog(DWORD timeoutMs, const std::vector<HWND>& except)
{
    HWND found = nullptr;
    // The lambda stores each result in `found`, so the handle returned is the very one that ended
    // the wait, without a second search.
    if (WaitFor([&] { return (found = Newest(except)) != nullptr; }, timeoutMs)) return found;
    Fail("WaitDialog: no dialog appeared within " + Ms(timeoutMs));
    return nullptr;
}

bool Robot::WaitGone(HWND dialog, DWORD timeoutMs)
{
    if (WaitFor([&] { return IsGone(dialog); }, timeoutMs)) return true;
    Fail("WaitGone: dialog \"" + Text(dialog) + "\" still open after " + Ms(timeoutMs));
    return false;
}

bool Robot::WaitText(HWND control, const std::string& text, DWORD timeoutMs)
{
    if (!control || !IsWindow(control)) {
        Fail("WaitText(\"" + text + "\"): no control");
        return false;
    }
    // Keeps the text of the latest poll, so the failure message shows what the control held when
    // time ran out.
    std::string last;
    if (WaitFor([&] { return (last = Text(control)) == text; }, timeoutMs)) return true;
    Fail("WaitText: control " + std::to_string(GetDlgCtrlID(control)) + " shows \"" + last + "\", not \"" + text +
         "\", after " + Ms(timeoutMs));
    return false;
}

// Reading

bool Robot::Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer, const char* what) const
{
    // A failed ask leaves 0 in `answer`, so callers for whom 0 is a valid answer must look at the
    // return value.
    answer = 0;
    if (!window || !IsWindow(window)) {
        Record(std::string(what) + ": the window is gone");
        return false;
    }
    DWORD_PTR result = 0;
    // SMTO_NORMAL lets this thread answer sends from others while it waits, so a UI thread that
    // sends something back does not deadlock with it. A return of zero also covers a window
    // destroyed during the call.
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kAnswerMs, &result)) {
        Record(std::string(what) + ": the UI thread did not answer within " + Ms(kAnswerMs));
        return false;
    }
    answer = static_cast<LRESULT>(result);
    return true;
}

std::string Robot::Text(HWND window) const
{
    LRESULT length = 0;
    if (!Ask(window, WM_GETTEXTLENGTH, 0, 0, length, "Text")) return {};
    // WM_GETTEXT counts the terminating null in its buffer size, so a text of 5 characters needs
    // 6.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    LRESULT copied = 0;
    if (!Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), copied, "Text")) return {};
    // The text can change between the two messages. If 5 characters were announced and 3 copied, 3
    // remain; a text that grew is cut to 5. The terminator is dropped either way.
    text.resize(std::min(static_cast<size_t>(copied), static_cast<size_t>(length)));
    return text;
}

namespace {
// Collects a snapshot of one window with its rectangle in the dialog's client coordinates. A null
// window gives a default record. Only the text needs an answer from the UI thread; the other
// values come directly from the system.
Control Describe(const Robot& robot, HWND dialog, HWND window)
{
    Control control;
    control.window = window;
    if (!window) return control;
    control.id = GetDlgCtrlID(window);
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    control.className = name;
    control.text = robot.Text(window);
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    control.rect = rect;
    control.style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    // This is the window's own style bit, so it can be true while a hidden parent keeps the
    // control off the screen.
    control.visible = (control.style & WS_VISIBLE) != 0;
    control.enabled = IsWindowEnabled(window) != FALSE;
    return control;
}
} // namespace

Control Robot::Read(HWND dialog, int id) const
{
    if (!dialog || !IsWindow(dialog)) {
        Record(Named("Read", id) + ": no dialog");
        return {};
    }
    // An absent control is not recorded as a failure: the caller gets a record with a null window
    // and can test that a control does not exist.
    return Describe(*this, dialog, GetDlgItem(dialog, id));
}

std::vector<Control> Robot::Children(HWND dialog) const
{
    std::vector<Control> children;
    if (!dialog || !IsWindow(dialog)) {
        Record("Children: no dialog");
        return children;
    }
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(Describe(*this, dialog, child));
    return children;
}

RECT Robot::ClientRectOf(HWND dialog) const
{
    RECT rect = {0, 0, 0, 0};
    GetClientRect(dialog, &rect);
    return rect;
}

RECT Robot::WindowRectOf(HWND window) const
{
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(window, &rect);
    return rect;
}

int Robot::DefaultButton(HWND dialog) const
{
    LRESULT answer = 0;
    if (!Ask(dialog, DM_GETDEFID, 0, 0, answer, "DefaultButton")) return 0;
    // The answer packs a flag and an id: DC_HASDEFID in the high word says that the low word holds
    // a button id. Without the flag the result is 0.
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : 0;
}

HWND Robot::Focus() const
{
    GUITHREADINFO info = {};
    // GetGUIThreadInfo can look at another thread, whereas GetFocus knows only the caller's own
    // queue. It fails unless cbSize is filled in first.
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(m_uiThread, &info) ? info.hwndFocus : nullptr;
}

int Robot::FocusId() const
{
    HWND focus = Focus();
    // A top-level window has no control id, so focus on the dialog itself gives 0, as does no
    // focus at all.
    return focus && (GetWindowLongA(focus, GWL_STYLE) & WS_CHILD) ? GetDlgCtrlID(focus) : 0;
}

int Robot::CheckState(HWND dialog, int id) const
{
    HWND button = dialog ? GetDlgItem(dialog, id) : nullptr;
    if (!button) {
        Record(Named("CheckState", id) + ": no such control");
        // An absent button reads as unchecked; the recorded failure is what tells it from a box
        // that is really clear.
        return BST_UNCHECKED;
    }
    LRESULT state = 0;
    Ask(button, BM_GETCHECK, 0, 0, state, "CheckState");
    return static_cast<int>(state);
}

std::vector<std::string> Robot::Items(HWND list) const
{
    std::vector<std::string> items;
    const std::string kind = ClassOf(list);
    // Combo boxes and list boxes use different message numbers for the same questions. A combolbox
    // is the drop-down part of a combo box and takes the list box messages.
    const bool combo = kind == "combobox";
    if (!combo && kind != "listbox" && kind != "combolbox") {
        Record("Items: not a list box or combo box");
        return items;
    }
    LRESULT count = 0;
    if (!Ask(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0, count, "Items")) return items;
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = 0;
        // A negative length is the control's error answer, for instance when the list shrank after
        // it was counted. The lines read up to then are still returned.
        if (!Ask(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0, length, "Items") || length < 0) break;
        std::string text(static_cast<size_t>(length) + 1, '\0');
        LRESULT copied = 0;
        if (!Ask(list, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]), copied, "Items"))
            break;
        text.resize(copied < 0 ? 0 : std::min(static_cast<size_t>(copied), static_cast<size_t>(length)));
        items.push_back(text);
    }
    return items;
}

int Robot::Selection(HWND list) const
{
    LRESULT selection = -1;
    Ask(list, ClassOf(list) == "combobox" ? CB_GETCURSEL : LB_GETCURSEL, 0, 0, selection, "Selection");
    return static_cast<int>(selection);
}

std::vector<int> Robot::Selections(HWND list) const
{
    LRESULT count = 0;
    // A single-selection list answers LB_GETSELCOUNT with a negative error value, which gives an
    // empty result here just as an empty selection does.
    if (!Ask(list, LB_GETSELCOUNT, 0, 0, count, "Selections") || count <= 0) return {};
    std::vector<int> selected(static_cast<size_t>(count));
    LRESULT copied = 0;
    Ask(list, LB_GETSELITEMS, selected.size(), reinterpret_cast<LPARAM>(selected.data()), copied, "Selections");
    selected.resize(copied < 0 ? 0 : std::min(static_cast<size_t>(copied), selected.size()));
    return selected;
}

// Acting

bool Robot::UsableWindow(HWND control, const char* action)
{
    if (!control || !IsWindow(control)) {
        Fail(std::string(action) + ": no control");
        return false;
    }
    const std::string name = std::string(action) + "(" + std::to_string(GetDlgCtrlID(control)) + ")";
    // A modal dialog disables its owner, not the owner's controls, so the root window has to be
    // tested separately. Posted messages would reach a disabled window all the same, and a test
    // would then pass with input no user could give.
    HWND dialog = GetAncestor(control, GA_ROOT);
    if (!IsWindowEnabled(dialog)) {
        Fail(name + ": dialog \"" + Text(dialog) + "\" is disabled (another dialog is in front)");
        return false;
    }
    // IsWindowVisible looks at the parents too, so a control on a hidden page fails here even if
    // its own style says visible.
    if (!IsWindowVisible(control)) {
        Fail(name + ": the control is hidden");
        return false;
    }
    if (!IsWindowEnabled(control)) {
        Fail(name + ": the control is disabled");
        return false;
    }
    return true;
}

HWND Robot::Usable(HWND dialog, int id, const char* action)
{
    if (!dialog || !IsWindow(dialog)) {
        Fail(Named(action, id) + ": no dialog");
        return nullptr;
    }
    HWND control = GetDlgItem(dialog, id);
    if (!control) {
        Fail(Named(action, id) + ": dialog \"" + Text(dialog) + "\" has no such control");
        return nullptr;
    }
    return UsableWindow(control, action) ? control : nullptr;
}

void Robot::Settle(HWND dialog)
{
    // Without the hook nobody reports the markers, so a fixed pause has to do.
    if (!m_hook) {
        Sleep(50);
        return;
    }
    // The second round catches what the handlers of the first posted, such
    // as the IDCANCEL command that the dialog manager posts for WM_CLOSE.
    for (int round = 0; round < 2; ++round) {
        // Posted messages are taken in order, so a loop that takes the marker has already taken
        // the input posted before it. If a handler opens a modal dialog, its nested loop takes the
        // marker, and the robot can go on to work with that dialog.
        const LONG ticket = ++g_lastMarker;
        if (!PostThreadMessageA(m_uiThread, MarkerMessage(), 0, ticket)) {
            Fail("Settle: cannot post to the UI thread");
            return;
        }
        const auto taken = [&] { return g_takenMarker.load() >= ticket; };
        // Without a dialog to watch, the wait is over once the UI thread shows no dialog.
        const auto over = [&] { return dialog ? IsGone(dialog) : Dialogs().empty(); };
        if (!WaitFor([&] { return taken() || over(); }, kAnswerMs)) {
            Fail("the UI thread did not take the robot's input within " + Ms(kAnswerMs));
            return;
        }
        if (!taken()) return;  // the dialog ended and its loop with it
    }
}

void Robot::Click(HWND dialog, int id)
{
    HWND button = Usable(dialog, id, "Click");
    if (!button) return;
    // Posted, not sent: a click handler that opens a modal dialog would keep a send waiting until
    // that dialog closed, and the robot is the one who has to close it.
    PostMessageA(button, BM_CLICK, 0, 0);
    Settle(dialog);
}

namespace {
// Posts `text` (in the process's code page) as the keyboard would type it:
// one WM_CHAR per UTF-16 unit. Posted byte by byte, a character of more
// than one byte would reach the control as several wrong ones under UTF-8.
void PostCharacters(HWND control, const std::string& text)
{
    if (text.empty()) return;
    // One unit per byte is enough room: in UTF-8 a two-byte letter becomes one unit, and a
    // four-byte character becomes two. A failed conversion returns 0 and posts nothing.
    std::wstring wide(text.size(), L'\0');
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                                          static_cast<int>(wide.size()));
    for (int i = 0; i < units; ++i) PostMessageW(control, WM_CHAR, wide[static_cast<size_t>(i)], 1);
}
} // namespace

void Robot::Type(HWND control, const std::string& text)
{
    if (!UsableWindow(control, "Type")) return;
    // Looked up before posting, because the typed text may make the dialog close and take the
    // control with it.
    HWND dialog = GetAncestor(control, GA_ROOT);
    PostCharacters(control, text);
    Settle(dialog);
}

void Robot::ReplaceText(HWND control, const std::string& text)
{
    if (!UsableWindow(control, "ReplaceText")) return;
    HWND dialog = GetAncestor(control, GA_ROOT);
    // Selecting everything first lets the first character typed replace the old text. With no
    // character to type the old text would stay, so an empty replacement sends a Backspace to
    // delete the selection.
    PostMessageA(control, EM_SETSEL, 0, -1);
    if (text.empty())
        PostMessageA(control, WM_CHAR, VK_BACK, 1);
    PostCharacters(control, text);
    Settle(dialog);
}

HWND Robot::KeyTarget(const char* action)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    HWND target = nullptr;
    // Keys go to the focused window, else to the active one, else to the newest dialog. A failure
    // is recorded only when none of these exists.
    if (GetGUIThreadInfo(m_uiThread, &info)) target = info.hwndFocus ? info.hwndFocus : info.hwndActive;
    if (!target) target = Newest();
    if (!target) Fail(std::string(action) + ": the UI thread has no focus and no dialog");
    return target;
}

void Robot::PressKey(UINT virtualKey)
{
    HWND target = KeyTarget(("PressKey(" + std::to_string(virtualKey) + ")").c_str());
    if (!target) return;
    // The range from VK_PRIOR to VK_DOWN covers Page Up, Page Down, End, Home and the arrows. With
    // Insert and Delete they share scan codes with the numeric keypad, and bit 24 marks the
    // separate keys.
    const bool extended = (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || virtualKey == VK_INSERT ||
                          virtualKey == VK_DELETE;
    // The low 16 bits hold the repeat count and bits 16 to 23 the scan code. Enter with scan code
    // 0x1C gives 0x001C0001 here.
    const LPARAM down = 1 | (static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16) |
                        (extended ? 1L << 24 : 0);
    // Bit 30 says the key was down before and bit 31 that it is being released, so Enter becomes
    // 0xC01C0001.
    const LPARAM up = down | (1L << 30) | static_cast<LPARAM>(1UL << 31);
    // Taken before posting: the key may end the dialog at once.
    HWND dialog = GetAncestor(target, GA_ROOT);
    PostMessageA(target, WM_KEYDOWN, virtualKey, down);
    PostMessageA(target, WM_KEYUP, virtualKey, up);
    Settle(dialog);
}

void Robot::PressShiftKey(UINT virtualKey)
{
    // Sharing the UI thread's input state lets this thread set its keys.
    if (!AttachThreadInput(GetCurrentThreadId(), m_uiThread, TRUE)) {
        Fail("PressShiftKey: cannot share the UI thread's input state");
        return;
    }
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The old state of Shift is kept so that it can be put back. In the table, 0x80 is the bit for
    // a key held down.
    const BYTE shift = keys[VK_SHIFT];
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    // PressKey returns after settling, so Shift stays down while the UI thread handles the key.
    // Releasing it right after the post could turn Shift+Tab into a plain Tab.
    PressKey(virtualKey);
    // The table is read again so that changes made during the key press survive and only Shift is
    // put back.
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift;
    SetKeyboardState(keys);
    // The two threads have to be separated again, or they would go on sharing focus and key state.
    AttachThreadInput(GetCurrentThreadId(), m_uiThread, FALSE);
}

void Robot::PressAccessKey(char letter)
{
    // The target need not be the control with that letter: the dialog's message handling looks for
    // the matching access key among its controls.
    HWND target = KeyTarget((std::string("PressAccessKey('") + letter + "')").c_str());
    if (!target) return;
    HWND dialog = GetAncestor(target, GA_ROOT);
    // Bit 29: Alt is down.
    PostMessageA(target, WM_SYSCHAR, static_cast<unsigned char>(letter), 1 | (1L << 29));
    Settle(dialog);
}

void Robot::CloseBox(HWND dialog)
{
    if (!dialog || !IsWindow(dialog)) {
        Fail("CloseBox: no dialog");
        return;
    }
    if (!IsWindowEnabled(dialog)) {
        Fail("CloseBox: dialog \"" + Text(dialog) + "\" is disabled (another dialog is in front)");
        return;
    }
    // This is the command that the title bar's close box issues. Default handling turns it into
    // WM_CLOSE, so a dialog can react to either.
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle(dialog);
}

void Robot::SetCheck(HWND dialog, int id, bool checked)
{
    if (!Usable(dialog, id, "SetCheck")) return;
    const int wanted = checked ? BST_CHECKED : BST_UNCHECKED;
    // A three-state box may need three clicks.
    for (int i = 0; i < 3 && CheckState(dialog, id) != wanted && IsWindow(dialog); ++i) Click(dialog, id);
    // A click may close the dialog; its box can then no longer be read, and that is not counted as
    // a failure.
    if (IsWindow(dialog) && CheckState(dialog, id) != wanted)
        Fail(Named("SetCheck", id) + ": clicking does not " + (checked ? "check" : "clear") + " it");
}

bool Robot::ClickItem(HWND dialog, int id, int index, bool twice)
{
    const char* action = twice ? "DoubleClickItem" : "SelectItem";
    HWND list = Usable(dialog, id, action);
    if (!list) return false;
    const std::string kind = ClassOf(list);
    const bool combo = kind == "combobox";
    // Double clicks are accepted for list boxes only; a combo box can just be given a selection.
    if (!(kind == "listbox" || (combo && !twice))) {
        Fail(Named(action, id) + ": not a list box" + (twice ? "" : " or combo box"));
        return false;
    }
    LRESULT count = 0;
    if (!Ask(list, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0, count, action)) return false;
    // Lines count from 0, so in a list of 3 the index 2 is the last one accepted and 3 is
    // reported.
    if (index < 0 || index >= count) {
        Fail(Named(action, id) + ": line " + std::to_string(index) + " of " + std::to_string(count));
        return false;
    }
    if (combo) {
        // CB_SETCURSEL does not notify the parent as a user's choice does, so the notification is
        // posted as well. It must come second, because its handler will read the new selection.
        PostMessageA(list, CB_SETCURSEL, index, 0);
        PostMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        Settle(dialog);
        return true;
    }
    RECT item = {0, 0, 0, 0};
    RECT client = ClientRectOf(list);
    LRESULT ignored = 0;
    // Asked with a send because the answer is written to a local variable, which must still exist
    // when the UI thread fills it in.
    Ask(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item), ignored, action);
    if (item.top < client.top || item.bottom > client.bottom) {
        // A user scrolls the line into view first.
        Ask(list, LB_SETTOPINDEX, index, 0, ignored, action);
        Ask(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item), ignored, action);
    }
    // The middle of the line in the list's client coordinates: (0,32)-(100,48) gives (50,40).
    // Scrolling moves the line, so the rectangle had to be read again after it.
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
    // Windows delivers a double click as down, up, double click, up, so the first pair selects the
    // line before the second acts on it.
    if (twice) {
        PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageA(list, WM_LBUTTONUP, 0, at);
    }
    Settle(dialog);
    return true;
}

void Robot::SelectItem(HWND dialog, int id, int index) { ClickItem(dialog, id, index, false); }

void Robot::DoubleClickItem(HWND dialog, int id, int index) { ClickItem(dialog, id, index, true); }

// Closing

bool Robot::CloseOne(HWND dialog, int attempt)
{
    // Each attempt on the same dialog goes one step further: its Cancel
    // button, WM_CLOSE, EndDialog, DestroyWindow.
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    // A Cancel button that a user could not press is no way out, so all three conditions must hold
    // before it is clicked.
    const bool canCancel = cancel && IsWindowEnabled(dialog) && IsWindowVisible(cancel) && IsWindowEnabled(cancel);
    // This changes only the local copy. Without a usable Cancel button the first two calls, 0 and
    // 1, both post WM_CLOSE, and EndDialog follows on the third.
    if (attempt == 0 && !canCancel) ++attempt;
    // Steps 2 and above reach the hook as a thread message, with 0 for EndDialog and 1 for
    // DestroyWindow. With no hook nobody would act on that, so WM_CLOSE is repeated instead.
    if (attempt == 0)
        PostMessageA(cancel, BM_CLICK, 0, 0);
    else if (attempt == 1 || !m_hook)
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    else
        PostThreadMessageA(m_uiThread, EndMessage(), attempt == 2 ? 0 : 1, reinterpret_cast<LPARAM>(dialog));
    // Done with it for now when it is gone or has put another dialog in front.
    return WaitFor([&] { return IsGone(dialog) || Newest() != dialog; }, kCloseStepMs);
}

bool Robot::CloseUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    // Attempts are counted per window, so a confirmation box opened by closing another dialog
    // starts with its own Cancel button, while the first dialog resumes where it had got to.
    std::vector<std::pair<HWND, int>> attempts;
    const bool closed = WaitFor(
        [&] {
            // With `done` given, that alone ends the wait. Without it, the wait ends when no
            // dialog is left.
            if (done && done()) return true;
            HWND dialog = Newest();
            if (!dialog) return !done;  // the modal call may still be on its way out
            auto known = std::find_if(attempts.begin(), attempts.end(),
                                      [&](const std::pair<HWND, int>& entry) { return entry.first == dialog; });
            if (known == attempts.end()) known = attempts.insert(attempts.end(), {dialog, 0});
            // The result is not needed: the next round looks again at which dialog is in front.
            // One attempt can take kCloseStepMs, so the whole may run past the time limit by about
            // that much.
            CloseOne(dialog, known->second++);
            return false;
        },
        timeoutMs);
    if (!closed) {
        HWND left = Newest();
        Fail(left ? "CloseAll: dialog \"" + Text(left) + "\" would not close"
                  : "CloseAll: the modal call did not return once its dialogs were closed");
    }
    return closed;
}

void Robot::CloseAll() { CloseUntil(nullptr); }

// Failures

void Robot::Fail(const std::string& message) { Record(message); }

bool Robot::Check(bool condition, const std::string& message)
{
    if (!condition) Fail(message);
    return condition;
}

// Running a script beside a modal call

namespace {

// What the two threads share. The script and the result array belong to RunWithRobot's caller and
// frame, so the thread must have ended before that function returns. `modalDone` is atomic because
// it is polled while both run; `failures` is read only after a successful join.
struct Run {
    DWORD uiThread = 0;
    const std::function<void(Robot&)>* script = nullptr;
    DWORD timeoutMs = 0;
    const testing::TestPartResultArray* reported = nullptr;
    std::atomic<bool> modalDone{false};
    std::vector<std::string> failures;
};

DWORD WINAPI RobotMain(void* parameter)
{
    // Runs the script, waits for the modal call to return, and closes whatever is still open.
    // Exceptions are caught here because one that leaves a thread procedure ends the whole
    // process.
    Run& run = *static_cast<Run*>(parameter);
    Robot robot(run.uiThread);
    try {
        (*run.script)(robot);
    } catch (const std::exception& e) {
        robot.Fail(std::string("the script threw: ") + e.what());
    } catch (...) {
        robot.Fail("the script threw");
    }
    const auto modalDone = [&] { return run.modalDone.load(); };
    // A failed expectation inside the script counts as well.
    const bool failed = !robot.Failures().empty() || run.reported->size() > 0;
    // After a failure there is no point in waiting for the dialog to end by itself, so closing
    // starts at once.
    if (!failed && !robot.WaitFor(modalDone, run.timeoutMs))
        robot.Fail("a dialog was still open " + Ms(run.timeoutMs) + " after the script ended");
    // The caller is blocked in the modal call until the dialogs are gone, so closing gets at least
    // 10 seconds even if the script was given less: 3000 becomes 10000.
    if (!modalDone()) robot.CloseUntil(modalDone, std::max<DWORD>(run.timeoutMs, 10000));
    // Copied last, so that failures recorded while closing are included.
    run.failures = robot.Failures();
    return 0;
}

// Waits for `thread` while answering messages other threads send to this
// one, so that a script still reading a window of ours cannot deadlock.
bool JoinAnsweringSends(HANDLE thread, DWORD timeoutMs)
{
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        MSG msg;
        // The peek is made for its side effect: it delivers waiting sends to their window
        // procedures. Posted messages stay in the queue for the code that runs later.
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        const ULONGLONG elapsed = GetTickCount64() - start;
        // The test comes before the subtraction because the values are unsigned: 5000 minus 5001
        // would become a huge wait.
        const DWORD left = elapsed >= timeoutMs ? 0 : static_cast<DWORD>(timeoutMs - elapsed);
        // WAIT_OBJECT_0 means the thread ended. One more means a send is waiting, which the peek
        // at the top of the loop will answer.
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &thread, left, QS_SENDMESSAGE, 0);
        if (woke == WAIT_OBJECT_0) return true;
        // On a timeout or an error the thread is checked once more, as it may have ended just
        // then.
        if (woke != WAIT_OBJECT_0 + 1) return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    }
}

} // namespace

int RunWithRobot(const std::function<int()>& modal, const std::function<void(Robot&)>& script, DWORD timeoutMs)
{
    // Expectations that fail on the robot thread are held here and reported
    // again on this thread, so that they count for the test like its own.
    testing::TestPartResultArray reported;
    // Stays -1 when the modal call throws or the robot thread cannot be started.
    int result = -1;
    {
        // Catches failures from this thread too, including those added below. The block must end
        // before they are reported again, or the interceptor would catch them once more.
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &reported);
        auto run = std::make_unique<Run>();
        // The robot drives the thread that calls this function, so the modal call has to show its
        // dialogs on that same thread.
        run->uiThread = GetCurrentThreadId();
        run->script = &script;
        run->timeoutMs = timeoutMs;
        run->reported = &reported;
        HANDLE thread = CreateThread(nullptr, 0, RobotMain, run.get(), 0, nullptr);
        if (!thread) {
            ADD_FAILURE() << "robot: cannot start the robot thread (error " << GetLastError() << ")";
            return -1;
        }
        // An exception must not leave this block before the robot thread is joined, because that
        // thread uses the script and the local variables here.
        try {
            result = modal();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "robot: the modal call threw: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "robot: the modal call threw";
        }
        // Set before the join, as the robot waits for this flag once its script is over.
        run->modalDone = true;
        if (JoinAnsweringSends(thread, timeoutMs)) {
            for (const std::string& failure : run->failures) ADD_FAILURE() << "robot: " << failure;
        } else {
            ADD_FAILURE() << "robot: the script was stuck " << timeoutMs << " ms after the modal call returned";
            // It may hold references into the caller's frame, which is about to go.
            TerminateThread(thread, 1);
            WaitForSingleObject(thread, kAnswerMs);
        }
        CloseHandle(thread);
    }
    for (int i = 0; i < reported.size(); ++i) {
        const testing::TestPartResult& part = reported.GetTestPartResult(i);
        // Reported with the file and line of the original expectation, so the test log points into
        // the script and not to this loop.
        GTEST_MESSAGE_AT_(part.file_name() ? part.file_name() : "unknown", part.line_number(), part.message(),
                          part.type());
    }
    return result;
}

int RunIfDialogComes(const std::function<int()>& modal, const std::function<void(Robot&, HWND)>& script, DWORD waitMs)
{
    // Tells the script that no dialog will come any more, so a call that returns at once does not
    // cost the full wait.
    std::atomic<bool> returned{false};
    return RunWithRobot(
        [&] {
            const int status = modal();
            returned = true;
            return status;
        },
        [&](Robot& r) {
            HWND dialog = nullptr;
            // Ends when the call returns, a dialog shows or the time is up. With no dialog found
            // the script is skipped, and that alone is not a failure.
            r.WaitFor([&] { return returned || (dialog = r.Newest()) != nullptr; }, waitMs);
            if (dialog) script(r, dialog);
        });
}

} // namespace testkit
