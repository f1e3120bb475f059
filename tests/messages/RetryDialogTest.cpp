// CRetryDialog and qidlgrt: the growth rule, the status of each button, the
// default button named by status with focus and centring, the hide flags'
// placements, and the overridable handlers.
#include "MessageTestSupport.h"
#include "messages/MessageLayout.h"
#include "messages/RetryDialog.h"
#include "resources/help_ids.h"
#include "resources/messages_ids.h"
#include <string>
#include <vector>

using namespace msgtest;

namespace {

// Whole control widths in the text, by integer division, give the line count; the growth is that
// many text heights less the control's height, and never negative. 700 over 200 is 3 lines, so 39
// - 26 = 13 more pixels, while 150 over 200 is 0 lines and the -26 becomes 0. A width of 0 gives
// no growth instead of a division by zero.
TEST(RetryLayout, Growth)
{
    const struct {
        const char* what;
        int textWidth, textHeight, width, height;
        int grow;
    } cases[] = {
        {"3.5 widths, h 13, 26 high", 700, 13, 200, 26, 3 * 13 - 26},
        {"narrow", 150, 13, 200, 26, 0},
        {"two widths exactly fit", 400, 13, 200, 26, 0},
        {"five widths", 1000, 16, 200, 26, 5 * 16 - 26},
        {"control without width", 1000, 16, 0, 26, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RetryGrowth(c.textWidth, c.textHeight, c.width, c.height), c.grow) << c.what;
}

class RetryDialog : public MessageTest {};

// The buttons that a long message must push down, each by exactly the amount the prompt grows.
const int kButtons[] = {IDC_PROCESS_BUTTON, IDC_RETRY_BUTTON, IDC_HELP_BUTTON, IDC_IGNORE_BUTTON, IDCANCEL};

using RetryEntry = int(__cdecl*)(void*, const char*, int, int, int, int);

struct RetryRun {
    int status = 0;
    Seen seen;
};

// Calls qidlgrt through a prototype with a full int, so that bits above the
// low 16 reach it.
RetryRun RunRetry(const char* message, int defaultStatus, int hideCancel, int hideIgnore, int hideProcess,
                  Ending ending, int id)
{
    const RetryEntry entry = reinterpret_cast<RetryEntry>(&qidlgrt);
    RetryRun run;
    run.status = testkit::RunWithRobot(
        [&] { return entry(nullptr, message, defaultStatus, hideCancel, hideIgnore, hideProcess); },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("no retry dialog");
            run.seen = Look(r, dialog,
                            {IDC_PROMPT, IDC_PROCESS_BUTTON, IDC_RETRY_BUTTON, IDC_HELP_BUTTON, IDC_IGNORE_BUTTON, IDCANCEL});
            End(r, dialog, ending, id);
        });
    return run;
}

// Escape and the close box answer like Cancel. An IDOK command, for which the dialog has no
// button, ends it with DLG_FAILED.
TEST_F(RetryDialog, EachButtonGivesItsStatus)
{
    const struct {
        Ending ending;
        int id;
        int status;
    } cases[] = {
        {Ending::Click, IDC_RETRY_BUTTON, DLG_RETRY},
        {Ending::Click, IDC_PROCESS_BUTTON, DLG_PROCESS},
        {Ending::Click, IDC_IGNORE_BUTTON, DLG_IGNORE},
        {Ending::Click, IDCANCEL, DLG_CANCEL},
        {Ending::Escape, 0, DLG_CANCEL},
        {Ending::CloseBox, 0, DLG_CANCEL},
        {Ending::Command, IDOK, DLG_FAILED},
    };
    // The default stays at 3, Retry, in each row, so a status other than DLG_RETRY must come from
    // the ending itself.
    for (const auto& c : cases)
        EXPECT_EQ(RunRetry("The file is in use.", 3, 0, 0, 0, c.ending, c.id).status, c.status)
            << Name(c.ending) << " " << c.id;
    // Enter presses the named default.
    EXPECT_EQ(RunRetry("The file is in use.", 5, 0, 0, 0, Ending::Enter, 0).status, DLG_IGNORE);
    EXPECT_EQ(RunRetry("The file is in use.", 4, 0, 0, 0, Ending::Enter, 0).status, DLG_PROCESS);
    // Without the resource library the call finds no template and returns at once, so no robot is
    // needed. This has to come last, since the runs above need the library.
    FreeDerozarRes();
    EXPECT_EQ(qidlgrt(nullptr, "no template", 3, 0, 0, 0), DLG_FAILED);
}

TEST_F(RetryDialog, DefaultNamedByStatusTakesFocusAndCentres)
{
    PristineDialog pristine(IDD_RETRY);
    const RECT window = pristine.Window();
    ASSERT_FALSE(CentredInWorkArea(window)) << "the template must not sit centred already";
    // Only the low 16 bits name the button: 65539 is 65536 + 3 and acts as 3, Retry, while 65536 +
    // 7 leaves 7, which names none, just as 0, 1 and 6 do.
    const struct {
        int defaultStatus;
        int button;  // 0: none
    } cases[] = {
        {3, IDC_RETRY_BUTTON}, {4, IDC_PROCESS_BUTTON}, {5, IDC_IGNORE_BUTTON}, {65539, IDC_RETRY_BUTTON},
        {0, 0}, {1, 0}, {6, 0}, {65536 + 7, 0},
    };
    for (const auto& c : cases) {
        const RetryRun run = RunRetry("The file is in use.", c.defaultStatus, 0, 0, 0, Ending::Click, IDCANCEL);
        const std::string which = "default " + std::to_string(c.defaultStatus);
        EXPECT_EQ(run.status, DLG_CANCEL) << which;
        if (c.button) {
            EXPECT_EQ(run.seen.defaultButton, c.button) << which;
        } else {
            // The dialog manager still names IDOK, which this dialog lacks.
            for (int id : {IDC_RETRY_BUTTON, IDC_PROCESS_BUTTON, IDC_IGNORE_BUTTON})
                EXPECT_NE(run.seen.defaultButton, id) << which;
        }
        if (c.button) {
            // Focus is compared only if the dialog was active when looked at, since Windows may
            // refuse it the foreground during a test run.
            if (run.seen.active) {
                EXPECT_EQ(run.seen.focus, c.button) << which;
            }
            EXPECT_TRUE(CentredInWorkArea(run.seen.window)) << which << ": centred";
        } else {
            // Centring goes with a named default: without one the window keeps the template's
            // position.
            EXPECT_EQ(Describe(run.seen.window), Describe(window)) << which << ": where the template puts it";
        }
    }
}

TEST_F(RetryDialog, HideFlagsMoveTheButtonsTowardsCancel)
{
    PristineDialog pristine(IDD_RETRY);
    const struct {
        int hideCancel, hideIgnore, hideProcess;
        // Each value is the control whose template rectangle the button should occupy. With Cancel
        // hidden, Retry takes Cancel's place, Ignore takes Retry's and Process takes Ignore's;
        // with Ignore hidden too, Process still goes to Ignore's place and Retry's stays empty.
        // Hiding Process moves nothing.
        int processAt, ignoreAt, retryAt;  // template places, 0: hidden
        bool cancelShown;
    } cases[] = {
        {0, 0, 0, IDC_PROCESS_BUTTON, IDC_IGNORE_BUTTON, IDC_RETRY_BUTTON, true},
        {0, 1, 0, IDC_IGNORE_BUTTON, 0, IDC_RETRY_BUTTON, true},
        {0, 0, 1, 0, IDC_IGNORE_BUTTON, IDC_RETRY_BUTTON, true},
        {1, 0, 0, IDC_IGNORE_BUTTON, IDC_RETRY_BUTTON, IDCANCEL, false},
        {1, 1, 0, IDC_IGNORE_BUTTON, 0, IDCANCEL, false},
    };
    for (const auto& c : cases) {
        // Retry ends each run because no row hides it.
        const RetryRun run = RunRetry("The file is in use.", 0, c.hideCancel, c.hideIgnore, c.hideProcess,
                                      Ending::Click, IDC_RETRY_BUTTON);
        const std::string which = "hide cancel/ignore/process " + std::to_string(c.hideCancel) +
                                  std::to_string(c.hideIgnore) + std::to_string(c.hideProcess);
        EXPECT_EQ(run.status, DLG_RETRY) << which;
        EXPECT_EQ(run.seen[IDCANCEL].visible, c.cancelShown) << which;
        EXPECT_TRUE(run.seen[IDC_HELP_BUTTON].visible) << which;
        const std::pair<int, int> places[] = {
            {IDC_PROCESS_BUTTON, c.processAt}, {IDC_IGNORE_BUTTON, c.ignoreAt}, {IDC_RETRY_BUTTON, c.retryAt}};
        for (const auto& p : places) {
            EXPECT_EQ(run.seen[p.first].visible, p.second != 0) << which << " " << p.first;
            if (p.second) {
                EXPECT_EQ(Describe(run.seen[p.first].rect), Describe(pristine.Control(p.second))) << which << " " << p.first;
            }
        }
    }
    // Process in Ignore's place still answers as Process.
    EXPECT_EQ(RunRetry("In use.", 0, 0, 1, 0, Ending::Click, IDC_PROCESS_BUTTON).status, DLG_PROCESS);
}

// Line feeds add nothing here, unlike in the text dialog: a prompt broken into four short lines
// counts as narrow text.
TEST_F(RetryDialog, LongMessageGrowsByWrappedLinesOnly)
{
    PristineDialog pristine(IDD_RETRY);
    const RECT prompt = pristine.Control(IDC_PROMPT);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"short", "The file is in use."},
        {"line feeds, narrow", "The file\nis\nin\nuse."},
        {"3.5 widths", pristine.TextOfWidth(0, IDC_PROMPT, 3.5)},
        {"six widths", pristine.TextOfWidth(0, IDC_PROMPT, 6.0)},
    };
    for (const auto& c : cases) {
        const RetryRun run = RunRetry(c.text.c_str(), 3, 0, 0, 0, Ending::Click, IDCANCEL);
        const SIZE text = pristine.Measure(0, c.text);
        // The same rule as RetryGrowth, computed from the real template. With a prompt 200 wide
        // and 26 high and lines of 13, a text 700 wide gives 3 * 13 - 26 = 13; a short text gives
        // -26, which the next line raises to 0.
        int grow = (text.cx / Width(prompt)) * text.cy - Height(prompt);
        if (grow < 0) grow = 0;
        RECT expected = prompt;
        expected.bottom += grow;
        EXPECT_EQ(Describe(run.seen[IDC_PROMPT].rect), Describe(expected)) << c.what;
        EXPECT_EQ(run.seen[IDC_PROMPT].text, c.text) << c.what;
        for (int id : kButtons)
            EXPECT_EQ(Describe(run.seen[id].rect), Describe(Offset(pristine.Control(id), 0, grow))) << c.what << " " << id;
        EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()) + grow) << c.what;
        EXPECT_EQ(Width(run.seen.window), Width(pristine.Window())) << c.what;
    }
}

TEST_F(RetryDialog, PromptWithoutWidthKeepsTheTemplateSize)
{
    // The overlay has to be loaded before PristineDialog reads the template, so that both the
    // expectations and the dialog come from the overlay's prompt without width.
    Overlay narrow("qimsgnarrow.dll");
    ASSERT_TRUE(narrow.Loaded());
    PristineDialog pristine(IDD_RETRY);
    // 400 wide letters would call for growth in a prompt of ordinary width; here the prompt and
    // the window must keep their size.
    const RetryRun run = RunRetry(std::string(400, 'w').c_str(), 0, 0, 0, 0, Ending::Click, IDC_IGNORE_BUTTON);
    EXPECT_EQ(run.status, DLG_IGNORE);
    EXPECT_EQ(Describe(run.seen[IDC_PROMPT].rect), Describe(pristine.Control(IDC_PROMPT)));
    EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()));
}

// A caller that decides for itself what Retry means.
class CountingRetry : public CRetryDialog {
public:
    CountingRetry() : CRetryDialog("In use.", 3, 0, 0, 0, nullptr) {}
    // The base handler is not called, so the first click leaves the dialog open; the second ends
    // it with 4242, which DoModal returns unchanged.
    void OnRetry() override
    {
        if (++m_retries == 2) EndDialog(4242);
    }
    int m_retries = 0;
};

TEST_F(RetryDialog, ButtonHandlersCanBeReplaced)
{
    CountingRetry dialog;
    const int end = testkit::RunWithRobot([&] { return static_cast<int>(dialog.DoModal()); },
                                        [&](testkit::Robot& r) {
                                            HWND window = r.WaitDialog();
                                            if (!window) return r.Fail("no retry dialog");
                                            r.Click(window, IDC_RETRY_BUTTON);
                                            r.Click(window, IDC_RETRY_BUTTON);
                                        });
    EXPECT_EQ(end, 4242);
    EXPECT_EQ(dialog.m_retries, 2);

    CRetryDialog bare(nullptr);
    EXPECT_EQ(bare.m_nIDTemplate, static_cast<UINT>(IDD_RETRY));
    EXPECT_TRUE(bare.m_strPrompt.IsEmpty() && bare.m_strHelpFile.IsEmpty());
    CRetryDialog full("message", 4, 1, 0, 1, nullptr);
    EXPECT_EQ(full.m_strPrompt, "message");
    EXPECT_TRUE(full.m_strHelpFile.IsEmpty());
    EXPECT_EQ(full.m_nDefault, 4);
    EXPECT_EQ(full.m_bHideCancel, 1);
    EXPECT_EQ(full.m_bHideIgnore, 0);
    EXPECT_EQ(full.m_bHideProcess, 1);
}

} // namespace

namespace {

// Puts a carriage return before each line feed, the form in which the viewer's text is read back:
// "a\nb" becomes "a\r\nb". The input must have bare line feeds, as an existing pair would get a
// second carriage return.
std::string WithCarriageReturns(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        if (c == '\n') shown += '\r';
        shown += c;
    }
    return shown;
}

TEST_F(RetryDialog, HelpShowsTheFixedHelpTexts)
{
    const std::string caption = EnglishString(IDS_RETRY_HELP_CAPTION);
    const std::string text = EnglishString(IDS_RETRY_HELP_TEXT);
    ASSERT_FALSE(caption.empty());
    ASSERT_FALSE(text.empty());
    std::vector<std::string> topics;
    std::string shown;
    const int status = testkit::RunWithRobot([&] { return qidlgrt(nullptr, "In use.", 3, 0, 0, 0); },
                                           [&](testkit::Robot& r) {
                                               HWND dialog = r.WaitDialog();
                                               if (!dialog) return;
                                               if (!ReadHelpViewer(r, dialog, topics, shown)) return;
                                               r.Click(dialog, IDC_IGNORE_BUTTON);
                                           });
    EXPECT_EQ(status, DLG_IGNORE) << "the dialog answers after the viewer";
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics[0], caption);
    EXPECT_EQ(shown, WithCarriageReturns(text));
}

} // namespace
