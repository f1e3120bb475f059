// qidlgss and CSingleSelectionDialog, driven through the entry point as a
// user would: which controls show the items, what each way of ending
// returns and writes, and how the dialog fits its prompt and items.
#include "Pristine.h"
#include "SelectionLook.h"
#include "Widening.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// The tests fill in a Call, run it with RunDialog and compare the Result. In RunDialog the entry
// point blocks in one function while a robot script, in another, waits for the dialog, records how
// it opened and then acts as the user. The selection starts at 77, which is neither -1 nor a
// choice expected here, so "nothing written" and "nothing chosen" stay distinct. The layout tests
// work out their expectations from the untouched template and compare them with the recorded look.
const short kUntouched = 77;

// Look records just these controls. A test that asks for another id gets a default Control, not a
// failure.
const std::vector<int> kIds = {IDC_PROMPT, IDC_ICON, IDC_ITEM_LIST, 1018, 1019, 1020, 1021, 1022,
                               IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_BACK_BUTTON};
// Item i sits on button 1018 + i, and several tests work out ids that way. These are also the keys
// of look.checks.
const std::vector<int> kRadios = {1018, 1019, 1020, 1021, 1022};

// The names count from 1 but the indexes from 0: index 2 is "Component 3". A count of 0 gives an
// empty vector.
std::vector<std::string> Items(int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back("Component " + std::to_string(i + 1));
    return items;
}

struct Call {
    std::string prompt = "Choose the kind of installation.";
    std::string title;
    std::string help;
    std::vector<std::string> items;
    // May be shorter than `items`; items beyond its end are passed with their text.
    std::vector<bool> nullItems;  // items given as null pointers
    // -1 asks for no default.
    int defaultIndex = -1;
    int hideCancel = 0;
    int useList = 0;
    int showBack = 0;
};

struct Result {
    int status = -100;
    short selection = kUntouched;
    DialogLook look;
};

// Runs qidlgss with `call`; `act` does what the user does once the dialog
// has been read, and must end it.
Result RunDialog(const Call& call, const std::function<void(testkit::Robot&, HWND)>& act)
{
    // Holds pointers into call.items, which must not change while the dialog is open. Without
    // items, the table's address may be null and the count is 0.
    std::vector<const char*> table;
    for (size_t i = 0; i < call.items.size(); ++i)
        table.push_back(i < call.nullItems.size() && call.nullItems[i] ? nullptr : call.items[i].c_str());
    Result result;
    result.status = testkit::RunWithRobot(
        [&] {
            // The entry point writes straight into result.selection, so `result` has to outlive
            // the call. If nothing is written, the 77 remains.
            return qidlgss(nullptr, call.prompt.c_str(), call.title.c_str(), call.help.c_str(), table.data(),
                           static_cast<int>(table.size()), call.defaultIndex, call.hideCancel, call.useList,
                           call.showBack, &result.selection);
        },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the selection dialog did not open");
            // Comes before `act`, so the look shows the defaults and never what the user did
            // afterwards.
            result.look = Look(r, dialog, kIds, kRadios);
            act(r, dialog);
            // A script that does not end the dialog is reported here.
            if (!r.WaitGone(dialog)) r.Fail("the selection dialog did not end");
        });
    return result;
}

// Gives a script that clicks one control, for tests in which the user changes nothing else.
auto Press(int id)
{
    return [id](testkit::Robot& r, HWND dialog) { r.Click(dialog, id); };
}

class SingleSelection : public testkit::EnglishResources {};

TEST_F(SingleSelection, ShowsUpToFiveItemsOnRadioButtonsAndMoreInTheList)
{
    // Five and six items are the two sides of the limit; two items with useList show that the
    // request alone is enough.
    const struct {
        int count, useList;
        bool list;
    } cases[] = {{0, 0, false}, {3, 0, false}, {5, 0, false}, {6, 0, true}, {2, 1, true}, {40, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, useList " + std::to_string(c.useList));
        Call call;
        call.items = Items(c.count);
        call.useList = c.useList;
        const Result result = RunDialog(call, Press(IDCANCEL));
        ASSERT_TRUE(result.look.seen);
        EXPECT_EQ(c.list, result.look.Visible(IDC_ITEM_LIST));
        // With radio buttons in use, the list must be empty as well as hidden.
        EXPECT_EQ(c.list ? call.items : std::vector<std::string>{}, result.look.lines);
        for (int i = 0; i < 5; ++i) {
            // Buttons past the last item must be hidden, and with the list all five are.
            const bool used = !c.list && i < c.count;
            EXPECT_EQ(used, result.look.Visible(1018 + i)) << "radio button " << i;
            if (used) {
                EXPECT_EQ(call.items[i], result.look[1018 + i].text);
            }
        }
        EXPECT_EQ(call.prompt, result.look[IDC_PROMPT].text);
        EXPECT_EQ(DLG_CANCEL, result.status);
        EXPECT_EQ(kUntouched, result.selection);
    }
}

TEST_F(SingleSelection, WritesTheChoiceOnlyWhenEndedWithOK)
{
    // Item 1 is the default, so OK without another click must return 1. Every other way out must
    // leave 77, with three items on radio buttons and with eight in the list. The close box counts
    // as Cancel.
    const struct {
        int count;
        int button;  // 0: the close box
        int status;
        short selection;
    } cases[] = {
        {3, IDOK, DLG_OK, 1}, {3, IDCANCEL, DLG_CANCEL, kUntouched}, {3, IDC_BACK_BUTTON, DLG_BACK, kUntouched},
        {3, 0, DLG_CANCEL, kUntouched}, {8, IDOK, DLG_OK, 1}, {8, IDCANCEL, DLG_CANCEL, kUntouched},
        {8, IDC_BACK_BUTTON, DLG_BACK, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, button " + std::to_string(c.button));
        Call call;
        call.items = Items(c.count);
        call.defaultIndex = 1;
        // Needed in the rows that click Back.
        call.showBack = 1;
        const Result result = RunDialog(call, [&](testkit::Robot& r, HWND dialog) {
            if (c.button) r.Click(dialog, c.button);
            else r.CloseBox(dialog);
        });
        EXPECT_EQ(c.status, result.status);
        EXPECT_EQ(c.selection, result.selection);
    }
}

TEST_F(SingleSelection, OpensWithNothingChosenForNoOrAnUnknownDefault)
{
    // The defaults lie on both sides of the valid range. The count itself, such as 3 for three
    // items, is the first index too high. OK still succeeds in these cases and writes -1, so the
    // caller's variable does not keep its old value.
    const struct {
        int count, useList, defaultIndex;
    } cases[] = {{3, 0, -1}, {3, 0, 3}, {3, 0, 4}, {3, 0, -2}, {8, 0, -1}, {8, 0, 8}, {8, 0, 50}, {2, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, default " + std::to_string(c.defaultIndex));
        Call call;
        call.items = Items(c.count);
        call.useList = c.useList;
        call.defaultIndex = c.defaultIndex;
        const Result result = RunDialog(call, Press(IDOK));
        for (int id : kRadios) EXPECT_EQ(BST_UNCHECKED, result.look.checks.at(id)) << "radio button " << id;
        // LB_GETCURSEL gives -1 for a list without a selection. It does so in the radio button
        // rows too, where the list has no lines.
        EXPECT_EQ(-1, result.look.currentLine);
        EXPECT_EQ(DLG_OK, result.status);
        EXPECT_EQ(-1, result.selection);
    }
}

TEST_F(SingleSelection, OpensOnTheDefaultAndReturnsTheUsersChoice)
{
    // Radio buttons: the default is checked; the user clicks another.
    Call radios;
    radios.items = Items(4);
    radios.defaultIndex = 1;
    Result result = RunDialog(radios, [](testkit::Robot& r, HWND dialog) {
        // 1020 is 1018 + 2, so the result must be index 2 and not the default 1.
        r.Click(dialog, 1020);
        r.Click(dialog, IDOK);
    });
    EXPECT_EQ(BST_CHECKED, result.look.checks.at(1019));
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ(2, result.selection);

    // The list, also for two items on request: the list's line counts.
    const struct {
        // The default and the chosen line differ in each row, so returning the default would fail.
        // The row of 1000 items starts on the last line and picks one far from it.
        int count, useList, defaultIndex, chosen;
    } lists[] = {{8, 0, 6, 3}, {2, 1, 0, 1}, {1000, 0, 999, 640}};
    for (const auto& c : lists) {
        SCOPED_TRACE(std::to_string(c.count) + " items");
        Call call;
        call.items = Items(c.count);
        call.useList = c.useList;
        call.defaultIndex = c.defaultIndex;
        result = RunDialog(call, [&](testkit::Robot& r, HWND dialog) {
            r.SelectItem(dialog, IDC_ITEM_LIST, c.chosen);
            r.Click(dialog, IDOK);
        });
        // The look dates from before the click, so it holds the default line and not the chosen
        // one.
        EXPECT_EQ(c.defaultIndex, result.look.currentLine);
        EXPECT_EQ(DLG_OK, result.status);
        EXPECT_EQ(c.chosen, result.selection);
    }
}

TEST_F(SingleSelection, DoubleClickingALineEndsAsOK)
{
    Call call;
    call.items = Items(10);
    call.defaultIndex = 0;
    const Result result =
        RunDialog(call, [](testkit::Robot& r, HWND dialog) { r.DoubleClickItem(dialog, IDC_ITEM_LIST, 4); });
    EXPECT_EQ(DLG_OK, result.status);
    EXPECT_EQ(4, result.selection);
}

TEST_F(SingleSelection, ANullItemTextShowsAsAnEmptyItem)
{
    for (int useList : {0, 1}) {
        Call call;
        // The empty text in the middle is what the list should show for the null pointer, so
        // call.items can serve as the expected lines too.
        call.items = {"First", "", "Third"};
        call.nullItems = {false, true, false};
        call.useList = useList;
        // The default is the null item: it must keep its index and be selectable like the others.
        call.defaultIndex = 1;
        const Result result = RunDialog(call, Press(IDOK));
        if (useList) {
            EXPECT_EQ(call.items, result.look.lines);
        } else {
            EXPECT_EQ("", result.look[1019].text);
        }
        EXPECT_EQ(DLG_OK, result.status);
        EXPECT_EQ(1, result.selection);
    }
}

TEST_F(SingleSelection, TitleHelpBackAndCancelFollowTheCaller)
{
    // Supplies the template's own caption, which is needed for the rows without a title.
    const pristine::Template original(IDD_SINGLE_SELECTION);
    const struct {
        const char* title;
        const char* help;
        int hideCancel, showBack;
    } cases[] = {{"", "", 0, 0}, {"Installation type", "selection topic", 1, 1}, {"", "topic", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("title \"") + c.title + "\"");
        Call call;
        call.items = Items(3);
        call.title = c.title;
        call.help = c.help;
        call.hideCancel = c.hideCancel;
        call.showBack = c.showBack;
        const Result result = RunDialog(call, Press(IDOK));
        // An empty title leaves the template's caption in place, whereas the multiple-selection
        // dialog clears it.
        EXPECT_EQ(*c.title ? c.title : original.caption, result.look.caption);
        EXPECT_EQ(*c.help != 0, result.look.Visible(IDC_HELP_BUTTON));
        EXPECT_EQ(!c.hideCancel, result.look.Visible(IDCANCEL));
        EXPECT_EQ(c.showBack != 0, result.look.Visible(IDC_BACK_BUTTON));
        // OK stays visible even when Cancel is hidden, so the user still has a way to finish.
        EXPECT_TRUE(result.look.Visible(IDOK));
    }
}

TEST_F(SingleSelection, FailsWithoutItsTemplateOrABoundControl)
{
    // No resource library, then one whose template lacks a radio button.
    FreeDerozarRes();
    // An empty code means no reload, so that pass runs with the library released. In both passes
    // the call must return -1 without opening a dialog and leave the selection at 77.
    for (const char* code : {"", "xs"}) {
        SCOPED_TRACE(std::string("library \"") + code + "\"");
        if (*code) {
            ASSERT_EQ(0, ReloadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>(code))));
        }
        // Owns the texts that `table` points to, so it has to live until the call is over.
        const std::vector<std::string> items = Items(3);
        const char* table[] = {items[0].c_str(), items[1].c_str(), items[2].c_str()};
        short selection = kUntouched;
        const int status = testkit::RunWithRobot(
            [&] { return qidlgss(nullptr, "Prompt", "", "", table, 3, 0, 0, 0, 0, &selection); },
            ExpectNoDialog);
        EXPECT_EQ(-1, status);
        EXPECT_EQ(kUntouched, selection);
    }
}

// Layout: every expectation comes from the untouched template and from
// texts measured the way the rule says, never from fixed pixels.
class SingleSelectionLayout : public testkit::EnglishResources {};

TEST_F(SingleSelectionLayout, AWideItemWidensAllButHelpAndTheIcon)
{
    const pristine::Template original(IDD_SINGLE_SELECTION);
    const int buttonWidth = original.Width(1018);
    const std::string wide = original.WiderThan(buttonWidth, 40);
    // The excess over a radio button's width, which is more than 40 because WiderThan goes past
    // that margin. With a button of 300 and letters of 11, the text reaches 341 and d is 41.
    const int d = original.TextWidth(wide) - buttonWidth;
    const std::string narrow = "Typical";
    // The narrow text must fit its button, or it could cause widening by itself and the rows that
    // expect none would fail.
    ASSERT_LE(original.TextWidth(narrow), buttonWidth);

    // Radio buttons and list, each with and without the wide text. The rows without it expect a
    // widening of 0.
    const struct {
        int count;
        bool widen;
    } cases[] = {{2, true}, {7, true}, {2, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.widen ? " items, one wide" : " narrow items"));
        Call call;
        call.items = std::vector<std::string>(static_cast<size_t>(c.count), narrow);
        // Item 1 exists in both counts, as the smaller one is 2.
        if (c.widen) call.items[1] = wide;
        const Result result = RunDialog(call, Press(IDCANCEL));
        ExpectWidenedBy(original, result.look, kRadioButtons, c.widen ? d : 0);
    }
}

TEST_F(SingleSelectionLayout, PromptGetsItsLinesAndTheButtonsFollowTheItemsInUse)
{
    const pristine::Template original(IDD_SINGLE_SELECTION);
    const int h = original.LineHeight(IDC_PROMPT);
    const int width = original.Width(IDC_PROMPT);
    std::string longPrompt;
    while (original.TextWidth(longPrompt, IDC_PROMPT) < width * 5 / 2) longPrompt += "Setup copies the files you choose. ";
    // Covers a short text, written line feeds, wrapping, and line feeds together with wrapping.
    // The long prompt measures at least two and a half widths, so it adds two or more wrapped
    // lines.
    const std::string prompts[] = {"Choose one.", "First line\nSecond line", longPrompt, "One\nTwo\nThree\n" + longPrompt};

    const struct {
        int count, useList;
    } modes[] = {{0, 0}, {3, 0}, {4, 0}, {5, 0}, {8, 0}, {2, 1}};
    for (const std::string& prompt : prompts) {
        int lineFeeds = 0;
        for (char ch : prompt) lineFeeds += ch == '\n';
        // The width of the whole text on one line, divided by the prompt's width, plus the written
        // lines, or plus three if there is no line feed. A text of 700 in a width of 300 gives 2 +
        // 3 = 5; a text of 100 with one line feed gives 0 + 2 = 2.
        const int lines = original.TextWidth(prompt, IDC_PROMPT) / width + (lineFeeds ? 1 + lineFeeds : 3);
        // Can be negative, as this prompt may shrink below its template height: from 80 to two
        // lines of 13, dy is -54.
        const int dy = original.Rect(IDC_PROMPT).top + h * lines - original.Rect(IDC_PROMPT).bottom;
        for (const auto& m : modes) {
            SCOPED_TRACE("prompt of " + std::to_string(lines) + " lines, " + std::to_string(m.count) + " items");
            Call call;
            call.prompt = prompt;
            call.items = Items(m.count);
            call.useList = m.useList;
            const Result result = RunDialog(call, Press(IDCANCEL));
            const DialogLook& look = result.look;

            EXPECT_EQ(h * lines, look.Rect(IDC_PROMPT).bottom - look.Rect(IDC_PROMPT).top);
            for (int id : {IDC_ITEM_LIST, 1018, 1019, 1020, 1021, 1022})
                EXPECT_EQ(original.Rect(id).top + dy, look.Rect(id).top) << "control " << id;

            // Four items still leave button 1022 free for the row of buttons to rise to; five
            // leave none, so the row moves by dy.
            const bool rise = m.count < 5 && !m.useList;
            // Taken from the free button's final position, which already includes dy, so dy must
            // not be added again.
            const int b = rise ? look.Rect(1018 + m.count).top - original.Rect(IDOK).top : dy;
            if (rise) {
                EXPECT_EQ(look.Rect(1018 + m.count).top, look.Rect(IDOK).top);
            }
            // Hidden buttons are checked too: all four move by one amount, which keeps them level
            // with each other.
            for (int id : {IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_BACK_BUTTON})
                EXPECT_EQ(original.Rect(id).top + b, look.Rect(id).top) << "button " << id;
            EXPECT_EQ(original.size.cy + b, look.size.cy);
            // The icon keeps its template rectangle whatever the prompt and the items do.
            EXPECT_TRUE(EqualRect(&original.rects.at(IDC_ICON), &look.controls.at(IDC_ICON).rect));
        }
    }
}

} // namespace
