// An environment setting longer than a path buffer is read whole: an answer
// file named by one that cannot be read is reported with its whole name,
// never taken as "nothing switched on", and every dialog fails without a
// window rather than wait for a person. Its own program, so that no entry
// point has run before.
#include "Scenarios.h"
#include "qidlg.h"
#include <gtest/gtest.h>

using namespace answerstest;

namespace {

TEST(AnswersEnvironment, ASettingLongerThanAPathIsReadWhole)
{
    const std::string log = TempPath("long-env.jsonl");
    const std::string name = std::string(400, 'a') + ".ini";
    const std::string file = TempPath(name);
    ASSERT_GT(file.size(), static_cast<size_t>(MAX_PATH));
    SetEnvironmentVariableA("QIDLG_TRANSCRIPT", log.c_str());
    SetEnvironmentVariableA("QIDLG_ANSWERS", file.c_str());

    // Naming a dialog reads nothing yet; the first dialog reads the environment.
    EXPECT_EQ(qidlgid(nullptr, "next"), 0);
    {
        NoWindowWatch watch;
        int answer = -5;
        EXPECT_EQ(qidlgyn(nullptr, "Go on?", "Setup", "", 1, 0, 0, &answer), DLG_FAILED);
        EXPECT_EQ(qidlgyn(nullptr, "Really?", "Setup", "", 1, 0, 0, &answer), DLG_FAILED);
        EXPECT_EQ(answer, -5);
        EXPECT_EQ(watch.Created(), 0);
        EXPECT_EQ(watch.Seen(), 0);
    }
    EXPECT_EQ(qidlgtr(nullptr, ""), 0);
    const std::string written = ReadWhole(log);
    EXPECT_NE(written.find("\"entry\":\"QIDLG_ANSWERS\""), std::string::npos) << written;
    EXPECT_NE(written.find(name + "\",\"section\""), std::string::npos) << written;
    EXPECT_NE(written.find("the answer file cannot be used"), std::string::npos) << written;
    EXPECT_NE(written.find("\"identity\":\"next\""), std::string::npos) << written;
    DeleteFileA(log.c_str());
}

} // namespace
