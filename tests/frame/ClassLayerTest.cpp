// The class layer's string and owner rules that the dialogs rely on.
#include "classlayer/CodePage.h"
#include "classlayer/Gdi.h"
#include "classlayer/String.h"
#include "classlayer/Dialog.h"
#include "qidlg.h"
#include "support/EnglishResources.h"
#include "support/TestBench.h"
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

TEST(CString, NullIsEmptyAndSmallPointersAreStringIds)
{
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    // No resource library is loaded: the identifier loads as an empty text.
    EXPECT_TRUE(CString(MAKEINTRESOURCEA(57610)).IsEmpty());
    EXPECT_EQ(CString("abc").GetLength(), 3);
}

TEST(CString, FindCountAndReplace)
{
    CString text("a\nb\nc");
    EXPECT_EQ(text.Count('\n'), 2);
    EXPECT_EQ(text.Find("b"), 2);
    EXPECT_EQ(text.Find("z"), -1);
    EXPECT_EQ(text.Replace("\n", "\r\n"), 2);
    EXPECT_EQ(text, "a\r\nb\r\nc");
}

TEST(FormatPlain, SubstitutesOnlyPlainPlaceholders)
{
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%s and %s", "one and two"},
        {"%d %x %n %s", "%d %x %n one"},     // other sequences are copied literally
        {"100%% %s", "100%% one"},
        {"%s %s %s", "one two "},            // extra placeholders take nothing
        {"trailing %", "trailing %"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPlain(c.format, {"one", "two"}), c.expected) << c.format;
}

// Characters of each kind of code page: single bytes, double-byte pairs
// (whose trail byte may look like a backslash), UTF-8 sequences.
TEST(CodePage, StepsCountsAndCutsByWholeCharacters)
{
    const std::string sjis = "a\x95\x5C" "b\x95";  // U+8868 between ASCII, then a lead byte at the end
    const std::string utf8 = "a\xE8\xA1\xA8" "b\xE8\xA1";  // the same character, then a cut sequence
    const struct {
        const char* what;
        UINT codePage;
        std::string text;
        std::vector<int> steps;  // bytes of each character in order
        int counted;             // as the 8-bit interfaces count
        int headOf2Counted;      // bytes of the head that counts at most 2
    } cases[] = {
        {"single-byte", 1252, "a\xC4\x5C", {1, 1, 1}, 3, 2},
        {"double-byte", 932, sjis, {1, 2, 1, 1}, 5, 1},
        {"UTF-8", CP_UTF8, utf8, {1, 3, 1, 1, 1}, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.codePage == 932 && !IsDBCSLeadByteEx(932, 0x95)) continue;
        std::vector<int> steps;
        const char* end = c.text.data() + c.text.size();
        for (const char* p = c.text.data(); p < end;) {
            const char* next = NextCharIn(c.codePage, p, end);
            steps.push_back(static_cast<int>(next - p));
            p = next;
        }
        EXPECT_EQ(steps, c.steps);
        const int length = static_cast<int>(c.text.size());
        EXPECT_EQ(CountedLengthIn(c.codePage, c.text.data(), length), c.counted);
        EXPECT_EQ(WholeCharHeadIn(c.codePage, c.text.data(), length, 2, length), c.headOf2Counted);
        EXPECT_EQ(WholeCharHeadIn(c.codePage, c.text.data(), length, length, 2), c.codePage == 1252 ? 2 : 1)
            << "two bytes of room never take half a character";
    }
}

TEST(CodePage, CaseBlindComparisonAndCaseMappingFollowTheLocale)
{
    EXPECT_EQ(CompareIgnoringCase("\xC4rger", "\xE4RGER"), 0);
    EXPECT_LT(CompareIgnoringCase("abc", "ABD"), 0);
    EXPECT_GT(CompareIgnoringCase("b", nullptr), 0);
    EXPECT_EQ(CompareIgnoringCase(nullptr, ""), 0);
    EXPECT_EQ(CString("C:\\Program Files").CompareNoCase("c:\\PROGRAM FILES"), 0);
    EXPECT_EQ(LowerCased("C:\\\xC4RGER\\Qx"), CString("c:\\\xE4rger\\qx"));
    EXPECT_EQ(UpperCased("stra\xDF" "e"), CString("STRA\xDF" "E")) << "no letter is added or lost";
}

TEST(GdiOwner, CountsLiveObjectsAndReleasesOnce)
{
    const long before = LiveGdiOwners();
    {
        Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
        EXPECT_EQ(LiveGdiOwners(), before + 1);
        Brush moved(std::move(brush));
        EXPECT_EQ(LiveGdiOwners(), before + 1);
        EXPECT_FALSE(brush);
        EXPECT_TRUE(moved);
    }
    EXPECT_EQ(LiveGdiOwners(), before);
    {
        WindowDC dc(nullptr);
        MemoryDC memory(CreateCompatibleDC(dc));
        Bitmap bitmap(CreateCompatibleBitmap(dc, 4, 4));
        SelectGuard selected(memory.Get(), bitmap.Get());
        EXPECT_EQ(LiveGdiOwners(), before + 3);
    }
    EXPECT_EQ(LiveGdiOwners(), before);
}

} // namespace

namespace {

// A dialog of this module whose handler throws: the exception must stop at
// this module's invoker, count, and end the dialog with -1 instead of
// aborting the process.
class ThrowingDialog : public CDialog {
public:
    ThrowingDialog() : CDialog(157, nullptr) {}
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialog::GetMessageMap());
        return &map;
    }

protected:
    BOOL OnInitDialog() override { throw std::runtime_error("init failed"); }
};

TEST(Dialog, HandlerExceptionEndsTheDialogWithMinusOne)
{
    ASSERT_EQ(testkit::LoadEnglish(), 0);
    const long before = StoppedExceptionCount();
    ThrowingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(StoppedExceptionCount(), before + 1);
    testkit::AcceptStoppedExceptions();
    FreeDerozarRes();
}

TEST(Dialog, MissingTemplateGivesMinusOne)
{
    CDialog dialog(157, nullptr);  // no resource library loaded
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
