// The pages and modeless windows when the system refuses a resource: each
// call of the windows, GDI, files and memory groups that a clean run makes
// is refused in turn (tests/support/FaultInjection.h), and every run must end
// in the entry point's failure status or in success with the whole dialog,
// leave no window, GDI object or thread timer behind, and let the next
// clean call work.
#include "classlayer/Gdi.h"
#include "pictures/GraphicDialog.h"
#include "progress/ProgressDialog.h"
#include "qidlg.h"
#include "resources/progress_ids.h"
#include "support/EnglishResources.h"
#include "support/FaultInjection.h"
#include "support/FieldRecords.h"
#include "support/LeakProbes.h"
#include "support/RecordTree.h"
#include "support/Robot.h"
#include "support/TestBench.h"
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using faults::Group;

using testkit::ThreadWindows;

// Dispatches what the thread's queue holds, at most 2000 messages; the
// number of paints among them. A window that never validates is painted
// until the bound.
int Pump()
{
    MSG message;
    int paints = 0;
    for (int i = 0; i < 2000 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message == WM_PAINT) ++paints;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return paints;
}

// Whether `window` paints a bounded number of times once it is invalidated.
bool PaintsSettle(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
    return Pump() < 20 && !GetUpdateRect(window, nullptr, FALSE);
}

std::string SamplePath(const char* name)
{
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string path = module;
    return path.substr(0, path.find_last_of('\\') + 1) + "samples\\" + name;
}

// What one run of an entry point came to.
struct Outcome {
    bool succeeded = false;  // the entry point's success status
    bool failed = false;     // its failure status
    int made = 0;            // how much of the dialog stood: controls, or a measure of the window
    std::string note;        // what a failing check prints
};

// An entry point under test: one run as an engine makes it, answering any
// dialog with OK.
struct Entry {
    const char* name;
    std::function<Outcome()> run;
};

// A modal page run through `call`; the robot counts the page's controls and
// presses OK, or finds none when the call returns first.
Outcome RunPage(const std::function<int()>& call)
{
    int children = 0;
    Outcome outcome;
    const int status = testkit::RunIfDialogComes(call, [&](testkit::Robot& r, HWND page) {
        children = static_cast<int>(r.Children(page).size());
        r.Click(page, IDOK);
        r.WaitGone(page, 5000);
    });
    outcome.succeeded = status == DLG_OK;
    outcome.failed = status == -1 || status == DLG_FAILED;
    outcome.made = children;
    outcome.note = "status " + std::to_string(status) + ", " + std::to_string(children) + " controls";
    return outcome;
}

// A page of every kind of control, a browse button and a picture among them.
struct EveryKindPage {
    testkit::RecordTree t;
    qicule* head = nullptr;
    qicufont font = {};
    std::string picture = SamplePath("sample-640x480-8.bmp");

    EveryKindPage()
    {
        std::strcpy(font.face, "Arial");
        font.size = 2;
        font.bold = 1;
        qicu& heading = t.Static(21, "Choose the parts to install", 0, 0, 300, 20);
        heading.staticText.font = &font;
        qicu& image = t.Control(CU_PICTURE, 22, 320, 0, 64, 64);
        image.picture.path = picture.c_str();
        qicu& folder = t.Edit(23, "C:\\Sample", 0, 30, 200, 21);
        folder.edit.browse = 1;
        qicu& help = t.CheckBox(4, "Help files", 1, 0, 60);
        qicu& note = t.Static(25, "Help is installed in English", 20, 80);
        t.Attach(help, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, t.Chain({&note}))});
        qicu& typical = t.Radio(6, "Typical", 1, 0, 100);
        qicu& custom = t.Radio(7, "Custom", 0, 0, 120);
        qicu& group = t.Group(28, t.Chain({&typical, &custom}, 6), 0, 100, 200, 40);
        qicu& language = t.Combo(29, {"English", "German"}, 0, 0, 150);
        language.comboBox.browse = 1;
        qicu& parts = t.List(30, {"Core", "Samples", "Sources"}, 1, 0, 180);
        qicu& total = t.Line(CU_TOTALS, 31, t.Entries({{4, 1, 100}, {6, 1, 20}}), "KB", 220, 180);
        qicu& choice = t.Line(CU_ALTERNATES, 32, t.Entries({{6, 1, 1}, {7, 1, 2}}), "", 220, 200);
        head = t.Chain({&heading, &image, &folder, &help, &group, &language, &parts, &total, &choice});
    }
};

// Fields of every kind of a multi-field page.
struct EveryKindFields {
    const char* languages[2] = {"English", "German"};
    qidlmt fields[4] = {
        testkit::Field("Name", "Your name", "Sample"),
        testkit::Field("Password", "A password", "secret", 1),
        testkit::DropDown("Language", "The language", "German", languages, 2),
        testkit::Field("Folder", "Where it goes", "C:\\Sample", 0, 1),
    };
};

// The picture window: "made" is the picture control's area, which only a
// loaded bitmap gives its own size.
Outcome ShowPicture(void* context, const std::string& path)
{
    Outcome outcome;
    const int status = qidlggr(context, path.c_str());
    auto* slot = static_cast<CGraphicDialog*>(static_cast<qidlgctx*>(context)->windows->graphicWnd);
    outcome.succeeded = status == 1;
    outcome.failed = status == 0;
    if (slot && IsWindow(slot->m_hWnd) && IsWindowVisible(slot->m_hWnd)) {
        RECT area;
        GetClientRect(slot->m_wndPicture.m_hWnd, &area);
        outcome.made = area.right * 10000 + area.bottom;
        // A paint that fails must not be asked for again and again.
        if (!PaintsSettle(slot->m_wndPicture.m_hWnd)) outcome.note = "a paint is still pending; ";
    }
    outcome.note += "status " + std::to_string(status) + ", picture " + std::to_string(outcome.made);
    if (status == 1 && qidlggr(context, nullptr) != DLG_OK) outcome.note += ", not closed";
    if (status != 1 && slot) outcome.note += ", slot not empty";
    Pump();
    return outcome;
}

// The progress window through a short installation: "made" counts the lines
// that show what the engine gave.
Outcome RunProgress(void* context)
{
    Outcome outcome;
    const int status = qidlgps(context, "Installing Sample", "Copying files", nullptr, 0, 8);
    outcome.succeeded = status == DLG_OK;
    outcome.failed = status == DLG_FAILED;
    auto* dialog = static_cast<CProgressDialog*>(static_cast<qidlgctx*>(context)->windows->progressWnd);
    if (outcome.succeeded && dialog && dialog->m_hWnd) {
        qidlgprf(context, 1, "C:\\Sample\\file.txt");
        qidlgpss(context, 50);
        qidlgbk(context);
        auto shows = [&](int id, const char* text) {
            char shown[256] = "";
            GetDlgItemTextA(dialog->m_hWnd, id, shown, sizeof shown);
            return std::strcmp(shown, text) == 0 ? 1 : 0;
        };
        outcome.made = shows(IDC_PROGRESS_HEADING, "Installing Sample") + shows(IDC_PROGRESS_DESCRIPTION, "Copying files");
    }
    if (!outcome.succeeded && static_cast<qidlgctx*>(context)->windows->progressWnd)
        outcome.note = "slot not empty, ";
    qidlgpse(context);
    Pump();
    outcome.note += "status " + std::to_string(status) + ", lines " + std::to_string(outcome.made);
    return outcome;
}

class RefusedResources : public testkit::EnglishContext {
protected:
    void SetUp() override
    {
        EnglishContext::SetUp();
        ASSERT_TRUE(faults::Install());
    }
    void TearDown() override
    {
        // Every case refuses creations on purpose: their failure records are provoked.
        testkit::AcceptFailureRecords();
        EnglishContext::TearDown();
    }

    // Refuses each call of `group` that a clean run of `entry` makes, in
    // turn (at most `cap` of them), and checks every run and what it leaves.
    void Sweep(const Entry& entry, Group group, long cap = 400)
    {
        SCOPED_TRACE(std::string(entry.name) + ", " + faults::GroupName(group));
        entry.run();  // what the system keeps after a first run
        Pump();
        const long owners = LiveGdiOwners();
        const int windows = ThreadWindows();
        const long timers = faults::Live().threadTimers;
        faults::Reset();
        const Outcome clean = entry.run();
        ASSERT_TRUE(clean.succeeded) << clean.note;
        const long calls = faults::Calls(group);
        for (long n = 1; n <= calls && n <= cap; ++n) {
            Outcome refused;
            std::string names;
            {
                faults::Refusal refusal(group, n);
                refused = entry.run();
                names = faults::RefusedNames();
            }
            SCOPED_TRACE("call " + std::to_string(n) + " of " + std::to_string(calls) + " refused: " + names);
            EXPECT_TRUE(refused.succeeded || refused.failed) << refused.note;
            if (refused.succeeded) {
                EXPECT_EQ(refused.made, clean.made) << "success without the whole dialog";
            }
            EXPECT_EQ(refused.note.find("pending"), std::string::npos) << refused.note;
            EXPECT_EQ(refused.note.find("slot"), std::string::npos) << refused.note;
            EXPECT_EQ(LiveGdiOwners(), owners) << "GDI owners left behind";
            EXPECT_EQ(ThreadWindows(), windows) << "windows left behind";
            EXPECT_EQ(faults::Live().threadTimers, timers) << "thread timers left behind";
            const Outcome after = entry.run();
            EXPECT_TRUE(after.succeeded && after.made == clean.made) << "the next clean call: " << after.note;
            if (HasFailure()) return;  // one broken point says enough
        }
        m_tried = calls < cap ? calls : cap;
    }

    // Every group in turn; prints how many calls of each it refused.
    void SweepGroups(const Entry& entry)
    {
        std::string tried;
        for (Group group : {Group::Windows, Group::Gdi, Group::Files, Group::Memory}) {
            m_tried = 0;
            Sweep(entry, group);
            tried += std::string(" ") + faults::GroupName(group) + " " + std::to_string(m_tried);
        }
        std::printf("%s: injection points tried:%s\n", entry.name, tried.c_str());
    }

    long m_tried = 0;
};

TEST_F(RefusedResources, CustomPage)
{
    EveryKindPage page;
    SweepGroups({"qidlgct", [&] { return RunPage([&] { return qidlgct(nullptr, page.head, "Setup", "", 1, 0, 0); }); }});
}

TEST_F(RefusedResources, MultiFieldPage)
{
    EveryKindFields f;
    SweepGroups({"qidlgmt", [&] {
                     char** values = nullptr;
                     Outcome outcome = RunPage([&] {
                         return qidlgmt(nullptr, "Fill in every field", "Setup", "", f.fields, 4, 1, 0, &values);
                     });
                     if (values) {
                         for (int i = 0; i < 4; ++i) qidlgfm(values[i]);
                         qidlgfm(values);
                     }
                     return outcome;
                 }});
}

TEST_F(RefusedResources, PictureWindow)
{
    for (const char* name : {"sample-640x480-24.bmp", "sample-placeable.wmf"}) {
        const std::string path = SamplePath(name);
        SweepGroups({name, [&] { return ShowPicture(m_context, path); }});
    }
}

TEST_F(RefusedResources, ProgressWindow)
{
    SweepGroups({"qidlgps", [&] { return RunProgress(m_context); }});
}

// The colour at the centre of a window, as painted.
COLORREF CentrePixel(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, client.right / 2, client.bottom / 2);
    ReleaseDC(window, dc);
    return colour;
}

// A picture window whose paints keep failing validates each one: it is not
// asked to paint again at once, for ever; once the system gives again, the
// paint that failed is made.
TEST_F(RefusedResources, PaintsThatKeepFailingAreNotRepeatedAndAreMadeLater)
{
    ASSERT_EQ(qidlggr(m_context, SamplePath("sample-640x480-24.bmp").c_str()), 1);
    auto* dialog = static_cast<CGraphicDialog*>(static_cast<qidlgctx*>(m_context)->windows->graphicWnd);
    ASSERT_NE(dialog, nullptr);
    HWND picture = dialog->m_wndPicture.m_hWnd;
    Pump();
    const COLORREF painted = CentrePixel(picture);
    {
        faults::Refusal refusal(Group::Gdi, 1, true);
        // What a refused paint leaves is the background alone.
        HDC dc = GetDC(picture);
        RECT client;
        GetClientRect(picture, &client);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(picture, dc);
        EXPECT_TRUE(PaintsSettle(picture)) << "the picture asks to be painted again";
        EXPECT_GT(faults::Refused(), 0);
    }
    testkit::Robot pump(GetCurrentThreadId());
    EXPECT_TRUE(pump.WaitFor([&] { return CentrePixel(picture) == painted; }, 2000))
        << "the failed paint is not made once the system gives again";
    EXPECT_EQ(qidlggr(m_context, nullptr), DLG_OK);
}

DWORD WINAPI RunWork(void* work)
{
    (*static_cast<std::function<void()>*>(work))();
    return 0;
}

// A thread that first calls in after the library loaded, when memory is
// already gone for good: its calls fail with their status, and none ends
// the process, though the runtime would make the thread's exception state
// at its first throw. Once memory is back the thread's calls work.
TEST_F(RefusedResources, MemoryGoneForGoodOnAThreadThatCallsInLater)
{
    std::vector<std::string> seen;
    std::function<void()> work = [&] {
        {
            faults::Refusal refusal(Group::Memory, 1, true);
            void* context = qidlggc(nullptr);
            seen.push_back(context ? "context made" : "no context");
            if (context) qidlgdc(context);
            seen.push_back("progress " + std::to_string(qidlgps(nullptr, "Installing", "Copying", nullptr, 0, 8)));
            seen.push_back(faults::Refused() > 0 ? "refused" : "nothing refused");
        }
        void* context = qidlggc(nullptr);
        seen.push_back(context ? "context made" : "no context");
        if (!context) return;
        seen.push_back("progress " + std::to_string(qidlgps(context, "Installing", "Copying", nullptr, 0, 8)));
        qidlgpse(context);
        Pump();
        qidlgdc(context);
    };
    // Made after the library loaded; this thread pumps while it waits, in
    // case the worker's windows send to the thread's own.
    HANDLE worker = CreateThread(nullptr, 0, RunWork, &work, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    const DWORD until = GetTickCount() + 30000;
    while (MsgWaitForMultipleObjects(1, &worker, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0 && GetTickCount() < until)
        Pump();
    const bool ended = WaitForSingleObject(worker, 0) == WAIT_OBJECT_0;
    CloseHandle(worker);
    ASSERT_TRUE(ended) << "the worker did not end within 30 s";
    const std::vector<std::string> expected = {"no context", "progress " + std::to_string(DLG_FAILED), "refused",
                                               "context made", "progress " + std::to_string(DLG_OK)};
    EXPECT_EQ(seen, expected);
}

} // namespace
