// CErrorDialog and qidlger: the message as a text only, every way of
// closing, and the fitting against the untouched template and its font.
#include "MessageTestSupport.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"
#include <string>

using namespace msgtest;

namespace {

class ErrorDialog : public MessageTest {};

struct ErrorRun {
    Seen seen;
    std::string boxText;
};

// Shows one message and returns what was on screen. `expectBox` says that a message box comes
// before the dialog; its text ends up in `boxText`.
ErrorRun RunError(const char* message, Ending ending = Ending::Click, bool expectBox = false)
{
    ErrorRun run;
    robot::RunWithRobot(
        [&] {
            qidlger(nullptr, message);
            // qidlger yields no status, so a fixed 0 satisfies the robot's runner and its result
            // is ignored.
            return 0;
        },
        [&](robot::Robot& r) {
            HWND dialog = WaitDialogPastBox(r, expectBox, run.boxText);
            if (!dialog) return r.Fail("no error dialog");
            run.seen = Look(r, dialog, {IDC_NOTICE_MESSAGE, IDOK});
            End(r, dialog, ending, IDOK);
        });
    return run;
}

TEST_F(ErrorDialog, EveryWayOfClosingReturns)
{
    for (Ending ending : {Ending::Click, Ending::Enter, Ending::Escape, Ending::CloseBox}) {
        const ErrorRun run = RunError("Disk full.", ending);
        EXPECT_EQ(run.seen[IDC_NOTICE_MESSAGE].text, "Disk full.") << Name(ending);
    }
    FreeDerozarRes();
    // Run without the robot: with no template the call must return by itself, as nobody is there
    // to close a dialog.
    qidlger(nullptr, "no template");
}

TEST_F(ErrorDialog, TakesTheMessageAsATextOnly)
{
    // Unlike the notice, a value below 65536 is not loaded as a string.
    EXPECT_EQ(RunError(MAKEINTRESOURCEA(IDS_PASSWORDS_DIFFER)).seen[IDC_NOTICE_MESSAGE].text, "");
    EXPECT_EQ(RunError(nullptr).seen[IDC_NOTICE_MESSAGE].text, "");
}

TEST_F(ErrorDialog, MessageGetsItsLinesAtTheFontHeight)
{
    PristineDialog pristine(IDD_ERROR);
    const RECT message = pristine.Control(IDC_NOTICE_MESSAGE);
    const int h = pristine.FontHeight(IDC_NOTICE_MESSAGE);
    ASSERT_GT(h, 0);
    const GrowthCase cases[] = {
        {"short", "Disk full.", 2},
        {"three line feeds", "Disk full.\nFree some space\nthen choose\nRetry.", 4},
        {"two and a half widths long", pristine.TextOfWidth(IDC_NOTICE_MESSAGE, IDC_NOTICE_MESSAGE, 2.5), 2},
    };
    for (const auto& c : cases) {
        const ErrorRun run = RunError(c.text.c_str());
        const RECT expected = GrownRect(message, pristine.Measure(IDC_NOTICE_MESSAGE, c.text).cx, c.feedLines, h);
        // The distance the message's bottom edge moves. The OK button must move down by it and the
        // window grow taller by it, with its width unchanged.
        const int growth = expected.bottom - message.bottom;
        EXPECT_EQ(Describe(run.seen[IDC_NOTICE_MESSAGE].rect), Describe(expected)) << c.what;
        EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(Offset(pristine.Control(IDOK), 0, growth))) << c.what;
        EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()) + growth) << c.what;
        EXPECT_EQ(Width(run.seen.window), Width(pristine.Window())) << c.what;
    }
}

TEST_F(ErrorDialog, UnreadableFontIsReportedAndTheDialogStillOpens)
{
    // Declared before the pristine dialog, so that the expected sizes and the dialog under test
    // are both made with the overlay in place.
    Overlay fontless("qimsgfontless.dll");
    ASSERT_TRUE(fontless.Loaded());
    PristineDialog pristine(IDD_ERROR);
    // Measured from the dialog's font, as the control's own cannot be read here.
    const int h = pristine.DialogFontTextHeight();
    ASSERT_GT(h, 0);
    const std::string text = pristine.TextOfWidth(IDC_NOTICE_MESSAGE, IDC_NOTICE_MESSAGE, 1.5);

    const ErrorRun run = RunError(text.c_str(), Ending::Click, true);
    EXPECT_EQ(run.boxText, "Error in accessing the font information");
    // Whole control widths in the text: 1.5 widths give 1, so the message must be (1 + 2) * h
    // high, which is 39 for a font height of 13.
    const int wrapped = pristine.Measure(IDC_NOTICE_MESSAGE, text).cx / Width(pristine.Control(IDC_NOTICE_MESSAGE));
    EXPECT_EQ(Height(run.seen[IDC_NOTICE_MESSAGE].rect), (wrapped + 2) * h);
}

TEST_F(ErrorDialog, ControlWithoutWidthKeepsTheTemplateSize)
{
    Overlay narrow("qimsgnarrow.dll");
    ASSERT_TRUE(narrow.Loaded());
    PristineDialog pristine(IDD_ERROR);
    // The line feeds would normally make the message grow. Without a width there is nothing to
    // divide the text by, so message, button and window must all keep the template's sizes.
    const ErrorRun run = RunError("A\nlong\nmessage");
    EXPECT_EQ(Describe(run.seen[IDC_NOTICE_MESSAGE].rect), Describe(pristine.Control(IDC_NOTICE_MESSAGE)));
    EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(pristine.Control(IDOK)));
    EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()));
}

} // namespace
