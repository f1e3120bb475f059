// The robot and the test bench, tried on a dialog built in memory.
#include "support/Robot.h"
#include "support/TestBench.h"
#include "classlayer/Gdi.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using testkit::Robot;
using testkit::RunWithRobot;

// The values run on from 100, so kDisabled is 105 and kHidden 106. kWrongActions spells those two
// numbers in its expected messages, so an id inserted before them changes what these must say. All
// stay clear of IDOK (1) and IDCANCEL (2), which share the same WM_COMMAND switch.
enum { kEdit = 100, kCheck, kList, kNested, kStatus, kDisabled, kHidden, kLabel };

// Class ordinals that a dialog template accepts in place of a class name, each written after a
// 0xFFFF word.
const WORD kButton = 0x80, kEditClass = 0x81, kStatic = 0x82, kListBox = 0x83;

// One row serves twice: DialogTemplate builds the control from it, and the reading test compares
// the live control with it. `atom` and `className` must therefore name the same window class.
// Position and size are in dialog units, not pixels.
struct TemplateItem {
    WORD atom;
    const char* className;
    int id;
    const char* text;
    DWORD style;
    short x, y, cx, cy;
};

const DWORD kChild = WS_CHILD | WS_VISIBLE;
// The order matters: it is the order in which Robot::Children must return the controls, and also
// the tab order. kEdit is the first item with WS_TABSTOP, so it gets the initial focus, and kCheck
// follows it. kHidden alone lacks WS_VISIBLE and kDisabled alone has WS_DISABLED.
const TemplateItem kItems[] = {
    {kStatic, "Static", kLabel, "&Name:", kChild, 7, 7, 40, 8},
    {kEditClass, "Edit", kEdit, "initial", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 5, 100, 12},
    {kButton, "Button", kCheck, "&Remember", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 7, 22, 80, 10},
    {kListBox, "ListBox", kList, "", kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 7, 36, 80, 40},
    {kStatic, "Static", kStatus, "", kChild, 95, 36, 90, 8},
    {kButton, "Button", kNested, "&More...", kChild | WS_TABSTOP, 95, 50, 50, 14},
    {kButton, "Button", kDisabled, "Disabled", kChild | WS_TABSTOP | WS_DISABLED, 95, 66, 50, 14},
    {kStatic, "Static", kHidden, "hidden", WS_CHILD, 150, 66, 40, 8},
    {kButton, "Button", IDOK, "OK", kChild | WS_TABSTOP, 90, 98, 50, 14},
    {kButton, "Button", IDCANCEL, "Cancel", kChild | WS_TABSTOP, 145, 98, 50, 14},
};
// In dialog units. The template and the expected client rectangle both use these, so the two stay
// in step.
const short kDialogWidth = 200, kDialogHeight = 120;

const char* const kLines[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta",
                              "eta",   "theta", "iota", "kappa", "lambda",  "mu"};

// A DLGTEMPLATE with its items, laid out as DialogBoxIndirect reads it.
class DialogTemplate {
public:
    // Writes the header in the fixed order of the format: style, extended style, item count,
    // rectangle, menu, class, caption, font. There are no names in the data, so moving one push
    // shifts the meaning of all that follows.
    DialogTemplate(const char* caption, DWORD style, short cx, short cy)
    {
        // DS_SETFONT is forced because the point size and typeface are written below in any case.
        // Without the flag they would be read as the start of the first item.
        AddLong(style | DS_SETFONT);
        AddLong(0);
        // The two longs before it take four words, so the count sits at index 4. It starts at zero
        // and Add raises it.
        m_countAt = m_words.size();
        m_words.push_back(0);
        AddShorts({0, 0, cx, cy});
        m_words.push_back(0);  // no menu
        m_words.push_back(0);  // the dialog class
        AddText(caption);
        m_words.push_back(8);
        AddText("MS Shell Dlg");
    }
    // Appends one control and counts it in the header. The style is passed apart from the item so
    // that a caller can add BS_DEFPUSHBUTTON without touching the constant table.
    void Add(const TemplateItem& item, DWORD style)
    {
        // Each item must start on a DWORD boundary. The buffer counts in words, so an odd size
        // means two bytes off, and one zero word puts it right. The texts before it have varying
        // lengths, so the check is needed for each item.
        if (m_words.size() % 2) m_words.push_back(0);
        AddLong(style);
        AddLong(0);
        AddShorts({item.x, item.y, item.cx, item.cy});
        m_words.push_back(static_cast<WORD>(item.id));
        // Marks the next word as a class ordinal; any other nonzero value here would begin a class
        // name.
        m_words.push_back(0xFFFF);
        m_words.push_back(item.atom);
        AddText(item.text);
        m_words.push_back(0);  // no creation data
        ++m_words[m_countAt];
    }
    // The pointer leads into the vector's own buffer. A later Add may move that buffer, so take
    // the pointer after the last Add and keep this object alive while a dialog can still be
    // created from it.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    // Low word first, so that the two words read back as one little-endian DWORD.
    void AddLong(DWORD value)
    {
        m_words.push_back(LOWORD(value));
        m_words.push_back(HIWORD(value));
    }
    void AddShorts(std::initializer_list<short> values)
    {
        for (short value : values) m_words.push_back(static_cast<WORD>(value));
    }
    // Widens each byte to one 16-bit character, which suits the ASCII texts used here. The cast
    // through unsigned char avoids sign extension: 0xE9 becomes 0x00E9, not 0xFFE9. An empty text
    // is just the terminating zero.
    void AddText(const char* text)
    {
        for (; *text; ++text) m_words.push_back(static_cast<unsigned char>(*text));
        m_words.push_back(0);
    }

    std::vector<WORD> m_words;
    size_t m_countAt = 0;
};

// What the dialog saw, written on the UI thread.
struct Session {
    // Borrowed from the DialogTemplate of the caller. The nested dialog is built from it too, so
    // it must stay valid while the outer dialog is open.
    const DLGTEMPLATE* dialogTemplate = nullptr;
    std::vector<RECT> mapped;  // each item's template rectangle in pixels
    RECT client = {0, 0, 0, 0};
    // `typed` and `checked` are written by whichever dialog gets OK, the nested one included, so
    // the last OK wins.
    std::string typed;
    bool checked = false;
    bool stubborn = false;  // ignores Cancel, Escape and the close box
};

// Serves the outer, the nested and the modeless dialog alike, all sharing one Session. The pointer
// arrives with WM_INITDIALOG and is kept in DWLP_USER; until then `session` is null.
INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Session* session = reinterpret_cast<Session*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        session = reinterpret_cast<Session*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        HWND list = GetDlgItem(dialog, kList);
        for (const char* line : kLines) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        // An owner marks the nested dialog, since the outer one is created with none. It returns
        // early, so `mapped` and `client` go on describing the outer dialog.
        if (GetWindow(dialog, GW_OWNER)) {
            SetWindowTextA(dialog, "Nested");
            return TRUE;
        }
        // One session may see several dialogs in turn, as in the loop over kEndings; without this
        // the rectangles would pile up.
        session->mapped.clear();
        for (const TemplateItem& item : kItems) {
            // Place and size are mapped apart, as the dialog manager does.
            RECT rect = {item.x, item.y, item.cx, item.cy};
            MapDialogRect(dialog, &rect);
            // After mapping, `right` and `bottom` still hold the width and height, so they are
            // added to the origin to give corners. Mapping the far corner in one go could round
            // differently by a pixel.
            session->mapped.push_back({rect.left, rect.top, rect.left + rect.right, rect.top + rect.bottom});
        }
        session->client = {0, 0, kDialogWidth, kDialogHeight};
        MapDialogRect(dialog, &session->client);
        // TRUE lets the dialog manager set the focus to the first tab stop, kEdit, which the focus
        // test relies on.
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            char text[256] = "";
            GetDlgItemTextA(dialog, kEdit, text, sizeof text);
            session->typed = text;
            session->checked = IsDlgButtonChecked(dialog, kCheck) == BST_CHECKED;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        // Escape and the close box arrive here as well, because the dialog manager turns both into
        // an IDCANCEL command. A stubborn session still answers TRUE: the command counts as
        // handled, but the dialog stays.
        case IDCANCEL:
            if (!session->stubborn) EndDialog(dialog, IDCANCEL);
            return TRUE;
        case kNested: {
            // Runs a second message loop inside this handler and keeps the owner disabled until
            // the nested dialog ends. The status is set only after that, so its text tells the
            // script that the outer dialog is usable again. Ending with OK gives "nested 1".
            const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), session->dialogTemplate, dialog,
                                                           TestDialogProc, reinterpret_cast<LPARAM>(session));
            SetDlgItemTextA(dialog, kStatus, ("nested " + std::to_string(result)).c_str());
            return TRUE;
        }
        case kList:
            // Each selection change shows in the status text, which gives scripts something to
            // wait for.
            if (HIWORD(wParam) == LBN_SELCHANGE) {
                const LRESULT index = SendMessageA(reinterpret_cast<HWND>(lParam), LB_GETCURSEL, 0, 0);
                SetDlgItemTextA(dialog, kStatus, ("selected " + std::to_string(index)).c_str());
            } else if (HIWORD(wParam) == LBN_DBLCLK) {
                // The offset of 1000 keeps list results apart from IDOK and IDCANCEL: a double
                // click on index 2 ends the dialog with 1002.
                EndDialog(dialog, 1000 + SendMessageA(reinterpret_cast<HWND>(lParam), LB_GETCURSEL, 0, 0));
            }
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// The test dialog, with `defaultId` as its default push button.
class RobotTest : public testing::Test {
protected:
    // Blocks until the dialog ends and returns the code given to EndDialog. The template is a
    // local, which is enough because the nested dialog can only be opened while this call is still
    // running.
    int Show(int defaultId = IDOK)
    {
        DialogTemplate dialogTemplate("Robot test", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                                      kDialogWidth, kDialogHeight);
        for (const TemplateItem& item : kItems)
            dialogTemplate.Add(item, item.id == defaultId ? item.style | BS_DEFPUSHBUTTON : item.style);
        m_session.dialogTemplate = dialogTemplate.Get();
        return static_cast<int>(DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dialogTemplate.Get(), nullptr,
                                                        TestDialogProc, reinterpret_cast<LPARAM>(&m_session)));
    }
    // Defers Show, so the dialog is built on the thread that calls the result, and a new one on
    // each call. It captures `this`, so it must not outlive the fixture.
    std::function<int()> Modal(int defaultId = IDOK)
    {
        return [this, defaultId] { return Show(defaultId); };
    }

    // Fresh for each test. The dialog procedure writes it on the test thread, and the tests read
    // it once the modal call has returned.
    Session m_session;
};

TEST_F(RobotTest, ReadsTextsRectanglesAndStatesOfEveryControl)
{
    std::string caption;
    RECT client = {0, 0, 0, 0};
    std::vector<testkit::Control> children;
    testkit::Control missing;
    int defaultButton = 0;
    // The script copies what it reads into locals, and the comparisons wait until the modal call
    // has returned. By then the windows are gone and only the copies remain.
    const int result = RunWithRobot(Modal(), [&](Robot& r) {
        HWND dialog = r.WaitDialog();
        if (!dialog) return;
        caption = r.Text(dialog);
        client = r.ClientRectOf(dialog);
        children = r.Children(dialog);
        missing = r.Read(dialog, 999);
        defaultButton = r.DefaultButton(dialog);
        r.Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("Robot test", caption);
    EXPECT_EQ(IDOK, defaultButton);
    EXPECT_EQ(nullptr, missing.window);
    EXPECT_EQ(m_session.client.right, client.right);
    EXPECT_EQ(m_session.client.bottom, client.bottom);
    // Both sizes are asserted first because the loop below indexes all three sequences with one
    // counter.
    ASSERT_EQ(std::size(kItems), children.size());
    ASSERT_EQ(std::size(kItems), m_session.mapped.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const TemplateItem& item = kItems[i];
        const testkit::Control& control = children[i];
        SCOPED_TRACE("control " + std::to_string(item.id));
        EXPECT_EQ(item.id, control.id);
        EXPECT_EQ(item.className, control.className);
        if (item.atom != kListBox) {
            EXPECT_EQ(item.text, control.text);
        }
        EXPECT_EQ(m_session.mapped[i].left, control.rect.left);
        EXPECT_EQ(m_session.mapped[i].top, control.rect.top);
        EXPECT_EQ(m_session.mapped[i].right, control.rect.right);
        EXPECT_EQ(m_session.mapped[i].bottom, control.rect.bottom);
        EXPECT_EQ((item.style & WS_VISIBLE) != 0, control.visible);
        EXPECT_EQ((item.style & WS_DISABLED) == 0, control.enabled);
    }
}

// `act` is a plain function pointer, so the lambdas in the table cannot capture; they get the
// robot and the dialog as arguments.
struct Ending {
    const char* name;
    int defaultId;
    void (*act)(Robot&, HWND);
    int result;
};

// The default button is chosen to make each result telling. Enter is pressed with either default
// and must give two different codes. The click on OK runs with Cancel as default, and the click on
// Cancel with OK, so pressing the default by mistake would show.
const Ending kEndings[] = {
    {"Enter with OK as default", IDOK, [](Robot& r, HWND) { r.PressEnter(); }, IDOK},
    {"Enter with Cancel as default", IDCANCEL, [](Robot& r, HWND) { r.PressEnter(); }, IDCANCEL},
    {"Escape", IDOK, [](Robot& r, HWND) { r.PressEscape(); }, IDCANCEL},
    {"close box", IDOK, [](Robot& r, HWND dialog) { r.CloseBox(dialog); }, IDCANCEL},
    {"click on OK", IDCANCEL, [](Robot& r, HWND dialog) { r.Click(dialog, IDOK); }, IDOK},
    {"click on Cancel", IDOK, [](Robot& r, HWND dialog) { r.Click(dialog, IDCANCEL); }, IDCANCEL},
};

TEST_F(RobotTest, EachWayOfEndingGivesItsCode)
{
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        bool gone = false;
        int defaultButton = 0;
        const int result = RunWithRobot(Modal(ending.defaultId), [&](Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return;
            defaultButton = r.DefaultButton(dialog);
            ending.act(r, dialog);
            gone = r.WaitGone(dialog);
        });
        EXPECT_EQ(ending.defaultId, defaultButton);
        EXPECT_EQ(ending.result, result);
        EXPECT_TRUE(gone);
    }
}

TEST_F(RobotTest, TypingReachesTheEdit)
{
    std::string replaced, appended;
    const int result = RunWithRobot(Modal(), [&](Robot& r) {
        HWND dialog = r.WaitDialog();
        if (!dialog) return;
        HWND edit = r.Item(dialog, kEdit);
        // Each action returns once the edit has taken the input, so the text can be read straight
        // away, without a wait.
        r.ReplaceText(edit, "hello");
        replaced = r.Text(edit);
        r.Type(edit, ", world");
        appended = r.Text(edit);
        r.PressEnter();
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ("hello", replaced);
    EXPECT_EQ("hello, world", appended);
    EXPECT_EQ("hello, world", m_session.typed);
}

TEST_F(RobotTest, FocusFollowsTabAndClicks)
{
    int initial = 0, afterTab = 0, afterClick = 0;
    RunWithRobot(Modal(), [&](Robot& r) {
        HWND dialog = r.WaitDialog();
        if (!dialog) return;
        initial = r.FocusId();
        r.PressKey(VK_TAB);
        afterTab = r.FocusId();
        // Choosing the line is a mouse click on the list, which moves the focus as well; merely
        // setting the selection by message would leave it on kCheck.
        r.SelectItem(dialog, kList, 1);
        afterClick = r.FocusId();
        r.PressEscape();
    });
    EXPECT_EQ(kEdit, initial);
    EXPECT_EQ(kCheck, afterTab);
    EXPECT_EQ(kList, afterClick);
}

TEST_F(RobotTest, ChecksBoxesAndPicksListLines)
{
    bool checked = false, cleared = true;
    std::vector<std::string> items;
    int selection = -1;
    std::string status;
    const int result = RunWithRobot(Modal(), [&](Robot& r) {
        HWND dialog = r.WaitDialog();
        if (!dialog) return;
        r.SetCheck(dialog, kCheck, true);
        checked = r.Checked(dialog, kCheck);
        r.SetCheck(dialog, kCheck, false);
        cleared = !r.Checked(dialog, kCheck);
        r.SetCheck(dialog, kCheck, true);
        HWND list = r.Item(dialog, kList);
        items = r.Items(list);
        r.SelectItem(dialog, kList, 10);  // below the visible lines
        selection = r.Selection(list);
        r.WaitText(r.Item(dialog, kStatus), "selected 10");
        status = r.Text(r.Item(dialog, kStatus));
        // Ends the dialog through LBN_DBLCLK with 1000 + 2, not through OK.
        r.DoubleClickItem(dialog, kList, 2);
    });
    EXPECT_EQ(1002, result);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(std::vector<std::string>(std::begin(kLines), std::end(kLines)), items);
    EXPECT_EQ(10, selection);
    EXPECT_EQ("selected 10", status);
}

TEST_F(RobotTest, DrivesANestedDialogWhileItsOwnerWaits)
{
    std::string caption;
    HWND nested = nullptr, first = nullptr;
    const int result = RunWithRobot(Modal(), [&](Robot& r) {
        HWND dialog = r.WaitDialog();
        if (!dialog) return;
        r.Click(dialog, kNested);  // returns although the click runs a modal loop
        // The outer dialog is still visible, so it has to be excluded; otherwise the wait could be
        // met by it at once.
        nested = r.WaitDialog(5000, {dialog});
        if (!nested) return;
        caption = r.Text(nested);
        first = r.Dialogs().front();
        r.Click(nested, IDOK);
        r.WaitGone(nested);
        // The outer handler sets this text after the nested loop has returned, so once it appears
        // the owner is enabled and takes clicks again.
        r.WaitText(r.Item(dialog, kStatus), "nested 1");
        // The nested OK has already stored its own unchecked box in the session. Only the outer OK
        // that follows can make `checked` true.
        r.SetCheck(dialog, kCheck, true);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ("Nested", caption);
    EXPECT_EQ(nested, first);
    EXPECT_TRUE(m_session.checked);
}

TEST_F(RobotTest, DrivesAModelessDialogFromItsOwnThread)
{
    // WS_VISIBLE is needed here because CreateDialogIndirectParam does not show a dialog without
    // it, while the modal call used by Show does so by itself.
    DialogTemplate dialogTemplate("Modeless", WS_POPUP | WS_CAPTION | WS_VISIBLE, kDialogWidth, kDialogHeight);
    for (const TemplateItem& item : kItems) dialogTemplate.Add(item, item.style);
    m_session.dialogTemplate = dialogTemplate.Get();
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dialogTemplate.Get(), nullptr, TestDialogProc,
                                             reinterpret_cast<LPARAM>(&m_session));
    ASSERT_NE(nullptr, dialog);
    // No second thread here: the robot belongs to the thread that owns the dialog, so the messages
    // are handled while it waits.
    Robot r(GetCurrentThreadId());
    EXPECT_EQ(dialog, r.WaitDialog());
    r.ReplaceText(r.Item(dialog, kEdit), "modeless");
    r.SelectItem(dialog, kList, 3);
    EXPECT_TRUE(r.WaitText(r.Item(dialog, kStatus), "selected 3"));
    // No item was made the default button in this template; the dialog manager then sends IDOK for
    // Enter.
    r.PressEnter();
    EXPECT_TRUE(r.WaitGone(dialog));
    EXPECT_EQ("modeless", m_session.typed);
    EXPECT_EQ(std::vector<std::string>(), r.Failures());
    // EndDialog merely hides a modeless dialog, since no modal loop is there to destroy it
    // afterwards. The window has to be destroyed by hand.
    DestroyWindow(dialog);
}

// Failing scripts: each must be reported on the test thread and must leave
// no dialog behind.

TEST_F(RobotTest, WaitingForADialogThatNeverComesIsReported)
{
    int result = 0;
    // The macro wants exactly one failure containing the text, and catches only those raised on
    // the calling thread. It thus also proves that the script's failure was brought over from the
    // robot thread. The modal call's own 7 must still come through.
    EXPECT_NONFATAL_FAILURE(result = RunWithRobot([] { return 7; }, [](Robot& r) { r.WaitDialog(200); }),
                            "no dialog appeared within 200 ms");
    EXPECT_EQ(7, result);
}

TEST_F(RobotTest, AFailedScriptHasItsDialogsClosed)
{
    int result = 0;
    // The script gives up with two dialogs open. IDCANCEL from the outer one shows that the
    // closing got past the nested dialog and reached its owner.
    EXPECT_NONFATAL_FAILURE(result = RunWithRobot(Modal(),
                                                  [](Robot& r) {
                                                      HWND dialog = r.WaitDialog();
                                                      r.Click(dialog, kNested);
                                                      if (r.WaitDialog(5000, {dialog})) r.Fail("gave up");
                                                  }),
                            "gave up");
    EXPECT_EQ(IDCANCEL, result);
}

TEST_F(RobotTest, ADialogThatRefusesToCloseIsEndedAllTheSame)
{
    // Cancel and WM_CLOSE both end in the ignored IDCANCEL command, so the robot has to go on to
    // its harsher steps.
    m_session.stubborn = true;
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = RunWithRobot(Modal(),
                                                  [](Robot& r) {
                                                      HWND dialog = r.WaitDialog();
                                                      r.PressEscape();
                                                      // WaitFor records no failure when it times out, so
                                                      // the explicit Fail is the single one the macro
                                                      // expects.
                                                      if (!r.WaitFor([&] { return !IsWindowVisible(dialog); }, 100))
                                                          r.Fail("Escape was ignored");
                                                  }),
                            "Escape was ignored");
    EXPECT_EQ(IDCANCEL, result);
}

TEST_F(RobotTest, AFailedExpectationInTheScriptClosesTheDialog)
{
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = RunWithRobot(Modal(),
                                                                 [](Robot& r) {
                                                                     HWND dialog = r.WaitDialog();
                                                                     // A gtest expectation fails on the robot thread
                                                                     // here, not through Robot::Fail. It must still reach
                                                                     // the test thread and get the dialog closed; the
                                                                     // text looked for is the actual caption in the gtest
                                                                     // message.
                                                                     EXPECT_EQ("other", r.Text(dialog));
                                                                 }),
                                           "Robot test");
    EXPECT_EQ(IDCANCEL, result);
}

TEST_F(RobotTest, AScriptThatLeavesTheDialogOpenIsReported)
{
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = RunWithRobot(Modal(), [](Robot& r) { r.WaitDialog(); }, 300),
                            "still open 300 ms after the script ended");
    EXPECT_EQ(IDCANCEL, result);
}

TEST_F(RobotTest, AThrowingScriptIsReported)
{
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = RunWithRobot(Modal(),
                                                  [](Robot& r) {
                                                      r.WaitDialog();
                                                      // An exception leaving a thread's function would end
                                                      // the process, so it has to be caught on the robot
                                                      // thread and turned into a failure.
                                                      throw std::runtime_error("out of ideas");
                                                  }),
                            "the script threw: out of ideas");
    EXPECT_EQ(IDCANCEL, result);
}

TEST_F(RobotTest, AStuckScriptIsReported)
{
    int result = 0;
    // The script sleeps for 5000 ms against a limit of 200 ms, counted from the return of the
    // modal call, which here is immediate.
    EXPECT_NONFATAL_FAILURE(result = RunWithRobot([] { return 3; }, [](Robot&) { Sleep(5000); }, 200),
                            "stuck 200 ms after the modal call returned");
    EXPECT_EQ(3, result);
}

// `failure` is only a part of the expected message, so a row can leave out wording that it does
// not depend on.
struct WrongAction {
    const char* name;
    void (*act)(Robot&, HWND);
    const char* failure;
};

// Valid list indexes are 0 to 11, so 12 is the first one outside. In the last row the nested
// dialog keeps its owner disabled, and the click on the owner must fail instead of ending it.
const WrongAction kWrongActions[] = {
    {"disabled button", [](Robot& r, HWND dialog) { r.Click(dialog, kDisabled); }, "Click(105): the control is disabled"},
    {"hidden control", [](Robot& r, HWND dialog) { r.Click(dialog, kHidden); }, "Click(106): the control is hidden"},
    {"missing control", [](Robot& r, HWND dialog) { r.Click(dialog, 999); }, "has no such control"},
    {"line out of range", [](Robot& r, HWND dialog) { r.SelectItem(dialog, kList, 12); }, "line 12 of 12"},
    {"double click on a button", [](Robot& r, HWND dialog) { r.DoubleClickItem(dialog, IDOK, 0); }, "not a list box"},
    {"owner behind a nested dialog",
     [](Robot& r, HWND dialog) {
         r.Click(dialog, kNested);
         r.WaitDialog(5000, {dialog});
         r.Click(dialog, IDOK);
     },
     "is disabled (another dialog is in front)"},
};

TEST_F(RobotTest, ActionsAUserCouldNotTakeFail)
{
    for (const WrongAction& wrong : kWrongActions) {
        SCOPED_TRACE(wrong.name);
        int result = 0;
        EXPECT_NONFATAL_FAILURE(result = RunWithRobot(Modal(),
                                                      [&](Robot& r) {
                                                          if (HWND dialog = r.WaitDialog()) wrong.act(r, dialog);
                                                      }),
                                wrong.failure);
        // IDCANCEL shows that the robot closed the dialog after the failure. Had the last row's
        // click on OK gone through, the result would be IDOK.
        EXPECT_EQ(IDCANCEL, result);
    }
}

// The bench's watch over each test.

INT_PTR CALLBACK FaultingProc(HWND, UINT message, WPARAM, LPARAM)
{
    if (message == WM_APP) {
        // The fault is intended. `volatile` keeps the compiler from dropping the write, and the
        // null address is what the test later looks for as "writing 0x0 ".
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    return message == WM_INITDIALOG;
}

// Wine swallows a fault in a window procedure that runs for a message sent
// from another thread; only the bench's handler sees it.
DWORD WINAPI SendFaultingMessage(void* dialog)
{
    DWORD_PTR answer = 0;
    // Has to run on a thread other than the dialog's, as a send within one thread calls the
    // procedure directly. The limit of 5000 ms lets this thread end even if no answer comes.
    SendMessageTimeoutA(static_cast<HWND>(dialog), WM_APP, 0, 0, SMTO_NORMAL, 5000, &answer);
    return 0;
}

TEST(TestBench, SeesSwallowedFaultsLeakedOwnersAndDialogsLeftOpen)
{
    // Must come before the dialog and the brush: the watch compares the state at its start with
    // that at Finish.
    testkit::Watch watch;
    DialogTemplate dialogTemplate("Left open", WS_POPUP | WS_CAPTION, 100, 40);
    // Created without WS_VISIBLE and never shown, yet it must be reported as left open.
    HWND modeless = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dialogTemplate.Get(), nullptr, FaultingProc, 0);
    ASSERT_NE(nullptr, modeless);
    HANDLE sender = CreateThread(nullptr, 0, SendFaultingMessage, modeless, 0, nullptr);
    ASSERT_NE(nullptr, sender);
    // A message sent from another thread is delivered only while this thread is inside a message
    // call. WAIT_OBJECT_0 + 1 means one is pending, and the peek runs it without removing posted
    // messages. The loop ends when the sender has finished, or on a wait of 10 s, twice the
    // sender's own limit.
    while (MsgWaitForMultipleObjects(1, &sender, FALSE, 10000, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(sender);
    auto* leaked = new Brush(CreateSolidBrush(RGB(1, 2, 3)));

    const std::vector<std::string> problems = watch.Finish();
    testkit::AcceptFaults();
    // Freed only after Finish, which has to find the brush still alive to count 1 at the end.
    delete leaked;

    const auto has = [&](const std::string& part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& problem) { return problem.find(part) != std::string::npos; });
    };
    // Names the test executable, so renaming that breaks the match. The offset after the plus sign
    // changes with each build and is left out.
    EXPECT_TRUE(has("fault swallowed: access violation at robot_selftest.exe+")) << testing::PrintToString(problems);
    EXPECT_TRUE(has("writing 0x0 ")) << testing::PrintToString(problems);
    EXPECT_TRUE(has("dialog left open: \"Left open\"")) << testing::PrintToString(problems);
    EXPECT_TRUE(has("GDI owners leaked: 0 live at the start, 1 at the end")) << testing::PrintToString(problems);
    // The test never destroys the dialog itself; it expects Finish to have done so besides
    // reporting it.
    EXPECT_FALSE(IsWindow(modeless));
}

} // namespace
