// CYesNoDialog, the exported variant run directly by other modules.
#include "QuestionFixture.h"
#include "messages/YesNoDialog.h"

using testkit::Robot;
using testkit::RunWithRobot;

namespace {

// Runs CYesNoDialog modally while a robot closure reads and clicks it, and compares the outcome
// with values worked out from an untouched copy of the same template. The ending test needs just
// DoModal's return value. The layout test copies rectangles and visibility out of the robot while
// the window still exists, and checks them after the run. The last test opens no window and reads
// the members that the parent-only constructor leaves behind.
class YesNo : public QuestionTest {};

TEST_F(YesNo, EndsWithTheButtonsIdentifier)
{
    const struct {
        int button;
        int end;
    } cases[] = {{IDYES, IDYES}, {IDNO, IDNO}, {IDC_BACK_BUTTON, IDC_BACK_BUTTON}, {IDCANCEL, IDCANCEL}};
    for (const auto& c : cases) {
        // A click ends the modal loop, so each button needs a dialog of its own.
        CYesNoDialog dialog("Keep the old settings?", 1, "Settings", "help", 0, 1, nullptr);
        const int end = RunWithRobot([&] { return static_cast<int>(dialog.DoModal()); },
                                     [&](Robot& r) {
                                         HWND d = r.WaitDialog();
                                         if (!d) return r.Fail("no dialog appeared");
                                         r.Click(d, c.button);
                                         r.WaitGone(d);
                                     });
        EXPECT_EQ(end, c.end);
    }
}

TEST_F(YesNo, MovesButtonsByWrappedLinesAndGrowsThePromptAndItselfAsMuch)
{
    const struct {
        const char* name;
        std::string prompt;
        int hideCancel;
    } cases[] = {
        {"short", "Keep it?", 0},
        // Line feeds do not count here, unlike the confirmation dialog.
        {"line feeds", "One\nTwo\nThree\nFour", 0},
        {"three widths", TextOfPromptWidths(IDD_YESNO, 3.0), 0},
        {"three widths, Cancel hidden", TextOfPromptWidths(IDD_YESNO, 3.0), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PristineDialog pristine = ReadPristine(IDD_YESNO, c.prompt);
        // Integer division counts the whole prompt widths in the text, and each adds one text
        // height: a text.cx of 700 against a promptWidth of 300 gives 2, so a shift of 2 *
        // text.cy. A text narrower than the prompt gives 0.
        const int shift = (pristine.text.cx / pristine.promptWidth) * pristine.text.cy;
        CYesNoDialog dialog(c.prompt.c_str(), 0, "", "", c.hideCancel, 0, nullptr);
        std::map<int, testkit::Control> seen;
        SIZE window = {0, 0};
        HICON icon = nullptr;
        int defaultButton = 0;
        RunWithRobot([&] { return static_cast<int>(dialog.DoModal()); },
                     [&](Robot& r) {
                         HWND d = r.WaitDialog();
                         if (!d) return r.Fail("no dialog appeared");
                         const RECT w = r.WindowRectOf(d);
                         window = {w.right - w.left, w.bottom - w.top};
                         for (int id : {IDC_PROMPT, IDYES, IDNO, IDCANCEL, IDC_HELP_BUTTON, IDC_BACK_BUTTON}) seen[id] = r.Read(d, id);
                         icon = reinterpret_cast<HICON>(SendMessageA(GetDlgItem(d, IDC_ICON), STM_GETICON, 0, 0));
                         defaultButton = r.DefaultButton(d);
                         r.Click(d, IDNO);
                         r.WaitGone(d);
                     });
        EXPECT_EQ(window.cx, pristine.window.cx);
        EXPECT_EQ(window.cy, pristine.window.cy + shift);
        RECT prompt = pristine.controls.at(IDC_PROMPT);
        // Only the bottom edge moves: the prompt grows downwards in place, while the buttons below
        // keep their size and are offset by the same shift.
        prompt.bottom += shift;
        EXPECT_TRUE(SameRect(seen[IDC_PROMPT].rect, prompt));
        EXPECT_NE(icon, nullptr);
        EXPECT_EQ(defaultButton, IDNO);
        EXPECT_FALSE(seen[IDC_HELP_BUTTON].visible);
        EXPECT_FALSE(seen[IDC_BACK_BUTTON].visible);
        // Hidden buttons move too.
        EXPECT_TRUE(SameRect(seen[IDC_HELP_BUTTON].rect, Offset(pristine.controls.at(IDC_HELP_BUTTON), shift)));
        EXPECT_TRUE(SameRect(seen[IDC_BACK_BUTTON].rect, Offset(pristine.controls.at(IDC_BACK_BUTTON), shift)));
        // With Cancel hidden, the two answers move up one place: Yes stands where the template has
        // No, and No where it has Cancel.
        const int yesPlace = c.hideCancel ? IDNO : IDYES;
        const int noPlace = c.hideCancel ? IDCANCEL : IDNO;
        EXPECT_TRUE(SameRect(seen[IDYES].rect, Offset(pristine.controls.at(yesPlace), shift)));
        EXPECT_TRUE(SameRect(seen[IDNO].rect, Offset(pristine.controls.at(noPlace), shift)));
        // Checked in both directions, so a Cancel button that is missing without the flag fails as
        // well as one that is shown in spite of it.
        EXPECT_EQ(seen[IDCANCEL].visible, !c.hideCancel);
    }
}

TEST_F(YesNo, ParentOnlyConstructorLeavesTextsEmpty)
{
    CYesNoDialog dialog(nullptr);
    EXPECT_EQ(dialog.m_nIDTemplate, static_cast<UINT>(IDD_YESNO));
    EXPECT_TRUE(dialog.m_strPrompt.IsEmpty());
    EXPECT_TRUE(dialog.m_strTitle.IsEmpty());
    EXPECT_TRUE(dialog.m_strHelp.IsEmpty());
}

} // namespace
