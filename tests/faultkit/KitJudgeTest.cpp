// The judge's reading of the texts a dialog showed: what a run lacks that
// the clean run had, and nothing else.
#include "KitAnswer.h"
#include "KitJudge.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace faultkit {
namespace {

// "key=text" entries as the robot writes them.
std::string Shown(const std::vector<std::string>& entries)
{
    std::string texts;
    for (const std::string& entry : entries) texts += entry + kTextEnd;
    return texts;
}

TEST(FaultKitJudge, FindsTheTextsARunLacks)
{
    const std::string clean = Shown({"caption=Setup", "1.0=OK", "2.0=Cancel", "-1.0=", "1003.0#0=Using this Help"});
    const struct {
        const char* what;
        std::vector<std::string> run;
        const char* missing;
    } cases[] = {
        {"the same page", {"caption=Setup", "1.0=OK", "2.0=Cancel", "-1.0=", "1003.0#0=Using this Help"}, ""},
        {"an unlabelled button", {"caption=Setup", "1.0=", "2.0=Cancel", "-1.0=", "1003.0#0=Using this Help"},
         "1.0 \"OK\""},
        {"a button gone and a list line gone", {"caption=Setup", "2.0=Cancel", "-1.0="},
         "1.0 \"OK\", 1003.0#0 \"Using this Help\""},
        {"no caption", {"caption=", "1.0=OK", "2.0=Cancel", "-1.0=", "1003.0#0=Using this Help"},
         "caption \"Setup\""},
        // Another text in its place is not a missing one; a text the clean
        // run did not show is not judged.
        {"a text that reads otherwise", {"caption=Setup", "1.0=Yes", "2.0=Cancel", "-1.0=x", "1003.0#0=Help"}, ""},
        // A dialog that went before it was read cannot be set beside it.
        {"nothing read", {}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MissingTexts(clean, Shown(c.run)), c.missing) << c.what;
    EXPECT_EQ(MissingTexts("", clean), "") << "a clean run that read nothing";
}

} // namespace
} // namespace faultkit
