// The robot's side of a kit run: it answers every dialog the call shows,
// the first with the entry's own action, any other (a message the library
// reports on the way) with its default button, and never fails the run
// for a dialog that does not come: a refused window may mean none will.
#pragma once
#include "KitEntries.h"
#include "support/Robot.h"
#include <windows.h>
#include <functional>

namespace faultkit {

using Action = std::function<void(testkit::Robot&, HWND dialog)>;

// Clicks the dialog's default button, else OK, else its close box.
void AnswerDefault(testkit::Robot& r, HWND dialog);
// Clicks button `id` when the dialog has it, else answers as AnswerDefault.
Action Click(int id);

// The texts `dialog` shows, each "key=text" and ended by kTextEnd: its
// caption ("caption"), every visible control's ("<id>.<n>", the nth control
// of that identifier) and each line of its lists ("<id>.<n>#<line>").
const char kTextEnd = '\x1f';
std::string ShownTexts(testkit::Robot& r, HWND dialog);

// Runs `modal` on this thread while the robot answers; the status is what
// `modal` returned, `shown` whether any dialog came.
Outcome Answered(const std::function<int()>& modal, const Action& first);

// Pumps this thread's messages for `ms` milliseconds; the number of paint
// messages dispatched (a window that never validates shows hundreds).
int PumpFor(DWORD ms);

} // namespace faultkit
