// CNoticeDialog and qidlgnf: the line rule of the error and notice
// dialogs, a string identifier in place of the text, the constant result,
// and the fitting against the untouched template and its font.
#include "MessageTestSupport.h"
#include "messages/MessageLayout.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"
#include <string>

using namespace msgtest;

namespace {

TEST(NoticeLayout, LinesForLineFeeds)
{
    // One line more than there are line feeds, but at least two: no feed and one feed both give 2,
    // two feeds give 3.
    const int cases[][2] = {{0, 2}, {1, 2}, {2, 3}, {3, 4}, {10, 11}};
    for (const auto& c : cases) EXPECT_EQ(NoticeLineFeedLines(c[0]), c[1]) << c[0] << " line feeds";
}

// The rule of the error and notice dialogs' message and the text dialog's
// prompt.
TEST(NoticeLayout, WrappedTextGrowth)
{
    // Growth is the text width divided by the control width, rounded down, plus the lines for the
    // line feeds, times the font height without its sign, minus the control height. For 450 pixels
    // in 200 that is (2 + 2) * 13 - 26 = 26. Unlike the information dialog, nothing keeps the
    // whole lines of a tall control: height 50 goes down to 26, not 39. A zero width or font
    // height gives no growth.
    const struct {
        const char* what;
        int textWidth, lineFeeds, width, height, fontHeight;
        int growth;
    } cases[] = {
        {"450 pixels in 200, height -13", 450, 0, 200, 26, -13, 4 * 13 - 26},
        {"positive font height", 450, 0, 200, 26, 13, 4 * 13 - 26},
        {"narrow, no line feed", 50, 0, 200, 26, -13, 0},
        {"one line feed", 50, 1, 200, 26, -13, 0},
        {"three line feeds", 50, 3, 200, 26, -13, 4 * 13 - 26},
        {"three widths long", 600, 0, 200, 26, -13, 5 * 13 - 26},
        {"empty", 0, 0, 200, 26, -13, 0},
        {"taller than two lines", 0, 0, 200, 40, -13, 26 - 40},
        {"control without width", 450, 3, 0, 26, -13, 0},
        {"font without height", 450, 3, 200, 26, 0, 0},
        {"text prompt, narrow", 100, 0, 200, 20, -13, 26 - 20},
        {"text prompt, two line feeds", 100, 2, 200, 26, -13, 13},
        {"text prompt, 2.4 widths and two line feeds", 480, 2, 200, 26, -13, 5 * 13 - 26},
        {"text prompt, taller than needed", 0, 0, 200, 50, -13, 26 - 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrappedTextGrowth(c.textWidth, c.lineFeeds, c.width, c.height, c.fontHeight), c.growth) << c.what;
}

class NoticeDialog : public MessageTest {};

struct NoticeRun {
    int result = 0;
    Seen seen;
    std::string boxText, boxCaption;  // a message box shown before the dialog
};

NoticeRun RunNotice(const char* message, Ending ending = Ending::Click, bool expectBox = false)
{
    NoticeRun run;
    run.result = robot::RunWithRobot([&] { return qidlgnf(nullptr, message); },
                                     [&](robot::Robot& r) {
                                         HWND dialog = r.WaitDialog();
                                         // With expectBox the first window is the message box. Its
                                         // text and caption are read before OK closes it, and the
                                         // notice dialog is awaited only once the box has gone.
                                         if (dialog && expectBox) {
                                             run.boxText = MessageBoxText(r, dialog);
                                             run.boxCaption = r.Text(dialog);
                                             r.Click(dialog, IDOK);
                                             r.WaitGone(dialog);
                                             dialog = r.WaitDialog(5000, {dialog});
                                         }
                                         if (!dialog) return r.Fail("no notice dialog");
                                         run.seen = Look(r, dialog, {IDC_NOTICE_MESSAGE, IDOK});
                                         // IDOK matters only when the ending is a click; the other
                                         // endings passed here ignore it.
                                         End(r, dialog, ending, IDOK);
                                     });
    return run;
}

TEST_F(NoticeDialog, AlwaysReturnsOne)
{
    for (Ending ending : {Ending::Click, Ending::Enter, Ending::Escape, Ending::CloseBox})
        EXPECT_EQ(RunNotice("Done.", ending).result, 1) << Name(ending);
    // Freed only after the loop, whose runs need the template. Even a dialog that cannot be
    // created gives 1 here, where qidlgin reports -1.
    FreeDerozarRes();
    EXPECT_EQ(qidlgnf(nullptr, "no template"), 1);
}

TEST_F(NoticeDialog, StringIdentifierInPlaceOfText)
{
    const std::string text = EnglishString(IDS_PASSWORDS_DIFFER);
    // Without this check an identifier that could not be resolved might show an empty message and
    // still match an empty expectation.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(RunNotice(MAKEINTRESOURCEA(IDS_PASSWORDS_DIFFER)).seen[IDC_NOTICE_MESSAGE].text, text);
    EXPECT_EQ(RunNotice(nullptr).seen[IDC_NOTICE_MESSAGE].text, "");
}

TEST_F(NoticeDialog, MessageGetsItsLinesAtTheFontHeight)
{
    PristineDialog pristine(IDD_NOTICE);
    const RECT message = pristine.Control(IDC_NOTICE_MESSAGE);
    const int h = pristine.FontHeight(IDC_NOTICE_MESSAGE);
    ASSERT_GT(h, 0);
    // The last number is the share of the line feeds alone, for example 3 + 1 = 4 for three feeds.
    // The lines from wrapping are added by GrownRect: the text three widths long gets 3 + 2 = 5.
    const GrowthCase cases[] = {
        {"short", "Done.", 2},
        {"empty", "", 2},
        {"one line feed", "Done.\nReally.", 2},
        {"three line feeds", "One\nTwo\nThree\nFour", 4},
        {"three widths long", pristine.TextOfWidth(IDC_NOTICE_MESSAGE, IDC_NOTICE_MESSAGE, 3.0), 2},
    };
    for (const auto& c : cases) {
        const NoticeRun run = RunNotice(c.text.c_str());
        // The width is measured with no font selected, while h comes from the control's own font;
        // the dialog is expected to combine the two in the same way.
        const RECT expected = GrownRect(message, pristine.Measure(IDC_NOTICE_MESSAGE, c.text).cx, c.feedLines, h);
        const int growth = expected.bottom - message.bottom;
        EXPECT_EQ(Describe(run.seen[IDC_NOTICE_MESSAGE].rect), Describe(expected)) << c.what;
        EXPECT_TRUE(run.seen[IDC_NOTICE_MESSAGE].visible) << c.what;
        EXPECT_EQ(run.seen[IDC_NOTICE_MESSAGE].text, c.text) << c.what;
        EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(Offset(pristine.Control(IDOK), 0, growth))) << c.what;
        EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()) + growth) << c.what;
        EXPECT_TRUE(CentredInWorkArea(run.seen.window)) << c.what << ": centred over no parent";
    }
}

TEST_F(NoticeDialog, UnreadableFontIsReportedAndTheDialogFontStandsIn)
{
    Overlay fontless("qimsgfontless.dll");
    ASSERT_TRUE(fontless.Loaded());
    PristineDialog pristine(IDD_NOTICE);
    // Confirms that the overlay really takes the control's font away; otherwise no message box
    // would come and the run below would wait for the wrong window.
    ASSERT_EQ(pristine.FontHeight(IDC_NOTICE_MESSAGE), 0);
    const int h = pristine.DialogFontTextHeight();
    ASSERT_GT(h, 0);

    const NoticeRun run = RunNotice("One\nTwo\nThree", Ending::Click, true);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.boxText, "Error in accessing the font information");
    EXPECT_EQ(run.boxCaption, "Qendix Installer");
    // Two line feeds give 3 lines, and the short text adds none by wrapping, so the height is
    // three lines of the dialog's font.
    EXPECT_EQ(Height(run.seen[IDC_NOTICE_MESSAGE].rect), 3 * h);
}

TEST_F(NoticeDialog, ControlWithoutWidthKeepsTheTemplateSize)
{
    Overlay narrow("qimsgnarrow.dll");
    ASSERT_TRUE(narrow.Loaded());
    PristineDialog pristine(IDD_NOTICE);
    ASSERT_EQ(Width(pristine.Control(IDC_NOTICE_MESSAGE)), 0);

    const NoticeRun run = RunNotice("One\nTwo\nThree\nFour");
    EXPECT_EQ(run.result, 1);
    // The expectation is the template rectangle itself, since GrownRect would divide by the zero
    // width. Four lines of text would make a control with a width grow, so an unchanged size shows
    // that the layout was skipped.
    EXPECT_EQ(Describe(run.seen[IDC_NOTICE_MESSAGE].rect), Describe(pristine.Control(IDC_NOTICE_MESSAGE)));
    EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()));
}

} // namespace
