// Driving a dialog with the keyboard alone, as a user without a mouse
// would, and what such a user (and a screen reader) needs of it: Tab and
// Shift+Tab go round every control that takes the focus and nothing else,
// each access key reaches its control, and the live access audit finds
// nothing.
#pragma once
#include "support/Robot.h"
#include <windows.h>
#include <string>

namespace testkit {

// Presses keys, one word a key: "tab", "shift+tab", "enter", "esc",
// "space", "up", "down", "home", "end", "alt+X" (the access key X), and
// "type:TEXT" (TEXT typed into the focus; no spaces in it), and
// "nested:KEY": KEY pressed in the dialog that the key before opened in
// front, which must then close.
void PressKeys(Robot& robot, const std::string& keys);

// The control of `dialog` (or of a page inside it) that holds the focus:
// the combo box rather than its edit field; null when the focus is on no
// control of the dialog.
HWND FocusedControl(Robot& robot, HWND dialog);

// Tab once round the dialog from the focus must stop at exactly the
// dialog's tab stops, in their order, and Shift+Tab go back the same way.
// The focus ends where it started.
void CheckTabRound(Robot& robot, HWND dialog);

// The access key of every static label moves the focus to the control
// after it; that of a check box or radio button focuses it (a check box is
// pressed twice, so it keeps its state). Buttons that end the dialog are
// left to the endings.
void CheckAccessKeys(Robot& robot, HWND dialog);

// The live audit's access rules (names, access keys, Tab reach) find
// nothing on the dialog.
void CheckAudit(Robot& robot, HWND dialog);

// All three, the focus and the dialog's state left as they were (but for
// the radio buttons whose access keys were pressed).
void CheckKeyboardUse(Robot& robot, HWND dialog);

} // namespace testkit
