// The environment switches unattended runs on without the engine knowing:
// QIDLG_ANSWERS and QIDLG_TRANSCRIPT are read when the first dialog runs,
// a transcript named so is appended to, and a later call overrides them. Its own program, so that no entry point
// has run before.
#include "Scenarios.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>

using namespace answerstest;

namespace {

TEST(AnswersEnvironment, ReadOnceWhenTheFirstDialogRunsAndOverriddenByCalls)
{
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    const std::string file = TempPath("env.ini");
    const std::string log = TempPath("env.jsonl");
    WriteWhole(file, "[defaults]\r\nunknown=fail\r\n[named]\r\nending=no\r\n");
    SetEnvironmentVariableA("QIDLG_ANSWERS", file.c_str());
    SetEnvironmentVariableA("QIDLG_TRANSCRIPT", log.c_str());
    WriteWhole(log, "{\"earlier\":\"run\"}\n");

    int answer = -5;
    EXPECT_EQ(qidlgid(nullptr, "named"), 0);
    EXPECT_EQ(qidlgyn(nullptr, "Go on?", "Setup", "", 1, 0, 0, &answer), DLG_OK);
    EXPECT_EQ(answer, 0);
    // Unknown to the file: it fails without a window.
    answer = -5;
    EXPECT_EQ(qidlgyn(nullptr, "Other?", "Setup", "", 1, 0, 0, &answer), DLG_FAILED);
    EXPECT_EQ(answer, -5);

    // Changing the environment afterwards changes nothing; a call does.
    SetEnvironmentVariableA("QIDLG_ANSWERS", nullptr);
    answer = -5;
    EXPECT_EQ(qidlgyn(nullptr, "Other?", "Setup", "", 1, 0, 0, &answer), DLG_FAILED);
    EXPECT_EQ(qidlgan(nullptr, nullptr, 0), 0);
    EXPECT_EQ(qidlgtr(nullptr, ""), 0);
    const std::string written = ReadWhole(log);
    EXPECT_EQ(written.substr(0, 18), "{\"earlier\":\"run\"}\n") << written;
    EXPECT_NE(written.find("\"identity\":\"named\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"ending\":\"no\",\"source\":\"answers\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"identity\":\"qidlgyn|Setup|Other?\",\"occurrence\":2"), std::string::npos) << written;

    // Switched off by the call: the dialog shows again.
    const Scenario shown = {"shown", [] {
                                int a = -5;
                                const int status = qidlgyn(nullptr, "Last?", "Setup", "", 1, 0, 0, &a);
                                return std::to_string(status) + " " + std::to_string(a);
                            },
                            [](testkit::Robot& r, HWND d) { r.Click(d, IDYES); }};
    std::string outcome;
    testkit::RunWithRobot([&] { outcome = shown.call(); return 0; },
                        [&](testkit::Robot& r) {
                            HWND dialog = r.WaitDialog();
                            if (!dialog) return r.Fail("the question did not show");
                            shown.act(r, dialog);
                            r.WaitGone(dialog);
                        });
    EXPECT_EQ(outcome, "0 1");
    DeleteFileA(file.c_str());
    DeleteFileA(log.c_str());
}

} // namespace
