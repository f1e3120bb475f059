// How an owner's state turns into what its dependents show: the records a
// custom page keeps for behaviours and radio groups, and the rules that
// apply them, free of windows.
#pragma once
#include "qidlg.h"

namespace custom {

// The tested state of a check box or radio button.
struct TestBehavior {
    int checked;
    int unchecked;
    int disabled;
    int hidden;
};

// `first` is set while the page is not yet shown: nothing counts as hidden.
TestBehavior MakeTestBehavior(int checkState, bool disabled, bool invisible, int first);

// The features and cascade flag of one behaviour.
struct BehaviorFeatures {
    short onChecked;
    short onUnchecked;
    short onDisabled;
    short onHidden;
    int cascade;
};

BehaviorFeatures FeaturesOf(const qiculr& behavior);

// One dependent of a check box, radio button or radio group. `index` is its
// position among its kind, filled in once every control exists.
struct Children {
    short onChecked;
    short onUnchecked;
    short onDisabled;
    short onHidden;
    int cascade;
    int kind;
    int index;
    int windowId;
};

Children MakeChildren(const BehaviorFeatures& features, int kind, unsigned windowId);

// The window identifier of a description: browse buttons from 5000, check
// boxes and radio buttons from 1003, every other control its own id.
unsigned SetId(int id, int kind);

// The window identifiers whose clicks the page reacts to.
constexpr unsigned kFirstButtonId = 1003;
constexpr unsigned kLastButtonId = 1203;
constexpr unsigned kFirstBrowseId = 5000;
constexpr unsigned kLastBrowseId = 5100;

// Enabled and visible, as a window's style says.
struct WindowState {
    bool enabled;
    bool visible;
    bool operator==(const WindowState& other) const { return enabled == other.enabled && visible == other.visible; }
    bool operator!=(const WindowState& other) const { return !(*this == other); }
};

// One feature: BF_SHOW enables and shows, BF_DISABLE disables, BF_HIDE
// hides; any other code leaves the state alone.
WindowState ApplyFeature(short feature, WindowState state);

// What a dependent ends up as for its owner's tested state: the features
// for checked, unchecked, disabled and hidden are applied in that order, so
// a later one overrides an earlier one.
WindowState ApplyDependent(const Children& dependent, const TestBehavior& owner, WindowState state);

// Kinds that have a window a feature can act on (not pictures or groups).
bool HasWindow(int kind);

// A click's kind by the button's style: 4 for an automatic check box, 5 for
// an automatic radio button, 0 for anything else.
int ClickedKind(unsigned long style);

} // namespace custom
