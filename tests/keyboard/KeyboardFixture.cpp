/*
 * Runs a dialog once for each way of ending it by keyboard and compares the returned status and a
 * text describing the outcome with the expected ones. The caller's function opens the dialog and
 * fills in that text, for which AnswerText and TextOutcome supply the wording.
 */
#include "KeyboardFixture.h"

namespace keyboard {

using testkit::Robot;

void KeyboardTest::DriveEndings(const Open& open, const std::vector<Ending>& endings)
{
    bool first = true;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(std::string(ending.name) + ": " + ending.keys);
        std::string outcome;
        const int status = testkit::RunWithRobot([&] { return open(outcome); },
                                               [&](Robot& r) {
                                                   HWND dialog = r.WaitDialog();
                                                   if (!dialog) return;
                                                   // A dialog that shows itself before it sets the
                                                   // focus takes keys only once it has.
                                                   if (!r.WaitFor([&] { return testkit::FocusedControl(r, dialog); }, 5000))
                                                       return r.Fail("the dialog never took the focus");
                                                   // The general keyboard check runs only for the first
                                                   // ending, before its keys are pressed, since each
                                                   // ending opens the same dialog again.
                                                   if (first) testkit::CheckKeyboardUse(r, dialog);
                                                   testkit::PressKeys(r, ending.keys);
                                                   r.WaitGone(dialog);
                                               });
        first = false;
        EXPECT_EQ(status, ending.status);
        EXPECT_EQ(outcome, ending.outcome);
    }
}

std::string AnswerText(int answer, int untouched)
{
    // `untouched` is the value the caller stored beforehand, so it must be one the dialog never
    // gives as an answer.
    return answer == untouched ? "answer untouched" : "answer " + std::to_string(answer);
}

std::string TextOutcome(char* text)
{
    if (!text) return "text untouched";
    // The characters are copied before the pointer goes to qidlgfm, and `text` is not used after
    // that.
    const std::string outcome = "text \"" + std::string(text) + "\"";
    qidlgfm(text);
    return outcome;
}

} // namespace keyboard
