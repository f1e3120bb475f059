// The watch around every test fails a test on a failure record it did not
// declare: shown by running this program's own provoking tests in a child
// process and reading how they end.
#include "support/TestBench.h"
#include "classlayer/Failure.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Provokes one failure record, as a creation the library carries on past.
void ProvokeRecord() { QI_LOG_IF_NULL(::LoadLibraryA("qi-watch-no-such-module.dll")); }

// Run only by the tests below, in a child process.
TEST(WatchChild, DISABLED_ProvokesAnUndeclaredRecord) { ProvokeRecord(); }

TEST(WatchChild, DISABLED_ProvokesADeclaredRecord)
{
    testkit::ExpectFailureRecords("qi-watch-no-such-module");
    ProvokeRecord();
}

TEST(WatchChild, DISABLED_AcceptsTheRecordsSoFar)
{
    ProvokeRecord();
    testkit::AcceptFailureRecords();
}

struct ChildRun {
    DWORD exitCode = 0;
    std::string output;
};

// This program run with only `test`, its output read whole; bounded by 60 s.
ChildRun RunChild(const char* test)
{
    ChildRun run;
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string command = std::string("\"") + self + "\" --gtest_also_run_disabled_tests --gtest_filter=" + test;

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    const BOOL started =
        CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        run.exitCode = 0xffffffff;
        return run;
    }
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) run.output.append(buffer, got);
    CloseHandle(readEnd);
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

TEST(TestBench, FailsATestOnAnUndeclaredFailureRecord)
{
    const ChildRun run = RunChild("WatchChild.DISABLED_ProvokesAnUndeclaredRecord");
    EXPECT_NE(run.exitCode, 0u) << run.output;
    EXPECT_NE(run.output.find("undeclared failure record: ::LoadLibraryA(\"qi-watch-no-such-module.dll\") failed "
                              "at support/WatchSelfTest.cpp:"),
              std::string::npos)
        << run.output;
}

TEST(TestBench, PassesATestThatDeclaresItsFailureRecords)
{
    for (const char* test : {"WatchChild.DISABLED_ProvokesADeclaredRecord", "WatchChild.DISABLED_AcceptsTheRecordsSoFar"}) {
        const ChildRun run = RunChild(test);
        EXPECT_EQ(run.exitCode, 0u) << test << "\n" << run.output;
        EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << test << "\n" << run.output;
    }
}

} // namespace
