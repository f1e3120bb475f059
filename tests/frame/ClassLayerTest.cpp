// The class layer's string and owner rules that the dialogs rely on.
#include "classlayer/Gdi.h"
#include "classlayer/String.h"
#include "classlayer/Dialog.h"
#include "qidlg.h"
#include "support/TestBench.h"
#include <stdexcept>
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
    ASSERT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us"))), 0);
    const long before = StoppedExceptionCount();
    ThrowingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(StoppedExceptionCount(), before + 1);
    testbench::AcceptStoppedExceptions();
    FreeDerozarRes();
}

TEST(Dialog, MissingTemplateGivesMinusOne)
{
    CDialog dialog(157, nullptr);  // no resource library loaded
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
