// The progress window through its nine entry points.
#include "classlayer/Dialog.h"
#include "classlayer/Thread.h"
#include "progress/ProgressFixture.h"
#include "resources/ids.h"
#include "support/HeapBytes.h"
#include "support/LeakProbes.h"
#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {

using namespace progress_test;

// The engine's callback that ends the progress window from inside.
void* g_closingContext = nullptr;

// Closes the window while the library is still handling its Cancel, so the library returns into a
// window that is gone. g_closingContext must be set before Cancel is pressed.
int __cdecl AbortAndClose(unsigned long value)
{
    RecordAbort(value);
    qidlgpse(g_closingContext);
    return 1;
}

// The engine's callback that pumps while Cancel comes again: the library
// must neither ask again nor call back inside the callback.
HWND g_progressWindow = nullptr;
// g_depth counts the callbacks now running and g_deepest keeps the highest count; a g_deepest of 1
// proves that no callback ran inside another.
int g_depth = 0;
int g_deepest = 0;

// Cancel is posted, not sent, so it is handled only when qidlgbk pumps. The ten rounds of 10 ms
// keep the callback running for about 100 ms, time enough for a second question to show up.
// g_progressWindow must name the open window by then.
int __cdecl AbortAndPump(unsigned long value)
{
    g_deepest = std::max(g_deepest, ++g_depth);
    RecordAbort(value);
    PostMessageA(g_progressWindow, WM_COMMAND, IDCANCEL, 0);
    for (int i = 0; i < 10; ++i) {
        qidlgbk(g_closingContext);
        Sleep(10);
    }
    // Comes after the pumping, so a depth of 0 also tells a waiting test that the callback is
    // over.
    --g_depth;
    return 1;
}

TEST_F(ProgressWindowTest, OpensBelowTheCentreWithBoldHeadingAndDescription)
{
    ASSERT_EQ(Open(8), DLG_OK);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(GetWindow(Window(), GW_OWNER), m_main);
    EXPECT_EQ(Text(IDC_PROGRESS_HEADING), kHeading);
    EXPECT_EQ(Text(IDC_PROGRESS_DESCRIPTION), kDescription);
    // The bar and Cancel start hidden even in mode 8; the first path or position brings them up.
    EXPECT_FALSE(Visible(IDC_PROGRESS_BAR));
    EXPECT_FALSE(Visible(IDCANCEL));
    EXPECT_EQ(Progress()->m_nRange, 100);
    EXPECT_EQ(Progress()->m_nMode, 8);
    EXPECT_EQ(BarPosition(), 0);
    // With FALSE as wParam the bar returns its upper limit, here the same 100 as m_nRange.
    EXPECT_EQ(SendMessageA(Item(IDC_PROGRESS_BAR), PBM_GETRANGE, FALSE, 0), 100);

    LOGFONTA dialogFont = {}, headingFont = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(Window(), WM_GETFONT, 0, 0)), sizeof(dialogFont), &dialogFont);
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(Item(IDC_PROGRESS_HEADING), WM_GETFONT, 0, 0)),
               sizeof(headingFont), &headingFont);
    // The heading's font may differ from the dialog's in weight alone: height and face must match.
    EXPECT_EQ(headingFont.lfWeight, FW_BOLD);
    EXPECT_EQ(headingFont.lfHeight, dialogFont.lfHeight);
    EXPECT_STREQ(headingFont.lfFaceName, dialogFont.lfFaceName);
    EXPECT_EQ(LiveGdiOwners(), m_owners + 1) << "the bold font is the window's one GDI object";
}

// The window is expected one window height below the centred place, or with its bottom on the main
// window's bottom where that would reach too far. For the short main window the centre is (100 +
// 400) / 2 = 250, so a window of height h moved down would end near 250 + 1.5 h, past 400 once h
// exceeds 100.
TEST_F(ProgressWindowTest, PlacementFollowsTheMainWindow)
{
    struct Case {
        const char* what;
        RECT main;
        bool movedDown;  // else its bottom sits on the main window's bottom
    };
    const Case cases[] = {
        {"tall main window", {140, 10, 1140, 1010}, true},
        {"short main window", {140, 100, 1140, 400}, false},
    };
    for (const Case& c : cases) {
        // The main window is moved first because the place is worked out when the progress window
        // opens.
        MoveWindow(m_main, c.main.left, c.main.top, c.main.right - c.main.left, c.main.bottom - c.main.top, TRUE);
        ASSERT_EQ(Open(0), DLG_OK);
        RECT placed;
        GetWindowRect(Window(), &placed);
        const LONG width = placed.right - placed.left;
        const LONG height = placed.bottom - placed.top;
        // The sum and the width are halved separately, each rounding down: a centre of 640 and a
        // width of 301 give 640 - 150 = 490.
        EXPECT_EQ(placed.left, (c.main.left + c.main.right) / 2 - width / 2) << c.what;
        const LONG centredTop = (c.main.top + c.main.bottom) / 2 - height / 2;
        if (c.movedDown)
            EXPECT_EQ(placed.top, centredTop + height) << c.what;
        else
            EXPECT_EQ(placed.bottom, c.main.bottom) << c.what;
    }
}

TEST_F(ProgressWindowTest, LinesShowTheLatestTexts)
{
    ASSERT_EQ(Open(8), DLG_OK);
    EXPECT_EQ(qidlgph(m_context, "Removing old files"), 0);
    EXPECT_EQ(qidlgpd(m_context, "Files of the previous version are removed first."), 0);
    EXPECT_EQ(qidlgac(m_context, "Deleting backup & temporary files"), 0);
    EXPECT_EQ(Text(IDC_PROGRESS_HEADING), "Removing old files");
    EXPECT_EQ(Text(IDC_PROGRESS_DESCRIPTION), "Files of the previous version are removed first.");
    EXPECT_EQ(Text(IDC_PROGRESS_ACTION), "Deleting backup & temporary files");
    // The same text twice changes nothing.
    EXPECT_EQ(qidlgac(m_context, "Deleting backup & temporary files"), 0);
    EXPECT_EQ(Text(IDC_PROGRESS_ACTION), "Deleting backup & temporary files");

    // A null text empties these three lines, whereas a null path given to qidlgprf leaves its line
    // as it was.
    EXPECT_EQ(qidlgph(m_context, nullptr), 0);
    EXPECT_EQ(qidlgpd(m_context, nullptr), 0);
    EXPECT_EQ(qidlgac(m_context, nullptr), 0);
    EXPECT_EQ(Text(IDC_PROGRESS_HEADING), "");
    EXPECT_EQ(Text(IDC_PROGRESS_DESCRIPTION), "");
    EXPECT_EQ(Text(IDC_PROGRESS_ACTION), "");
}

// An engine's wait cursor in slot 2, to see which entry points restore it.
class WaitCursorProbe {
public:
    WaitCursorProbe(qidlgctx* context, HWND mainWindow) : m_context(context), m_main(mainWindow)
    {
        m_app.m_pMainWnd = &m_main;  // the application object is now the thread object
        m_app.DoWaitCursor(1);
        // Only makes the slot non-null, so that the context seems to hold a wait cursor; the
        // block's bytes are left unset. Clearing the slot again is left to qidlgwcd.
        m_context->windows->waitCursor = std::malloc(8);
    }
    // The body runs before the members are destroyed, so m_app and m_main still exist during
    // qidlgwcd.
    ~WaitCursorProbe() { qidlgwcd(m_context); }
    // Sets a cursor other than the wait cursor; without this, one left by the call before would
    // pass for a restored one.
    void Reset() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
    // Comparing handles works because LoadCursor gives the same shared handle for a system cursor
    // each time.
    bool Restored() const { return GetCursor() == LoadCursor(nullptr, IDC_WAIT); }

private:
    qidlgctx* m_context;
    CWinApp m_app;
    CWnd m_main;
};

// Runs one table of calls three times: with an empty slot, with a null context and with a window.
// The first two must give DLG_FAILED for each entry; only with a window do the entry's own result
// and cursor columns count.
TEST_F(ProgressWindowTest, EveryEntryPointWithAndWithoutAWindow)
{
    struct Entry {
        const char* name;
        std::function<int(void*)> call;
        int withWindow;
        bool restoresCursor;
    };
    const Entry entries[] = {
        {"qidlgph", [](void* c) { return qidlgph(c, "Heading"); }, 0, true},
        {"qidlgpd", [](void* c) { return qidlgpd(c, "Description"); }, 0, true},
        {"qidlgac", [](void* c) { return qidlgac(c, "Action"); }, 0, true},
        {"qidlgprf", [](void* c) { return qidlgprf(c, 1, "C:\\setup\\data.cab"); }, 1, true},
        {"qidlgprf without path", [](void* c) { return qidlgprf(c, 1, nullptr); }, 0, true},
        {"qidlgpss", [](void* c) { return qidlgpss(c, 30); }, 0, true},
        {"qidlgpsr", [](void* c) { return qidlgpsr(c, 200); }, 0, false},
    };
    WaitCursorProbe cursor(m_context, m_main);

    for (const Entry& e : entries) {
        cursor.Reset();
        EXPECT_EQ(e.call(m_context), DLG_FAILED) << e.name << " without a window";
        EXPECT_FALSE(cursor.Restored()) << e.name << " without a window";
    }
    // These two stand outside the table: qidlgpsf gives no result to compare, and qidlgpse reports
    // DLG_OK even when there is nothing to close.
    qidlgpsf(m_context);
    EXPECT_EQ(qidlgpse(m_context), DLG_OK);
    for (const Entry& e : entries) EXPECT_EQ(e.call(nullptr), DLG_FAILED) << e.name << " without a context";

    cursor.Reset();
    ASSERT_EQ(Open(8), DLG_OK);
    EXPECT_FALSE(cursor.Restored()) << "qidlgps";
    // The 0 expected of qidlgpss is the previous position, not a status. It holds because the
    // window is new and the table moves the bar only once.
    for (const Entry& e : entries) {
        cursor.Reset();
        EXPECT_EQ(e.call(m_context), e.withWindow) << e.name;
        EXPECT_EQ(cursor.Restored(), e.restoresCursor) << e.name;
    }
    cursor.Reset();
    qidlgpsf(m_context);
    EXPECT_FALSE(cursor.Restored()) << "qidlgpsf";
    EXPECT_EQ(qidlgpse(m_context), DLG_OK);
    EXPECT_FALSE(cursor.Restored()) << "qidlgpse";
    EXPECT_EQ(m_context->windows->progressWnd, nullptr);
}

// Each row opens a window in one mode, sends both paths and then two positions, and checks what
// became visible after each stage. The rows show target paths kept in modes 8 and 9, positions
// taken in 1, 8 and 9, and Cancel shown in 8 alone. qidlgpsf turns mode 0 into 8, which then
// behaves like a window opened in 8, and mode 1 into 16, which shows neither bar nor Cancel.
TEST_F(ProgressWindowTest, ModeDecidesTargetLineBarAndCancel)
{
    struct Case {
        int mode;
        bool advance;  // qidlgpsf once after creation
        int modeAfter;
        bool target;
        bool barOnPath;
        bool cancelOnPath;
        bool moves;  // qidlgpss sets the position
        bool barOnPosition;
        bool cancelOnPosition;
    };
    const Case cases[] = {
        {0, false, 0, false, false, false, false, false, false},
        {1, false, 1, false, false, false, true, true, false},
        {8, false, 8, true, true, true, true, true, true},
        {9, false, 9, true, true, false, true, true, false},
        {0, true, 8, true, true, true, true, true, true},
        {1, true, 16, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = "mode " + std::to_string(c.mode) + (c.advance ? " advanced" : "");
        ASSERT_EQ(Open(c.mode), DLG_OK) << what;
        if (c.advance) qidlgpsf(m_context);
        EXPECT_EQ(Progress()->m_nMode, c.modeAfter) << what;

        EXPECT_EQ(qidlgprf(m_context, 1, "C:\\media\\disk1\\setup.cab"), 1) << what;
        EXPECT_EQ(qidlgprf(m_context, 0, "C:\\Program Files\\Demo\\setup.cab"), 1) << what;
        EXPECT_EQ(Text(IDC_PROGRESS_FROM), "From: C:\\media\\disk1\\setup.cab") << what;
        EXPECT_EQ(Text(IDC_PROGRESS_TO), c.target ? "To   : C:\\Program Files\\Demo\\setup.cab" : "") << what;
        EXPECT_EQ(Progress()->m_strTo == "", !c.target) << what;
        // Checked before any position is sent, since a position can show the bar too: in mode 1
        // the paths leave it hidden and qidlgpss brings it up.
        EXPECT_EQ(Visible(IDC_PROGRESS_BAR), c.barOnPath) << what;
        EXPECT_EQ(Visible(IDCANCEL), c.cancelOnPath) << what;

        // Returns 0 in every mode, as the bar starts there. The second call tells the modes apart:
        // it returns 40 if the first position was kept and 0 if it was ignored.
        EXPECT_EQ(qidlgpss(m_context, 40), 0) << what;
        EXPECT_EQ(qidlgpss(m_context, 60), c.moves ? 40 : 0) << what;
        EXPECT_EQ(BarPosition(), c.moves ? 60 : 0) << what;
        EXPECT_EQ(Visible(IDC_PROGRESS_BAR), c.barOnPosition) << what;
        EXPECT_EQ(Visible(IDCANCEL), c.cancelOnPosition) << what;
    }
}

TEST_F(ProgressWindowTest, PositionIsClampedAndPreviousPositionReturned)
{
    ASSERT_EQ(Open(8), DLG_OK);
    // Each call returns the position before it, already clamped: 500 is stored as 100, so the call
    // with -7 returns 100 and leaves 0.
    EXPECT_EQ(qidlgpss(m_context, 500), 0);
    EXPECT_EQ(BarPosition(), 100);
    EXPECT_EQ(qidlgpss(m_context, -7), 100);
    EXPECT_EQ(BarPosition(), 0);
    // A previous position of 8 reads like DLG_FAILED.
    qidlgpss(m_context, 8);
    EXPECT_EQ(qidlgpss(m_context, 9), 8);

    // Steps too small to show on a long range still count.
    EXPECT_EQ(qidlgpsr(m_context, 65535), 0);
    // The position 9 has outlived the change of range. Each single step must come back from the
    // next call, although one part in 65535 moves the bar by less than a pixel.
    EXPECT_EQ(qidlgpss(m_context, 10), 9);
    EXPECT_EQ(qidlgpss(m_context, 11), 10);
    EXPECT_EQ(qidlgpss(m_context, 12), 11);
    EXPECT_EQ(qidlgpss(m_context, 40000), 12);
    EXPECT_EQ(BarPosition(), 40000);
    EXPECT_EQ(qidlgpss(m_context, 65535), 40000);
    EXPECT_EQ(BarPosition(), 65535);
}

TEST_F(ProgressWindowTest, PositionUpdateFocusesCancelOnlyWhenTheWindowIsNotActive)
{
    ASSERT_EQ(Open(8), DLG_OK);
    // The path is sent only to make Cancel visible, since a hidden button could not take the
    // focus.
    qidlgprf(m_context, 1, "C:\\a\\b");
    ASSERT_TRUE(Visible(IDCANCEL));

    // With the main window active, the next position must bring the progress window forward and
    // put the focus on Cancel.
    SetActiveWindow(m_main);
    ASSERT_EQ(GetActiveWindow(), m_main);
    qidlgpss(m_context, 10);
    EXPECT_EQ(GetActiveWindow(), Window());
    EXPECT_EQ(GetFocus(), Item(IDCANCEL));

    // Already active: the focus stays where the user put it.
    SetFocus(Item(IDC_PROGRESS_ACTION));
    ASSERT_EQ(GetFocus(), Item(IDC_PROGRESS_ACTION));
    // The progress window is active now, so this update must leave the focus on the action line.
    qidlgpss(m_context, 20);
    EXPECT_EQ(GetFocus(), Item(IDC_PROGRESS_ACTION));
}

TEST_F(ProgressWindowTest, RangeTakesTheLowSixteenBitsAndKeepsThePosition)
{
    ASSERT_EQ(Open(8), DLG_OK);
    qidlgpss(m_context, 50);
    EXPECT_EQ(qidlgpsr(m_context, 70000), 0);
    // The member keeps the full value although the bar gets only 16 bits of it: 70000 - 65536 =
    // 4464.
    EXPECT_EQ(Progress()->m_nRange, 70000);
    PBRANGE range = {};
    SendMessageA(Item(IDC_PROGRESS_BAR), PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 4464);
    EXPECT_EQ(BarPosition(), 50);

    // A range below the position: the bar keeps what fits.
    EXPECT_EQ(qidlgpsr(m_context, 30), 0);
    EXPECT_EQ(BarPosition(), 30);
    // The bar was pulled from 50 down to 30 by the shorter range, and 30 is what counts as the
    // previous position from then on.
    EXPECT_EQ(qidlgpss(m_context, 10), 30);
}

TEST_F(ProgressWindowTest, PathLinesAreShortenedToTheSourceLine)
{
    ASSERT_EQ(Open(8), DLG_OK);
    const std::string from = std::string("From: ") + kLongPath;
    const std::string to = std::string("To   : ") + kLongPath;
    // The second argument picks the line: 1 is the source, 0 the target.
    EXPECT_EQ(qidlgprf(m_context, 1, kLongPath), 1);
    EXPECT_EQ(qidlgprf(m_context, 0, kLongPath), 1);
    // The members hold the whole text with its prefix; only what the controls show is shortened.
    EXPECT_EQ(Progress()->m_strFrom.str(), from);
    EXPECT_EQ(Progress()->m_strTo.str(), to);
    const CString shortFrom = Shortened(from);
    const CString shortTo = Shortened(to);
    ASSERT_NE(shortFrom.str(), from) << "the path must be too long for the line";
    EXPECT_NE(shortFrom.Find("..."), -1);
    EXPECT_EQ(Text(IDC_PROGRESS_FROM), shortFrom.str());
    EXPECT_EQ(Text(IDC_PROGRESS_TO), shortTo.str());

    // A path that fits stays whole; a null path changes nothing.
    EXPECT_EQ(qidlgprf(m_context, 1, "D:\\setup.ini"), 1);
    EXPECT_EQ(Text(IDC_PROGRESS_FROM), "From: D:\\setup.ini");
    // The result tells a null path (0) from one that was taken (1).
    EXPECT_EQ(qidlgprf(m_context, 1, nullptr), 0);
    EXPECT_EQ(qidlgprf(m_context, 0, nullptr), 0);
    EXPECT_EQ(Text(IDC_PROGRESS_FROM), "From: D:\\setup.ini");
    EXPECT_EQ(Text(IDC_PROGRESS_TO), shortTo.str());
}

TEST_F(ProgressWindowTest, TargetPathWithoutTargetModeChangesNothing)
{
    ASSERT_EQ(Open(0), DLG_OK);
    // Mode 0 has no target line, yet the call returns 1: the result does not say whether the path
    // was shown.
    EXPECT_EQ(qidlgprf(m_context, 0, "C:\\target\\file.txt"), 1);
    EXPECT_EQ(Text(IDC_PROGRESS_TO), "");
    EXPECT_EQ(Text(IDC_PROGRESS_FROM), "");
    EXPECT_TRUE(Progress()->m_strTo.IsEmpty());
    EXPECT_FALSE(Visible(IDC_PROGRESS_BAR));
}

TEST_F(ProgressWindowTest, SecondOpenReplacesTheFirstWindow)
{
    ASSERT_EQ(Open(8), DLG_OK);
    HWND first = Window();
    // Counted while the first window is open, so an equal count afterwards means that the second
    // took its place instead of joining it.
    const int windows = testkit::ThreadWindows();
    ASSERT_EQ(qidlgps(m_context, "Second", "Another part", RecordAbort, 1, 0), DLG_OK);
    EXPECT_FALSE(IsWindow(first));
    ASSERT_NE(Window(), nullptr);
    EXPECT_NE(Window(), first);
    EXPECT_EQ(Text(IDC_PROGRESS_HEADING), "Second");
    EXPECT_EQ(testkit::ThreadWindows(), windows);
    // Still one above the start: the first window's bold font went with it.
    EXPECT_EQ(LiveGdiOwners(), m_owners + 1);
}

TEST_F(ProgressWindowTest, FailedCreationLeavesTheSlotEmptyAndNothingBehind)
{
    // Without the resource library there is no dialog template, so each attempt to open must fail.
    FreeDerozarRes();
    const int windows = testkit::ThreadWindows();
    EXPECT_EQ(Open(8), DLG_FAILED);  // warms up what the first attempt allocates once
    const long long heap = testkit::HeapBusyBytes();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Open(8), DLG_FAILED);
    EXPECT_EQ(testkit::HeapBusyBytes(), heap);
    EXPECT_EQ(m_context->windows->progressWnd, nullptr);
    EXPECT_EQ(testkit::ThreadWindows(), windows);
    // After a failed opening the slot is empty, and the other entry points answer as if no window
    // had ever been asked for.
    EXPECT_EQ(qidlgph(m_context, "x"), DLG_FAILED);
    EXPECT_EQ(qidlgprf(m_context, 1, "C:\\x"), DLG_FAILED);
    EXPECT_EQ(qidlgpss(m_context, 5), DLG_FAILED);
    EXPECT_EQ(qidlgpsr(m_context, 5), DLG_FAILED);
}

TEST_F(ProgressWindowTest, CyclesLeaveNoWindowGdiObjectOrHeapBehind)
{
    // One whole life of the window. The long paths are there to run the shortening as well, and a
    // position of 50 makes the bar visible.
    auto cycle = [&] {
        ASSERT_EQ(Open(8), DLG_OK);
        qidlgph(m_context, "Copying");
        qidlgprf(m_context, 1, kLongPath);
        qidlgprf(m_context, 0, kLongPath);
        qidlgpss(m_context, 50);
        EXPECT_EQ(qidlgpse(m_context), DLG_OK);
    };
    // The first round is not measured, so what is allocated once and then kept does not count as a
    // leak.
    cycle();
    const int windows = testkit::ThreadWindows();
    const long long heap = testkit::HeapBusyBytes();
    for (int i = 0; i < 20; ++i) cycle();
    EXPECT_EQ(testkit::ThreadWindows(), windows);
    // No extra owner this time, unlike with an open window: the last cycle has closed its window.
    EXPECT_EQ(LiveGdiOwners(), m_owners);
    // Beyond what the system keeps for its own version-6 dialogs.
    const long long kept = testkit::HeapBusyBytes() - heap;
    EXPECT_EQ(kept, testkit::ThemedDialogKeeps(IDD_PROGRESS, 20));
}

TEST_F(ProgressWindowTest, WindowDestroyedWithItsOwnerIsNoLongerFound)
{
    ASSERT_EQ(Open(8), DLG_OK);
    HWND window = Window();
    // Windows destroys owned windows along with their owner, so the progress window goes without
    // any call to qidlgpse.
    DestroyWindow(m_main);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(LiveGdiOwners(), m_owners);
    EXPECT_EQ(qidlgph(m_context, "x"), DLG_FAILED);
    EXPECT_EQ(qidlgpss(m_context, 5), DLG_FAILED);
    qidlgpsf(m_context);
    // Ending a window that is already gone counts as success, and afterwards the slot must be
    // empty.
    EXPECT_EQ(qidlgpse(m_context), DLG_OK);
    EXPECT_EQ(m_context->windows->progressWnd, nullptr);
}

TEST_F(ProgressWindowTest, MenuCharacterCPostsCancelOnlyWhileCancelIsVisible)
{
    ASSERT_EQ(Open(8), DLG_OK);
    // Takes the WM_COMMAND messages out of the queue unhandled: no question opens, and the next
    // check starts with none left over. The zero lParam sets the posted command apart from a
    // button's own click, which would carry the button's handle.
    auto cancelPosted = [&] {
        MSG message;
        bool posted = false;
        while (PeekMessageA(&message, Window(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
            posted = posted || (LOWORD(message.wParam) == IDCANCEL && message.lParam == 0);
        return posted;
    };
    ASSERT_FALSE(Visible(IDCANCEL));
    SendMessageA(Window(), WM_MENUCHAR, MAKEWPARAM('c', MF_SYSMENU), 0);
    EXPECT_FALSE(cancelPosted()) << "Cancel hidden";

    // In mode 8 the first path shows Cancel, which is what the letter C depends on.
    qidlgprf(m_context, 1, "C:\\a\\b");
    ASSERT_TRUE(Visible(IDCANCEL));
    for (char key : {'c', 'C'}) {
        EXPECT_EQ(SendMessageA(Window(), WM_MENUCHAR, MAKEWPARAM(key, MF_SYSMENU), 0), 0);
        EXPECT_TRUE(cancelPosted()) << key;
    }
    SendMessageA(Window(), WM_MENUCHAR, MAKEWPARAM('x', MF_SYSMENU), 0);
    EXPECT_FALSE(cancelPosted()) << "another letter";
}

TEST_F(ProgressAbortTest, YesCallsTheCallbackWithTheAbortValueAndTheWindowStays)
{
    OpenWithCancel();
    HWND window = Window();
    Drive([&](testkit::Robot& r, HWND progress) {
        CancelAndAnswer(r, progress, IDYES);
        // The callback runs only after the question has been answered, so its count has to be
        // waited for.
        if (!r.WaitFor([] { return g_abortCalls > 0; })) r.Fail("the callback was not called");
    });
    EXPECT_EQ(g_abortCalls, 1);
    EXPECT_EQ(g_abortValue, kAbortData);
    // A Yes only informs the engine: the slot must still name the same visible window, and the
    // engine ends it in its own time.
    EXPECT_EQ(Window(), window);
    EXPECT_TRUE(IsWindowVisible(window));
    // The main window must be usable again once the question is over.
    EXPECT_TRUE(IsWindowEnabled(m_main));
}

TEST_F(ProgressAbortTest, NoLeavesEverythingAsItWas)
{
    OpenWithCancel();
    qidlgac(m_context, "Copying data1.cab");
    // Taken after the last change of text, so that only the question and its No lie between the
    // two snapshots.
    const Snapshot before = Take();
    Drive([&](testkit::Robot& r, HWND progress) {
        CancelAndAnswer(r, progress, IDNO);
    });
    EXPECT_EQ(g_abortCalls, 0);
    EXPECT_TRUE(Take() == before);
    EXPECT_TRUE(IsWindowEnabled(m_main));
}

TEST_F(ProgressAbortTest, CallbackMayEndTheWindowFromInside)
{
    // Must be set before the question can be answered, since AbortAndClose reads it.
    g_closingContext = m_context;
    OpenWithCancel(AbortAndClose);
    HWND window = Window();
    Drive([&](testkit::Robot& r, HWND progress) {
        r.Click(progress, IDCANCEL);
        if (HWND question = Question(r, progress)) r.Click(question, IDYES);
        if (!r.WaitGone(progress)) r.Fail("the callback did not end the window");
    });
    EXPECT_EQ(g_abortCalls, 1);
    EXPECT_EQ(g_abortValue, kAbortData);
    EXPECT_FALSE(IsWindow(window));
    // The callback's own qidlgpse must have emptied the slot and released the bold font, and
    // nothing may put them back after the callback returns.
    EXPECT_EQ(m_context->windows->progressWnd, nullptr);
    EXPECT_EQ(LiveGdiOwners(), m_owners);
}

TEST_F(ProgressAbortTest, WindowEndedWhileTheQuestionIsUpCallsNothing)
{
    // The engine closed the window: a Yes given afterwards is for a window
    // that is no more.
    OpenWithCancel();
    HWND window = Window();
    Drive([&](testkit::Robot& r, HWND progress) {
        r.Click(progress, IDCANCEL);
        HWND question = Question(r, progress);
        // Posting hands the request to the thread that owns the main window, which takes it up
        // while the question is still open. The lParam carries the context whose window is to end.
        PostMessageA(m_main, WM_APP, 0, reinterpret_cast<LPARAM>(m_context));
        if (!r.WaitGone(progress)) r.Fail("the engine could not end the window");
        // The Yes comes only after the progress window has gone, the order this case is about.
        if (question) {
            r.Click(question, IDYES);
            if (!r.WaitGone(question)) r.Fail("the question stayed");
        }
    });
    EXPECT_EQ(g_abortCalls, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(m_context->windows->progressWnd, nullptr);
}

TEST_F(ProgressAbortTest, CancelDuringTheCallbackAsksNothing)
{
    g_closingContext = m_context;
    // These globals outlive a single test, so they start from zero here.
    g_depth = g_deepest = 0;
    OpenWithCancel(AbortAndPump);
    // Set only now because the handle does not exist before opening, and the callback needs it as
    // the target of its posted Cancel.
    g_progressWindow = Window();
    int questions = 0;
    Drive([&](testkit::Robot& r, HWND progress) {
        CancelAndAnswer(r, progress, IDYES);
        ++questions;
        if (!r.WaitFor([] { return g_abortCalls > 0; })) r.Fail("the callback was not called");
        // A question asked from inside the callback is answered too, so
        // that the fault shows as a count instead of a hang.
        for (DWORD start = GetTickCount(); GetTickCount() - start < 3000;) {
            // Any newest window besides the progress window is taken for a second question. The
            // search ends as soon as the callback is over, or after 3 seconds at the latest.
            if (HWND again = r.Newest({progress})) {
                ++questions;
                r.Click(again, IDYES);
                r.WaitGone(again);
            } else if (g_depth == 0) {
                break;
            }
            Sleep(10);
        }
    });
    // One question, one call and a depth of 1 together show that the Cancel posted by the callback
    // was swallowed.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(g_abortCalls, 1);
    EXPECT_EQ(g_deepest, 1);
    // Once the callback is over, Cancel asks again.
    Drive([&](testkit::Robot& r, HWND progress) {
        CancelAndAnswer(r, progress, IDNO);
    });
    // Still 1, because the new question was answered with No.
    EXPECT_EQ(g_abortCalls, 1);
}

TEST_F(ProgressWindowTest, AnotherThreadNeitherReachesNorClosesTheWindow)
{
    ASSERT_EQ(Open(8), DLG_OK);
    // Kept as a bare pointer for comparison: the foreign calls must leave the very same object in
    // the slot.
    void* const slot = m_context->windows->progressWnd;
    HWND window = Window();
    // -1 is none of the expected results, so a call that never ran would show.
    int closed = -1, opened = -1, heading = -1;
    std::thread other([&] {
        closed = qidlgpse(m_context);
        opened = qidlgps(m_context, "other", "other", RecordAbort, 1, 8);
        heading = qidlgph(m_context, "other");
    });
    // Joined before the results are read, so the two threads never touch them at the same time.
    other.join();
    EXPECT_EQ(closed, DLG_FAILED);
    EXPECT_EQ(opened, DLG_FAILED);
    EXPECT_EQ(heading, DLG_FAILED);
    EXPECT_EQ(m_context->windows->progressWnd, slot);
    EXPECT_TRUE(IsWindowVisible(window));
    // The owning thread still reaches it.
    EXPECT_EQ(qidlgph(m_context, "Still here"), 0);
    EXPECT_EQ(Text(IDC_PROGRESS_HEADING), "Still here");
    EXPECT_EQ(qidlgpse(m_context), DLG_OK);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ProgressAbortTest, AltCAsksOnlyWhileCancelIsShown)
{
    ASSERT_EQ(Open(8), DLG_OK);
    Drive([&](testkit::Robot& r, HWND progress) {
        PressAltC(r, progress);
        // A missing question proves something only once the key press has been dealt with, so this
        // comes before the look for a new window.
        r.Settle(progress);
        if (r.Newest({progress})) r.Fail("Alt+C asked with Cancel hidden");
    });
    EXPECT_EQ(g_abortCalls, 0);

    // The path brings up Cancel, and the same key must now ask.
    qidlgprf(m_context, 1, "D:\\disk1\\data1.cab");
    ASSERT_TRUE(Visible(IDCANCEL));
    Drive([&](testkit::Robot& r, HWND progress) {
        PressAltC(r, progress);
        if (HWND question = Question(r, progress)) {
            r.Click(question, IDYES);
            r.WaitGone(question);
        }
        if (!r.WaitFor([] { return g_abortCalls > 0; })) r.Fail("the callback was not called");
    });
    EXPECT_EQ(g_abortCalls, 1);
    EXPECT_NE(Window(), nullptr);
}

} // namespace

namespace {

// The path lines' prefixes are the resource library's: a German library
// translates them.
TEST_F(ProgressWindowTest, PathPrefixesComeFromTheResourceLibrary)
{
    // The English library has to go first. The window is opened after the German one is loaded,
    // and the texts expected below differ only in their prefixes.
    FreeDerozarRes();
    ASSERT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("de"))), 0);
    ASSERT_EQ(Open(8), DLG_OK);
    EXPECT_EQ(qidlgprf(m_context, 1, "C:\\media\\disk1\\setup.cab"), 1);
    EXPECT_EQ(qidlgprf(m_context, 0, "C:\\Programme\\Demo\\setup.cab"), 1);
    EXPECT_EQ(Text(IDC_PROGRESS_FROM), "Von: C:\\media\\disk1\\setup.cab");
    EXPECT_EQ(Text(IDC_PROGRESS_TO), "Nach: C:\\Programme\\Demo\\setup.cab");
}

} // namespace
