// What both selection dialogs do with an item wider than their item
// buttons, checked once: the prompt, the list and the item buttons widen
// by `grow`, OK, Cancel and Back move right by it, Help and the icon stay.
#pragma once
#include "Pristine.h"
#include "SelectionLook.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"
#include <gtest/gtest.h>

// The item buttons of the dialog: radio buttons or check boxes.
struct ItemButtons {
    int first;
    int last;
};
constexpr ItemButtons kRadioButtons = {IDC_RADIO_FIRST, IDC_RADIO_LAST};
constexpr ItemButtons kCheckBoxes = {IDC_CHECK_FIRST, IDC_CHECK_LAST};

inline void ExpectWidenedBy(const pristine::Template& original, const DialogLook& look, ItemButtons items, int grow)
{
    EXPECT_EQ(original.size.cx + grow, look.size.cx);
    std::vector<int> widened = {IDC_PROMPT, IDC_ITEM_LIST};
    for (int id = items.first; id <= items.last; ++id) widened.push_back(id);
    for (int id : widened) {
        EXPECT_EQ(original.Width(id) + grow, look.Rect(id).right - look.Rect(id).left) << "control " << id;
        EXPECT_EQ(original.Rect(id).left, look.Rect(id).left) << "control " << id;
    }
    for (int id : {IDOK, IDCANCEL, IDC_BACK_BUTTON})
        EXPECT_EQ(original.Rect(id).left + grow, look.Rect(id).left) << "button " << id;
    EXPECT_EQ(original.Rect(IDC_HELP_BUTTON).left, look.Rect(IDC_HELP_BUTTON).left);
    EXPECT_TRUE(EqualRect(&original.rects.at(IDC_ICON), &look.controls.at(IDC_ICON).rect));
}
