// Selection dialogs given UTF-8 items and prompts: the dialog widens by the
// laid-out width of its widest item (see ItemWidth), on buttons and in the list, whether the
// item is ASCII (the width table) or not (measured whole); the single
// prompt grows by its drawn extent, the multiple prompt counts characters.
#include "Pristine.h"
#include "SelectionLook.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include "support/DrawnExtent.h"
#include "support/Robot.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// Besides the prompt, the list and OK, each set names five item controls. Item lists longer than
// five are therefore the ones looked for in IDC_ITEM_LIST.
const std::vector<int> kSingleIds = {IDC_PROMPT, IDC_ITEM_LIST, 1018, 1019, 1020, 1021, 1022, IDOK};
const std::vector<int> kMultipleIds = {IDC_PROMPT, IDC_ITEM_LIST, 1026, 1027, 1028, 1029, 1030, IDOK};

std::string Times(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

DialogLook RunSingle(const std::string& prompt, const std::vector<std::string>& items)
{
    // The table holds pointers into the strings of items, so items must stay alive and unchanged
    // until the dialog has closed.
    std::vector<const char*> table;
    for (const std::string& item : items) table.push_back(item.c_str());
    short selection = 0;
    DialogLook look;
    testkit::RunWithRobot(
        [&] {
            return qidlgss(nullptr, prompt.c_str(), "Επιλογή", "", table.data(), static_cast<int>(table.size()), -1, 0,
                           0, 0, &selection);
        },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the single-selection dialog did not open");
            look = Look(r, dialog, kSingleIds, {});
            // Cancel is enough to close the dialog: the callers want only the look, so neither the
            // status nor the selection is checked.
            r.Click(dialog, IDCANCEL);
        });
    return look;
}

DialogLook RunMultiple(const std::string& prompt, const std::vector<std::string>& items)
{
    // Each record points into a string of items, which has to outlive the call just as in
    // RunSingle.
    std::vector<qidlts> records;
    for (const std::string& item : items) records.push_back({item.c_str(), 0, 0});
    DialogLook look;
    testkit::RunWithRobot(
        [&] {
            return qidlgms(nullptr, prompt.c_str(), "Επιλογή", "", records.data(),
                           static_cast<unsigned short>(records.size()), 0, 0, 0);
        },
        [&](testkit::Robot& r) {
            HWND dialog = r.WaitDialog();
            if (!dialog) return r.Fail("the multiple-selection dialog did not open");
            look = Look(r, dialog, kMultipleIds, {});
            r.Click(dialog, IDCANCEL);
        });
    return look;
}

class Utf8Selection : public testkit::EnglishResources {};

// An item's width as the dialog takes it: measured in the dialog's DC as it
// comes, and no less than in the dialog's font that draws the items when it
// has characters the DC's system font cannot draw.
int ItemWidth(const pristine::Template& original, const std::string& item)
{
    return testkit::LaidOutExtent(original.window, original.window, item).cx;
}

// Item lists: ASCII items go through the width table, the others are
// measured whole; the widest by drawn width is not the longest in bytes.
std::vector<std::vector<std::string>> ItemLists(const pristine::Template& original, int buttonWidth)
{
    // The wide texts are built from the width passed in, which is that of control 1018 for one
    // dialog and 1026 for the other, so the lists suit each dialog's own controls and font.
    const std::string japanese = original.WiderThan(buttonWidth, 30, "インストール");
    const std::string greek = original.WiderThan(buttonWidth, 20, "Εγκατάσταση ");
    const std::string ascii = original.WiderThan(buttonWidth, 25, "m");
    // The lists have 3, 7, 3 and 8 items, on both sides of the five item controls. The widest item
    // is never the first, so a dialog that measured only its first item would fail.
    return {
        {"Typical", japanese, "Минимальная"},
        {"Typical", "Compact", greek, "Установка", "Custom", "Full", "インストール"},
        {"Τυπική", ascii, "Установка"},
        {"Τυπική", ascii, japanese, "Qx " + greek, "Установка", "Full", "Custom", "Compact"},
    };
}

TEST_F(Utf8Selection, SingleWidensByTheDrawnWidthOfItsWidestItem)
{
    const pristine::Template original(IDD_SINGLE_SELECTION);
    const int buttonWidth = original.Width(1018);
    for (const auto& items : ItemLists(original, buttonWidth)) {
        int widest = 0;
        for (const std::string& item : items) widest = std::max(widest, ItemWidth(original, item));
        // If the button is 200 pixels wide and the widest item 230, d is 30: the dialog, the list
        // and the button each become 30 wider and OK moves 30 to the right. Items that all fit
        // give 0, and the dialog must then keep its size.
        const int d = std::max(widest - buttonWidth, 0);
        SCOPED_TRACE(std::to_string(items.size()) + " items, widest " + std::to_string(widest));
        const DialogLook look = RunSingle("Επιλέξτε:", items);
        EXPECT_EQ(original.size.cx + d, look.size.cx);
        // Both controls are checked for every list, so the one not holding the items has to widen
        // too.
        for (int id : {IDC_ITEM_LIST, 1018})
            EXPECT_EQ(original.Width(id) + d, look.Rect(id).right - look.Rect(id).left) << "control " << id;
        EXPECT_EQ(original.Rect(IDOK).left + d, look.Rect(IDOK).left);
    }
}

TEST_F(Utf8Selection, MultipleWidensByTheDrawnWidthOfItsWidestItem)
{
    const pristine::Template original(IDD_MULTIPLE_SELECTION);
    const int boxWidth = original.Width(1026);
    for (const auto& items : ItemLists(original, boxWidth)) {
        int widest = 0;
        for (const std::string& item : items) widest = std::max(widest, ItemWidth(original, item));
        const int d = std::max(widest - boxWidth, 0);
        SCOPED_TRACE(std::to_string(items.size()) + " items, widest " + std::to_string(widest));
        const DialogLook look = RunMultiple("Επιλέξτε:", items);
        EXPECT_EQ(original.size.cx + d, look.size.cx);
        for (int id : {IDC_ITEM_LIST, 1026})
            EXPECT_EQ(original.Width(id) + d, look.Rect(id).right - look.Rect(id).left) << "control " << id;
        EXPECT_EQ(original.Rect(IDOK).left + d, look.Rect(IDOK).left);
        // Only lists longer than five are compared line by line, since shorter ones are shown on
        // the item controls. The comparison also checks that order and UTF-8 bytes are kept.
        if (items.size() > 5) {
            EXPECT_EQ(look.lines, items) << "the list holds the items as given";
        }
    }
}

TEST_F(Utf8Selection, SinglePromptGrowsByItsDrawnExtent)
{
    const pristine::Template original(IDD_SINGLE_SELECTION);
    const int h = original.LineHeight(IDC_PROMPT);
    const int width = original.Width(IDC_PROMPT);
    std::string prompt;
    // The prompt is lengthened until it is laid out at least two and a half times as wide as its
    // control, so the division below gives 2 or more whatever the font.
    HWND control = GetDlgItem(original.window, IDC_PROMPT);
    while (testkit::LaidOutExtent(control, control, prompt).cx < width * 5 / 2) prompt += "インストール Εγκατάσταση ";
    for (const std::string& text : {prompt, "Выберите\n" + prompt}) {
        // Counting bytes is sound here, because in UTF-8 the byte of a line feed never occurs
        // inside a longer character.
        const int feeds = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        // For a control 200 pixels wide and an extent of 520 the division gives 2. Without a feed
        // 3 is added, making 5 lines; with one feed 1 + 1 is added, making 4.
        const int lines = testkit::LaidOutExtent(control, control, text).cx / width + (feeds ? 1 + feeds : 3);
        const DialogLook look = RunSingle(text, {"Α", "Β", "Γ", "Δ", "Ε"});
        EXPECT_EQ(h * lines, look.Rect(IDC_PROMPT).bottom - look.Rect(IDC_PROMPT).top);
        EXPECT_EQ(look[IDC_PROMPT].text, text);
    }
}

TEST_F(Utf8Selection, MultiplePromptCountsCharactersAtFivePixels)
{
    const pristine::Template original(IDD_MULTIPLE_SELECTION);
    const int h = original.LineHeight(IDC_PROMPT);
    const RECT prompt = original.Rect(IDC_PROMPT);
    // At 200 pixels this gives 40 characters a line. The first prompt is then 120 characters in
    // 240 bytes, and the first line of the second is 39 characters in 117 bytes, so a count of
    // bytes would come out too high.
    const int perLine = (prompt.right - prompt.left) / 5;
    // The lines the prompt has room for before any growth; a text needing fewer is expected to
    // leave the height at that.
    const int held = (prompt.bottom - prompt.top) / h;
    ASSERT_GT(perLine, 10);
    const struct {
        std::string text;
        int lines;
    } prompts[] = {
        {Times("λ", perLine * 3), 5},          // six lines' worth of bytes
        {Times("ル", perLine - 1) + "\nΑβ\n", 4},  // three bytes each, still one line
    };
    for (const auto& p : prompts) {
        // Six items are one more than the item controls, so this prompt is measured with the items
        // in the list.
        const DialogLook look = RunMultiple(p.text, {"Α", "Β", "Γ", "Δ", "Ε", "Ζ"});
        EXPECT_EQ(std::max(p.lines, held) * h, look.Rect(IDC_PROMPT).bottom - look.Rect(IDC_PROMPT).top);
    }
}

} // namespace
