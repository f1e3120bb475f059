// The help viewer driven through DoHelpModal as a user sees it: which
// entries it lists and which it selects in each way it can start, what each
// entry shows, line breaks and long texts, its colours, the focus rule and
// the About button.
#include "classlayer/Gdi.h"
#include "classlayer/String.h"
#include "help/InstallAbout.h"
#include "qidlg.h"
#include "resources/help_ids.h"
#include "resources/ids.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kTopics = 14;

// Only the pointer type changes, so the result refers to the caller's characters and is valid only
// as long as they are.
unsigned char* Code(const char* code) { return reinterpret_cast<unsigned char*>(const_cast<char*>(code)); }

// What the edit control holds for a text with single line feeds.
std::string Crlf(const std::string& text)
{
    // "a\nb" comes back as "a\r\nb". A '\r' already in the text is kept, so the input must have
    // bare line feeds.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string Lower(std::string text)
{
    // The characters are converted in place by the Windows case rules rather than the C locale's.
    // Empty text is skipped because it has no character to convert.
    if (!text.empty()) CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

// Upper case where the title has lower case and the other way round.
std::string SwapCase(std::string text)
{
    // "Ab 3" becomes "aB 3": characters that are neither upper nor lower case stay as they are.
    // The else matters, since a letter just lowered would otherwise be raised again.
    for (char& c : text) {
        if (IsCharUpperA(c))
            CharLowerBuffA(&c, 1);
        else if (IsCharLowerA(c))
            CharUpperBuffA(&c, 1);
    }
    return text;
}

// The whole text of a control, however long.
std::string WholeText(HWND control)
{
    // The reported length leaves out the terminator, so the buffer gets one byte more. WM_GETTEXT
    // then returns the count it really copied, and the string is cut to that count.
    const int length = static_cast<int>(SendMessageA(control, WM_GETTEXTLENGTH, 0, 0));
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int got = static_cast<int>(SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0])));
    text.resize(static_cast<size_t>(std::max(got, 0)));
    return text;
}

// The handles belong to the open dialog and are of no use once it closes. All three stay null when
// no viewer was found, so callers test `dialog` before anything else.
struct Viewer {
    HWND dialog = nullptr;
    HWND list = nullptr;
    HWND text = nullptr;
};

// `except` holds dialogs the wait must pass over. On failure the returned struct has a null dialog
// and the controls are not looked up.
Viewer FindViewer(testkit::Robot& r, const std::vector<HWND>& except = {})
{
    Viewer v;
    v.dialog = r.WaitDialog(5000, except);
    if (!v.dialog) return v;
    v.list = r.Item(v.dialog, IDC_HELP_TOPICS);
    v.text = r.Item(v.dialog, IDC_HELP_TEXT);
    r.Check(v.list && v.text, "the help viewer has no topic list or text control");
    return v;
}

// Clicks line `index` and waits until the viewer shows `expected` there.
bool SelectAndExpect(testkit::Robot& r, const Viewer& v, int index, const std::string& expected, const std::string& what)
{
    r.SelectItem(v.dialog, IDC_HELP_TOPICS, index);
    const std::string line = what + ": line " + std::to_string(index);
    // The && stops at the first failure, so the text is compared only once the right line is
    // selected. The text gets up to two seconds to change, because the click and the viewer's
    // reaction need not be finished when SelectItem returns.
    return r.Check(r.Selection(v.list) == index, line + " is not selected") &&
           r.Check(r.WaitFor([&] { return WholeText(v.text) == expected; }, 2000),
                   line + " shows \"" + WholeText(v.text) + "\"");
}

class HelpViewer : public testing::Test {
protected:
    void SetUp() override
    {
        // The strings below come out of the loaded resources, so the load must come first. A
        // failure here makes GoogleTest skip the test body, while TearDown still runs.
        ASSERT_EQ(LoadDerozarRes(Code("us")), 0);
        // This pointer is static and outlives a single test, so it is cleared to keep one test's
        // record from showing up in the next.
        CInstallAbout::m_aboutInfo = nullptr;
        for (int i = 0; i < kTopics; ++i) {
            m_titles.push_back(CString::FromResource(IDS_HELP_TOPIC_TITLE_FIRST + i).str());
            m_texts.push_back(CString::FromResource(IDS_HELP_TOPIC_TEXT_FIRST + i).str());
        }
    }
    void TearDown() override
    {
        // A test's record is a local variable that is gone by now, so the static pointer must not
        // keep its address.
        CInstallAbout::m_aboutInfo = nullptr;
        FreeDerozarRes();
    }

    // Runs the viewer with `title` and `help` (null stays null).
    int Run(const char* title, const char* help, const std::function<void(testkit::Robot&)>& script)
    {
        // DoHelpModal receives pointers into these copies, which live until RunWithRobot has
        // returned. Null is passed on as null and not as the copy, because null and "" are
        // separate start cases.
        std::string t = title ? title : "", h = help ? help : "";
        return testkit::RunWithRobot(
            [&] { return DoHelpModal(nullptr, title ? Code(t.c_str()) : nullptr, help ? Code(h.c_str()) : nullptr, nullptr); },
            script);
    }

    std::vector<std::string> m_titles;
    std::vector<std::string> m_texts;
};

// How the viewer starts: entries, selection and the text shown.
struct StartCase {
    const char* name;
    const char* title;
    const char* help;
    bool callerFirst;  // the title stands as entry 0
    int selected;      // -1: nothing
    int shownTopic;    // built-in topic shown; -1: the caller's text; -2: nothing
};

// Without a title the 14 built-in entries stand alone and topic 0 opens, even when a text was
// given. A title with a text becomes entry 0 of 15 and is selected. A title without a text that
// begins no topic is listed too, but nothing is selected or shown.
const StartCase kStartCases[] = {
    {"null title and text", nullptr, nullptr, false, 0, 0},
    {"empty title and text", "", "", false, 0, 0},
    {"empty title with a text", "", "This text has no title to stand under.", false, 0, 0},
    {"title and text", "Choosing a Setup Type", "Pick Typical unless\nyou need more.", true, 0, -1},
    {"title matching nothing", "Zebra crossings", "", true, -1, -2},
};

TEST_F(HelpViewer, StartsWithTheRightEntriesSelectionAndText)
{
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.name);
        // The caller's title, where one is listed, pushes each built-in title down by one line.
        std::vector<std::string> expected = m_titles;
        if (c.callerFirst) expected.insert(expected.begin(), c.title);
        // The caller's text is used only in the row marked -1, where `help` is not null; building
        // a std::string from a null pointer would be undefined.
        const std::string shown = c.shownTopic >= 0 ? Crlf(m_texts[static_cast<size_t>(c.shownTopic)])
                                  : c.shownTopic == -1 ? Crlf(c.help)
                                                       : std::string();
        const int result = Run(c.title, c.help, [&](testkit::Robot& r) {
            const Viewer v = FindViewer(r);
            if (!v.dialog) return;
            r.Check(r.Items(v.list) == expected, "the list does not hold the expected entries");
            r.Check(r.Selection(v.list) == c.selected, "selection is " + std::to_string(r.Selection(v.list)));
            r.Check(WholeText(v.text) == shown, "shown text: \"" + WholeText(v.text) + "\"");
            // Leaving with Escape is what makes the expected result IDCANCEL; OK would return
            // IDOK.
            r.PressEscape();
            r.WaitGone(v.dialog);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(HelpViewer, EveryEntryShowsItsTopic)
{
    // Without a caller topic entry i is topic i; with one, entry i + 1 is.
    for (const bool callerTopic : {false, true}) {
        SCOPED_TRACE(callerTopic ? "with the caller's topic" : "built-in topics only");
        const int offset = callerTopic ? 1 : 0;
        Run(callerTopic ? "Our page" : "", callerTopic ? "Our page's help." : "", [&](testkit::Robot& r) {
            const Viewer v = FindViewer(r);
            if (!v.dialog) return;
            // Walk backwards so that every click changes the selection.
            for (int i = kTopics - 1; i >= 0; --i)
                if (!SelectAndExpect(r, v, i + offset, Crlf(m_texts[static_cast<size_t>(i)]), m_titles[static_cast<size_t>(i)]))
                    break;
            if (callerTopic) SelectAndExpect(r, v, 0, "Our page's help.", "caller's topic");
            r.Click(v.dialog, IDOK);
            r.WaitGone(v.dialog);
        });
    }
}

TEST_F(HelpViewer, UnmatchedTitleStandsFirstWithAnEmptyText)
{
    Run("Zebra crossings", nullptr, [&](testkit::Robot& r) {
        const Viewer v = FindViewer(r);
        if (!v.dialog) return;
        SelectAndExpect(r, v, 1, Crlf(m_texts[0]), "first built-in topic");
        SelectAndExpect(r, v, 0, "", "the unmatched title");
        r.Click(v.dialog, IDOK);
    });
}

TEST_F(HelpViewer, TitlePrefixInAnotherCaseSelectsAndScrollsToTheTopic)
{
    // The shortest beginning of topic 3's title that no earlier title shares.
    const std::string& title = m_titles[3];
    // With a title "Setup Type" and an earlier "Select Files", "s" and "se" would be shared and
    // "Set" would be the result. The loop ends as soon as `prefix` is filled.
    std::string prefix;
    for (size_t length = 1; length <= title.size() && prefix.empty(); ++length) {
        const std::string candidate = Lower(title.substr(0, length));
        bool shared = false;
        // rfind with position 0 can match only at the start, which makes this a "begins with"
        // test. Both sides are lowered, so case cannot make a shared beginning look unique.
        for (int i = 0; i < 3; ++i) shared = shared || Lower(m_titles[static_cast<size_t>(i)]).rfind(candidate, 0) == 0;
        if (!shared) prefix = title.substr(0, length);
    }
    // An empty prefix means that the whole title is the beginning of an earlier one, in which case
    // no prefix could lead to topic 3 alone.
    ASSERT_FALSE(prefix.empty()) << "topic 3's title begins like an earlier one";
    // A little longer than needed, and in the other case, as a caller would write it.
    prefix = SwapCase(title.substr(0, std::min(title.size(), prefix.size() + 3)));
    // A prefix without letters would survive SwapCase unchanged, and the test would then say
    // nothing about case.
    ASSERT_NE(prefix, title.substr(0, prefix.size()));

    Run(prefix.c_str(), "", [&](testkit::Robot& r) {
        const Viewer v = FindViewer(r);
        if (!v.dialog) return;
        r.Check(r.Items(v.list).size() == static_cast<size_t>(kTopics), "the prefix was added as an entry");
        r.Check(r.Selection(v.list) == 3, "selection is " + std::to_string(r.Selection(v.list)));
        r.Check(WholeText(v.text) == Crlf(m_texts[3]), "topic 3's text is not shown");

        // The list scrolls as far as it can towards putting entry 3 on top.
        const int itemHeight = static_cast<int>(SendMessageA(v.list, LB_GETITEMHEIGHT, 0, 0));
        const RECT client = r.ClientRectOf(v.list);
        // Only whole lines count. A height of 0 or less is treated as all topics visible, which
        // avoids the division and gives an expected top of 0.
        const int visible = itemHeight > 0 ? (client.bottom - client.top) / itemHeight : kTopics;
        // A list cannot scroll past the point where its last entry is at the bottom. With 10
        // visible lines that limit is 14 - 10 = 4, so entry 3 reaches the top; with 12 lines the
        // limit is 2 and entry 3 would stand second.
        const int expectedTop = std::min(3, std::max(0, kTopics - visible));
        r.Check(expectedTop == 3, "the template's list shows too many lines to scroll entry 3 to the top");
        const int top = static_cast<int>(SendMessageA(v.list, LB_GETTOPINDEX, 0, 0));
        r.Check(top == expectedTop, "top entry is " + std::to_string(top));
        r.Click(v.dialog, IDOK);
    });
}

TEST_F(HelpViewer, LineFeedsBecomeLineBreaks)
{
    Run("Three lines", "first line\nsecond line\nthird line", [&](testkit::Robot& r) {
        const Viewer v = FindViewer(r);
        if (!v.dialog) return;
        r.Check(WholeText(v.text) == "first line\r\nsecond line\r\nthird line", "text: " + WholeText(v.text));
        // A multiline edit control counts wrapped lines as well, so the three lines must be short
        // enough to fit its width.
        r.Check(SendMessageA(v.text, EM_GETLINECOUNT, 0, 0) == 3, "not shown as three lines");
        char line[64] = {};
        *reinterpret_cast<WORD*>(line) = sizeof line - 1;
        // Line numbers start at 0, so 1 is the second line. The control adds no terminator, which
        // is why the string is built from the returned count.
        const LRESULT copied = SendMessageA(v.text, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line));
        r.Check(std::string(line, static_cast<size_t>(std::max<LRESULT>(copied, 0))) == "second line", "line 2 differs");
        r.Click(v.dialog, IDOK);
    });
    // The library's own texts use line feeds too.
    EXPECT_TRUE(std::any_of(m_texts.begin(), m_texts.end(), [](const std::string& t) { return t.find('\n') != std::string::npos; }));
}

TEST_F(HelpViewer, LongTextsAreShownWhole)
{
    // The longest built-in text is read from the string table directly,
    // past the 255 characters that ordinary string loading may keep.
    const auto longest = std::max_element(m_texts.begin(), m_texts.end(),
                                          [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    // A text of 255 characters or fewer would pass even if loading cut strings at that length.
    ASSERT_GT(longest->size(), 255u);
    const int topic = static_cast<int>(longest - m_texts.begin());
    std::string callerText;
    // Each paragraph adds 33 or 34 characters, so the loop stops after 89 of them with 3016
    // characters. The number in each paragraph makes them differ, so a missing or repeated part
    // shows up in the comparison.
    for (int i = 0; callerText.size() < 3000; ++i) callerText += "Paragraph " + std::to_string(i) + " of a long help text.\n";

    Run("Long help", callerText.c_str(), [&](testkit::Robot& r) {
        const Viewer v = FindViewer(r);
        if (!v.dialog) return;
        r.Check(WholeText(v.text) == Crlf(callerText), "the caller's long text is cut");
        SelectAndExpect(r, v, topic + 1, Crlf(*longest), "longest built-in topic");
        r.Click(v.dialog, IDOK);
    });
}

TEST_F(HelpViewer, TextIsDrawnOnTheButtonFace)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // If both colours were equal, a control painted in the plain window colour would pass as well.
    ASSERT_NE(face, GetSysColor(COLOR_WINDOW)) << "the desktop's colours cannot tell the two apart";
    Run("Colours", "x", [&](testkit::Robot& r) {
        const Viewer v = FindViewer(r);
        if (!v.dialog) return;
        // Paint the text control into a bitmap and look at its empty part.
        const RECT client = r.ClientRectOf(v.text);
        WindowDC screen(nullptr);
        MemoryDC memory(CreateCompatibleDC(screen));
        // The bitmap is made compatible with the screen and not with the memory DC, which starts
        // out with a monochrome bitmap and would yield another monochrome one.
        Bitmap bitmap(CreateCompatibleBitmap(screen, client.right, client.bottom));
        {
            SelectGuard selected(memory.Get(), bitmap.Get());
            // PRF_ERASEBKGND asks for the background along with the text. Drawing into the memory
            // DC keeps the result independent of windows that cover the dialog on the screen.
            SendMessageA(v.text, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.Get()), PRF_CLIENT | PRF_ERASEBKGND);
            // The text is a single "x" at the start of the control, so a pixel three in from the
            // lower right corner shows background only.
            const COLORREF pixel = GetPixel(memory.Get(), client.right - 3, client.bottom - 3);
            r.Check(pixel == face, "text background is " + std::to_string(pixel) + ", not the button face");

            // Other controls keep the standard colours: the list stays a window.
            const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(v.dialog, WM_CTLCOLORLISTBOX,
                                                                     reinterpret_cast<WPARAM>(memory.Get()),
                                                                     reinterpret_cast<LPARAM>(v.list)));
            // The list's colour is checked through the brush the dialog returns for it. GetObjectA
            // returns the number of bytes it stored, so a full structure is required before
            // lbColor is compared.
            LOGBRUSH logBrush = {};
            r.Check(brush && GetObjectA(brush, sizeof logBrush, &logBrush) == sizeof logBrush &&
                        logBrush.lbColor == GetSysColor(COLOR_WINDOW),
                    "the list's brush is not the window colour");
        }
        r.Click(v.dialog, IDOK);
    });
}

TEST_F(HelpViewer, TheTextHandsTheFocusToTheList)
{
    Run("Focus", "Click me.", [&](testkit::Robot& r) {
        const Viewer v = FindViewer(r);
        if (!v.dialog) return;
        r.Check(r.FocusId() == IDC_HELP_TOPICS, "the list does not start with the focus");
        // The focus has to leave the list first; otherwise the check after the click would pass
        // even if the click did nothing.
        r.PressKey(VK_TAB);
        r.Check(r.FocusId() != IDC_HELP_TOPICS && r.FocusId() != IDC_HELP_TEXT, "Tab did not leave the list");
        // Posted messages go through the dialog's own queue like a real click. The button is
        // released as well, so the control is not left waiting for the end of a drag.
        PostMessageA(v.text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        PostMessageA(v.text, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        r.Settle(v.dialog);
        r.Check(r.WaitFor([&] { return r.FocusId() == IDC_HELP_TOPICS; }, 2000),
                "focus is on control " + std::to_string(r.FocusId()) + " after a click on the text");
        r.Click(v.dialog, IDOK);
    });
}

TEST_F(HelpViewer, AboutOpensTheRememberedAboutBox)
{
    qiuiabdlg record = {};
    strcpy(record.caption, "Acme Editor 4");
    strcpy(record.location, "C:\\Acme");
    strcpy(record.detail1, "4.0.1");
    strcpy(record.detail2, "Build 77");
    // The engine showed an about box with its record before.
    CInstallAbout first(&record, nullptr);
    const std::string caption = CString::FromResource(IDS_ABOUT_CAPTION_PREFIX).str() + "Acme Editor 4";

    const int result = Run("About", "Press About.", [&](testkit::Robot& r) {
        const Viewer v = FindViewer(r);
        if (!v.dialog) return;
        r.Click(v.dialog, IDC_HELP_ABOUT);
        // The viewer is still open, so it is excluded to make the wait find the about box.
        HWND about = r.WaitDialog(5000, {v.dialog});
        if (!about) return;
        r.Check(r.Item(about, IDC_ABOUT_CAPTION) != nullptr, "the new dialog is not the about box");
        r.Check(r.Text(r.Item(about, IDC_ABOUT_CAPTION)) == caption, "caption line: " + r.Text(r.Item(about, IDC_ABOUT_CAPTION)));
        // The about box shows the location in lower case, so "C:\\Acme" is expected as "c:\\acme".
        r.Check(r.Text(r.Item(about, IDC_ABOUT_LOCATION)) == "c:\\acme", "location line: " + r.Text(r.Item(about, IDC_ABOUT_LOCATION)));
        const std::string details = r.Text(r.Item(about, IDC_ABOUT_DETAILS));
        r.Check(details.find("4.0.1") != std::string::npos && details.find("Build 77") != std::string::npos,
                "details line: " + details);
        r.Click(about, IDOK);
        r.WaitGone(about);
        // Closing the about box must end only the inner dialog; the viewer then takes its own OK
        // and returns IDOK.
        r.Check(IsWindowVisible(v.dialog) != FALSE, "the viewer closed with the about box");
        r.Click(v.dialog, IDOK);
        r.WaitGone(v.dialog);
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(HelpViewer, MissingTemplateFails)
{
    // Without the resources no dialog can open, so the call returns by itself and needs no robot.
    // TearDown frees the resources a second time after this.
    FreeDerozarRes();
    EXPECT_EQ(DoHelpModal(nullptr, Code("Title"), Code("Text"), nullptr), -1);
}

} // namespace
