// Failure records: what failed, where and with which system error, and
// the value handed back unchanged either way.
#include "classlayer/Failure.h"
#include "classlayer/Gdi.h"
#include "classlayer/Wnd.h"
#include "support/TestBench.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Failure, RecordsTheExpressionPlaceAndErrorOfANullHandle)
{
    // Announces, by a piece of its expression text, the record that this test causes on purpose.
    testkit::ExpectFailureRecords("qi-no-such-module.dll");
    const long before = RecordedFailureCount();
    // The macro must stay on the very next source line: anything put between the two shifts the
    // recorded line away from this number.
    const int line = __LINE__ + 1;
    HMODULE missing = QI_LOG_IF_NULL(::LoadLibraryA("qi-no-such-module.dll"));
    EXPECT_EQ(missing, nullptr);
    ASSERT_EQ(RecordedFailureCount(), before + 1);
    Failure failure;
    ASSERT_TRUE(LastFailure(failure));
    // The record holds the argument as it is spelled in the source, quotes and leading colons
    // included, so a change to the call must be made here too.
    EXPECT_STREQ(failure.expression, "::LoadLibraryA(\"qi-no-such-module.dll\")");
    EXPECT_STREQ(failure.file, "classlayer/FailureTest.cpp");
    EXPECT_EQ(failure.line, line);
    EXPECT_EQ(failure.error, static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(Failure, RecordsFalseResultsOfBothKinds)
{
    testkit::ExpectFailureRecords("SetWindowTextA(nullptr");
    testkit::ExpectFailureRecords("unbound.SubclassWindow");
    // The two refused calls below add one record each, which the last check of the test counts.
    const long before = RecordedFailureCount();
    EXPECT_FALSE(QI_LOG_IF_FALSE(::SetWindowTextA(nullptr, "x")));
    Failure failure;
    ASSERT_TRUE(LastFailure(failure));
    EXPECT_EQ(failure.error, static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE)) << "read right after the call";
    CWnd unbound;
    EXPECT_FALSE(QI_LOG_IF_FALSE(unbound.SubclassWindow(nullptr)));
    ASSERT_TRUE(LastFailure(failure));
    EXPECT_STREQ(failure.expression, "unbound.SubclassWindow(nullptr)");
    EXPECT_EQ(RecordedFailureCount(), before + 2);
}

TEST(Failure, PassesSuccessThroughUnrecorded)
{
    const long before = RecordedFailureCount();
    // The macro yields the handle itself, with its type, so that Brush can take it over as if the
    // macro were not there.
    Brush brush(QI_LOG_IF_NULL(::CreateSolidBrush(RGB(1, 2, 3))));
    EXPECT_TRUE(brush);
    EXPECT_TRUE(QI_LOG_IF_FALSE(::IsWindow(::GetDesktopWindow())));
    // A plain C++ bool goes through the macro as well as the BOOL of the call above.
    EXPECT_TRUE(QI_LOG_IF_FALSE(true));
    EXPECT_EQ(RecordedFailureCount(), before);
}

TEST(Failure, CutsALongExpressionToItsRecord)
{
    const std::string longName(300, 'x');
    testkit::ExpectFailureRecords("xxxx");
    RecordFailure(longName.c_str(), nullptr, 7, 5);
    Failure failure;
    ASSERT_TRUE(LastFailure(failure));
    // One place of the array goes to the terminating null, so the kept text is one character
    // shorter than the array.
    EXPECT_EQ(std::string(failure.expression), longName.substr(0, sizeof failure.expression - 1));
    // A null file reads back as an empty string, so a reader of the record needs no null check.
    EXPECT_STREQ(failure.file, "");
    EXPECT_EQ(failure.error, 5u);
}

TEST(SourceName, KeepsTheLastFolderAndTheFileName)
{
    // Everything before the last separator but one is dropped, for either kind of slash, and a
    // path with fewer separators is kept whole.
    const struct {
        const char* path;
        const char* kept;
    } cases[] = {
        {"/work/main/frame/Context.cpp", "frame/Context.cpp"},
        {"C:\\build\\help\\HelpDialog.cpp", "help\\HelpDialog.cpp"},
        {"frame/Context.cpp", "frame/Context.cpp"},
        {"Context.cpp", "Context.cpp"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(SourceName(c.path), c.kept) << (c.path ? c.path : "(null)");
}

// The watch reads every record of a test by its number, of the latest
// kKeptFailures.
TEST(Failure, KeepsTheLatestRecordsByNumber)
{
    testkit::ExpectFailureRecords("kept record");
    const long before = RecordedFailureCount();
    // The loop counter is stored as the line, so record number before + 1 + i carries line i:
    // number before + 3 must show 2.
    for (int i = 0; i < kKeptFailures + 2; ++i) RecordFailure("kept record", __FILE__, i, 0);
    Failure failure;
    EXPECT_FALSE(RecordedFailure(before + 1, failure)) << "older than the kept ones";
    ASSERT_TRUE(RecordedFailure(before + 3, failure));
    EXPECT_EQ(failure.line, 2);
    ASSERT_TRUE(RecordedFailure(before + kKeptFailures + 2, failure));
    EXPECT_EQ(failure.line, kKeptFailures + 1);
    EXPECT_FALSE(RecordedFailure(before + kKeptFailures + 3, failure)) << "not recorded yet";
    // The first record after a count of `before` has the number before + 1, so numbering starts at
    // 1 and 0 names no record.
    EXPECT_FALSE(RecordedFailure(0, failure));
    // The two pushed out are no longer there for the watch to read.
    testkit::AcceptFailureRecords();
}

} // namespace
