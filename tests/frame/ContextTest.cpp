// The context record and the release of handed-back blocks.
#include "classlayer/Thread.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/FaultInjection.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

TEST(Context, FreshContextIsEmpty)
{
    auto* context = static_cast<qidlgctx*>(qidlggc(nullptr));
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->reserved, 0);
    ASSERT_NE(context->textArea, nullptr);
    EXPECT_EQ(context->textArea[0], '\0');
    EXPECT_EQ(context->textArea[1024], '\0');
    EXPECT_EQ(context->textArea[3072], '\0');
    // The whole area is the caller's to write.
    context->textArea[QIDLG_TEXT_AREA_SIZE - 1] = 'x';
    ASSERT_NE(context->windows, nullptr);
    EXPECT_EQ(context->windows->graphicWnd, nullptr);
    EXPECT_EQ(context->windows->progressWnd, nullptr);
    EXPECT_EQ(context->windows->waitCursor, nullptr);
    qidlgdc(context);
}

TEST(Context, RecordsTheThreadsMainWindow)
{
    CWinThread thread;
    CWnd main(GetDesktopWindow());
    thread.m_pMainWnd = &main;
    auto* context = static_cast<qidlgctx*>(qidlggc(nullptr));
    EXPECT_EQ(context->mainWnd, &main);
    qidlgdc(context);
}

TEST(Context, ThreadWithoutThreadObjectRecordsNoMainWindow)
{
    void* mainWnd = reinterpret_cast<void*>(1);
    std::thread other([&] {
        auto* context = static_cast<qidlgctx*>(qidlggc(nullptr));
        mainWnd = context->mainWnd;
        qidlgdc(context);
    });
    other.join();
    EXPECT_EQ(mainWnd, nullptr);
}

TEST(Context, NullIsAccepted)
{
    qidlgdc(nullptr);
    EXPECT_EQ(qidlgfm(nullptr), 1);
}

TEST(Context, MainWindowCallGivesTheThreadAParent)
{
    EXPECT_EQ(CWinThread::Current(), nullptr);
    qidlgmainwnd(GetDesktopWindow());
    ASSERT_NE(CWinThread::Current(), nullptr);
    ASSERT_NE(CWinThread::Current()->GetMainWnd(), nullptr);
    EXPECT_EQ(CWinThread::Current()->GetMainWnd()->m_hWnd, GetDesktopWindow());
    qidlgmainwnd(nullptr);
    EXPECT_EQ(CWinThread::Current(), nullptr);
}

// The engine names its main window while memory runs short: the window is
// kept; the next dialog is not shown without it while memory is still
// short, and is owned by it once memory is back.
TEST(Context, AMainWindowNamedWhileMemoryRunsShortIsKept)
{
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    ASSERT_TRUE(faults::Install());
    HWND main = CreateWindowExA(0, "STATIC", "Engine", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    {
        faults::Refusal refuse(faults::Group::Memory, 1);
        qidlgmainwnd(main);
        ASSERT_EQ(faults::Refused(), 1);  // the thread's record
    }
    std::atomic<HWND> owner{nullptr};
    std::atomic<bool> shown{false};
    auto information = [&] {
        std::atomic<bool> returned{false};
        return testkit::RunWithRobot(
            [&] {
                const int status = qidlgin(nullptr, "The files were copied.", "Setup", "", 0, 0);
                returned = true;
                return status;
            },
            [&](testkit::Robot& r) {
                HWND dialog = nullptr;
                r.WaitFor([&] { return returned || (dialog = r.Newest()) != nullptr; }, 5000);
                if (!dialog) return;
                shown = true;
                owner = GetWindow(dialog, GW_OWNER);
                r.Click(dialog, IDOK);
            });
    };
    {
        faults::Refusal refuse(faults::Group::Memory, 1);
        EXPECT_EQ(information(), DLG_FAILED);
        EXPECT_FALSE(shown);
    }
    EXPECT_EQ(information(), DLG_OK);
    EXPECT_TRUE(shown);
    EXPECT_EQ(owner, main);
    qidlgmainwnd(nullptr);
    EXPECT_EQ(CWinThread::Current(), nullptr);
    DestroyWindow(main);
    FreeDerozarRes();
}

} // namespace
