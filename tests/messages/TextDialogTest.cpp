// CTextDialog and qidlgtx (its prompt's line rule is the notice's,
// tests/messages/NoticeDialogTest.cpp): the status row with the
// entry handed back exactly, growth of the prompt pushing the entry and the
// buttons, and the degenerate templates.
#include "MessageTestSupport.h"
#include "messages/MessageLayout.h"
#include "messages/TextDialog.h"
#include "resources/messages_ids.h"
#include <cstring>
#include <string>

using namespace msgtest;

namespace {

class TextDialog : public MessageTest {};

// What moves with the prompt's lower edge; the icon is left out because it must stay in place.
const int kMoved[] = {IDC_ENTRY, IDOK, IDCANCEL, IDC_BACK_BUTTON, IDC_HELP_BUTTON};

// What one run left behind: seen and selection are recorded before anything is typed, and boxText
// holds the text of the message box that came before the dialog, if one was expected.
struct TextRun {
    int status = 0;
    Seen seen;
    std::string boxText;
    DWORD selection = 0;  // EM_GETSEL when the dialog opened
};

// The defaults describe a call with Cancel and Back shown and no help, so a test sets just the
// fields it is about.
struct TextCall {
    const char* prompt = "Name of the program group:";
    const char* title = "";
    const char* help = "";
    const char* initial = "";
    int hideCancel = 0;
    int showBack = 1;
};

// Runs qidlgtx; `type` is typed into the entry (replacing the selection)
// before the dialog is ended.
TextRun RunText(const TextCall& call, char** result, Ending ending, int id, const std::string& type = "",
                bool expectBox = false)
{
    TextRun run;
    run.status = testkit::RunWithRobot(
        [&] {
            return qidlgtx(nullptr, call.prompt, call.title, call.help, call.initial, call.hideCancel, call.showBack,
                           result);
        },
        [&](testkit::Robot& r) {
            HWND dialog = WaitDialogPastBox(r, expectBox, run.boxText);
            if (!dialog) return r.Fail("no text dialog");
            run.seen = Look(r, dialog,
                            {IDC_PROMPT, IDC_ENTRY, IDOK, IDCANCEL, IDC_BACK_BUTTON, IDC_HELP_BUTTON, IDC_ICON});
            run.selection = static_cast<DWORD>(SendMessageA(GetDlgItem(dialog, IDC_ENTRY), EM_GETSEL, 0, 0));
            if (!type.empty()) r.Type(GetDlgItem(dialog, IDC_ENTRY), type);
            End(r, dialog, ending, id);
        });
    return run;
}

TEST_F(TextDialog, EndingsGiveTheStatusAndOnlyOkHandsBack)
{
    char sentinel[] = "untouched";
    for (const EndingCase& c : kEndingsWithoutAnswer) {
        char* result = sentinel;
        TextCall call;
        call.initial = "Qx Tools";
        EXPECT_EQ(RunText(call, &result, c.ending, c.id, "typed").status, c.status) << Name(c.ending) << " " << c.id;
        // The pointer itself is compared, so a new block stored for an abandoned entry would show
        // even if its text were the same.
        EXPECT_EQ(result, sentinel) << Name(c.ending) << " " << c.id;
    }
    for (Ending ending : {Ending::Click, Ending::Enter}) {
        char* result = sentinel;
        EXPECT_EQ(RunText(TextCall(), &result, ending, IDOK).status, DLG_OK) << Name(ending);
        ASSERT_NE(result, sentinel);
        EXPECT_STREQ(result, "");
        EXPECT_EQ(BlockSize(result), 1u) << "an empty entry is a one-byte block";
        // The block belongs to the caller even when the entry is empty, and goes back through
        // qidlgfm.
        qidlgfm(result);
    }
}

TEST_F(TextDialog, TypedTextIsHandedBackExactly)
{
    const struct {
        const char* initial;
        std::string typed;
        std::string expected;
    } cases[] = {
        {"Qx Tools", "", "Qx Tools"},
        {"Qx Tools", "C:\\Program Files\\Qx 2.0 & more!", "C:\\Program Files\\Qx 2.0 & more!"},  // replaces the selection
        {nullptr, std::string(300, 'z'), std::string(300, 'z')},
    };
    for (const auto& c : cases) {
        char* result = nullptr;
        TextCall call;
        call.initial = c.initial;
        const TextRun run = RunText(call, &result, Ending::Click, IDOK, c.typed);
        EXPECT_EQ(run.status, DLG_OK);
        EXPECT_EQ(run.seen[IDC_ENTRY].text, c.initial ? c.initial : "");
        // A null initial text counts as empty. For "Qx Tools" the length is 8, so the expected
        // selection has 0 in the low word and 8 in the high word.
        const int length = c.initial ? static_cast<int>(std::strlen(c.initial)) : 0;
        EXPECT_EQ(run.selection, static_cast<DWORD>(MAKELONG(0, length))) << "the whole initial text is selected";
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(std::string(result), c.expected);
        // The block has room for the text and its terminator and no more: 300 typed letters need
        // 301 bytes.
        EXPECT_EQ(BlockSize(result), c.expected.size() + 1);
        qidlgfm(result);
    }
    // No pointer: nothing is written through it.
    EXPECT_EQ(RunText(TextCall(), nullptr, Ending::Click, IDOK, "x").status, DLG_OK);
}

TEST_F(TextDialog, MissingTemplateGivesMinusOneAndWritesNothing)
{
    FreeDerozarRes();
    char sentinel[] = "untouched";
    char* result = sentinel;
    EXPECT_EQ(qidlgtx(nullptr, "prompt", "", "", "initial", 0, 0, &result), -1);
    EXPECT_EQ(result, sentinel);
}

TEST_F(TextDialog, PromptGrowthMovesTheEntryButtonsAndLowerEdge)
{
    PristineDialog pristine(IDD_TEXT);
    const RECT prompt = pristine.Control(IDC_PROMPT);
    const int h = pristine.FontHeight(IDC_PROMPT);
    // A font height of 0 would mean no growth and leave the cases below with nothing to prove.
    ASSERT_GT(h, 0);
    // The last number is the lines counted from line feeds, never below 2: no feed and one feed
    // both give 2, three feeds give 4. Whole widths of the text come on top, so 2.4 widths need 2
    // + 2 = 4 lines.
    const GrowthCase cases[] = {
        {"short", "Name:", 2},
        {"one line feed", "Name of the group\nin the Start menu:", 2},
        {"three line feeds", "Name\nof the\nprogram\ngroup:", 4},
        {"2.4 widths", pristine.TextOfWidth(IDC_PROMPT, IDC_PROMPT, 2.4), 2},
    };
    for (const auto& c : cases) {
        TextCall call;
        call.prompt = c.text.c_str();
        const TextRun run = RunText(call, nullptr, Ending::Click, IDCANCEL);
        const RECT expected = GrownRect(prompt, pristine.Measure(IDC_PROMPT, c.text).cx, c.feedLines, h);
        // Negative when the template's prompt is taller than the lines need; the entry, the
        // buttons and the lower window edge then move up.
        const int growth = expected.bottom - prompt.bottom;
        EXPECT_EQ(Describe(run.seen[IDC_PROMPT].rect), Describe(expected)) << c.what;
        EXPECT_EQ(run.seen[IDC_PROMPT].text, c.text) << c.what;
        for (int id : kMoved)
            EXPECT_EQ(Describe(run.seen[id].rect), Describe(Offset(pristine.Control(id), 0, growth))) << c.what << " " << id;
        EXPECT_EQ(Describe(run.seen[IDC_ICON].rect), Describe(pristine.Control(IDC_ICON))) << c.what;
        EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()) + growth) << c.what;
        EXPECT_EQ(Width(run.seen.window), Width(pristine.Window())) << c.what;
    }
}

TEST_F(TextDialog, FlagsTitleAndHelp)
{
    PristineDialog pristine(IDD_TEXT);
    char templateTitle[256] = {};
    GetWindowTextA(pristine.Get(), templateTitle, sizeof templateTitle);
    const struct {
        int hideCancel, showBack;
        // The controls whose template places OK and Back should take. With Cancel hidden, OK moves
        // into Cancel's place and Back into OK's, and Back moves there even while it is hidden
        // itself.
        int okAt, backAt;
    } cases[] = {
        {0, 1, IDOK, IDC_BACK_BUTTON},
        {1, 1, IDCANCEL, IDOK},
        {1, 0, IDCANCEL, IDOK},
        {0, 0, IDOK, IDC_BACK_BUTTON},
    };
    for (const auto& c : cases) {
        TextCall call;
        call.hideCancel = c.hideCancel;
        call.showBack = c.showBack;
        const TextRun run = RunText(call, nullptr, Ending::Escape, 0);
        // Taken from the prompt as shown, so this test depends on the placement of the buttons and
        // not on the growth rule.
        const int growth = run.seen[IDC_PROMPT].rect.bottom - pristine.Control(IDC_PROMPT).bottom;
        const std::string which = "hideCancel " + std::to_string(c.hideCancel) + " showBack " + std::to_string(c.showBack);
        EXPECT_EQ(run.seen[IDCANCEL].visible, !c.hideCancel) << which;
        EXPECT_EQ(run.seen[IDC_BACK_BUTTON].visible, c.showBack != 0) << which;
        EXPECT_EQ(Describe(run.seen[IDOK].rect), Describe(Offset(pristine.Control(c.okAt), 0, growth))) << which;
        EXPECT_EQ(Describe(run.seen[IDC_BACK_BUTTON].rect), Describe(Offset(pristine.Control(c.backAt), 0, growth)))
            << which;
        EXPECT_EQ(run.status, DLG_CANCEL) << which << ": Escape cancels with Cancel hidden too";
        // An empty title leaves the template's caption, and an empty help topic hides Help; the
        // call after the loop sets both.
        EXPECT_EQ(run.seen.title, templateTitle);
        EXPECT_FALSE(run.seen[IDC_HELP_BUTTON].visible);
    }
    TextCall call;
    call.title = "Program Group";
    call.help = "topic";
    const TextRun run = RunText(call, nullptr, Ending::Escape, 0);
    EXPECT_EQ(run.seen.title, "Program Group");
    EXPECT_TRUE(run.seen[IDC_HELP_BUTTON].visible);
    if (run.seen.active) {
        EXPECT_EQ(run.seen.focus, IDC_ENTRY);
    }
    EXPECT_TRUE(CentredInWorkArea(run.seen.window)) << "centred over no owner";
}

TEST_F(TextDialog, UnreadableFontIsReportedAndTheDialogFontStandsIn)
{
    Overlay fontless("qimsgfontless.dll");
    ASSERT_TRUE(fontless.Loaded());
    PristineDialog pristine(IDD_TEXT);
    // The prompt's own font cannot be read with this overlay, so the expected height comes from
    // the dialog's font.
    const int h = pristine.DialogFontTextHeight();
    ASSERT_GT(h, 0);

    TextCall call;
    call.prompt = "Name\nof the group:";
    char* result = nullptr;
    const TextRun run = RunText(call, &result, Ending::Click, IDOK, "abc", true);
    EXPECT_EQ(run.boxText, "Error in accessing the font information");
    EXPECT_EQ(Height(run.seen[IDC_PROMPT].rect), 2 * h);
    EXPECT_EQ(run.status, DLG_OK);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "abc");
    qidlgfm(result);
}

TEST_F(TextDialog, PromptWithoutWidthKeepsTheTemplateSize)
{
    Overlay narrow("qimsgnarrow.dll");
    ASSERT_TRUE(narrow.Loaded());
    PristineDialog pristine(IDD_TEXT);
    TextCall call;
    // Three lines would count towards the height of a prompt that had a width; without one,
    // neither prompt, entry, OK button nor window height may change.
    call.prompt = "A\nlong\nprompt";
    const TextRun run = RunText(call, nullptr, Ending::Click, IDCANCEL);
    EXPECT_EQ(run.status, DLG_CANCEL);
    for (int id : {IDC_PROMPT, IDC_ENTRY, IDOK})
        EXPECT_EQ(Describe(run.seen[id].rect), Describe(pristine.Control(id))) << id;
    EXPECT_EQ(Height(run.seen.window), Height(pristine.Window()));
}

TEST_F(TextDialog, ClassConstructorsAndHelpers)
{
    CTextDialog bare(nullptr);
    EXPECT_EQ(bare.m_nIDTemplate, static_cast<UINT>(IDD_TEXT));
    EXPECT_TRUE(bare.m_strPrompt.IsEmpty() && bare.m_strEntry.IsEmpty() && bare.m_strTitle.IsEmpty());
    // Different strings and flags in neighbouring arguments would expose an exchange of two of
    // them.
    CTextDialog full("prompt", "initial", "title", "help", 1, 0, nullptr);
    EXPECT_EQ(full.m_strPrompt, "prompt");
    EXPECT_EQ(full.m_strEntry, "initial");
    EXPECT_EQ(full.m_strTitle, "title");
    EXPECT_EQ(full.m_strHelp, "help");
    EXPECT_EQ(full.m_bHideCancel, 1);
    EXPECT_EQ(full.m_bShowBack, 0);
}

} // namespace
