// qidlgct with trees that no walk could finish: refused with -1 before any
// window is made, on a worker thread under a watchdog; the sound trees of
// the same table open as usual.
#include "TreeShapes.h"
#include "custom/CustomDialog.h"
#include "classlayer/Gdi.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/Robot.h"
#include "support/Watchdog.h"
#include <gtest/gtest.h>

namespace {

using Tree = testkit::RecordTree;

// Windows created on the thread that installed the hook.
long g_created = 0;

LRESULT CALLBACK CountCreations(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) ++g_created;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class CustomTreeRefusal : public testkit::EnglishResources {};

TEST_F(CustomTreeRefusal, RefusedTreesShowNothingAndGiveMinusOne)
{
    for (const customtest::TreeShape& shape : customtest::kTreeShapes) {
        if (shape.fault == custom::TreeFault::None) continue;
        Tree t;
        qicule* list = shape.build(t);
        int status = 0;
        long created = -1;
        const bool finished = testkit::RunBounded(
            [&] {
                g_created = 0;
                HHOOK hook = SetWindowsHookExA(WH_CBT, CountCreations, nullptr, GetCurrentThreadId());
                status = qidlgct(nullptr, list, "Refused", "", 0, 0, 0);
                if (hook) UnhookWindowsHookEx(hook);
                created = hook ? g_created : -1;
            },
            5000);
        ASSERT_TRUE(finished) << shape.name << ": qidlgct did not return";
        EXPECT_EQ(status, -1) << shape.name;
        EXPECT_EQ(created, 0) << shape.name << ": windows were made";
    }
}

// The exported class, opened by a module of its own, checks the tree itself:
// the page ends with -1 before it makes a window for any record.
TEST_F(CustomTreeRefusal, TheClassOpenedDirectlyRefusesTheSameTrees)
{
    for (const customtest::TreeShape& shape : customtest::kTreeShapes) {
        if (shape.fault == custom::TreeFault::None) continue;
        Tree t;
        qicule* list = shape.build(t);
        INT_PTR end = 0;
        bool onlyTheTemplate = false;
        const bool finished = testkit::RunBounded(
            [&] {
                CCustomDialog page(nullptr);
                page.m_pControls = list;
                end = page.DoModal();
                onlyTheTemplate = page.m_pStatics.empty() && page.m_pEdits.empty() && !page.m_btnOK.m_hWnd;
            },
            5000);
        ASSERT_TRUE(finished) << shape.name << ": the page did not end";
        EXPECT_EQ(end, -1) << shape.name;
        EXPECT_TRUE(onlyTheTemplate) << shape.name << ": controls were made";
    }
}

TEST_F(CustomTreeRefusal, SoundTreesOfTheTableOpenAndEndWithOk)
{
    for (const customtest::TreeShape& shape : customtest::kTreeShapes) {
        if (shape.fault != custom::TreeFault::None) continue;
        Tree t;
        qicule* list = shape.build(t);
        const int status = testkit::RunWithRobot([&] { return qidlgct(nullptr, list, "Sound", "", 0, 0, 0); },
                                               [&](testkit::Robot& r) {
                                                   HWND page = r.WaitDialog();
                                                   if (!page) return r.Fail(std::string(shape.name) + ": no page");
                                                   r.Click(page, IDOK);
                                                   r.WaitGone(page);
                                               });
        EXPECT_EQ(status, DLG_OK) << shape.name;
    }
}

} // namespace
