// qidlgms and CMultipleSelectionDialog, driven through the entry point:
// check boxes and list, the records' bSelected after each way of ending,
// and the prompt estimate and button placement.
#include "Pristine.h"
#include "SelectionLook.h"
#include "Widening.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The tests describe a call in a Call, let RunDialog make it and check the Result; only the
// failure test calls qidlgms itself. RunDialog plays the calling program while a robot plays the
// user: the robot waits for the dialog, copies its look, then runs the test's action, which has to
// end the dialog. Expectations are checked after the call has returned, against copies and not
// live windows. Records start with bSelected at 7, which is neither 0 nor 1, so a record left
// alone can be told from one that was written.
const int kUntouched = 7;

// The controls Look reads. Asking a DialogLook for an id that is not in here gives a default
// Control and no error, so add an id before testing it.
const std::vector<int> kIds = {IDC_PROMPT, IDC_ICON, IDC_ITEM_LIST, 1026, 1027, 1028, 1029, 1030,
                               IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_BACK_BUTTON};
// The check boxes in item order. The tests also count on the ids being consecutive: item i is
// shown by 1026 + i.
const std::vector<int> kChecks = {1026, 1027, 1028, 1029, 1030};

// `texts` and `defaults` must have the same length, because RunDialog builds record i from entry i
// of both.
struct Call {
    std::string prompt = "Choose the components to install.";
    std::string title = "Components";
    std::string help;
    std::vector<std::string> texts;
    std::vector<int> defaults;  // bDefault of each record
    int hideCancel = 0;
    int useList = 0;
    int showBack = 0;
    // Passes a null pointer as the text of every record; `texts` still sets how many records there
    // are.
    bool nullTexts = false;
};

// Makes one record per default, so the two vectors stay equally long. {1, 0, 1} gives "Feature 1"
// to "Feature 3" with the second one off.
Call Records(const std::vector<int>& defaults)
{
    Call call;
    call.defaults = defaults;
    for (size_t i = 0; i < defaults.size(); ++i) call.texts.push_back("Feature " + std::to_string(i + 1));
    return call;
}

struct Result {
    int status = -100;
    std::vector<int> selected;  // bSelected after the call
    DialogLook look;
};

// The engine passes the count in a 32-bit slot; only its low half counts.
using WideCountEntry = int(__cdecl*)(void*, const char*, const char*, const char*, qidlts*, unsigned int, int, int, int);

// `act` must end the dialog, or the run is reported as failed. A `count` of ~0u stands for the
// real number of records; another value is passed on as it is, even if it differs from the array's
// length.
Result RunDialog(const Call& call, const std::function<void(testkit::Robot&, HWND)>& act, unsigned int count = ~0u)
{
    std::vector<qidlts> records;
    // The records point into call.texts, which has to stay unchanged until the call returns.
    for (size_t i = 0; i < call.texts.size(); ++i)
        records.push_back({call.nullTexts ? nullptr : call.texts[i].c_str(), call.defaults[i], kUntouched});
    if (count == ~0u) count = static_cast<unsigned int>(records.size());
    Result result;
    result.status = testkit::RunWithRobot(
        [&] {
            // Calling through the wide type hands over all 32 bits of the count. A prototype with
            // a narrower count would convert the value before the call.
            auto entry = reinterpret_cast<WideCountEntry>(&qidlgms);
            return entry(nullptr, call.prompt.c_str(), call.title.c_str(), call.help.c_str(), records.data(), count,
                         call.hideCancel, call.useList, call.showBack);
        },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the multiple-selection dialog did not open");
            // The look must be taken before `act` runs: it shows the state the dialog opened in,
            // and afterwards the window may be gone.
            result.look = Look(r, dialog, kIds, kChecks);
            act(r, dialog);
            if (!r.WaitGone(dialog)) r.Fail("the multiple-selection dialog did not end");
        });
    for (const qidlts& record : records) result.selected.push_back(record.bSelected);
    return result;
}

// Captures the id by value, since the script runs after Press has returned.
auto Press(int id)
{
    return [id](testkit::Robot& r, HWND dialog) { r.Click(dialog, id); };
}

class MultipleSelection : public testkit::EnglishResources {};

TEST_F(MultipleSelection, CheckBoxesOpenOnTheDefaultsAndOKWritesEveryRecord)
{
    const Call call = Records({1, 0, 1});
    const Result result = RunDialog(call, Press(IDOK));
    ASSERT_TRUE(result.look.seen);
    EXPECT_FALSE(result.look.Visible(IDC_ITEM_LIST));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(i < 3, result.look.Visible(1026 + i)) << "check box " << i;
        if (i < 3) {
            EXPECT_EQ(call.texts[i], result.look[1026 + i].text);
        }
    }
    // The two unused boxes are read as well, though hidden, and must be unchecked.
    EXPECT_EQ((std::map<int, int>{{1026, 1}, {1027, 0}, {1028, 1}, {1029, 0}, {1030, 0}}), result.look.checks);
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), result.selected);
}

TEST_F(MultipleSelection, TheListOpensOnTheDefaultsAndOKWritesEveryRecord)
{
    // Three ways into the list: six records are more than the five boxes, two records ask for it
    // with useList, and 300 give it many lines.
    const struct {
        std::vector<int> defaults;
        int useList;
    } cases[] = {{{0, 1, 0, 0, 1, 1}, 0}, {{1, 0}, 1}, {std::vector<int>(300, 0), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.defaults.size()) + " records");
        Call call = Records(c.defaults);
        // Makes sure that at least one line is selected. With none, OK leaves the records alone
        // and they would hold 7 instead of the expected values. {1, 0} becomes {1, 1} here.
        call.defaults.back() = 1;
        call.useList = c.useList;
        const Result result = RunDialog(call, Press(IDOK));
        EXPECT_TRUE(result.look.Visible(IDC_ITEM_LIST));
        for (int id : kChecks) EXPECT_FALSE(result.look.Visible(id));
        EXPECT_EQ(call.texts, result.look.lines);
        std::vector<int> expected;
        for (int d : call.defaults) expected.push_back(d != 0);
        // Turns the vector<bool> into ints so that it can be compared with `expected`.
        std::vector<int> shown(result.look.selectedLines.begin(), result.look.selectedLines.end());
        EXPECT_EQ(expected, shown);
        EXPECT_EQ(DLG_OK, result.status);
        EXPECT_EQ(expected, result.selected);
    }
}

TEST_F(MultipleSelection, OKWritesWhatTheUserChanged)
{
    // Boxes 1026 and 1028 carry records 0 and 2. One click on each turns {1, 0, 0, 1} into {0, 0,
    // 1, 1}; record 3 keeps its default.
    Result result = RunDialog(Records({1, 0, 0, 1}), [](testkit::Robot& r, HWND dialog) {
        r.Click(dialog, 1026);
        r.Click(dialog, 1028);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1}), result.selected);

    result = RunDialog(Records({1, 0, 0, 0, 0, 0, 0}), [](testkit::Robot& r, HWND dialog) {
        // A click toggles a line of this list.
        for (int line : {0, 2, 6}) r.SelectItem(dialog, IDC_ITEM_LIST, line);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 0, 0, 0, 1}), result.selected);
}

TEST_F(MultipleSelection, OKWithNoLineSelectedLeavesTheRecordsAlone)
{
    // In the list only; check boxes all cleared do write zeros.
    Result result = RunDialog(Records({1, 0, 1, 0, 0, 0}), [](testkit::Robot& r, HWND dialog) {
        for (int line : {0, 2}) r.SelectItem(dialog, IDC_ITEM_LIST, line);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ(std::vector<int>(6, kUntouched), result.selected);

    // Three records use check boxes, and there the same empty choice is written as zeros.
    result = RunDialog(Records({0, 0, 0}), Press(IDOK));
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ(std::vector<int>(3, 0), result.selected);
}

TEST_F(MultipleSelection, CancelBackAndTheCloseBoxWriteNothing)
{
    const struct {
        size_t records;
        int button;  // 0: the close box
        int status;
    } cases[] = {{3, IDCANCEL, DLG_CANCEL}, {3, IDC_BACK_BUTTON, DLG_BACK}, {3, 0, DLG_CANCEL},
                 {9, IDCANCEL, DLG_CANCEL}, {9, IDC_BACK_BUTTON, DLG_BACK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, button " + std::to_string(c.button));
        // Every default is 1, so a record written by mistake would hold 0 or 1 and not 7.
        Call call = Records(std::vector<int>(c.records, 1));
        // Shown in every case, so that the rows that press Back have a button to click.
        call.showBack = 1;
        const Result result = RunDialog(call, [&](testkit::Robot& r, HWND dialog) {
            if (c.button) r.Click(dialog, c.button);
            else r.CloseBox(dialog);
        });
        EXPECT_EQ(c.status, result.status);
        EXPECT_EQ(std::vector<int>(c.records, kUntouched), result.selected);
    }
}

TEST_F(MultipleSelection, DoubleClickingALineDoesNotEndTheDialog)
{
    bool stillOpen = false;
    const Result result = RunDialog(Records(std::vector<int>(8, 0)), [&](testkit::Robot& r, HWND dialog) {
        r.DoubleClickItem(dialog, IDC_ITEM_LIST, 3);
        // Read before Cancel is clicked. The status is a second check: a dialog ended by the
        // double click as OK would not return DLG_CANCEL.
        stillOpen = IsWindowVisible(dialog) != FALSE;
        r.Click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(DLG_CANCEL, result.status);
}

TEST_F(MultipleSelection, TitleHelpBackAndCancelFollowTheCaller)
{
    // One row with every option off and one with every option on, so each expectation below is
    // seen both ways.
    const struct {
        const char* title;
        const char* help;
        int hideCancel, showBack;
    } cases[] = {{"", "", 0, 0}, {"Components", "components topic", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("title \"") + c.title + "\"");
        Call call = Records({0, 1});
        call.title = c.title;
        call.help = c.help;
        call.hideCancel = c.hideCancel;
        call.showBack = c.showBack;
        const Result result = RunDialog(call, Press(IDOK));
        // An empty title empties the caption.
        EXPECT_EQ(c.title, result.look.caption);
        EXPECT_EQ(*c.help != 0, result.look.Visible(IDC_HELP_BUTTON));
        EXPECT_EQ(!c.hideCancel, result.look.Visible(IDCANCEL));
        EXPECT_EQ(c.showBack != 0, result.look.Visible(IDC_BACK_BUTTON));
        EXPECT_EQ(call.prompt, result.look[IDC_PROMPT].text);
    }
}

// 65537 is 0x10001, whose low half is 1. The list must therefore show one line, and OK must write
// the first record only, although the array holds three.
TEST_F(MultipleSelection, TakesOnlyTheLowSixteenBitsOfTheCount)
{
    Call call = Records({1, 1, 1});
    // The list makes the count visible, as it has one line per record taken.
    call.useList = 1;
    const Result result = RunDialog(call, Press(IDOK), 65537);
    EXPECT_EQ(std::vector<std::string>{call.texts[0]}, result.look.lines);
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ((std::vector<int>{1, kUntouched, kUntouched}), result.selected);
}

// An item without text still takes its place: the states written back are those of the defaults,
// {1, 0}.
TEST_F(MultipleSelection, NullTextsShowAsEmptyItems)
{
    for (int useList : {0, 1}) {
        Call call = Records({1, 0});
        call.nullTexts = true;
        call.useList = useList;
        const Result result = RunDialog(call, Press(IDOK));
        if (useList) {
            EXPECT_EQ((std::vector<std::string>{"", ""}), result.look.lines);
        } else {
            EXPECT_EQ("", result.look[1026].text);
        }
        EXPECT_EQ(DLG_OK, result.status);
        EXPECT_EQ((std::vector<int>{1, 0}), result.selected);
    }
}

TEST_F(MultipleSelection, FailsWithoutItsTemplateOrABoundControl)
{
    // A pass with an empty code skips the reload and so runs in the state this call leaves; the
    // other pass loads a library first. Both must return -1, show no dialog and leave the records
    // as they were.
    FreeDerozarRes();
    for (const char* code : {"", "xs"}) {
        SCOPED_TRACE(std::string("library \"") + code + "\"");
        if (*code) {
            ASSERT_EQ(0, ReloadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(code))));
        }
        qidlts records[] = {{"One", 1, kUntouched}, {"Two", 0, kUntouched}};
        const int status = testkit::RunWithRobot(
            [&] { return qidlgms(nullptr, "Prompt", "", "", records, 2, 0, 0, 0); },
            ExpectNoDialog);
        EXPECT_EQ(-1, status);
        EXPECT_EQ(kUntouched, records[0].bSelected);
        EXPECT_EQ(kUntouched, records[1].bSelected);
    }
}

class MultipleSelectionLayout : public testkit::EnglishResources {};

TEST_F(MultipleSelectionLayout, AWideItemWidensAllButHelpAndTheIcon)
{
    const pristine::Template original(IDD_MULTIPLE_SELECTION);
    const int boxWidth = original.Width(1026);
    const std::string wide = original.WiderThan(boxWidth, 25, "m");
    // What the text needs beyond a check box. WiderThan passes the width by more than 25, so d is
    // above 25: with a box of 200 and letters of 10, the text reaches 230 and d is 30.
    const int d = original.TextWidth(wide) - boxWidth;
    // Three records use the check boxes and nine the list. The excess is taken over the check box
    // width in both.
    for (size_t count : {size_t(3), size_t(9)}) {
        SCOPED_TRACE(std::to_string(count) + " records");
        Call call = Records(std::vector<int>(count, 0));
        // The wide text comes last, so measuring only the first items would miss it.
        call.texts[count - 1] = wide;
        const Result result = RunDialog(call, Press(IDCANCEL));
        ExpectWidenedBy(original, result.look, kCheckBoxes, d);
    }
}

TEST_F(MultipleSelectionLayout, PromptIsEstimatedAtFivePixelsACharacterAndKeepsItsWholeLines)
{
    const pristine::Template original(IDD_MULTIPLE_SELECTION);
    const int h = original.LineHeight(IDC_PROMPT);
    const RECT prompt = original.Rect(IDC_PROMPT);
    // Five pixels are allowed per character, so a prompt 150 wide takes 30.
    const int perLine = (prompt.right - prompt.left) / 5;
    // The division drops a partly visible line.
    const int held = (prompt.bottom - prompt.top) / h;
    // The prompts below need this: "Pick." and "ab" have to be shorter than one line.
    ASSERT_GT(perLine, 10);

    // Each piece between line feeds counts its length / perLine + 1 lines, and one more is added
    // at the end. "Pick." gives 1 + 1 = 2, three full lines of x give 4 + 1 = 5, and the last text
    // has three pieces of one line each, the empty one included, so 4.
    const struct {
        std::string text;
        int lines;  // before the template's whole lines are kept
    } prompts[] = {
        {"Pick.", 2},
        {std::string(static_cast<size_t>(perLine) * 3, 'x'), 5},
        {std::string(static_cast<size_t>(perLine) - 1, 'x') + "\nab\n", 4},
    };
    const struct {
        size_t records;
        int useList;
    } modes[] = {{0, 0}, {3, 0}, {5, 0}, {7, 0}, {2, 1}};
    for (const auto& p : prompts) {
        const int lines = std::max(p.lines, held);
        // How far the prompt's bottom moves. It is negative when a part of a line is dropped: a
        // height of 45 with lines of 13 holds three, so a short prompt becomes 39 high and dy is
        // -6.
        const int dy = prompt.top + lines * h - prompt.bottom;
        for (const auto& m : modes) {
            SCOPED_TRACE("prompt of " + std::to_string(lines) + " lines, " + std::to_string(m.records) + " records");
            Call call = Records(std::vector<int>(m.records, 0));
            call.prompt = p.text;
            call.useList = m.useList;
            const Result result = RunDialog(call, Press(IDCANCEL));
            const DialogLook& look = result.look;
            EXPECT_EQ(lines * h, look.Rect(IDC_PROMPT).bottom - look.Rect(IDC_PROMPT).top);
            // The list and the boxes move together, including those that are hidden in this mode.
            for (int id : {IDC_ITEM_LIST, 1026, 1027, 1028, 1029, 1030})
                EXPECT_EQ(original.Rect(id).top + dy, look.Rect(id).top) << "control " << id;
            const int count = static_cast<int>(m.records);
            // With fewer than five boxes in use, the buttons go up to the first unused one, 1026 +
            // count. Five records leave no unused box, so the buttons then just follow the prompt,
            // as they do with the list.
            const bool rise = count < 5 && !m.useList;
            // Measured from where the unused box ended up, so it already contains dy. A box now at
            // 120 and a template OK button at 200 give -80.
            const int b = rise ? look.Rect(1026 + count).top - original.Rect(IDOK).top : dy;
            if (rise) {
                EXPECT_EQ(look.Rect(1026 + count).top, look.Rect(IDOK).top);
            }
            for (int id : {IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_BACK_BUTTON})
                EXPECT_EQ(original.Rect(id).top + b, look.Rect(id).top) << "button " << id;
            // The window's height changes by the same amount as the buttons, which keeps the space
            // below them.
            EXPECT_EQ(original.size.cy + b, look.size.cy);
        }
    }
}

} // namespace
