/*
 * Turns the state of an owning button into the enabled and visible state of its dependents, using
 * values alone. A button's state becomes four flags, a behaviour's features are copied into a
 * dependent's record, and the two meet when the features are folded over the dependent's current
 * state. The identifier and style helpers tie those records to real windows.
 */
#include "custom/BehaviorRules.h"

namespace custom {

TestBehavior MakeTestBehavior(int checkState, bool disabled, bool invisible, int first)
{
    TestBehavior test;
    test.checked = checkState;
    // An indeterminate box (2) counts as checked, since only 0 sets this flag.
    test.unchecked = checkState == 0 ? 1 : 0;
    test.disabled = disabled ? 1 : 0;
    test.hidden = first == 1 ? 0 : (invisible ? 1 : 0);
    return test;
}

BehaviorFeatures FeaturesOf(const qiculr& behavior)
{
    return {behavior.onChecked, behavior.onUnchecked, behavior.onDisabled, behavior.onHidden, behavior.cascade};
}

Children MakeChildren(const BehaviorFeatures& features, int kind, unsigned windowId)
{
    return {features.onChecked, features.onUnchecked, features.onDisabled, features.onHidden, features.cascade,
            kind, 0, static_cast<int>(windowId)};
}

unsigned SetId(int id, int kind)
{
    if (kind == 0) return static_cast<unsigned>(id) + kFirstBrowseId;
    if (kind == CU_CHECKBOX || kind == CU_RADIOBUTTON) return static_cast<unsigned>(id) + kFirstButtonId;
    return static_cast<unsigned>(id);
}

WindowState ApplyFeature(short feature, WindowState state)
{
    switch (feature) {
    case BF_SHOW:
        // Showing also enables, so it undoes an earlier disable as well as a hide.
        return {true, true};
    case BF_DISABLE:
        state.enabled = false;
        return state;
    case BF_HIDE:
        state.visible = false;
        return state;
    default:
        return state;
    }
}

WindowState ApplyDependent(const Children& dependent, const TestBehavior& owner, WindowState state)
{
    if (owner.checked) state = ApplyFeature(dependent.onChecked, state);
    if (owner.unchecked) state = ApplyFeature(dependent.onUnchecked, state);
    if (owner.disabled) state = ApplyFeature(dependent.onDisabled, state);
    if (owner.hidden) state = ApplyFeature(dependent.onHidden, state);
    return state;
}

bool HasWindow(int kind)
{
    switch (kind) {
    case 0:
    case CU_STATIC:
    case CU_EDIT:
    case CU_CHECKBOX:
    case CU_RADIOBUTTON:
    case CU_COMBOBOX:
    case CU_LISTBOX:
    case CU_TOTALS:
    case CU_ALTERNATES:
        return true;
    default:
        return false;
    }
}

int ClickedKind(unsigned long style)
{
    // The automatic check box style is 3 and the automatic radio button style is 9; 9 & 3 is 1, so
    // a radio button falls through to the next test.
    if ((style & 3) == 3) return CU_CHECKBOX;
    if ((style & 9) == 9) return CU_RADIOBUTTON;
    return 0;
}

} // namespace custom
