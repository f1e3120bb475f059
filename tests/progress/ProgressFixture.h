// The progress window's test fixtures: the engine's main window and
// context, the window opened through qidlgps and read as a user sees it,
// and the robot's side of the abort question.
#pragma once
#include "classlayer/Gdi.h"
#include "help/ShortenPath.h"
#include "progress/ProgressDialog.h"
#include "qidlg.h"
#include "resources/progress_ids.h"
#include "support/EnglishResources.h"
#include "support/Robot.h"
#include <commctrl.h>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace progress_test {

inline const char kHeading[] = "Installing Qendix Demo";
inline const char kDescription[] = "Please wait while the files are copied to your computer.";
inline const unsigned long kAbortData = 4711;
inline const char kLongPath[] =
    "C:\\Program Files\\Qendix Demo Company\\Qendix Demo Product\\Shared Components\\Runtime Libraries\\"
    "Version 4.2 with a very long folder name\\Language Packs\\English\\Help Files\\readme-first.txt";

inline int g_abortCalls = 0;
inline unsigned long g_abortValue = 0;

inline int __cdecl RecordAbort(unsigned long value)
{
    ++g_abortCalls;
    g_abortValue = value;
    return 1;
}


// The engine's main window. WM_APP closes the progress window of the
// context in lParam, as an engine's timer might while the question is up.
inline LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP) {
        qidlgpse(reinterpret_cast<void*>(lParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class ProgressWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(testkit::LoadEnglish(), 0);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = MainProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "ProgressTestMain";
        RegisterClassA(&windowClass);
        m_main = CreateWindowA("ProgressTestMain", "Engine", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 140, 10, 1000, 1000,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_main, nullptr);
        qidlgmainwnd(m_main);
        m_context = static_cast<qidlgctx*>(qidlggc(nullptr));
        m_owners = LiveGdiOwners();
        m_faults = StoppedExceptionCount();
        g_abortCalls = 0;
        g_abortValue = 0;
    }

    void TearDown() override
    {
        EXPECT_EQ(qidlgpse(m_context), DLG_OK);
        EXPECT_EQ(m_context->windows->progressWnd, nullptr);
        EXPECT_EQ(LiveGdiOwners(), m_owners) << "GDI owners left behind";
        EXPECT_EQ(StoppedExceptionCount(), m_faults);
        qidlgdc(m_context);
        qidlgmainwnd(nullptr);
        if (IsWindow(m_main)) DestroyWindow(m_main);
        FreeDerozarRes();
    }

    int Open(int mode, qidlgabortproc abort = RecordAbort)
    {
        return qidlgps(m_context, kHeading, kDescription, abort, kAbortData, mode);
    }
    CProgressDialog* Progress() const { return static_cast<CProgressDialog*>(m_context->windows->progressWnd); }
    HWND Window() const { return Progress() ? Progress()->m_hWnd : nullptr; }
    HWND Item(int id) const { return GetDlgItem(Window(), id); }
    std::string Text(int id) const
    {
        char text[1024] = "";
        GetDlgItemTextA(Window(), id, text, sizeof(text));
        return text;
    }
    bool Visible(int id) const { return IsWindowVisible(Item(id)) != FALSE; }
    int BarPosition() const { return static_cast<int>(SendMessageA(Item(IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0)); }
    // What the source line's budget is: its width and its DC's average
    // character width, measured here on its own.
    CString Shortened(const std::string& line) const
    {
        HWND from = Item(IDC_PROGRESS_FROM);
        TEXTMETRICA metrics = {};
        HDC dc = GetDC(from);
        GetTextMetricsA(dc, &metrics);
        ReleaseDC(from, dc);
        RECT rect;
        GetWindowRect(from, &rect);
        return ShortenPath(line.c_str(), rect.right - rect.left, metrics.tmAveCharWidth);
    }

    HWND m_main = nullptr;
    qidlgctx* m_context = nullptr;
    long m_owners = 0;
    long m_faults = 0;
};

// The engine's side while the robot acts: it pumps its thread the way an
// engine does between files, until the script is over.
inline int PumpUntil(void* context, const std::atomic<bool>& over)
{
    const DWORD start = GetTickCount();
    while (!over && GetTickCount() - start < 20000) {
        qidlgbk(context);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return 0;
}

class ProgressAbortTest : public ProgressWindowTest {
protected:
    // Opens a window in mode 8 with Cancel shown.
    void OpenWithCancel(qidlgabortproc abort = RecordAbort)
    {
        ASSERT_EQ(Open(8, abort), DLG_OK);
        qidlgprf(m_context, 1, "D:\\disk1\\data1.cab");
        qidlgprf(m_context, 0, "C:\\Program Files\\Demo\\data1.cab");
        qidlgpss(m_context, 35);
        ASSERT_TRUE(Visible(IDCANCEL));
    }

    // Runs `script` against the window while the engine pumps.
    void Drive(const std::function<void(testkit::Robot&, HWND)>& script)
    {
        HWND progress = Window();
        std::atomic<bool> over{false};
        testkit::RunWithRobot([&] { return PumpUntil(m_context, over); },
                            [&](testkit::Robot& r) {
                                script(r, progress);
                                over = true;
                            });
    }

    // Waits for the abort question over the progress window and checks that
    // it is the confirmation dialog with the library's question.
    HWND Question(testkit::Robot& r, HWND progress)
    {
        HWND question = r.WaitDialog(5000, {progress});
        if (!question) {
            r.Fail("no abort question");
            return nullptr;
        }
        const std::string prompt = r.Text(r.Item(question, IDC_PROMPT));
        r.Check(prompt == m_question, "question: " + prompt);
        r.Check(GetWindow(question, GW_OWNER) == m_main, "the question is not owned by the main window");
        r.Check(!r.Read(question, IDCANCEL).visible, "the question shows Cancel");
        r.Check(r.Read(question, IDYES).visible && r.Read(question, IDNO).visible, "the question lacks Yes or No");
        return question;
    }

    // Clicks Cancel on the progress window and answers its abort question
    // with `answer` (IDYES or IDNO), waiting until the question is gone.
    void CancelAndAnswer(testkit::Robot& r, HWND progress, int answer)
    {
        r.Click(progress, IDCANCEL);
        if (HWND question = Question(r, progress)) {
            r.Click(question, answer);
            r.WaitGone(question);
        }
    }

    void SetUp() override
    {
        ProgressWindowTest::SetUp();
        char text[512] = "";
        LoadStringA(GetModuleHandleA("qidrsus.dll"), 57615, text, sizeof(text));
        m_question = text;
        ASSERT_FALSE(m_question.empty());
    }

    // What the user sees of the window, to show that No changes nothing.
    struct Snapshot {
        std::vector<std::string> lines;
        int position;
        bool bar;
        bool cancel;
        bool visible;
        bool operator==(const Snapshot& o) const
        {
            return lines == o.lines && position == o.position && bar == o.bar && cancel == o.cancel &&
                   visible == o.visible;
        }
    };
    Snapshot Take() const
    {
        Snapshot shot;
        for (int id : {IDC_PROGRESS_HEADING, IDC_PROGRESS_DESCRIPTION, IDC_PROGRESS_ACTION, IDC_PROGRESS_FROM,
                       IDC_PROGRESS_TO})
            shot.lines.push_back(Text(id));
        shot.position = BarPosition();
        shot.bar = Visible(IDC_PROGRESS_BAR);
        shot.cancel = Visible(IDCANCEL);
        shot.visible = IsWindowVisible(Window()) != FALSE;
        return shot;
    }

    std::string m_question;
};

// Alt+C as the keyboard sends it to the window with the focus: a system key
// that no menu claims.
inline void PressAltC(testkit::Robot& r, HWND progress)
{
    HWND target = r.Focus();
    if (target != progress && !IsChild(progress, target)) target = progress;
    PostMessageA(target, WM_SYSKEYDOWN, 'C', 0x20000001);
    PostMessageA(target, WM_SYSKEYUP, 'C', static_cast<LPARAM>(0xE0000001u));
}

} // namespace progress_test
