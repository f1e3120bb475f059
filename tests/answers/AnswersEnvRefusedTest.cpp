// An engine that calls qidlgan and qidlgtr before any dialog has the last
// word: the environment is never read, and the files it names stay byte
// for byte as they were. Its own program, so that no entry point has run
// before.
#include "Scenarios.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>

using namespace answerstest;

namespace {

FILETIME Written(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

TEST(AnswersEnvironment, ExplicitFirstCallsLeaveTheNamedFilesUntouched)
{
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    const std::string record = TempPath("env-record.ini");
    const std::string log = TempPath("env-transcript.jsonl");
    const std::string recordBytes = "[earlier]\r\nending=ok\r\n";
    const std::string logBytes = "{\"earlier\":\"run\"}\n";
    WriteWhole(record, recordBytes);
    WriteWhole(log, logBytes);
    const FILETIME recordTime = Written(record);
    const FILETIME logTime = Written(log);
    SetEnvironmentVariableA("QIDLG_RECORD", record.c_str());
    SetEnvironmentVariableA("QIDLG_TRANSCRIPT", log.c_str());

    // The engine refuses the environment.
    EXPECT_EQ(qidlgan(nullptr, nullptr, 0), 0);
    EXPECT_EQ(qidlgtr(nullptr, nullptr), 0);

    // Its dialogs show as with nothing switched on.
    int answer = -5;
    int status = -1;
    testkit::RunWithRobot([&] { status = qidlgyn(nullptr, "Go on?", "Setup", "", 1, 0, 0, &answer); return 0; },
                        [](testkit::Robot& r) {
                            HWND dialog = r.WaitDialog();
                            if (!dialog) return r.Fail("the question did not show");
                            r.Click(dialog, IDNO);
                            r.WaitGone(dialog);
                        });
    EXPECT_EQ(status, DLG_OK);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(qidlgid(nullptr, "named"), 0);

    EXPECT_EQ(ReadWhole(record), recordBytes);
    EXPECT_EQ(ReadWhole(log), logBytes);
    const FILETIME recordNow = Written(record);
    const FILETIME logNow = Written(log);
    EXPECT_EQ(CompareFileTime(&recordTime, &recordNow), 0);
    EXPECT_EQ(CompareFileTime(&logTime, &logNow), 0);
    DeleteFileA(record.c_str());
    DeleteFileA(log.c_str());
}

} // namespace
