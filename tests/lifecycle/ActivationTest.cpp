// Every dialog the library shows opens as the active window with an active
// caption, whichever thread opens it: the engine's, or a worker that has
// just closed its progress window.
#include "qidlg.h"
#include "resources/ids.h"
#include "support/EnglishResources.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace {

// The caption is drawn as the last WM_NCACTIVATE a window received says:
// a hook on the dialog's thread keeps it, per window, for the last window
// that received one.
std::atomic<HWND> g_ncWindow{nullptr};
std::atomic<int> g_ncActive{-1};

LRESULT CALLBACK WatchNcActivate(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_NCACTIVATE) {
        g_ncWindow = message->hwnd;
        g_ncActive = message->wParam ? 1 : 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// How the dialog stands when it opens.
struct Activation {
    bool foreground = false;
    bool active = false;       // the active window of its thread
    bool focusInside = false;  // the keyboard focus is in it
    bool activeCaption = false;
};

Activation Look(HWND dialog)
{
    Activation seen;
    seen.foreground = GetForegroundWindow() == dialog;
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof(thread);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread)) {
        seen.active = thread.hwndActive == dialog;
        seen.focusInside = thread.hwndFocus && (thread.hwndFocus == dialog || IsChild(dialog, thread.hwndFocus));
    }
    seen.activeCaption = g_ncWindow == dialog && g_ncActive == 1;
    return seen;
}

std::string Describe(const Activation& a)
{
    return std::string("foreground ") + (a.foreground ? "yes" : "no") + ", active " + (a.active ? "yes" : "no") +
           ", focus inside " + (a.focusInside ? "yes" : "no") + ", caption " + (a.activeCaption ? "active" : "inactive");
}

class ActivationTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(testkit::LoadEnglish(), 0); }
    void TearDown() override { FreeDerozarRes(); }

    // Runs `before` and then a message dialog on the calling thread, and
    // reads the dialog as it opens.
    Activation OpenMessage(const std::function<void(void*)>& before)
    {
        Activation seen;
        void* context = qidlggc(nullptr);
        testkit::RunWithRobot(
            [&] {
                before(context);
                HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchNcActivate, nullptr, GetCurrentThreadId());
                int answer = 0;
                const int status = qidlgyn(context, "Install the components now?", "Setup", "", 1, 0, 0, &answer);
                if (hook) UnhookWindowsHookEx(hook);
                return status;
            },
            [&](testkit::Robot& r) {
                // The question, not a progress window that is still closing.
                HWND dialog = nullptr;
                r.WaitFor([&] {
                    dialog = r.Newest();
                    return dialog && GetDlgItem(dialog, IDYES) && IsWindowVisible(dialog);
                });
                if (!dialog || !GetDlgItem(dialog, IDYES)) return r.Fail("no question");
                r.Settle(dialog);
                seen = Look(dialog);
                r.Click(dialog, IDYES);
                r.WaitGone(dialog);
            });
        qidlgdc(context);
        return seen;
    }

    void ExpectActive(const Activation& seen)
    {
        EXPECT_TRUE(seen.foreground && seen.active && seen.focusInside && seen.activeCaption) << Describe(seen);
    }
};

void Nothing(void*) {}

void ProgressOpenedAndClosed(void* context)
{
    qidlgps(context, "Installing", "Copying the files", nullptr, 0, 8);
    qidlgpse(context);
}

TEST_F(ActivationTest, OnTheEngineThread)
{
    ExpectActive(OpenMessage(Nothing));
    ExpectActive(OpenMessage(ProgressOpenedAndClosed));
}

TEST_F(ActivationTest, OnAWorkerThreadAfterItsProgressWindowClosed)
{
    for (auto before : {Nothing, ProgressOpenedAndClosed}) {
        Activation seen;
        std::thread worker([&] { seen = OpenMessage(before); });
        worker.join();
        ExpectActive(seen);
    }
}

} // namespace
