// The sample engine as a user meets it: qidemo.exe of the current folder
// (the package's bin/) runs its installation with every dialog shown, and
// the robot answers each step from outside the process as a user would,
// with the dialog's default button. What must show: the licence text (a
// file the package carries in demo/), the progress window's source and
// target lines and its bar, and a run that ends with the last step.
#include "support/Files.h"
#include "support/Robot.h"
#include "resources/locations_files_ids.h"
#include "resources/progress_ids.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The installation's dialogs in order, by caption.
struct Step {
    const char* name;
    const char* caption;
};
const Step kSteps[] = {
    {"welcome", "Sample Setup"},
    {"licence", "licence.txt"},
    {"home", "Sample Setup"},
    {"components", "Components"},
    {"program group", "Sample Setup"},
    {"confirmation", "Sample Setup"},
};

// The engine program, started with its dialogs shown (recording the
// answers, which needs a display); ended on the way out if it is still up.
class Engine {
public:
    explicit Engine(const std::string& answers)
    {
        char program[MAX_PATH] = "";
        GetFullPathNameA("qidemo.exe", MAX_PATH, program, nullptr);
        std::string line = "\"" + std::string(program) + "\" --record \"" + answers + "\"";
        STARTUPINFOA start = {};
        start.cb = sizeof start;
        m_started = CreateProcessA(program, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &m_process);
    }
    ~Engine()
    {
        if (!m_started) return;
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(m_process.hProcess, 9);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    bool Started() const { return m_started; }
    DWORD Thread() const { return m_process.dwThreadId; }
    // The exit code, or STILL_ACTIVE after `timeoutMs`.
    DWORD Ended(DWORD timeoutMs) const
    {
        DWORD code = STILL_ACTIVE;
        WaitForSingleObject(m_process.hProcess, timeoutMs);
        GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_process = {};
    bool m_started = false;
};

// Ends `dialog` with its default button, as Enter would.
void TakeDefault(testkit::Robot& bot, HWND dialog, const char* step)
{
    const int button = bot.DefaultButton(dialog);
    if (bot.Check(button != 0, std::string(step) + ": the dialog has no default button")) bot.Click(dialog, button);
    bot.Check(bot.WaitGone(dialog), std::string(step) + ": the dialog did not go");
}

bool ShowsProgressLines(testkit::Robot& bot, HWND window)
{
    const testkit::Control from = bot.Read(window, IDC_PROGRESS_FROM), to = bot.Read(window, IDC_PROGRESS_TO);
    return from.visible && from.text.rfind("From: ", 0) == 0 && to.visible && to.text.rfind("To", 0) == 0 &&
           bot.Read(window, IDC_PROGRESS_BAR).visible;
}

TEST(DemoShownTest, EveryStepOfTheInstallationShowsAndIsAnswered)
{
    const std::string answers = testkit::TempPath("qidemo-shown.ini");
    DeleteFileA(answers.c_str());
    Engine engine(answers);
    ASSERT_TRUE(engine.Started()) << "qidemo.exe in the current folder could not be started";
    testkit::Robot bot(engine.Thread());

    HWND previous = nullptr;
    for (const Step& step : kSteps) {
        HWND dialog = bot.WaitDialog(15000, {previous});
        if (!bot.Check(dialog != nullptr, std::string(step.name) + ": no dialog appeared")) break;
        EXPECT_EQ(bot.Text(dialog), step.caption) << step.name;
        if (std::string(step.name) == "licence") {
            const std::string text = bot.Text(bot.Item(dialog, IDC_FILE_TEXT));
            EXPECT_NE(text.find("SAMPLE APPLICATION - END USER LICENCE"), std::string::npos)
                << "the licence dialog shows: " << text;
        }
        TakeDefault(bot, dialog, step.name);
        previous = dialog;
    }

    // The copying: the mode the engine opens the window in shows what it sets.
    HWND progress = nullptr;
    const bool shown = bot.WaitFor([&] {
        for (HWND window : bot.Dialogs()) {
            if (!bot.Item(window, IDC_PROGRESS_TO) || !ShowsProgressLines(bot, window)) continue;
            progress = window;
            return true;
        }
        return false;
    });
    EXPECT_TRUE(shown) << "the progress window never showed its source and target lines and its bar";

    HWND done = bot.WaitDialog(15000, {previous, progress});
    if (bot.Check(done != nullptr && !bot.Item(done, IDC_PROGRESS_TO), "done: no closing message appeared")) {
        EXPECT_EQ(bot.Text(done), "Sample Setup");
        TakeDefault(bot, done, "done");
    }
    for (const std::string& failure : bot.Failures()) ADD_FAILURE() << failure;
    if (HasFailure()) bot.CloseAll();
    EXPECT_EQ(engine.Ended(15000), 0u) << "qidemo.exe's exit code";
    EXPECT_NE(testkit::ReadWhole(answers).find("[done]"), std::string::npos) << "the recorded answers lack the last step";
    DeleteFileA(answers.c_str());
}

} // namespace
