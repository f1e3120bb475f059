// CFittedMessageDialog, the one class behind the error (qidlger) and the
// notice dialog (qidlgnf), each on its own template: the line rule, every
// way of closing, the message as a text or a string identifier, and the
// fitting against the untouched template and its font. Cases that hold for
// both run for each of the two.
#include "MessageTestSupport.h"
#include "messages/MessageLayout.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"
#include <string>

using namespace msgtest;

namespace {

// There are always at least two lines, and from two line feeds on there is one line more than line
// feeds: 1 gives 2, 2 gives 3, 10 gives 11.
TEST(NoticeLayout, LinesForLineFeeds)
{
    const int cases[][2] = {{0, 2}, {1, 2}, {2, 3}, {3, 4}, {10, 11}};
    for (const auto& c : cases) EXPECT_EQ(NoticeLineFeedLines(c[0]), c[1]) << c[0] << " line feeds";
}

// The rule of the error and notice dialogs' message and the text dialog's
// prompt.
TEST(NoticeLayout, WrappedTextGrowth)
{
    // Growth is the lines needed times the font height without its sign, less the present height.
    // The lines are the full widths in the text plus those for its line feeds: 450 in 200 gives 2
    // + 2 = 4, so 4 * 13 - 26 = 26. It may be negative: a control 40 high that needs 26 gives -14.
    // A width or font height of 0 gives 0, as nothing can be worked out from it.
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

// The two dialogs of the class: qidlgnf returns 1 whatever happens; qidlger
// returns nothing.
struct Fitted {
    const char* name;
    int templateId;
    int (*open)(const char* message);
};
// The order matters: the string identifier test takes the notice as element 0 and the error as
// element 1.
const Fitted kFitted[] = {
    {"notice", IDD_NOTICE, [](const char* message) { return qidlgnf(nullptr, message); }},
    {"error", IDD_ERROR, [](const char* message) {
         qidlger(nullptr, message);
         // Stands in for the result qidlger does not have, so that both dialogs fit one table and
         // one expectation. For the error dialog a result of 1 thus shows only that the call came
         // back.
         return 1;
     }},
};

class FittedMessageDialog : public MessageTest {};

struct FittedRun {
    int result = 0;
    Seen seen;
    std::string boxText, boxCaption;  // a message box shown before the dialog
};

// Opens one dialog, records its look and closes it by the given ending. With expectBox set, a
// message box has to come first; its text and caption are kept and it is dismissed with OK before
// the dialog itself is awaited.
FittedRun RunFitted(const Fitted& dialog, const char* message, Ending ending = Ending::Click, bool expectBox = false)
{
    FittedRun run;
    run.result = testkit::RunWithRobot([&] { return dialog.open(message); },
                                     [&](testkit::Robot& r) {
                                         HWND window = r.WaitDialog();
                                         if (window && expectBox) {
                                             run.boxText = MessageBoxText(r, window);
                                             run.boxCaption = r.Text(window);
                                             r.Click(window, IDOK);
                                             r.WaitGone(window);
                                             // The box's handle is excluded so that the box just
                                             // closed cannot be taken for the dialog that follows
                                             // it.
                                             window = r.WaitDialog(5000, {window});
                                         }
                                         if (!window) return r.Fail(std::string("no ") + dialog.name + " dialog");
                                         // Read before the ending is carried out, because the
                                         // controls are gone once the dialog closes.
                                         run.seen = Look(r, window, {IDC_NOTICE_MESSAGE, IDOK});
                                         End(r, window, ending, IDOK);
                                     });
    return run;
}

TEST_F(FittedMessageDialog, EveryWayOfClosingEndsItAndTheNoticeReturnsOne)
{
    for (const Fitted& dialog : kFitted) {
        for (Ending ending : {Ending::Click, Ending::Enter, Ending::Escape, Ending::CloseBox}) {
            const FittedRun run = RunFitted(dialog, "Disk full.", ending);
            EXPECT_EQ(run.result, 1) << dialog.name << ", " << Name(ending);
            EXPECT_EQ(run.seen[IDC_NOTICE_MESSAGE].text, "Disk full.") << dialog.name << ", " << Name(ending);
        }
    }
    // Without a template no window opens, so the calls are made directly, without a robot, and
    // must return by themselves.
    FreeDerozarRes();
    for (const Fitted& dialog : kFitted) EXPECT_EQ(dialog.open("no template"), 1) << dialog.name;
}

TEST_F(FittedMessageDialog, TheNoticeTakesAStringIdentifierAndTheErrorATextOnly)
{
    const std::string text = EnglishString(IDS_PASSWORDS_DIFFER);
    // An empty string here would make the comparison below pass even if the identifier had not
    // been loaded.
    ASSERT_FALSE(text.empty());
    // The pointer's value is the identifier itself and there are no characters behind it. It may
    // be passed on but never read as a text.
    const char* identifier = MAKEINTRESOURCEA(IDS_PASSWORDS_DIFFER);
    EXPECT_EQ(RunFitted(kFitted[0], identifier).seen[IDC_NOTICE_MESSAGE].text, text);
    // Unlike the notice, a value below 65536 is not loaded as a string.
    EXPECT_EQ(RunFitted(kFitted[1], identifier).seen[IDC_NOTICE_MESSAGE].text, "");
    for (const Fitted& dialog : kFitted)
        EXPECT_EQ(RunFitted(dialog, nullptr).seen[IDC_NOTICE_MESSAGE].text, "") << dialog.name;
}

TEST_F(FittedMessageDialog, MessageGetsItsLinesAtTheFontHeight)
{
    for (const Fitted& dialog : kFitted) {
        PristineDialog pristine(dialog.templateId);
        const RECT message = pristine.Control(IDC_NOTICE_MESSAGE);
        const int h = pristine.FontHeight(IDC_NOTICE_MESSAGE);
        ASSERT_GT(h, 0) << dialog.name;
        // The last number counts only the lines owed to line feeds, never fewer than two. Lines
        // gained by wrapping come on top, from the measured width given to GrownRect, which is why
        // the long texts also have 2 here.
        const GrowthCase cases[] = {
            {"short", "Done.", 2},
            {"empty", "", 2},
            {"one line feed", "Done.\nReally.", 2},
            {"three line feeds", "One\nTwo\nThree\nFour", 4},
            {"two and a half widths long", pristine.TextOfWidth(IDC_NOTICE_MESSAGE, IDC_NOTICE_MESSAGE, 2.5), 2},
            {"three widths long", pristine.TextOfWidth(IDC_NOTICE_MESSAGE, IDC_NOTICE_MESSAGE, 3.0), 2},
        };
        for (const auto& c : cases) {
            const std::string what = std::string(dialog.name) + ", " + c.what;
            const FittedRun run = RunFitted(dialog, c.text.c_str());
            const RECT expected = GrownRect(message, pristine.Measure(IDC_NOTICE_MESSAGE, c.text).cx, c.feedLines, h);
            // One figure drives the whole layout: the message's lower edge, the OK button and the
            // window's height all move by it, while the window's width stays as in the template.
            const int growth = expected.bottom - message.bottom;
            EXPECT_EQ(Describe(run.seen[IDC_NOTICE_MESSAGE].rect), Describe(expected)) << what;
            EXPECT_TRUE(run.seen[IDC_NOTICE_MESSAGE].visible) << what;
            EXPECT_EQ(run.seen[IDC_NOTICE_MESSAGE].text, c.text) << what;
            EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(Offset(pristine.Control(IDOK), 0, growth))) << what;
            EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()) + growth) << what;
            EXPECT_EQ(Width(run.seen.window), Width(pristine.Window())) << what;
            EXPECT_TRUE(CentredInWorkArea(run.seen.window)) << what << ": centred over no parent";
        }
    }
}

TEST_F(FittedMessageDialog, UnreadableFontIsReportedAndTheDialogFontStandsIn)
{
    // Has to be loaded before the pristine dialog is made, so that the expected and the live
    // layout come from the same template.
    Overlay fontless("qimsgfontless.dll");
    ASSERT_TRUE(fontless.Loaded());
    for (const Fitted& dialog : kFitted) {
        PristineDialog pristine(dialog.templateId);
        // Confirms that the message's font really gives no height; otherwise the message box
        // awaited below would have no reason to appear.
        ASSERT_EQ(pristine.FontHeight(IDC_NOTICE_MESSAGE), 0) << dialog.name;
        const int h = pristine.DialogFontTextHeight();
        ASSERT_GT(h, 0) << dialog.name;
        // Two line feeds and a long last line, so that both parts of the line count matter.
        const std::string text = "One\nTwo\n" + pristine.TextOfWidth(IDC_NOTICE_MESSAGE, IDC_NOTICE_MESSAGE, 1.5);

        const FittedRun run = RunFitted(dialog, text.c_str(), Ending::Click, true);
        EXPECT_EQ(run.result, 1) << dialog.name;
        EXPECT_EQ(run.boxText, "Error in accessing the font information") << dialog.name;
        EXPECT_EQ(run.boxCaption, "Qendix Installer") << dialog.name;
        // Full widths in the text, rounded down. The two line feeds add NoticeLineFeedLines(2) = 3
        // lines; if the text wraps once, the message is 1 + 3 = 4 lines of the dialog font high.
        const int wrapped = pristine.Measure(IDC_NOTICE_MESSAGE, text).cx / Width(pristine.Control(IDC_NOTICE_MESSAGE));
        EXPECT_EQ(Height(run.seen[IDC_NOTICE_MESSAGE].rect), (wrapped + NoticeLineFeedLines(2)) * h) << dialog.name;
    }
}

// The text has three line feeds and would need four lines in a normal control. With a width of 0
// the number of wrapped lines cannot be worked out, so message, button and window must all stay at
// the template's size.
TEST_F(FittedMessageDialog, ControlWithoutWidthKeepsTheTemplateSize)
{
    Overlay narrow("qimsgnarrow.dll");
    ASSERT_TRUE(narrow.Loaded());
    for (const Fitted& dialog : kFitted) {
        PristineDialog pristine(dialog.templateId);
        ASSERT_EQ(Width(pristine.Control(IDC_NOTICE_MESSAGE)), 0) << dialog.name;
        const FittedRun run = RunFitted(dialog, "One\nTwo\nThree\nFour");
        EXPECT_EQ(Describe(run.seen[IDC_NOTICE_MESSAGE].rect), Describe(pristine.Control(IDC_NOTICE_MESSAGE)))
            << dialog.name;
        EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(pristine.Control(IDOK))) << dialog.name;
        EXPECT_EQ(Height(run.seen.window), Height(pristine.Window())) << dialog.name;
    }
}

} // namespace
