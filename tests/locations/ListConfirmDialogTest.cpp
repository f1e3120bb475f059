// qidlgfs and CListConfirmDialog: the items shown as given, Cancel as the
// default and the focus so that Enter stops, the flag written for OK and
// Cancel, and the list painted on the button face.
#include "qidlg.h"
#include "classlayer/Gdi.h"
#include "resources/ids.h"
#include "resources/locations_ids.h"
#include "selection/SelectionLook.h"
#include "support/EnglishResources.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// Differs from 0 and 1, the values the tests expect after Cancel and OK, so a flag still at 7
// proves that nothing was written to it.
const int kUntouched = 7;

class ListConfirm : public testkit::EnglishResources {};

// The engine passes the count in a 32-bit slot; only its low half counts.
using WideCountEntry = int(__cdecl*)(void*, const char**, unsigned int, int*);

// The starting values stand until a run replaces them. The look is taken before the dialog is
// answered, so it describes the dialog as it opened.
struct Result {
    int status = -100;
    int flag = kUntouched;
    DialogLook look;
};

// Runs the dialog while a robot answers it. act must end the dialog, by a button, a key or the
// close box, since the robot then waits for it to go. count is separate from items so that a test
// can set high bits; its low half must not exceed the number of items.
Result RunDialog(const std::vector<const char*>& items, unsigned int count,
           const std::function<void(testkit::Robot&, HWND)>& act)
{
    Result result;
    result.status = testkit::RunWithRobot(
        [&] {
            // Calling through the wide type keeps the compiler from narrowing count at the call,
            // so the high half really reaches the function.
            auto entry = reinterpret_cast<WideCountEntry>(&qidlgfs);
            return entry(nullptr, const_cast<const char**>(items.data()), count, &result.flag);
        },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the list confirmation did not open");
            // Has to come before act, which closes the dialog and takes its controls with it.
            result.look = Look(r, dialog, {IDC_PROMPT, IDC_CONFIRM_LIST, IDOK, IDCANCEL}, {});
            act(r, dialog);
            if (!r.WaitGone(dialog)) r.Fail("the list confirmation did not end");
        });
    return result;
}

using testkit::EnglishString;

TEST_F(ListConfirm, EnterAtOnceStopsBecauseCancelIsTheDefaultAndHasTheFocus)
{
    // Also with a template that makes OK the default and the first tab stop.
    for (const char* code : {"us", "xd"}) {
        SCOPED_TRACE(std::string("library ") + code);
        ASSERT_EQ(0, ReloadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(code))));
        const std::vector<const char*> items = {"C:\\Example\\setup.ini", "C:\\Example\\readme.txt"};
        // 0 is not IDCANCEL, so the check below also fails if the focus was never read.
        int focus = 0;
        const Result result = RunDialog(items, 2, [&](testkit::Robot& r, HWND dialog) {
            // Tests running side by side take the activation from each other;
            // the focus is the dialog's own once it is active again.
            SetForegroundWindow(dialog);
            // The result is not needed here: if no focus arrives within two seconds, the
            // comparison with IDCANCEL reports it.
            r.WaitFor([&] { return r.Focus() != nullptr; }, 2000);
            focus = r.FocusId();
            r.PressEnter();
        });
        EXPECT_EQ(IDCANCEL, result.look.defaultButton);
        EXPECT_EQ(IDCANCEL, focus);
        EXPECT_EQ(DLG_CANCEL, result.status);
        // 0 rather than 7 shows that Cancel writes the flag and does not merely leave it alone.
        EXPECT_EQ(0, result.flag);
    }
}

TEST_F(ListConfirm, OKGoesOnAndCancelStops)
{
    const std::vector<const char*> items = {"one"};
    // Button 0 stands for no button and selects the close box, which must give the same status and
    // flag as Cancel.
    const struct {
        int button, status, flag;
    } cases[] = {{IDOK, DLG_OK, 1}, {IDCANCEL, DLG_CANCEL, 0}, {0, DLG_CANCEL, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        const Result result = RunDialog(items, 1, [&](testkit::Robot& r, HWND dialog) {
            if (c.button) r.Click(dialog, c.button);
            else r.CloseBox(dialog);
        });
        EXPECT_EQ(c.status, result.status);
        EXPECT_EQ(c.flag, result.flag);
    }
}

TEST_F(ListConfirm, ShowsEachItemUnchangedUnderTheLibrarysPrompt)
{
    // Each item would expose a different change: zeta before alpha a sorted list, the spaces
    // trimming, the empty string a dropped line, the ampersand and the tab special treatment of
    // those characters.
    const std::vector<const char*> items = {"zeta.dll", "  leading spaces", "", "Alpha & Omega\tTab", "alpha.dll"};
    const Result result = RunDialog(items, static_cast<unsigned int>(items.size()), [](testkit::Robot& r, HWND dialog) {
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.end()), result.look.lines);
    EXPECT_EQ(EnglishString(IDS_LIST_CONFIRM_PROMPT), result.look[IDC_PROMPT].text);
    // Without this the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(result.look[IDC_PROMPT].text.empty());
}

TEST_F(ListConfirm, CountsOnlyTheLowSixteenBits)
{
    const std::vector<const char*> items = {"first", "second", "third"};
    // 65537 is 0x10001, whose low half is 1, so only "first" is shown. 65536 is 0x10000 and leaves
    // 0, and 0x10003 leaves 3. With no items the dialog still opens and OK still sets the flag to
    // 1.
    const struct {
        unsigned int count;
        size_t shown;
    } cases[] = {{65537, 1}, {65536, 0}, {0, 0}, {0x10003, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        const Result result = RunDialog(items, c.count, [](testkit::Robot& r, HWND dialog) { r.Click(dialog, IDOK); });
        EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + static_cast<long>(c.shown)), result.look.lines);
        EXPECT_EQ(DLG_OK, result.status);
        EXPECT_EQ(1, result.flag);
    }
}

TEST_F(ListConfirm, PaintsTheListOnTheButtonFace)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // CLR_INVALID is no colour GetSysColor returns, so an answer that was never filled in cannot
    // match the button face.
    struct Answer {
        HBRUSH brush = nullptr;
        COLORREF background = CLR_INVALID;
        COLORREF brushColour = CLR_INVALID;
    } list, box, text;
    // Counted before the dialog opens and compared after it has closed, so that GDI objects kept
    // beyond its life show up.
    const long owners = LiveGdiOwners();
    const std::vector<const char*> items = {"one", "two"};
    RunDialog(items, 2, [&](testkit::Robot& r, HWND dialog) {
        HDC dc = CreateCompatibleDC(nullptr);
        auto ask = [&](UINT message, HWND control, Answer& answer) {
            // The three questions share one device context. Resetting the colour each time means
            // that a button face read back was set by this message and not left by an earlier one.
            SetBkColor(dc, RGB(1, 2, 3));
            answer.brush = reinterpret_cast<HBRUSH>(
                SendMessageA(dialog, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
            answer.background = GetBkColor(dc);
            LOGBRUSH description = {};
            // GetObject returns the number of bytes it stored. Anything but a whole LOGBRUSH, such
            // as 0 for a null brush, leaves the colour at CLR_INVALID. The brush is examined here,
            // while the dialog that supplied it is still open.
            if (GetObjectA(answer.brush, sizeof description, &description) == sizeof description)
                answer.brushColour = description.lbColor;
        };
        ask(WM_CTLCOLORLISTBOX, GetDlgItem(dialog, IDC_CONFIRM_LIST), list);
        ask(WM_CTLCOLORMSGBOX, dialog, box);
        ask(WM_CTLCOLORSTATIC, GetDlgItem(dialog, IDC_PROMPT), text);
        DeleteDC(dc);
        r.Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(face, list.brushColour);
    EXPECT_EQ(face, list.background);
    // Only the handle values are compared, which needs no live brush after the dialog has closed.
    EXPECT_EQ(list.brush, box.brush);
    // Every other kind keeps the default answer.
    EXPECT_NE(list.brush, text.brush);
    EXPECT_EQ(owners, LiveGdiOwners());
}

TEST_F(ListConfirm, FailsWithoutItsTemplateOrTheList)
{
    // An empty code skips the reload below, so that pass runs with the library unloaded.
    FreeDerozarRes();
    for (const char* code : {"", "xl"}) {
        SCOPED_TRACE(std::string("library \"") + code + "\"");
        if (*code) {
            // The load itself has to succeed, so that the failure expected below comes from the
            // dialog and not from a missing library.
            ASSERT_EQ(0, ReloadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(code))));
        }
        const char* items[] = {"one"};
        int flag = kUntouched;
        const int status = testkit::RunWithRobot([&] { return qidlgfs(nullptr, items, 1, &flag); },
                                               ExpectNoDialog);
        EXPECT_EQ(DLG_FAILED, status);
        // On failure the flag keeps the caller's value, so only the status tells this case from an
        // answer.
        EXPECT_EQ(kUntouched, flag);
    }
}

} // namespace
