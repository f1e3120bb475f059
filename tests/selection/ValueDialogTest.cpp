// qidlgvl and CValueDialog: what is handed back for a typed, an empty and a
// cancelled value, and the Cancel flag.
#include "Pristine.h"
#include "SelectionLook.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Tests compare the address of this array, not its text: a pointer that still equals it was not
// written by qidlgvl.
char g_sentinel[] = "caller's value";

// `value` starts at the sentinel, so each test can tell a pointer that was handed back from one
// that was left alone.
struct Result {
    int status = -100;
    char* value = g_sentinel;
    DialogLook look;
};

Result RunDialog(const char* prompt, int hideCancel, const std::function<void(testkit::Robot&, HWND)>& act)
{
    Result result;
    result.status = testkit::RunWithRobot(
        [&] { return qidlgvl(nullptr, prompt, "unused text", hideCancel, &result.value); },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the value dialog did not open");
            result.look = Look(r, dialog, {IDC_VALUE_PROMPT, IDC_VALUE_EDIT, IDOK, IDCANCEL}, {});
            act(r, dialog);
            if (!r.WaitGone(dialog)) r.Fail("the value dialog did not end");
        });
    return result;
}

class ValueDialog : public testkit::EnglishResources {};

TEST_F(ValueDialog, HandsBackAnExactCopyOfATypedValue)
{
    const std::string typed = "C:\\Program Files\\Example 2.0";
    const Result result = RunDialog("Where should the files go?", 0, [&](testkit::Robot& r, HWND dialog) {
        r.Type(GetDlgItem(dialog, IDC_VALUE_EDIT), typed);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ("Where should the files go?", result.look[IDC_VALUE_PROMPT].text);
    EXPECT_EQ(DLG_OK, result.status);
    ASSERT_NE(g_sentinel, result.value);
    ASSERT_NE(nullptr, result.value);
    EXPECT_EQ(typed, result.value);
    EXPECT_EQ(1, qidlgfm(result.value));
}

TEST_F(ValueDialog, HandsBackNothingForAnEmptyValue)
{
    const Result result = RunDialog("Serial number:", 0, [](testkit::Robot& r, HWND dialog) { r.Click(dialog, IDOK); });
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ(g_sentinel, result.value);
}

TEST_F(ValueDialog, CancelAndTheCloseBoxWriteNothing)
{
    for (bool closeBox : {false, true}) {
        const Result result = RunDialog("Serial number:", 0, [&](testkit::Robot& r, HWND dialog) {
            r.Type(GetDlgItem(dialog, IDC_VALUE_EDIT), "typed then cancelled");
            if (closeBox) r.CloseBox(dialog);
            else r.Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(DLG_CANCEL, result.status);
        EXPECT_EQ(g_sentinel, result.value);
    }
}

TEST_F(ValueDialog, HideCancelLeavesOnlyOK)
{
    const Result hidden = RunDialog("Value:", 1, [](testkit::Robot& r, HWND dialog) { r.Click(dialog, IDOK); });
    EXPECT_TRUE(hidden.look.Visible(IDOK));
    EXPECT_FALSE(hidden.look.Visible(IDCANCEL));
    const Result shown = RunDialog("Value:", 0, [](testkit::Robot& r, HWND dialog) { r.Click(dialog, IDOK); });
    EXPECT_TRUE(shown.look.Visible(IDCANCEL));
}

TEST_F(ValueDialog, KeepsTheTemplatesTitle)
{
    const pristine::Template original(IDD_VALUE);
    const Result result = RunDialog("Value:", 0, [](testkit::Robot& r, HWND dialog) { r.Click(dialog, IDOK); });
    EXPECT_EQ(original.caption, result.look.caption);
}

TEST_F(ValueDialog, FailsWithoutItsTemplateOrABoundControl)
{
    FreeDerozarRes();
    for (const char* code : {"", "xs"}) {
        SCOPED_TRACE(std::string("library \"") + code + "\"");
        if (*code) {
            ASSERT_EQ(0, ReloadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(code))));
        }
        char* value = g_sentinel;
        const int status = testkit::RunWithRobot([&] { return qidlgvl(nullptr, "Prompt", "", 0, &value); },
                                               ExpectNoDialog);
        EXPECT_EQ(DLG_FAILED, status);
        EXPECT_EQ(g_sentinel, value);
    }
}

} // namespace
