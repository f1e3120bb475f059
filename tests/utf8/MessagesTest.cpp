// Message and entry dialogs given UTF-8 texts: the text entry's prompt grows
// by its drawn extent, the notice by its drawn width (measured as the rules
// say, in a DC without the control's font, and no less than in that font,
// since the DC's system font has no Greek or Japanese), the information
// message by its characters; what the user types comes back as UTF-8 in a
// block of its byte length plus one; broken UTF-8 shows as replacement
// characters.
#include "MessageTestSupport.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"
#include "support/DrawnExtent.h"
#include <string>

using namespace msgtest;

namespace {

// One copy is 19 characters but 42 bytes: six kana of three bytes, eleven Greek letters of two,
// and two spaces. The closing space gives repeated copies a place to wrap, and as typed text it
// shows whether a trailing blank survives.
const std::string kInstall = "インストール Εγκατάσταση ";

std::string Times(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

class Utf8Messages : public MessageTest {};

struct TextRun {
    int status = 0;
    Seen seen;
};

// The look is taken before anything is typed, so run.seen describes the dialog as it opened. An
// empty typed leaves the entry alone and only clicks OK. The block put in *result is the caller's
// to release with qidlgfm.
TextRun RunText(const std::string& prompt, const std::string& typed, char** result)
{
    TextRun run;
    run.status = testkit::RunWithRobot(
        [&] { return qidlgtx(nullptr, prompt.c_str(), "Εγκατάσταση", "", "", 0, 0, result); },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("no text dialog");
            run.seen = Look(r, dialog, {IDC_PROMPT, IDC_ENTRY, IDOK, IDCANCEL});
            if (!typed.empty()) r.Type(r.Item(dialog, IDC_ENTRY), typed);
            End(r, dialog, Ending::Click, IDOK);
        });
    return run;
}

TEST_F(Utf8Messages, TextEntryPromptGrowsToItsDrawnExtent)
{
    // The pristine dialog supplies the rectangles and the font height from before any growth; the
    // expected values are worked out from these and not from the dialog under test.
    PristineDialog pristine(IDD_TEXT);
    const RECT prompt = pristine.Control(IDC_PROMPT);
    const int h = pristine.FontHeight(IDC_PROMPT);
    ASSERT_GT(h, 0);
    // The last number is the line count handed to GrownRect as feedLines: one more than the line
    // feeds in the text, so 2 for one feed and 3 for two, but also 2 for a text without a feed.
    const GrowthCase cases[] = {
        {"six times Japanese and Greek", Times(kInstall, 6), 2},
        {"Cyrillic with a line feed", "Установка программы\nв папку:", 2},
        {"Japanese with two line feeds", "インストール\n先の\nフォルダー:", 3},
    };
    for (const auto& c : cases) {
        char* result = nullptr;
        const TextRun run = RunText(c.text, "", &result);
        EXPECT_EQ(run.status, DLG_OK) << c.what;
        qidlgfm(result);
        HWND control = GetDlgItem(pristine.Get(), IDC_PROMPT);
        const RECT expected = GrownRect(prompt, testkit::LaidOutExtent(control, control, c.text).cx, c.feedLines, h);
        EXPECT_EQ(Describe(run.seen[IDC_PROMPT].rect), Describe(expected)) << c.what;
        EXPECT_EQ(run.seen[IDC_PROMPT].text, c.text) << c.what;
        EXPECT_EQ(run.seen.title, "Εγκατάσταση");
        // Growth is measured at the prompt's lower edge. OK has to move down by exactly that much
        // and not sideways, or the taller prompt would run into the controls below it.
        const int growth = expected.bottom - prompt.bottom;
        EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(Offset(pristine.Control(IDOK), 0, growth))) << c.what;
    }
    // The six repeats wrap over more than one width: the case is not empty.
    HWND control = GetDlgItem(pristine.Get(), IDC_PROMPT);
    EXPECT_GE(testkit::LaidOutExtent(control, control, Times(kInstall, 6)).cx, Width(prompt));
}

TEST_F(Utf8Messages, TypedTextComesBackAsUtf8)
{
    // The expected block sizes are 43 for kInstall, 26 for the mixed text (25 bytes, nine of its
    // characters being two-byte Cyrillic) and 901 for 300 three-byte characters.
    for (const std::string& typed : {kInstall, std::string("Qx Установка 2.0"), Times("語", 300)}) {
        char* result = nullptr;
        EXPECT_EQ(RunText("Name:", typed, &result).status, DLG_OK);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(std::string(result), typed);
        EXPECT_EQ(BlockSize(result), typed.size() + 1) << "its byte length plus one";
        qidlgfm(result);
    }
}

TEST_F(Utf8Messages, InformationCountsCharactersNotBytes)
{
    PristineDialog pristine(IDD_INFORMATION);
    const RECT message = pristine.Control(IDC_INFO_MESSAGE);
    const int h = pristine.FontHeight(IDC_INFO_MESSAGE);
    ASSERT_GT(h, 0);
    // The whole division matters, since the expected line count below divides by this same rounded
    // number. A message 210 pixels wide gives 30 characters a line.
    const int charsPerLine = Width(message) / 7;
    ASSERT_GT(charsPerLine, 10);
    const struct {
        const char* what;
        std::string text;
        int characters;
    } cases[] = {
        {"Greek, two lines' worth", Times("α", 2 * charsPerLine), 2 * charsPerLine},
        {"Japanese, one and a half", Times("ル", charsPerLine * 3 / 2), charsPerLine * 3 / 2},
    };
    for (const auto& c : cases) {
        Seen seen;
        const int status = testkit::RunWithRobot([&] { return qidlgin(nullptr, c.text.c_str(), "", "", 0, 0); },
                                               [&](testkit::Robot& r) {
                                                   HWND dialog = r.WaitDialog();
                                                   if (!dialog) return r.Fail("no information dialog");
                                                   seen = Look(r, dialog, {IDC_INFO_MESSAGE, IDOK});
                                                   End(r, dialog, Ending::Click, IDOK);
                                               });
        EXPECT_EQ(status, DLG_OK);
        // With 30 characters a line, 60 alphas give 1 + 2 + 1 = 4 lines and 45 kana give 1 + 1 + 1
        // = 3. Counting bytes (120 and 135) would give 6 for both, so the two rules cannot be
        // confused. The maximum keeps the message from being expected shorter than the lines it
        // holds at the start.
        const int lines = std::max(1 + c.characters / charsPerLine + 1, Height(message) / h);
        EXPECT_EQ(Height(seen[IDC_INFO_MESSAGE].rect), lines * h) << c.what;
        EXPECT_EQ(seen[IDC_INFO_MESSAGE].text, c.text) << c.what;
    }
}

TEST_F(Utf8Messages, NoticeGrowsByItsDrawnWidthAndBrokenBytesShowReplaced)
{
    PristineDialog pristine(IDD_NOTICE);
    const RECT message = pristine.Control(IDC_NOTICE_MESSAGE);
    const int h = pristine.FontHeight(IDC_NOTICE_MESSAGE);
    ASSERT_GT(h, 0);
    // In the broken text FF can never begin a character, and E3 82 is a three-byte character cut
    // off by the space after it. Each of the two faults shows as one U+FFFD, which is EF BF BD in
    // UTF-8.
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"Japanese and Greek", Times(kInstall, 4), Times(kInstall, 4)},
        {"broken UTF-8", "Qx \xFF\xE3\x82 " + kInstall, "Qx \xEF\xBF\xBD\xEF\xBF\xBD " + kInstall},
    };
    for (const auto& c : cases) {
        Seen seen;
        testkit::RunWithRobot([&] { return qidlgnf(nullptr, c.text.c_str()); },
                            [&](testkit::Robot& r) {
                                HWND dialog = r.WaitDialog();
                                if (!dialog) return r.Fail("no notice");
                                seen = Look(r, dialog, {IDC_NOTICE_MESSAGE});
                                End(r, dialog, Ending::Click, IDOK);
                            });
        HWND control = GetDlgItem(pristine.Get(), IDC_NOTICE_MESSAGE);
        // The width is taken from the text as shown, because the replacement characters are what
        // gets drawn. With a message 300 pixels wide, a drawn width of 700 gives 700 / 300 + 2 = 4
        // lines.
        const int width = testkit::LaidOutExtent(control, control, c.shown).cx;
        EXPECT_EQ(Height(seen[IDC_NOTICE_MESSAGE].rect), h * (width / Width(message) + 2)) << c.what;
        EXPECT_EQ(seen[IDC_NOTICE_MESSAGE].text, c.shown) << c.what;
    }
}

} // namespace
