// The custom page's button row in tests: one comparison of every field,
// printing both rows when they differ.
#pragma once
#include "custom/CustomLayout.h"
#include <gtest/gtest.h>
#include <string>

namespace testkit {

inline std::string Describe(const custom::ButtonRow& row)
{
    return std::to_string(row.count) + " buttons, " + std::to_string(row.width) + "x" + std::to_string(row.height) +
           ", top " + std::to_string(row.top) + ", left edges help " + std::to_string(row.helpLeft) + " back " +
           std::to_string(row.backLeft) + " OK " + std::to_string(row.okLeft) + " cancel " +
           std::to_string(row.cancelLeft) + ", each " + std::to_string(row.buttonWidth) + "x" +
           std::to_string(row.buttonHeight);
}

inline testing::AssertionResult SameRow(const custom::ButtonRow& actual, const custom::ButtonRow& expected)
{
    if (Describe(actual) == Describe(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Describe(actual) << ",\nexpected " << Describe(expected);
}

} // namespace testkit
