// CConfirmationDialog through qidlgyn and qidlgcf, driven by the robot.
#include "QuestionFixture.h"
#include "classlayer/Thread.h"
#include <functional>

using testkit::Robot;
using testkit::RunWithRobot;

namespace {

// Answers start at this value. The dialogs write only 0 or 1 in these tests, so an answer that is
// still 42 afterwards shows that the call left the caller's variable alone.
const int kUntouched = 42;

// A user's way of ending the question.
struct Ending {
    const char* name;
    // Gets the dialog's window for endings that click in it. The two keyboard endings ignore it,
    // since the robot presses keys without naming a window.
    std::function<void(Robot&, HWND)> act;
};

const Ending kClickYes = {"click Yes", [](Robot& r, HWND d) { r.Click(d, IDYES); }};
const Ending kClickNo = {"click No", [](Robot& r, HWND d) { r.Click(d, IDNO); }};
const Ending kClickCancel = {"click Cancel", [](Robot& r, HWND d) { r.Click(d, IDCANCEL); }};
const Ending kClickBack = {"click Back", [](Robot& r, HWND d) { r.Click(d, IDC_BACK_BUTTON); }};
const Ending kEscape = {"Escape", [](Robot& r, HWND) { r.PressEscape(); }};
const Ending kEnter = {"Enter", [](Robot& r, HWND) { r.PressEnter(); }};
const Ending kCloseBox = {"close box", [](Robot& r, HWND d) { r.CloseBox(d); }};

// The robot's whole part in the status tests: wait for the dialog, end it, wait until it is gone.
// An ending that leaves the dialog open is reported under its own name, so a table row can be told
// from its neighbours.
void EndWith(Robot& r, const Ending& ending)
{
    HWND dialog = r.WaitDialog();
    if (!dialog) return r.Fail("no dialog appeared");
    ending.act(r, dialog);
    if (!r.WaitGone(dialog)) r.Fail(std::string(ending.name) + " did not end the dialog");
}

class Confirmation : public QuestionTest {};

// For qidlgyn both Yes and No give DLG_OK, and only the answer tells them apart. Cancel, Escape,
// the close box and Back must leave the answer unwritten. Enter appears twice because it follows
// the default button: with default yes 1 the answer is 1, with 0 it is 0.
TEST_F(Confirmation, YesNoStatusRows)
{
    const struct {
        const Ending* ending;
        int defaultYes;
        int status;
        int answer;
    } cases[] = {
        {&kClickYes, 1, DLG_OK, 1},           {&kClickNo, 1, DLG_OK, 0},
        {&kClickCancel, 1, DLG_CANCEL, kUntouched}, {&kClickBack, 1, DLG_BACK, kUntouched},
        {&kEscape, 1, DLG_CANCEL, kUntouched}, {&kCloseBox, 1, DLG_CANCEL, kUntouched},
        {&kEnter, 1, DLG_OK, 1},               {&kEnter, 0, DLG_OK, 0},
    };
    for (const auto& c : cases) {
        int answer = kUntouched;
        // Hide-cancel is 0 and show-back is 1 in every row, because the rows that click Cancel and
        // Back need both buttons on the dialog.
        const int status = RunWithRobot(
            [&] { return qidlgyn(nullptr, "Continue?", "", "help text", c.defaultYes, 0, 1, &answer); },
            [&](Robot& r) { EndWith(r, *c.ending); });
        EXPECT_EQ(status, c.status) << c.ending->name << " default yes " << c.defaultYes;
        EXPECT_EQ(answer, c.answer) << c.ending->name << " default yes " << c.defaultYes;
    }
}

// Unlike qidlgyn, qidlgcf also tells Yes from No in its status. Enter gives DLG_NO with answer 0,
// so No is the default here, and dismissing the question with Escape or the close box is
// DLG_FAILED with the answer untouched.
TEST_F(Confirmation, ConfirmStatusRows)
{
    const struct {
        const Ending* ending;
        int status;
        int answer;
    } cases[] = {
        {&kClickYes, DLG_YES, 1},          {&kClickNo, DLG_NO, 0},           {&kEnter, DLG_NO, 0},
        {&kEscape, DLG_FAILED, kUntouched}, {&kCloseBox, DLG_FAILED, kUntouched},
    };
    for (const auto& c : cases) {
        int answer = kUntouched;
        // The third argument is ignored entirely, even when it points nowhere.
        const int status = RunWithRobot([&] { return qidlgcf(nullptr, "Remove it?", reinterpret_cast<const char*>(1), &answer); },
                                        [&](Robot& r) { EndWith(r, *c.ending); });
        EXPECT_EQ(status, c.status) << c.ending->name;
        EXPECT_EQ(answer, c.answer) << c.ending->name;
    }
}

// A caller may pass null when the status is enough. The endings chosen are ones that would
// otherwise store an answer: Yes for the first dialog, No for the second.
TEST_F(Confirmation, NullAnswerPointerIsNotWrittenThrough)
{
    EXPECT_EQ(RunWithRobot([] { return qidlgyn(nullptr, "Go?", "", "", 1, 0, 0, nullptr); },
                           [](Robot& r) { EndWith(r, kClickYes); }),
              DLG_OK);
    EXPECT_EQ(RunWithRobot([] { return qidlgcf(nullptr, "Go?", nullptr, nullptr); },
                           [](Robot& r) { EndWith(r, kClickNo); }),
              DLG_NO);
}

TEST_F(Confirmation, MissingTemplateFails)
{
    // With the library unloaded there is no template to build a dialog from. The calls run without
    // a robot because they must return at once; a dialog that did open would have nobody to close
    // it.
    FreeDerozarRes();
    int answer = kUntouched;
    EXPECT_EQ(qidlgyn(nullptr, "Go?", "", "", 1, 0, 0, &answer), DLG_FAILED);
    EXPECT_EQ(qidlgcf(nullptr, "Go?", nullptr, &answer), DLG_FAILED);
    EXPECT_EQ(answer, kUntouched);
}

// What the robot saw of a live question.
struct Seen {
    SIZE window = {0, 0};
    // Keyed by control identifier. It stays empty when no dialog appeared, and the tests' at()
    // then throws instead of comparing made-up values.
    std::map<int, testkit::Control> controls;
    std::string caption;
    int defaultButton = 0;
    int focus = 0;
};

// Opens one qidlgyn question, records its look while it is live and ends it with No. Status and
// answer are thrown away, since the callers test only the layout and the flags.
Seen AskAndRead(const std::string& prompt, const char* title, const char* help, int defaultYes, int hideCancel, int showBack)
{
    Seen seen;
    RunWithRobot([&] { int a; return qidlgyn(nullptr, prompt.c_str(), title, help, defaultYes, hideCancel, showBack, &a); },
                 [&](Robot& r) {
                     HWND dialog = r.WaitDialog();
                     if (!dialog) return r.Fail("no dialog appeared");
                     const RECT window = r.WindowRectOf(dialog);
                     seen.window = {window.right - window.left, window.bottom - window.top};
                     // Each control that a test looks up with at() has to be in this list.
                     for (int id : {IDC_PROMPT, IDYES, IDNO, IDCANCEL, IDC_HELP_BUTTON, IDC_BACK_BUTTON})
                         seen.controls[id] = r.Read(dialog, id);
                     seen.caption = r.Text(dialog);
                     seen.defaultButton = r.DefaultButton(dialog);
                     seen.focus = r.FocusId();
                     r.Click(dialog, IDNO);
                     r.WaitGone(dialog);
                 });
    return seen;
}

// Compares the live dialog with the untouched template: the prompt grows downwards, everything
// below it moves by the same amount, and the window gets that much taller but no wider.
TEST_F(Confirmation, GrowsToThePromptAndMovesTheButtons)
{
    const struct {
        const char* name;
        std::string prompt;
        int hideCancel;
    } cases[] = {
        {"short", "Continue?", 0},
        {"three line feeds", "First line\nSecond line\nThird line\nFourth line", 0},
        {"two and a half widths", TextOfPromptWidths(IDD_CONFIRMATION, 2.5), 0},
        {"four widths, Cancel hidden", TextOfPromptWidths(IDD_CONFIRMATION, 4.0), 1},
        {"short, Cancel hidden", "Continue?", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PristineDialog pristine = ReadPristine(IDD_CONFIRMATION, c.prompt);
        const RECT prompt = pristine.controls.at(IDC_PROMPT);
        int lineFeeds = 0;
        for (char ch : c.prompt) lineFeeds += ch == '\n';
        // The division is a whole-number one, so only full prompt widths count as extra lines. A
        // text 500 wide in a prompt 200 wide with a text height of 13 needs 2 * 13 = 26; three
        // line feeds in a narrow text need 3 * 13 = 39.
        const int needed = (pristine.text.cx / pristine.promptWidth) * pristine.text.cy + lineFeeds * pristine.text.cy;
        // The prompt never shrinks: a text that needs less than the template's height leaves the
        // layout as it was.
        const int grow = needed > Height(prompt) ? needed - Height(prompt) : 0;

        const Seen seen = AskAndRead(c.prompt, "", "help", 1, c.hideCancel, 1);
        EXPECT_EQ(seen.window.cx, pristine.window.cx);
        EXPECT_EQ(seen.window.cy, pristine.window.cy + grow);
        RECT grown = prompt;
        grown.bottom += grow;
        EXPECT_TRUE(SameRect(seen.controls.at(IDC_PROMPT).rect, grown));
        EXPECT_EQ(seen.controls.at(IDC_PROMPT).text, c.prompt);
        EXPECT_TRUE(SameRect(seen.controls.at(IDC_HELP_BUTTON).rect, Offset(pristine.controls.at(IDC_HELP_BUTTON), grow)));
        EXPECT_TRUE(SameRect(seen.controls.at(IDC_BACK_BUTTON).rect, Offset(pristine.controls.at(IDC_BACK_BUTTON), grow)));
        // With Cancel hidden the other two buttons close the gap: Yes stands where No was and No
        // where Cancel was, both still moved down by the growth.
        if (c.hideCancel) {
            EXPECT_TRUE(SameRect(seen.controls.at(IDYES).rect, Offset(pristine.controls.at(IDNO), grow)));
            EXPECT_TRUE(SameRect(seen.controls.at(IDNO).rect, Offset(pristine.controls.at(IDCANCEL), grow)));
            EXPECT_FALSE(seen.controls.at(IDCANCEL).visible);
        } else {
            EXPECT_TRUE(SameRect(seen.controls.at(IDYES).rect, Offset(pristine.controls.at(IDYES), grow)));
            EXPECT_TRUE(SameRect(seen.controls.at(IDNO).rect, Offset(pristine.controls.at(IDNO), grow)));
            EXPECT_TRUE(SameRect(seen.controls.at(IDCANCEL).rect, Offset(pristine.controls.at(IDCANCEL), grow)));
            EXPECT_TRUE(seen.controls.at(IDCANCEL).visible);
        }
    }
}

TEST_F(Confirmation, FlagsShowHideAndDefault)
{
    // The expected caption whenever the caller gives no title, be it null or an empty string.
    const std::string templateCaption = ReadPristine(IDD_CONFIRMATION, "").caption;
    const struct {
        const char* title;
        const char* help;
        int defaultYes, showBack;
        bool helpVisible, backVisible;
        int defaultButton;
    } cases[] = {
        {"", "", 1, 0, false, false, IDYES},
        {"Setup", "Some help", 0, 1, true, true, IDNO},
        {nullptr, nullptr, 0, 0, false, false, IDNO},
    };
    // Help is shown only for a non-empty help text and Back only when its flag is set. The default
    // button must also hold the focus from the start, so that Enter and the space bar agree.
    for (const auto& c : cases) {
        const Seen seen = AskAndRead("Continue?", c.title, c.help, c.defaultYes, 0, c.showBack);
        EXPECT_EQ(seen.caption, c.title && *c.title ? std::string(c.title) : templateCaption);
        EXPECT_EQ(seen.controls.at(IDC_HELP_BUTTON).visible, c.helpVisible);
        EXPECT_EQ(seen.controls.at(IDC_BACK_BUTTON).visible, c.backVisible);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        EXPECT_EQ(seen.focus, c.defaultButton);
    }
}

TEST_F(Confirmation, CentresOverTheMainWindow)
{
    // Covers 60 to 560 across and 80 to 480 down, so its centre is at (310, 280), a place the
    // dialog would hardly take by chance.
    HWND main = CreateWindowExA(0, "STATIC", "main", WS_POPUP | WS_VISIBLE, 60, 80, 500, 400, nullptr, nullptr, nullptr, nullptr);
    CWinThread thread;
    CWnd mainWnd(main);
    // The call below is given no window. The main window is made known only through this thread
    // object, which therefore has to outlive the call.
    thread.m_pMainWnd = &mainWnd;
    RECT seen = {0, 0, 0, 0};
    RunWithRobot([] { int a; return qidlgcf(nullptr, "Centred?", nullptr, &a); },
                 [&](Robot& r) {
                     HWND dialog = r.WaitDialog();
                     if (!dialog) return r.Fail("no dialog appeared");
                     seen = r.WindowRectOf(dialog);
                     r.Click(dialog, IDNO);
                     r.WaitGone(dialog);
                 });
    DestroyWindow(main);
    // One pixel of slack is allowed because halving an odd sum drops the remainder. If no dialog
    // appeared, the zeroed rectangle has its centre at 0 and fails against 310.
    EXPECT_LE(std::abs((seen.left + seen.right) / 2 - (60 + 560) / 2), 1);
    EXPECT_LE(std::abs((seen.top + seen.bottom) / 2 - (80 + 480) / 2), 1);
}

// The system help program's window: WinHelp hands it the request.
struct HelpProgramSpy {
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
    {
        // WM_COPYDATA carries the request from WinHelp; returning TRUE tells the sender that it
        // was taken.
        if (m == WM_COPYDATA) {
            ++requests;
            return TRUE;
        }
        return DefWindowProcA(w, m, wp, lp);
    }
    // Static because a window procedure has no object to count in. The test sets it back to 0
    // before use.
    static int requests;
};
int HelpProgramSpy::requests = 0;

TEST_F(Confirmation, HelpFileReferenceGoesToTheHelpProgram)
{
    WNDCLASSA cls = {};
    cls.lpfnWndProc = HelpProgramSpy::Proc;
    cls.lpszClassName = "MS_WINHELP";
    cls.hInstance = GetModuleHandleA(nullptr);
    RegisterClassA(&cls);
    // The window must exist before Help is clicked, so that the request finds a receiver. It is
    // never shown.
    HWND spy = CreateWindowA("MS_WINHELP", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, cls.hInstance, nullptr);
    HelpProgramSpy::requests = 0;
    int answer = kUntouched;
    const int status = RunWithRobot(
        [&] { return qidlgyn(nullptr, "Continue?", "Setup", "C:\\setup\\install.hlp", 1, 0, 0, &answer); },
        [&](Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("no dialog appeared");
            r.Click(dialog, IDC_HELP_BUTTON);
            // The dialog stays open after help.
            if (r.Dialogs().empty() || r.Dialogs().front() != dialog) r.Fail("the question did not stay on top");
            r.Click(dialog, IDYES);
            r.WaitGone(dialog);
        });
    DestroyWindow(spy);
    // The class can be unregistered only once its last window is destroyed, hence this order.
    UnregisterClassA("MS_WINHELP", cls.hInstance);
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(HelpProgramSpy::requests, 1);
}

} // namespace
