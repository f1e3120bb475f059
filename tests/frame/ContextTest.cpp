// The context record and the release of handed-back blocks.
#include "classlayer/Thread.h"
#include "qidlg.h"
#include <gtest/gtest.h>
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

} // namespace
