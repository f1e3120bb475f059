// The progress window driven by the keyboard alone: its one ending that
// the user has, the abort question, answered either way, while the engine
// pumps its thread between files.
#include "KeyboardFixture.h"
#include "progress/ProgressDialog.h"
#include <atomic>

namespace {

std::atomic<int> g_aborts{0};

int __cdecl CountAbort(unsigned long) { return ++g_aborts, 0; }

class ProgressKeyboard : public keyboard::KeyboardTest {
protected:
    // Opens the window with Cancel shown, presses `keys` in it while the
    // engine pumps, and returns how often the engine was told to abort.
    int AbortsAfter(const std::string& keys, bool checkUse)
    {
        g_aborts = 0;
        EXPECT_EQ(qidlgps(m_context, "Installing", "Copying the files.", CountAbort, 7, 8), DLG_OK);
        qidlgprf(m_context, 1, "D:\\disk1\\data1.cab");
        qidlgpss(m_context, 35);
        HWND progress = static_cast<CProgressDialog*>(static_cast<qidlgctx*>(m_context)->windows->progressWnd)->m_hWnd;
        std::atomic<bool> over{false};
        testkit::RunWithRobot(
            [&] {
                const DWORD start = GetTickCount();
                while (!over && GetTickCount() - start < 20000) {
                    qidlgbk(m_context);
                    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
                }
                return 0;
            },
            [&](testkit::Robot& r) {
                // The window does not take the focus from the engine: the
                // user gives it by Tab or a click. Here the robot does.
                PostMessageA(progress, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(progress, IDCANCEL)), TRUE);
                r.Settle();
                if (checkUse) testkit::CheckKeyboardUse(r, progress);
                testkit::PressKeys(r, keys);
                r.WaitFor([&] { return r.Newest({progress}) == nullptr; }, 5000);
                over = true;
            });
        EXPECT_EQ(qidlgpse(m_context), DLG_OK);
        return g_aborts;
    }
};

TEST_F(ProgressKeyboard, AbortQuestionEitherWay)
{
    const struct {
        const char* name;
        const char* keys;
        int aborts;
    } cases[] = {
        {"Escape, Yes by its access key", "esc nested:alt+y", 1},
        {"Escape, Enter on the default No", "esc nested:enter", 0},
        {"Space on Cancel, Escape in the question", "space nested:esc", 0},
        {"Alt+C, Yes", "alt+c nested:alt+y", 1},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AbortsAfter(c.keys, first), c.aborts);
        first = false;
    }
}

} // namespace
