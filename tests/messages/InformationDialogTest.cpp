// CInformationDialog and qidlgin: the line count at a fixed character
// width, the status the class itself returns, growth against the untouched
// template, and the button placements of hideCancel and showBack.
#include "MessageTestSupport.h"
#include "messages/InformationDialog.h"
#include "messages/MessageLayout.h"
#include "resources/help_ids.h"
#include "resources/messages_ids.h"
#include <algorithm>
#include <string>
#include <vector>

using namespace msgtest;

namespace {

// The expected counts follow one rule: each piece of the text, split after its line feed, takes
// its length divided by charsPerLine, rounded down, plus one line, and the whole text gets one
// line on top. So 100 characters at 40 per line give 2 + 1 + 1 = 4, and the empty text gives 0 + 1
// + 1 = 2.
TEST(InformationLayout, LineCount)
{
    // A piece that fills its lines exactly still gets the extra line: 79 characters make 1 + 1 + 1
    // = 3 but 80 make 2 + 1 + 1 = 4. A carriage return counts as a character, so in the last row
    // "ab\r\n" has length 4 and at 2 per line takes 4 / 2 + 1 = 3 lines.
    const struct {
        std::string message;
        int charsPerLine;
        int lines;
    } cases[] = {
        {"abc", 40, 2},
        {std::string(100, 'x'), 40, 4},
        {std::string(79, 'x'), 40, 3},
        {std::string(80, 'x'), 40, 4},
        {"a\nb", 40, 3},
        {"", 40, 2},
        {"\n\n", 40, 4},
        // A piece counts its line feed: 39 characters and the feed fill a line.
        {std::string(39, 'x') + "\nx", 40, 4},
        {std::string(38, 'x') + "\nx", 40, 3},
        {"ab\r\ncd", 2, 1 + 3 + 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InformationLineCount(c.message.c_str(), c.charsPerLine), c.lines) << '"' << c.message << '"';
}

TEST(InformationLayout, Growth)
{
    // Width 280 holds 40 characters at 7 pixels each, so 100 characters need 4 lines and the
    // control grows by 4 * 13 - 26 = 26. The lines do not drop below the whole lines the control
    // already holds: height 60 holds 60 / 13 = 4, which gives 52 - 60 = -8 although "abc" counts
    // only 2. Width 6 holds no character and a font height of 0 gives no line height; both must
    // leave the size alone, since neither can serve as a divisor.
    const struct {
        const char* what;
        std::string message;
        int width, height, fontHeight;
        int growth;
    } cases[] = {
        {"short in two lines", "abc", 280, 26, 13, 0},
        {"100 characters", std::string(100, 'x'), 280, 26, 13, 26},
        {"negative font height", std::string(100, 'x'), 280, 26, -13, 26},
        {"one line feed", "a\nb", 280, 26, 13, 13},
        {"taller than whole lines", "abc", 280, 30, 13, -4},
        {"height fits more lines than counted", "abc", 280, 60, 13, 4 * 13 - 60},
        {"narrower than one character", std::string(100, 'x'), 6, 26, 13, 0},
        {"font without height", std::string(100, 'x'), 280, 26, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InformationGrowth(c.message.c_str(), c.width, c.height, c.fontHeight), c.growth) << c.what;
}

class InformationDialog : public MessageTest {};

const int kControls[] = {IDC_INFO_MESSAGE, IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_INFO_BACK_BUTTON, IDC_ICON};

// Runs qidlgin, looks at the dialog and ends it as `ending` says.
int RunInformation(const char* message, const char* title, const char* help, int hideCancel, int showBack,
                   Seen& seen, Ending ending = Ending::Click, int id = IDOK)
{
    return testkit::RunWithRobot([&] { return qidlgin(nullptr, message, title, help, hideCancel, showBack); },
                               [&](testkit::Robot& r) {
                                   HWND dialog = r.WaitDialog();
                                   if (!dialog) return r.Fail("no information dialog");
                                   // The controls are read while the dialog is still open, because
                                   // End destroys them; callers compare the copy left in `seen`
                                   // after the call has returned.
                                   seen = Look(r, dialog, {IDC_INFO_MESSAGE, IDOK, IDCANCEL, IDC_HELP_BUTTON,
                                                           IDC_INFO_BACK_BUTTON, IDC_ICON});
                                   End(r, dialog, ending, id);
                               });
}

TEST_F(InformationDialog, EndingsGiveTheStatusOfItsRow)
{
    // The rows with id 0 use endings for which End ignores the id.
    const struct {
        Ending ending;
        int id;
        int status;
    } cases[] = {
        {Ending::Click, IDOK, DLG_OK},
        {Ending::Enter, 0, DLG_OK},
        {Ending::Click, IDCANCEL, DLG_CANCEL},
        {Ending::Escape, 0, DLG_CANCEL},
        {Ending::CloseBox, 0, DLG_CANCEL},
        {Ending::Click, IDC_INFO_BACK_BUTTON, DLG_BACK},
    };
    for (const auto& c : cases) {
        Seen seen;
        // showBack is 1 for each row so that the last one finds a visible Back button to click.
        EXPECT_EQ(RunInformation("Setup has finished.", "", "", 0, 1, seen, c.ending, c.id), c.status)
            << Name(c.ending) << " " << c.id;
    }
}

// A dialog that ends itself with a code of its own.
class SelfEndingInformation : public CInformationDialog {
public:
    explicit SelfEndingInformation(int code) : CInformationDialog("", "", "", 0, 0, nullptr), m_code(code) {}
    BOOL OnInitDialog() override
    {
        // The base class sets the dialog up first, as in an ordinary run. Calling EndDialog during
        // initialisation then finishes the modal loop before the dialog is shown, so these cases
        // need no robot.
        CInformationDialog::OnInitDialog();
        EndDialog(m_code);
        return TRUE;
    }
    int m_code;
};

TEST_F(InformationDialog, ClassMapsEndCodesAndPassesOthersThrough)
{
    // IDOK is itself 1, the status expected for IDCANCEL, so an untranslated OK would read as
    // Cancel. Back arrives as end code IDC_BACK_BUTTON, while the control the other tests click is
    // IDC_INFO_BACK_BUTTON. The codes 77 and 4 have no translation and must come out unchanged.
    for (const auto& c : {std::pair<int, int>{IDOK, 0}, {IDCANCEL, 1}, {IDC_BACK_BUTTON, 2}, {77, 77}, {4, 4}}) {
        SelfEndingInformation dialog(c.first);
        EXPECT_EQ(dialog.DoModal(), c.second) << "end code " << c.first;
    }
}

TEST_F(InformationDialog, SameObjectRunsAgain)
{
    // The window is gone after the first run, so the second must build it again from the message
    // kept in the object, and must translate its end code again.
    CInformationDialog dialog("Run twice.", "", "", 0, 0, nullptr);
    for (int run = 0; run < 2; ++run) {
        // Declared inside the loop so that text left from the first run cannot satisfy the check
        // of the second.
        std::string text;
        const int status = testkit::RunWithRobot([&] { return static_cast<int>(dialog.DoModal()); },
                                               [&](testkit::Robot& r) {
                                                   HWND window = r.WaitDialog();
                                                   if (!window) return r.Fail("no information dialog");
                                                   text = r.Read(window, IDC_INFO_MESSAGE).text;
                                                   r.Click(window, IDCANCEL);
                                               });
        EXPECT_EQ(status, DLG_CANCEL) << "run " << run;
        EXPECT_EQ(text, "Run twice.") << "run " << run;
    }
}

TEST_F(InformationDialog, MissingTemplateGivesMinusOne)
{
    // With the library freed there is no template to create the dialog from. The call has to
    // return by itself, hence no robot; the fixture loads the library again for the next case.
    FreeDerozarRes();
    EXPECT_EQ(qidlgin(nullptr, "text", "", "", 0, 0), -1);
}

TEST_F(InformationDialog, MessageGrowsByItsCountedLines)
{
    PristineDialog pristine(IDD_INFORMATION);
    const RECT message = pristine.Control(IDC_INFO_MESSAGE);
    const int h = pristine.FontHeight(IDC_INFO_MESSAGE);
    ASSERT_GT(h, 0);
    // The same 7 pixels per character as in the layout cases, applied to the real template, so
    // that the test does not depend on one fixed control width.
    const int charsPerLine = Width(message) / 7;
    ASSERT_GT(charsPerLine, 10);

    std::string longText;
    while (static_cast<int>(longText.size()) < charsPerLine * 5 / 2) longText += "copying ";
    // Cuts the filler to exactly two and a half lines. With 40 characters per line that is 100,
    // and 100 / 40 + 1 + 1 = 4 counted lines; whole words alone could overshoot the length.
    longText.resize(static_cast<size_t>(charsPerLine * 5 / 2));
    const struct {
        const char* what;
        std::string text;
        int countedLines;
    } cases[] = {
        {"short", "Setup has finished.", 2},
        {"five lines", "One\nTwo\nThree\nFour\nFive", 6},
        {"two and a half lines long", longText, 4},
    };
    for (const auto& c : cases) {
        Seen seen;
        ASSERT_EQ(RunInformation(c.text.c_str(), "", "", 0, 1, seen), DLG_OK) << c.what;
        // The control keeps at least the whole lines its template height holds. With a font height
        // of 13 and a template height of 30, a short text gets max(2, 30 / 13) = 2 lines and the
        // growth is 26 - 30 = -4, so the dialog may also shrink.
        const int lines = std::max(c.countedLines, Height(message) / h);
        const int growth = lines * h - Height(message);
        RECT expected = message;
        expected.bottom = message.top + lines * h;
        EXPECT_EQ(Describe(seen[IDC_INFO_MESSAGE].rect), Describe(expected)) << c.what;
        EXPECT_EQ(seen[IDC_INFO_MESSAGE].text, c.text) << c.what;
        // What the message gains or loses in height must move the buttons below it and the
        // window's bottom edge by the same amount; otherwise they would overlap or leave a gap.
        for (int id : {IDOK, IDCANCEL, IDC_INFO_BACK_BUTTON})
            EXPECT_EQ(Describe(seen[id].rect), Describe(Offset(pristine.Control(id), 0, growth))) << c.what << " " << id;
        EXPECT_EQ(Height(seen.window), Height(pristine.Window()) + growth) << c.what;
        EXPECT_EQ(Width(seen.window), Width(pristine.Window())) << c.what;
    }
}

TEST_F(InformationDialog, HideCancelAndShowBackPlaceTheButtons)
{
    PristineDialog pristine(IDD_INFORMATION);
    // Hiding Cancel shifts the row of buttons by one: OK takes Cancel's place and Back takes OK's.
    // The last row expects Back to move even though it stays hidden, so the placement depends on
    // hideCancel alone.
    const struct {
        int hideCancel, showBack;
        int okAt;    // whose template place OK takes
        int backAt;  // and Back
    } cases[] = {
        {0, 0, IDOK, IDC_INFO_BACK_BUTTON},
        {0, 1, IDOK, IDC_INFO_BACK_BUTTON},
        {1, 1, IDCANCEL, IDOK},
        {1, 0, IDCANCEL, IDOK},
    };
    for (const auto& c : cases) {
        Seen seen;
        ASSERT_EQ(RunInformation("Short.", "", "", c.hideCancel, c.showBack, seen), DLG_OK);
        // The growth is taken from the message as shown rather than calculated, so that this test
        // fails on a wrong button place and not on the line count, which has its own test.
        const int growth = seen[IDC_INFO_MESSAGE].rect.bottom - pristine.Control(IDC_INFO_MESSAGE).bottom;
        const std::string which = "hideCancel " + std::to_string(c.hideCancel) + " showBack " + std::to_string(c.showBack);
        EXPECT_EQ(seen[IDCANCEL].visible, !c.hideCancel) << which;
        EXPECT_EQ(seen[IDC_INFO_BACK_BUTTON].visible, c.showBack != 0) << which;
        EXPECT_TRUE(seen[IDOK].visible) << which;
        EXPECT_EQ(Describe(seen[IDOK].rect), Describe(Offset(pristine.Control(c.okAt), 0, growth))) << which;
        EXPECT_EQ(Describe(seen[IDC_INFO_BACK_BUTTON].rect), Describe(Offset(pristine.Control(c.backAt), 0, growth)))
            << which;
    }
}

TEST_F(InformationDialog, TitleHelpAndIcon)
{
    PristineDialog pristine(IDD_INFORMATION);
    char templateTitle[256] = {};
    // The title written in the template is what an empty title argument must leave in place.
    GetWindowTextA(pristine.Get(), templateTitle, sizeof templateTitle);

    Seen kept, given;
    ASSERT_EQ(RunInformation("Text.", "", "", 0, 0, kept), DLG_OK);
    ASSERT_EQ(RunInformation("Text.", "Setup of Qx", "topic", 0, 0, given), DLG_OK);
    EXPECT_EQ(kept.title, templateTitle);
    EXPECT_FALSE(kept[IDC_HELP_BUTTON].visible);
    EXPECT_EQ(given.title, "Setup of Qx");
    EXPECT_TRUE(given[IDC_HELP_BUTTON].visible);
    EXPECT_TRUE(CentredInWorkArea(given.window)) << "centred over no owner";
    // Without activation the focus cannot be judged, so the check is skipped rather than failed.
    if (given.active) {
        EXPECT_EQ(given.focus, IDOK) << "the first control that takes the focus";
    }

    // This run also passes null for title and help, where the runs above pass strings. If no
    // dialog appears, the handle stays null and the expectation below fails.
    HICON icon = nullptr;
    testkit::RunWithRobot([&] { return qidlgin(nullptr, "Text.", nullptr, nullptr, 0, 0); },
                        [&](testkit::Robot& r) {
                            HWND dialog = r.WaitDialog();
                            if (!dialog) return r.Fail("no information dialog");
                            // The static control can only be asked while the dialog exists. After
                            // the run the handle is merely compared with null, not used.
                            icon = reinterpret_cast<HICON>(
                                SendMessageA(GetDlgItem(dialog, IDC_ICON), STM_GETICON, 0, 0));
                            r.Click(dialog, IDOK);
                        });
    EXPECT_NE(icon, nullptr) << "icon 146 is shown";
}

TEST_F(InformationDialog, FontThatCannotBeReadFallsBackToTheDialogFont)
{
    // The overlay has to be loaded before the pristine dialog is created and before the run, so
    // that both find the same altered template.
    Overlay fontless("qimsgfontless.dll");
    ASSERT_TRUE(fontless.Loaded());
    PristineDialog pristine(IDD_INFORMATION);
    ASSERT_EQ(pristine.FontHeight(IDC_INFO_MESSAGE), 0) << "the overlay's control has no font";
    const RECT message = pristine.Control(IDC_INFO_MESSAGE);
    const int h = pristine.DialogFontTextHeight();
    ASSERT_GT(h, 0);

    Seen seen;
    // RunInformation takes the first dialog that appears as the one under test, so this also
    // expects no message box ahead of it, unlike the notice dialog with the same overlay.
    ASSERT_EQ(RunInformation("One\nTwo\nThree\nFour", "", "", 0, 0, seen), DLG_OK);
    // Four pieces of one line each and the extra line make 5, measured here in the height of the
    // dialog's font.
    const int lines = std::max(5, Height(message) / h);
    EXPECT_EQ(Height(seen[IDC_INFO_MESSAGE].rect), lines * h);
}

TEST_F(InformationDialog, ControlNarrowerThanACharacterKeepsTheTemplateSize)
{
    Overlay narrow("qimsgnarrow.dll");
    ASSERT_TRUE(narrow.Loaded());
    PristineDialog pristine(IDD_INFORMATION);
    // Fewer than 7 pixels means zero characters per line. The test checks this first, because with
    // a wider control the 300 characters below would ask for growth.
    ASSERT_LT(Width(pristine.Control(IDC_INFO_MESSAGE)), 7);

    Seen seen;
    ASSERT_EQ(RunInformation(std::string(300, 'x').c_str(), "", "", 0, 0, seen), DLG_OK);
    EXPECT_EQ(Describe(seen[IDC_INFO_MESSAGE].rect), Describe(pristine.Control(IDC_INFO_MESSAGE)));
    EXPECT_EQ(Describe(seen[IDOK].rect), Describe(pristine.Control(IDOK)));
    EXPECT_EQ(Height(seen.window), Height(pristine.Window()));
}

} // namespace

namespace {

TEST_F(InformationDialog, HelpOpensTheViewerWithTitleAndReference)
{
    std::vector<std::string> topics;
    std::string shown;
    const int status = testkit::RunWithRobot(
        [&] { return qidlgin(nullptr, "Setup has finished.", "Finished", "Restart to use the program.", 0, 1); },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return;
            if (!ReadHelpViewer(r, dialog, topics, shown)) return;
            // Back is clicked after the viewer has closed, so its status shows that the dialog
            // still works once help has been used.
            r.Click(dialog, IDC_INFO_BACK_BUTTON);
        });
    EXPECT_EQ(status, DLG_BACK);
    // An assertion that stops the case, since topics[0] must not be read from an empty list.
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics[0], "Finished");
    EXPECT_EQ(shown, "Restart to use the program.");
}

} // namespace
