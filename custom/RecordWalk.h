// The one order in which every pass of a custom page visits the engine's
// tree: counting, creation, index filling and retrieval all go through
// WalkRecords, so the i-th control of a kind met at OK is the one created
// as the i-th.
#pragma once
#include "qidlg.h"

namespace custom {

// Kinds 0 to 10; 0 is the browse button, which only the page itself makes.
constexpr int kKindCount = 11;
constexpr int kBrowseKind = 0;

// Kinds an engine may describe. Any other type is left out of every pass.
inline bool IsDescribedKind(unsigned type) { return type >= CU_STATIC && type <= CU_ALTERNATES; }

// True when an edit field or combo box asks for a browse button.
bool HasBrowseButton(const qicu& control);

// One visited description with its index among its kind. `browseIndex` is
// the index of the browse button that comes with it, or -1.
struct WalkStep {
    qicu* control;
    int kind;
    int index;
    int browseIndex;
};

class RecordVisitor {
public:
    // Called for a description before anything that hangs from it.
    virtual void Enter(const WalkStep& step) = 0;
    // Called after a check box's or radio button's behaviour lists, or a
    // radio group's members, have been walked; also for every other kind,
    // right after Enter.
    virtual void Leave(const WalkStep&) {}

protected:
    ~RecordVisitor() = default;
};

// Walks `list` depth first: each element from the head along next; a check
// box or radio button, then the controls of each of its behaviours in chain
// order; a radio group, then its members. `running` restarts at 0 and ends
// as the number of descriptions of each kind (browse buttons under kind 0).
void WalkRecords(qicule* list, int (&running)[kKindCount], RecordVisitor& visitor);

// The counting pass: the walk with nothing to do at each step.
void CountRecords(qicule* list, int (&counts)[kKindCount]);

// The behaviours hanging from a check box or radio button, else null.
qiculr* BehaviorsOf(const qicu& control);

// How deep descriptions may hang from one another: the top-level list is
// level 1, a behaviour's dependents or a group's members one level below
// their owner. Far above any real page, far below what overflows a stack.
constexpr int kMaxNesting = QIDLG_MAX_NESTING;

// What CheckTree finds wrong with a tree that every walk would follow.
enum class TreeFault {
    None,
    RecordMetTwice,   // a list element or behaviour met again: a ring, or lists that merge
    OwnDependent,     // a control met again among what hangs from it
    SharedControl,    // a control that stands in two places of the tree
    TooDeep,          // nesting below kMaxNesting
    EntryRing,        // the entries of a totals or alternates line run in a ring
};

// One pass over the tree in the walk's order, before anything is made
// from it. A tree the walks can follow to its end, with every record met
// once, gives None.
TreeFault CheckTree(qicule* list);

} // namespace custom
