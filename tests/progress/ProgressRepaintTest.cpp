// The progress window repaints on a schedule: what readers see after the
// engine's updates, what the controls themselves hold once the thread has
// run its messages, how often it repaints while updates pour in, and the
// abort question while they do.
#include "classlayer/Dialog.h"
#include "progress/ProgressFixture.h"
#include "progress/ProgressLayout.h"
#include <cwchar>
#include <vector>

namespace {

using namespace progress_test;

std::string SourceOf(int file) { return "D:\\Disk 1\\Program Files\\Group " + std::to_string(file / 50) + "\\f" + std::to_string(file) + ".dat"; }
std::string TargetOf(int file) { return "C:\\Program Files\\Demo\\Group " + std::to_string(file / 50) + "\\f" + std::to_string(file) + ".dat"; }

// One engine call, or something the engine does to the window.
struct Step {
    enum Kind { Heading, Description, Action, Files, Position, Range, Advance, Hide, Show } kind;
    int number;  // files to copy, a position or a range
    const char* text;
};

// What the window must show at the end.
struct Shown {
    const char* heading;
    const char* description;
    const char* action;
    int fromFile;  // -1: the line stays empty
    int toFile;
    int position;
    bool bar;
    bool cancel;
};

struct Sequence {
    const char* what;
    int mode;
    std::vector<Step> steps;
    Shown shown;
};

const Sequence kSequences[] = {
    {"texts only", 8,
     {{Step::Heading, 0, "First heading"},
      {Step::Description, 0, "First description"},
      {Step::Action, 0, "Copying"},
      {Step::Heading, 0, "Second heading"},
      {Step::Description, 0, "Second description"},
      {Step::Action, 0, "Still copying"}},
     {"Second heading", "Second description", "Still copying", -1, -1, 0, false, false}},
    {"files with their paths and the bar", 8,
     {{Step::Files, 250, nullptr}},
     {kHeading, kDescription, "", 249, 249, 249 / 10, true, true}},
    {"bar only", 1,
     {{Step::Position, 10, nullptr},
      {Step::Position, 55, nullptr},
      {Step::Range, 200, nullptr},
      {Step::Position, 150, nullptr},
      {Step::Position, 149, nullptr}},
     {kHeading, kDescription, "", -1, -1, 149, true, false}},
    {"mode switched mid-way", 0,
     {{Step::Files, 30, nullptr},
      {Step::Position, 70, nullptr},
      {Step::Advance, 0, nullptr},
      {Step::Files, 12, nullptr},
      {Step::Heading, 0, "After the switch"}},
     {"After the switch", kDescription, "", 11, 11, 1, true, true}},
    {"mode switched to one without a bar", 1,
     {{Step::Position, 40, nullptr},
      {Step::Advance, 0, nullptr},
      {Step::Position, 90, nullptr},
      {Step::Files, 5, nullptr}},
     {kHeading, kDescription, "", 4, -1, 40, true, false}},
    {"window hidden and shown", 8,
     {{Step::Files, 100, nullptr},
      {Step::Hide, 0, nullptr},
      {Step::Files, 60, nullptr},
      {Step::Heading, 0, "While hidden"},
      {Step::Show, 0, nullptr},
      {Step::Files, 7, nullptr}},
     {"While hidden", kDescription, "", 6, 6, 0, true, true}},
    {"window hidden at the end", 9,
     {{Step::Files, 80, nullptr}, {Step::Action, 0, "Last file"}, {Step::Hide, 0, nullptr}},
     {kHeading, kDescription, "Last file", 79, 79, 7, true, false}},
};

// The text a control holds, asked of the system without a message to it.
std::string HeldText(HWND control)
{
    wchar_t text[1024] = L"";
    const int length = InternalGetWindowText(control, text, 1024);
    return std::string(text, text + length);  // the texts here are ASCII
}

// The position the bar itself holds, past the window's own reading of it.
int HeldPosition(HWND bar)
{
    auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrA(bar, GCLP_WNDPROC));
    return static_cast<int>(CallWindowProcA(own, bar, PBM_GETPOS, 0, 0));
}

class ProgressRepaintTest : public ProgressWindowTest {
protected:
    void Copy(int files)
    {
        for (int file = 0; file < files; ++file) {
            qidlgprf(m_context, 1, SourceOf(file).c_str());
            qidlgprf(m_context, 0, TargetOf(file).c_str());
            qidlgpss(m_context, file / 10);
        }
    }

    void Run(const Sequence& sequence)
    {
        ASSERT_EQ(Open(sequence.mode), DLG_OK) << sequence.what;
        for (const Step& step : sequence.steps) {
            switch (step.kind) {
            case Step::Heading: qidlgph(m_context, step.text); break;
            case Step::Description: qidlgpd(m_context, step.text); break;
            case Step::Action: qidlgac(m_context, step.text); break;
            case Step::Files: Copy(step.number); break;
            case Step::Position: qidlgpss(m_context, step.number); break;
            case Step::Range: qidlgpsr(m_context, step.number); break;
            case Step::Advance: qidlgpsf(m_context); break;
            case Step::Hide: ShowWindow(Window(), SW_HIDE); break;
            case Step::Show: ShowWindow(Window(), SW_SHOWNOACTIVATE); break;
            }
        }
    }

    // The control's own visibility, whether its window is hidden or not.
    bool Shows(int id) const { return (GetWindowLongA(Item(id), GWL_STYLE) & WS_VISIBLE) != 0; }
    // The lines as they must read, in the order of LineIds().
    std::vector<std::string> Expected(const Shown& shown) const
    {
        return {shown.heading, shown.description, shown.action,
                shown.fromFile < 0 ? "" : Shortened("From: " + SourceOf(shown.fromFile)).str(),
                shown.toFile < 0 ? "" : Shortened("To   : " + TargetOf(shown.toFile)).str()};
    }
    std::vector<int> LineIds() const
    {
        return {IDC_PROGRESS_HEADING, IDC_PROGRESS_DESCRIPTION, IDC_PROGRESS_ACTION, IDC_PROGRESS_FROM,
                IDC_PROGRESS_TO};
    }
    // What the controls hold without being read through the window.
    bool HoldsAll(const std::vector<std::string>& lines, int position) const
    {
        const std::vector<int> ids = LineIds();
        for (size_t i = 0; i < ids.size(); ++i)
            if (HeldText(Item(ids[i])) != lines[i]) return false;
        return HeldPosition(Item(IDC_PROGRESS_BAR)) == position;
    }
};

TEST_F(ProgressRepaintTest, AfterAnySequenceAndOnePumpReadsSeeTheLastCalls)
{
    for (const Sequence& sequence : kSequences) {
        Run(sequence);
        qidlgbk(m_context);
        const std::vector<std::string> lines = Expected(sequence.shown);
        const std::vector<int> ids = LineIds();
        for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(Text(ids[i]), lines[i]) << sequence.what << ", line " << i;
        EXPECT_EQ(GetWindowTextLengthA(Item(IDC_PROGRESS_FROM)), static_cast<int>(lines[3].size())) << sequence.what;
        EXPECT_EQ(BarPosition(), sequence.shown.position) << sequence.what;
        EXPECT_EQ(Shows(IDC_PROGRESS_BAR), sequence.shown.bar) << sequence.what;
        EXPECT_EQ(Shows(IDCANCEL), sequence.shown.cancel) << sequence.what;
        // Reading showed it: the controls hold it themselves now.
        EXPECT_TRUE(HoldsAll(lines, sequence.shown.position)) << sequence.what;
    }
}

TEST_F(ProgressRepaintTest, TheThreadsOwnMessageLoopShowsTheLastCallsWithoutAnyRead)
{
    for (const Sequence& sequence : kSequences) {
        Run(sequence);
        const std::vector<std::string> lines = Expected(sequence.shown);
        // An engine with a message loop of its own: the window's timer
        // repaints within its intervals; the bound here is generous.
        const DWORD start = GetTickCount();
        while (!HoldsAll(lines, sequence.shown.position) && GetTickCount() - start < 5000) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        EXPECT_TRUE(HoldsAll(lines, sequence.shown.position)) << sequence.what;
    }
}

TEST_F(ProgressRepaintTest, AnEngineThatStopsAndPumpsShowsItsLastUpdateAtOnce)
{
    ASSERT_EQ(Open(8), DLG_OK);
    for (int file = 0; file < 500; ++file) {
        qidlgprf(m_context, 1, SourceOf(file).c_str());
        qidlgprf(m_context, 0, TargetOf(file).c_str());
        qidlgpss(m_context, file / 5);
        if (file % 64 == 63) qidlgbk(m_context);
    }
    // Two pumps with no update between: the engine waits, nothing is held back.
    qidlgbk(m_context);
    qidlgbk(m_context);
    EXPECT_EQ(HeldText(Item(IDC_PROGRESS_FROM)), Shortened("From: " + SourceOf(499)).str());
    EXPECT_EQ(HeldText(Item(IDC_PROGRESS_TO)), Shortened("To   : " + TargetOf(499)).str());
    EXPECT_EQ(HeldPosition(Item(IDC_PROGRESS_BAR)), 99);
}

// Counts the accessibility events of one window (an out-of-context hook,
// called while the thread runs its messages).
struct EventCount {
    HWND window;
    DWORD event;
    int count;
};
std::vector<EventCount*> g_counts;

void CALLBACK CountEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG, LONG, DWORD, DWORD)
{
    for (EventCount* c : g_counts)
        if (c->window == window && c->event == event) ++c->count;
}

TEST_F(ProgressRepaintTest, UpdatesPouringInRepaintWithinTheCapsAndEachRepaintIsAnnounced)
{
    ASSERT_EQ(Open(8), DLG_OK);
    EventCount bar = {Item(IDC_PROGRESS_BAR), EVENT_OBJECT_VALUECHANGE, 0};
    EventCount from = {Item(IDC_PROGRESS_FROM), EVENT_OBJECT_NAMECHANGE, 0};
    g_counts = {&bar, &from};
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, CountEvent,
                                         GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);

    // An engine that copies as fast as it can for half a second, moving the
    // bar every few files and pumping every 64.
    LARGE_INTEGER frequency, begin, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    double elapsedMs = 0;
    int files = 0;
    for (; elapsedMs < 500; ++files) {
        qidlgprf(m_context, 1, SourceOf(files).c_str());
        qidlgprf(m_context, 0, TargetOf(files).c_str());
        qidlgpss(m_context, files / 3 % 100);
        if (files % 64 == 63) {
            qidlgbk(m_context);
            QueryPerformanceCounter(&now);
            elapsedMs = 1000.0 * static_cast<double>(now.QuadPart - begin.QuadPart) / frequency.QuadPart;
        }
    }
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    UnhookWinEvent(hook);
    g_counts.clear();

    EXPECT_GE(bar.count, 1);
    EXPECT_GE(from.count, 1);
    EXPECT_LE(bar.count, static_cast<int>(elapsedMs / kBarRepaintMs) + 2) << files << " files";
    EXPECT_LE(from.count, static_cast<int>(elapsedMs / kLineRepaintMs) + 2) << files << " files";
}

// The engine's copy loop while the robot acts: updates and a pump every 64
// files, until the script is over.
int CopyUntil(void* context, const std::atomic<bool>& over, std::atomic<int>& files)
{
    const DWORD start = GetTickCount();
    while (!over && GetTickCount() - start < 20000) {
        const int file = files;
        qidlgprf(context, 1, SourceOf(file).c_str());
        qidlgprf(context, 0, TargetOf(file).c_str());
        qidlgpss(context, file / 50 % 100);
        if (file % 64 == 63) qidlgbk(context);
        files = file + 1;
    }
    return 0;
}

class ProgressCancelTest : public ProgressAbortTest {};

TEST_F(ProgressCancelTest, TheQuestionOpensWhileUpdatesPourInAndTheyGoOnAfterNo)
{
    OpenWithCancel();
    std::atomic<bool> over{false};
    std::atomic<int> files{0};
    testkit::RunWithRobot([&] { return CopyUntil(m_context, over, files); },
                        [&](testkit::Robot& r) {
                            HWND progress = Window();
                            if (!r.WaitFor([&] { return files > 2000; })) r.Fail("the engine copies nothing");
                            r.Click(progress, IDCANCEL);
                            if (HWND question = Question(r, progress)) {
                                const int asked = files;
                                r.Click(question, IDNO);
                                r.WaitGone(question);
                                if (!r.WaitFor([&] { return files > asked + 1000; }))
                                    r.Fail("the copying did not go on after No");
                            }
                            over = true;
                        });
    EXPECT_EQ(g_abortCalls, 0);
    EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST_F(ProgressCancelTest, CancelAgainWhileTheQuestionIsOpenAsksNothingMore)
{
    OpenWithCancel();
    Drive([&](testkit::Robot& r, HWND progress) {
        r.Click(progress, IDCANCEL);
        HWND question = Question(r, progress);
        if (!question) return;
        // The click again, and the shortcut, while the question is open.
        r.Click(progress, IDCANCEL);
        PressAltC(r, progress);
        r.Settle(progress);
        r.Check(r.Newest({progress, question}) == nullptr, "a second question opened");
        r.Click(question, IDYES);
        r.WaitGone(question);
        if (!r.WaitFor([] { return g_abortCalls > 0; })) r.Fail("the callback was not called");
        // Nothing was left waiting to ask again.
        r.Check(!r.WaitFor([&] { return r.Newest({progress}) != nullptr; }, 300), "a question opened afterwards");
    });
    EXPECT_EQ(g_abortCalls, 1);
    EXPECT_EQ(g_abortValue, kAbortData);

    // The window asks again once the first question is answered.
    Drive([&](testkit::Robot& r, HWND progress) {
        CancelAndAnswer(r, progress, IDNO);
    });
    EXPECT_EQ(g_abortCalls, 1);
}

} // namespace
