// How an owner's tested state becomes its dependents' enabled and visible
// states, without windows.
#include "custom/BehaviorRules.h"
#include <gtest/gtest.h>

namespace {

using custom::Children;
using custom::TestBehavior;
using custom::WindowState;

// Takes the four features in the order checked, unchecked, disabled, hidden. The control kind and
// id are fixed, as no case here depends on them.
Children Dependent(short onChecked, short onUnchecked, short onDisabled, short onHidden)
{
    return custom::MakeChildren({onChecked, onUnchecked, onDisabled, onHidden, 0}, CU_EDIT, 7);
}

TEST(TestBehavior, FirstPassNeverCountsAsHidden)
{
    // The arguments are the check state, disabled, hidden and first pass. Of checked and unchecked
    // exactly one is set; disabled and hidden stand beside them, so several features can apply
    // together.
    const TestBehavior shown = custom::MakeTestBehavior(1, false, true, 0);
    EXPECT_EQ(shown.checked, 1);
    EXPECT_EQ(shown.unchecked, 0);
    EXPECT_EQ(shown.disabled, 0);
    EXPECT_EQ(shown.hidden, 1);
    // Hidden is passed as true, but the first pass suppresses it while disabled still counts.
    // Controls are not yet shown when a page is being built.
    const TestBehavior first = custom::MakeTestBehavior(0, true, true, 1);
    EXPECT_EQ(first.unchecked, 1);
    EXPECT_EQ(first.disabled, 1);
    EXPECT_EQ(first.hidden, 0);
}

TEST(ApplyDependent, FeaturesInOrderLaterOnesWin)
{
    // The members are enabled, then visible. "Show" sets both, while "disable" and "hide" clear
    // one each and leave the other as it was.
    const WindowState on = {true, true};
    const WindowState disabled = {false, true};
    const WindowState hidden = {true, false};
    const WindowState off = {false, false};
    const struct {
        const char* what;
        Children dependent;
        // Flags in the order in which they are applied. For "checked then disabled", starting from
        // off, checked shows the control (enabled and visible), then disabled takes the enabling
        // away again, which leaves it visible but disabled.
        TestBehavior owner;
        WindowState before;
        WindowState after;
    } cases[] = {
        {"checked shows", Dependent(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE), {1, 0, 0, 0}, off, on},
        {"unchecked disables", Dependent(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE), {0, 1, 0, 0}, on, disabled},
        {"disable keeps visibility", Dependent(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE), {0, 1, 0, 0}, hidden, off},
        {"hide keeps enabled state", Dependent(BF_HIDE, BF_HIDE, BF_HIDE, BF_HIDE), {1, 0, 0, 0}, disabled, off},
        {"checked then disabled: disabled wins", Dependent(BF_SHOW, BF_HIDE, BF_DISABLE, BF_HIDE), {1, 0, 1, 0}, off,
         disabled},
        {"hidden owner last", Dependent(BF_SHOW, BF_SHOW, BF_SHOW, BF_HIDE), {1, 0, 1, 1}, off, hidden},
        {"show after disable re-enables", Dependent(BF_DISABLE, BF_SHOW, BF_SHOW, BF_SHOW), {1, 0, 1, 0}, on, on},
        {"code 3 changes nothing", Dependent(3, 3, 3, 3), {1, 0, 1, 1}, disabled, disabled},
        {"negative code changes nothing", Dependent(-1, -1, -1, -1), {0, 1, 0, 0}, hidden, hidden},
        {"no state, nothing applied", Dependent(BF_HIDE, BF_HIDE, BF_HIDE, BF_HIDE), {0, 0, 0, 0}, on, on},
        // A check state other than 0 and 1 still counts as checked.
        {"indeterminate is checked", Dependent(BF_HIDE, BF_SHOW, BF_SHOW, BF_SHOW), {2, 0, 0, 0}, on, hidden},
    };
    for (const auto& c : cases) EXPECT_EQ(custom::ApplyDependent(c.dependent, c.owner, c.before), c.after) << c.what;
}

TEST(Windows, KindsWithAWindowAndClickedKinds)
{
    // Kind 0 counts as having a window, while pictures and radio groups do not. The second loop
    // adds two kinds outside the known range, 11 and -1.
    for (int kind : std::initializer_list<int>{0, CU_STATIC, CU_EDIT, CU_CHECKBOX, CU_RADIOBUTTON, CU_COMBOBOX, CU_LISTBOX, CU_TOTALS,
                     CU_ALTERNATES})
        EXPECT_TRUE(custom::HasWindow(kind)) << kind;
    for (int kind : std::initializer_list<int>{CU_PICTURE, CU_RADIOGROUP, 11, -1}) EXPECT_FALSE(custom::HasWindow(kind)) << kind;

    // A button's type is a value in the low bits of its style, not a set of flags, so it has to be
    // separated from bits such as WS_CHILD and WS_GROUP before comparing. The types that do not
    // switch themselves give 0.
    EXPECT_EQ(custom::ClickedKind(WS_CHILD | BS_AUTOCHECKBOX), CU_CHECKBOX);
    EXPECT_EQ(custom::ClickedKind(WS_CHILD | BS_AUTORADIOBUTTON | WS_GROUP), CU_RADIOBUTTON);
    EXPECT_EQ(custom::ClickedKind(BS_PUSHBUTTON), 0);
    EXPECT_EQ(custom::ClickedKind(BS_CHECKBOX), 0);
    EXPECT_EQ(custom::ClickedKind(BS_RADIOBUTTON), 0);
}

} // namespace
