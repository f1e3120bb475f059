// A record run ended at every step of every write (the library's test hook
// QIDLG_TEST_END_AT_WRITE ends the process there) leaves a file that
// replays: every dialog answered before the end replays exactly, and the
// one being recorded is not answered at all.
#include "Scenarios.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include "resources/messages_ids.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>

using namespace answerstest;
using testkit::Robot;

namespace {

// Carries the record file's path from the parent to the child process. Unset, it tells the Child
// test that it was not started by the parent.
const char kChildSetting[] = "QI_RECORD_KILL_FILE";

std::string Setting(const char* name)
{
    char value[MAX_PATH * 2] = "";
    const DWORD got = GetEnvironmentVariableA(name, value, sizeof value);
    // On success the count leaves out the terminator; for a buffer that is too small it is the
    // size needed. A count below the buffer's size is therefore a whole value, and an unset or
    // overlong setting gives an empty string.
    return got && got < sizeof value ? std::string(value, got) : std::string();
}

// The new files a killed run left beside the record.
void RemoveLeftovers(const std::string& file)
{
    // Keeps the trailing backslash, as the search returns bare names that need the folder put in
    // front again.
    const std::string folder = file.substr(0, file.find_last_of('\\') + 1);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "qia*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do DeleteFileA((folder + found.cFileName).c_str());
    while (FindNextFileA(search, &found));
    FindClose(search);
}

std::string Text()
{
    // The address 1 marks a result the call never wrote, which is told apart from a null it did
    // write. It is no real allocation, so the function returns before qidlgfm could be given it.
    char* result = reinterpret_cast<char*>(1);
    // The default "Acme" differs from the recorded "Recorded group", so a replay that merely
    // returned the default would be noticed.
    const int status = qidlgtx(nullptr, "Program group:", "Setup", "", "Acme", 0, 1, &result);
    std::string out = std::to_string(status) + " ";
    if (result == reinterpret_cast<char*>(1)) return out + "untouched";
    out += result ? result : "null";
    qidlgfm(result);
    return out;
}

std::string Directory()
{
    char* directory = reinterpret_cast<char*>(1);
    const int status = qidlgcd(nullptr, "Install into:", "Setup", "", "C:\\Program Files\\Default", 0, 1, &directory);
    std::string out = std::to_string(status) + " ";
    if (directory == reinterpret_cast<char*>(1)) return out + "untouched";
    out += directory ? directory : "null";
    qidlgfm(directory);
    return out;
}

std::string Question()
{
    // No answer is -5, so a call that fails without writing one shows up as "8 -5".
    int answer = -5;
    const int status = qidlgyn(nullptr, "Install now?", "Setup", "", 1, 0, 0, &answer);
    return std::to_string(status) + " " + std::to_string(answer);
}

struct Step {
    std::string (*call)();
    std::function<void(Robot&, HWND)> act;
    const char* answered;  // what the call gives once answered
};

const std::vector<Step>& Steps()
{
    // The child records and the parent replays from this one list, so both see the same dialogs in
    // the same order. Each expected text begins with the status, 0 for success.
    static const std::vector<Step> steps = {
        {Text, [](Robot& r, HWND d) { r.ReplaceText(r.Item(d, IDC_ENTRY), "Recorded group"); r.Click(d, IDOK); },
         "0 Recorded group"},
        {Directory,
         [](Robot& r, HWND d) { r.ReplaceText(r.Item(d, IDC_CHOOSER_DIRECTORY), "C:\\Chosen"); r.Click(d, IDOK); },
         "0 C:\\Chosen"},
        {Question, [](Robot& r, HWND d) { r.Click(d, IDNO); }, "0 0"},
    };
    return steps;
}

// The recording itself, in the child process.
TEST(AnswersRecordKill, Child)
{
    const std::string file = Setting(kChildSetting);
    // In an ordinary run of all tests the setting is missing and this test does nothing.
    if (file.empty()) GTEST_SKIP() << "run by RecordKilledAtEveryWriteReplays";
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    // Mode 2 records into the file; the parent later opens it with mode 1 to replay.
    ASSERT_EQ(qidlgan(nullptr, file.c_str(), 2), 0);
    for (const Step& step : Steps()) {
        // The process may end inside this call, at the write chosen by the hook, and then nothing
        // after it runs. The parent learns of it only from the exit code and the file.
        testkit::RunWithRobot([&] { step.call(); return 0; },
                            [&](Robot& r) {
                                HWND dialog = r.WaitDialog();
                                if (!dialog) return r.Fail("no dialog");
                                step.act(r, dialog);
                                r.WaitGone(dialog);
                            });
    }
}

// Runs the child with the hook set at `step`; its exit code.
DWORD RunChild(const std::string& file, int step)
{
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    // The path is quoted because it may contain blanks. The filter keeps the child to its own
    // test, so it does not start children in turn.
    std::string command = "\"" + std::string(self) + "\" --gtest_filter=AnswersRecordKill.Child";
    // Both settings go into this process's environment because the child inherits it. They are
    // cleared straight after the start, so that the parent's own calls do not run with them.
    SetEnvironmentVariableA(kChildSetting, file.c_str());
    SetEnvironmentVariableA("QIDLG_TEST_END_AT_WRITE", std::to_string(step).c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                        &process);
    SetEnvironmentVariableA(kChildSetting, nullptr);
    SetEnvironmentVariableA("QIDLG_TEST_END_AT_WRITE", nullptr);
    if (!started) return 1000;
    // 1000 means the child did not start, and 1001 that it gave no exit code within 60 seconds,
    // even though it is then ended with 1002. The caller accepts neither.
    DWORD code = 1001;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
    else TerminateProcess(process.hProcess, 1002);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST(AnswersRecordKill, RecordKilledAtEveryWriteReplays)
{
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    const std::string file = TempPath("killed.ini");
    const size_t dialogs = Steps().size();
    // The step rises until the child outlives its hook. With three dialogs that is 3 * (3 + 1) + 1
    // = 13: twelve runs cut short and one complete. The loop adds one more after the last pass,
    // hence the step - 1 at the end. The bound of 100 stops a run that never completes.
    int step = 1;
    for (bool finished = false; !finished && step < 100; ++step) {
        // Each pass records from nothing, so no dialog from an earlier pass can be counted.
        DeleteFileA(file.c_str());
        const DWORD code = RunChild(file, step);
        ASSERT_TRUE(code == 99 || code == 0) << "step " << step << ": exit " << code;
        RemoveLeftovers(file);
        // Exit code 99 is the hook ending the process; 0 means the run had fewer writes than the
        // step and went through to the end.
        finished = code == 0;

        // Whatever it holds is a whole record of the dialogs before the end.
        const std::string ini = ReadWhole(file);
        size_t recorded = 0;
        // Each recorded dialog has one ending line. The line break in the search keeps it to the
        // start of a line, so the same word within a value is not counted.
        for (size_t at = ini.find("\nending="); at != std::string::npos; at = ini.find("\nending=", at + 1)) ++recorded;
        if (finished) { EXPECT_EQ(recorded, dialogs); }
        const int opened = qidlgan(nullptr, file.c_str(), 1);
        // A missing and an empty file both read as empty here, and neither can be opened for
        // replay.
        EXPECT_EQ(opened, ini.empty() ? -1 : 0) << "step " << step;
        NoWindowWatch watch;
        for (size_t i = 0; i < dialogs; ++i) {
            const std::string replayed = Steps()[i].call();
            // Dialogs are recorded in order, so the first `recorded` ones must replay exactly. The
            // others must fail with status 8, also when the file could not be opened, instead of
            // showing a window.
            if (i < recorded) { EXPECT_EQ(replayed, Steps()[i].answered) << "step " << step << ", dialog " << i; }
            else { EXPECT_EQ(replayed.substr(0, 2), "8 ") << "step " << step << ", dialog " << i << ": " << replayed; }
        }
        EXPECT_EQ(watch.Created(), 0);
        // Switches replay off, so that the next pass begins with no answer file in use.
        qidlgan(nullptr, nullptr, 0);
    }
    // The file is created, then written after each dialog: three steps each time.
    EXPECT_EQ(step - 1, static_cast<int>(3 * (dialogs + 1) + 1));
    DeleteFileA(file.c_str());
}

} // namespace
