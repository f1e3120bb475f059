// The robot for the installer test, from outside its process: starts the
// installer named by QI_INSTALLER and answers every modal dialog it shows,
// in turn, with the dialog's default button (OK when it names none), as a
// user pressing Enter would. Before pressing, each dialog must be the
// foreground window and its thread's active window with an active caption.
// One line per dialog goes to the output ("dialog N [caption] pressed ID"),
// for the test script to compare with the dialogs it expects.
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const DWORD kRunMs = 90000;     // the whole installation
const DWORD kFrontMs = 5000;    // a dialog coming to the front
const int kMostDialogs = 60;    // far above what the installer shows

// The installer's process, ended on the way out if it is still up.
class Installer {
public:
    explicit Installer(const std::string& program)
    {
        std::string line = "\"" + program + "\"";
        STARTUPINFOA start = {};
        start.cb = sizeof start;
        m_started = CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                                   &m_process);
    }
    ~Installer()
    {
        if (!m_started) return;
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(m_process.hProcess, 9);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    bool Started() const { return m_started; }
    bool Running() const { return WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT; }
    DWORD Id() const { return m_process.dwProcessId; }
    DWORD ExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_process = {};
    bool m_started = false;
};

std::string ClassOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// A modal dialog of `process`: a shown, enabled dialog whose owner it has
// disabled. The installer's own window and the modeless progress and
// picture windows leave their owner enabled, so they are never pressed.
struct Search {
    DWORD process;
    HWND found;
};
BOOL CALLBACK FindModal(HWND window, LPARAM data)
{
    Search& search = *reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.process || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    if (ClassOf(window) != "#32770") return TRUE;
    HWND parent = GetWindow(window, GW_OWNER);
    if (!parent || IsWindowEnabled(parent)) return TRUE;
    search.found = window;  // top-level windows come in Z order: the first is the front one
    return FALSE;
}
HWND ModalOf(DWORD process)
{
    Search search = {process, nullptr};
    EnumWindows(FindModal, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// In front with an active caption: the foreground window, its thread's
// active window, holding the focus, and its caption painted in the active
// colour (read off the screen at the caption's left end).
bool InFront(HWND dialog)
{
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread)) return false;
    if (GetForegroundWindow() != dialog || thread.hwndActive != dialog) return false;
    return thread.hwndFocus && (thread.hwndFocus == dialog || IsChild(dialog, thread.hwndFocus));
}

COLORREF CaptionColour(HWND dialog)
{
    WINDOWINFO info = {};
    info.cbSize = sizeof info;
    GetWindowInfo(dialog, &info);
    const int x = info.rcWindow.left + static_cast<int>(info.cxWindowBorders) + 2;
    const int y = info.rcWindow.top + static_cast<int>(info.cyWindowBorders) + 2;
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

std::string Caption(HWND dialog)
{
    char text[256] = "";
    GetWindowTextA(dialog, text, sizeof text);
    return text;
}

TEST(InstallerRobot, AnswersEveryDialogInFront)
{
    const char* program = std::getenv("QI_INSTALLER");
    ASSERT_TRUE(program && *program) << "QI_INSTALLER names no installer";
    Installer installer(program);
    ASSERT_TRUE(installer.Started()) << program << " could not be started (error " << GetLastError() << ")";

    const COLORREF active = GetSysColor(COLOR_ACTIVECAPTION), inactive = GetSysColor(COLOR_INACTIVECAPTION);
    ASSERT_NE(active, inactive) << "the active and inactive captions look alike: the caption check would tell nothing";
    std::printf("caption colours: active %06lx, inactive %06lx\n", active, inactive);
    std::unique_ptr<testkit::Robot> bot;
    DWORD botThread = 0;
    const DWORD start = GetTickCount();
    int count = 0;
    while (installer.Running() && GetTickCount() - start < kRunMs && count < kMostDialogs) {
        HWND dialog = ModalOf(installer.Id());
        if (!dialog) {
            Sleep(1);
            continue;
        }
        const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
        if (!bot || botThread != thread) {
            bot = std::make_unique<testkit::Robot>(thread);
            botThread = thread;
        }
        ++count;
        const std::string caption = Caption(dialog);
        const bool front = bot->WaitFor([&] { return InFront(dialog); }, kFrontMs);
        COLORREF painted = CLR_INVALID;
        bot->WaitFor([&] { return (painted = CaptionColour(dialog)) == active; }, kFrontMs);
        EXPECT_TRUE(front) << "dialog " << count << " [" << caption << "] is not in front with the focus";
        EXPECT_TRUE(painted == active) << "dialog " << count << " [" << caption << "]: caption colour " << std::hex
                                       << painted << ", active " << active << ", inactive " << inactive;
        int button = bot->DefaultButton(dialog);
        if (button == 0) button = IDOK;
        std::printf("dialog %d [%s] pressed %d\n", count, caption.c_str(), button);
        std::fflush(stdout);
        bot->Click(dialog, button);
        EXPECT_TRUE(bot->WaitGone(dialog, 10000)) << "dialog " << count << " [" << caption << "] did not go";
    }
    for (const std::string& failure : bot ? bot->Failures() : std::vector<std::string>{}) ADD_FAILURE() << failure;
    EXPECT_LT(count, kMostDialogs) << "the installer kept showing dialogs";
    EXPECT_FALSE(installer.Running()) << "the installer did not end within " << kRunMs / 1000 << " s";
    if (HasFailure() && bot) bot->CloseAll();
    EXPECT_EQ(installer.ExitCode(), 0u) << "the installer's exit code";
}

} // namespace
