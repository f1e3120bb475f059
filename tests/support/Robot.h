// The robot: drives the modal dialogs of the test thread from a second
// thread, as a user would. Every wait is bounded; when a script fails or
// times out, the robot closes whatever dialogs the test thread still has,
// so a failing case never hangs the run.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

// What the robot reads of one control.
struct Control {
    HWND window = nullptr;
    int id = 0;
    std::string className;
    std::string text;
    RECT rect = {0, 0, 0, 0};  // in the dialog's client coordinates
    bool visible = false;      // the control's own WS_VISIBLE
    bool enabled = false;
    DWORD style = 0;
};

class Robot {
public:
    // `uiThread`: the thread whose dialogs are driven (the test thread).
    // A robot made on that thread itself (for modeless windows) runs the
    // thread's messages while it waits.
    explicit Robot(DWORD uiThread);
    ~Robot();
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    // Waits until the UI thread shows a visible dialog (class #32770) other
    // than those in `except`, and returns it; null after `timeoutMs`.
    HWND WaitDialog(DWORD timeoutMs = 15000, const std::vector<HWND>& except = {});
    // Waits until `dialog` is gone; false after `timeoutMs`.
    bool WaitGone(HWND dialog, DWORD timeoutMs = 15000);
    // Visible dialogs of the UI thread, newest (topmost) first.
    std::vector<HWND> Dialogs() const;
    // The newest visible dialog not in `except`, or null; does not wait.
    HWND Newest(const std::vector<HWND>& except = {}) const;
    // Polls `condition` every millisecond; false after `timeoutMs`. Records
    // no failure, so it also serves to check that something does not happen.
    bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 15000);
    // Waits until the text of `control` is `text`; fails after `timeoutMs`.
    bool WaitText(HWND control, const std::string& text, DWORD timeoutMs = 15000);

    // Reading.
    Control Read(HWND dialog, int id) const;
    std::vector<Control> Children(HWND dialog) const;  // direct children, in template order
    HWND Item(HWND dialog, int id) const { return dialog ? GetDlgItem(dialog, id) : nullptr; }
    std::string Text(HWND window) const;          // WM_GETTEXT
    RECT ClientRectOf(HWND dialog) const;
    RECT WindowRectOf(HWND window) const;
    int DefaultButton(HWND dialog) const;         // DM_GETDEFID, 0 when none
    HWND Focus() const;                            // the UI thread's focus window
    int FocusId() const;
    int CheckState(HWND dialog, int id) const;    // BM_GETCHECK
    bool Checked(HWND dialog, int id) const { return CheckState(dialog, id) == BST_CHECKED; }
    // Lines of a list box or combo box.
    std::vector<std::string> Items(HWND list) const;
    // The selected line of a list box or combo box, -1 when none.
    int Selection(HWND list) const;
    // The selected lines of a multiple-selection list box.
    std::vector<int> Selections(HWND list) const;

    // Acting. Input is posted to the UI thread and each action returns once
    // the UI thread has taken it (or the dialog is gone, or a nested modal
    // loop took over), so no action can deadlock on a handler that opens a
    // dialog of its own. Acting on a hidden or disabled control, or on a
    // dialog disabled by another one in front, fails as it would for a user.
    void Click(HWND dialog, int id);                   // BM_CLICK on the button
    void Type(HWND control, const std::string& text);  // WM_CHAR per character
    // Selects the whole text of an edit (EM_SETSEL) and types `text` over it.
    void ReplaceText(HWND control, const std::string& text);
    void PressKey(UINT virtualKey);                    // WM_KEYDOWN/WM_KEYUP to the focus
    // The key with Shift held: the UI thread's key state says Shift is
    // down while it takes the key (AttachThreadInput, SetKeyboardState).
    void PressShiftKey(UINT virtualKey);
    void PressTab() { PressKey(VK_TAB); }
    void PressShiftTab() { PressShiftKey(VK_TAB); }
    // Alt and a letter: WM_SYSCHAR to the focus, which the dialog manager
    // takes as the access key of a control.
    void PressAccessKey(char letter);
    void PressEnter() { PressKey(VK_RETURN); }
    void PressEscape() { PressKey(VK_ESCAPE); }
    void CloseBox(HWND dialog);                        // WM_SYSCOMMAND SC_CLOSE
    // Clicks a check box or radio button until it is (un)checked.
    void SetCheck(HWND dialog, int id, bool checked);
    // A list box: a mouse click on line `index` (toggles it in a
    // multiple-selection list). A combo box: choosing line `index` from its
    // list (CB_SETCURSEL and CBN_SELCHANGE to the dialog).
    void SelectItem(HWND dialog, int id, int index);
    // A double click on line `index` of a list box.
    void DoubleClickItem(HWND dialog, int id, int index);
    // Waits until the UI thread has taken everything the robot posted so
    // far, including what the handlers posted in turn, or until `dialog`
    // (without one: every dialog of the UI thread) is gone.
    void Settle(HWND dialog = nullptr);

    // Closes every dialog of the UI thread, newest first, until none is
    // left: its Cancel button, then WM_CLOSE, then EndDialog and at last
    // DestroyWindow, both run on the UI thread through a posted command.
    void CloseAll();

    // Failures recorded by the script (reported by RunWithRobot).
    void Fail(const std::string& message);
    // Fails with `message` unless `condition` holds; returns `condition`.
    bool Check(bool condition, const std::string& message);
    const std::vector<std::string>& Failures() const { return m_failures; }

    // Closes dialogs, newest first, until `done` holds or none is left
    // (`done` may be empty); false when some would not close.
    bool CloseUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);

private:
    void Pause() const;
    void Record(const std::string& message) const { m_failures.push_back(message); }
    bool Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer, const char* what) const;
    HWND Usable(HWND dialog, int id, const char* action);
    HWND KeyTarget(const char* action);
    bool UsableWindow(HWND control, const char* action);
    bool ClickItem(HWND dialog, int id, int index, bool twice);
    bool CloseOne(HWND dialog, int attempt);

    DWORD m_uiThread;
    HHOOK m_hook = nullptr;
    mutable std::vector<std::string> m_failures;
};

// Runs `script` on a robot thread while `modal` runs on the calling thread.
// Returns what `modal` returned. Failures of the script are added to the
// current test; if the script has not ended `timeoutMs` after `modal`
// returned, it is reported as stuck (so `timeoutMs` must exceed the waits
// the script still makes once the dialog is gone; the robot's own waits
// default to 15 s). A script that fails, or that ends and leaves a dialog
// open for `timeoutMs`, has the dialogs closed for it.
int RunWithRobot(const std::function<int()>& modal, const std::function<void(Robot&)>& script,
                 DWORD timeoutMs = 20000);

// RunWithRobot for a call that may end before any dialog comes (a refused
// resource): the robot waits up to `waitMs` for the newest dialog and runs
// `script` on it only if one came while the call ran.
int RunIfDialogComes(const std::function<int()>& modal, const std::function<void(Robot&, HWND)>& script,
                     DWORD waitMs = 10000);

} // namespace testkit
