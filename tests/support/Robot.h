// The robot: drives the modal dialogs of the test thread from a second
// thread, as a user would. Every wait is bounded; when a script fails or
// times out, the robot closes whatever dialogs the test thread still has,
// so a failing case never hangs the run.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

namespace robot {

// What the robot reads of one control.
struct Control {
    HWND window = nullptr;
    int id = 0;
    std::string className;
    std::string text;
    RECT rect = {0, 0, 0, 0};  // in the dialog's client coordinates
    bool visible = false;
    bool enabled = false;
};

class Robot {
public:
    // `uiThread`: the thread whose dialogs are driven (the test thread).
    explicit Robot(DWORD uiThread);

    // Waits until the UI thread shows a visible dialog (class #32770) other
    // than those in `except`, and returns it; null after `timeoutMs`.
    HWND WaitDialog(DWORD timeoutMs = 5000, const std::vector<HWND>& except = {});
    // Waits until `dialog` is gone; false after `timeoutMs`.
    bool WaitGone(HWND dialog, DWORD timeoutMs = 5000);
    // Visible dialogs of the UI thread, newest (topmost) first.
    std::vector<HWND> Dialogs() const;

    // Reading.
    Control Read(HWND dialog, int id) const;
    std::vector<Control> Children(HWND dialog) const;
    std::string Text(HWND window) const;          // WM_GETTEXT
    RECT ClientRectOf(HWND dialog) const;
    RECT WindowRectOf(HWND window) const;
    int DefaultButton(HWND dialog) const;         // DM_GETDEFID, 0 when none
    HWND Focus() const;                            // the UI thread's focus window
    int FocusId() const;

    // Acting. Clicks are BM_CLICK on the button; keys are posted to the
    // focus window, so the dialog manager handles them as typed.
    void Click(HWND dialog, int id);
    void Type(HWND control, const std::string& text);  // WM_CHAR per character
    void PressKey(UINT virtualKey);                    // WM_KEYDOWN/WM_KEYUP
    void PressEnter() { PressKey(VK_RETURN); }
    void PressEscape() { PressKey(VK_ESCAPE); }
    void CloseBox(HWND dialog);                        // WM_SYSCOMMAND SC_CLOSE

    // Closes every dialog of the UI thread (Cancel, then WM_CLOSE, then
    // EndDialog through a posted command) until none is left.
    void CloseAll();

    // Failures recorded by the script (reported by RunWithRobot).
    void Fail(const std::string& message);
    const std::vector<std::string>& Failures() const { return m_failures; }

private:
    DWORD m_uiThread;
    std::vector<std::string> m_failures;
};

// Runs `script` on a robot thread while `modal` runs on the calling thread.
// Returns what `modal` returned. Failures of the script are added to the
// current test; if the script has not ended `timeoutMs` after `modal`
// returned, it is reported as stuck.
int RunWithRobot(const std::function<int()>& modal, const std::function<void(Robot&)>& script,
                 DWORD timeoutMs = 10000);

} // namespace robot
