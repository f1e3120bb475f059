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
    // Two offsets further in are sampled as well, so an area with just its first byte cleared
    // would fail here.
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
    // The context is not told about the thread object, so the main window has to be set before
    // qidlggc runs.
    thread.m_pMainWnd = &main;
    auto* context = static_cast<qidlgctx*>(qidlggc(nullptr));
    EXPECT_EQ(context->mainWnd, &main);
    qidlgdc(context);
}

TEST(Context, ThreadWithoutThreadObjectRecordsNoMainWindow)
{
    // Starts out non-null, so the null expected at the end can only have been written by the other
    // thread.
    void* mainWnd = reinterpret_cast<void*>(1);
    std::thread other([&] {
        auto* context = static_cast<qidlgctx*>(qidlggc(nullptr));
        mainWnd = context->mainWnd;
        qidlgdc(context);
    });
    // The join comes before the read of mainWnd, which the other thread writes without a lock.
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
    // The thread must start without a thread object, or the later checks would not show that
    // qidlgmainwnd made one.
    EXPECT_EQ(CWinThread::Current(), nullptr);
    qidlgmainwnd(GetDesktopWindow());
    ASSERT_NE(CWinThread::Current(), nullptr);
    ASSERT_NE(CWinThread::Current()->GetMainWnd(), nullptr);
    EXPECT_EQ(CWinThread::Current()->GetMainWnd()->m_hWnd, GetDesktopWindow());
    // A null window takes the thread object away again, which also leaves the thread as this test
    // found it.
    qidlgmainwnd(nullptr);
    EXPECT_EQ(CWinThread::Current(), nullptr);
}

// The engine names its main window while memory runs short: the window is
// kept; the next dialog is not shown without it while memory is still
// short, and is owned by it once memory is back. The parent comes from the
// entry point (qidlgin) or from the modal loop (qidlgyn, and the help
// viewer given no parent).
TEST(Context, AMainWindowNamedWhileMemoryRunsShortIsKept)
{
    struct Case {
        const char* entry;
        int (*show)();
        int answer;  // the button the user clicks
        int answered;
        int failed;
    };
    const Case cases[] = {
        {"qidlgin", [] { return qidlgin(nullptr, "The files were copied.", "Setup", "", 0, 0); }, IDOK, DLG_OK,
         DLG_FAILED},
        {"qidlgyn",
         [] {
             int answer = 0;
             return qidlgyn(nullptr, "Install now?", "Setup", "", 1, 0, 0, &answer);
         },
         IDYES, DLG_OK, DLG_FAILED},
        {"DoHelpModal",
         [] {
             unsigned char title[] = "Help", text[] = "Parts.";
             return DoHelpModal(nullptr, title, text, nullptr);
         },
         IDOK, IDOK, -1},
    };
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    ASSERT_TRUE(faults::Install());
    HWND main = CreateWindowExA(0, "STATIC", "Engine", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    for (const Case& c : cases) {
        {
            faults::Refusal refuse(faults::Group::Memory, 1);
            qidlgmainwnd(main);
            ASSERT_EQ(faults::Refused(), 1) << c.entry;  // the thread's record
        }
        std::atomic<HWND> owner{nullptr};
        std::atomic<bool> shown{false};
        auto show = [&] {
            return testkit::RunIfDialogComes(c.show,
                                             [&](testkit::Robot& r, HWND dialog) {
                                                 shown = true;
                                                 owner = GetWindow(dialog, GW_OWNER);
                                                 r.Click(dialog, c.answer);
                                             },
                                             5000);
        };
        {
            faults::Refusal refuse(faults::Group::Memory, 1);
            EXPECT_EQ(show(), c.failed) << c.entry;
            EXPECT_FALSE(shown) << c.entry;
        }
        EXPECT_EQ(show(), c.answered) << c.entry;
        EXPECT_TRUE(shown) << c.entry;
        EXPECT_EQ(owner, main) << c.entry;
        qidlgmainwnd(nullptr);
        EXPECT_EQ(CWinThread::Current(), nullptr) << c.entry;
    }
    DestroyWindow(main);
    FreeDerozarRes();
}

} // namespace
