// QIDLG_RECORD switches record mode on without the engine knowing, read
// when the first entry point runs. Its own program, so that no entry point
// has run before.
#include "Scenarios.h"
#include "qidlg.h"
#include "resources/messages_ids.h"
#include "support/EnglishResources.h"
#include <gtest/gtest.h>

using namespace answerstest;

namespace {

TEST(AnswersEnvironment, RecordModeFromTheEnvironment)
{
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    const std::string file = TempPath("record-env.ini");
    // Set before qidlgtx, the first entry point to run here, because the setting is read at that
    // moment.
    SetEnvironmentVariableA("QIDLG_RECORD", file.c_str());
    char* result = nullptr;
    int status = -1;
    // qidlgtx returns only once its dialog has ended, so the robot has to type the text and press
    // OK meanwhile.
    testkit::RunWithRobot(
        [&] {
            status = qidlgtx(nullptr, "Program group:", "Setup", "", "", 0, 0, &result);
            return 0;
        },
        [](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the text dialog did not show");
            r.ReplaceText(r.Item(dialog, IDC_ENTRY), "Recorded");
            r.Click(dialog, IDOK);
            r.WaitGone(dialog);
        });
    EXPECT_EQ(status, DLG_OK);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "Recorded");
    // The returned text belongs to the caller and is released with qidlgfm.
    qidlgfm(result);
    char text[64] = "";
    // No qidlgid call named this dialog, so its section is the entry point, title and prompt
    // joined by bars.
    GetPrivateProfileStringA("qidlgtx|Setup|Program group:", "text", "", text, sizeof text, file.c_str());
    EXPECT_STREQ(text, "Recorded");
    // The empty default overwrites the buffer, so a missing key cannot pass on what the previous
    // read left.
    GetPrivateProfileStringA("qidlgtx|Setup|Program group:", "ending", "", text, sizeof text, file.c_str());
    EXPECT_STREQ(text, "ok");
    // Ends recording before the file is deleted.
    EXPECT_EQ(qidlgan(nullptr, nullptr, 0), 0);
    DeleteFileA(file.c_str());
}

} // namespace
