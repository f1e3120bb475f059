// Trees that no walk of a custom page may follow to the end, beside sound
// ones of the same make, for the check and for qidlgct alike.
#pragma once
#include "support/RecordTree.h"
#include "custom/RecordWalk.h"
#include "qidlg.h"

namespace customtest {

using Tree = testkit::RecordTree;

// `levels` check boxes, each listed in a behaviour of the one before.
inline qicule* CheckBoxChain(Tree& t, int levels)
{
    // Built from the innermost box outwards, because each box needs the finished list below it. A
    // loop rather than recursion keeps the 100,000-level chain from using up the stack here.
    qicule* below = nullptr;
    for (int level = levels; level >= 1; --level) {
        // Ids and positions repeat: levels 1 and 201 both get id 1. Boxes in a deep chain must
        // therefore be told apart by their records, not by their ids.
        qicu& box = t.CheckBox(level % 200, "level", 0, 0, (level % 40) * 18);
        // The innermost box has nothing below it and gets no behaviour, so the chain ends there.
        if (below) t.Attach(box, {t.Behavior(BF_SHOW, BF_DISABLE, BF_DISABLE, BF_HIDE, below)});
        below = t.Chain({&box});
    }
    return below;
}

struct TreeShape {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they
    // build must come from the tree they are given.
    qicule* (*build)(Tree& t);
    custom::TreeFault fault;
};

// A small page with a behaviour, a radio group and a totals line.
inline qicule* SoundPage(Tree& t)
{
    qicu& note = t.Static(30, "note");
    qicu& box = t.CheckBox(1, "box", 1);
    t.Attach(box, {t.Behavior(BF_SHOW, BF_HIDE, BF_HIDE, BF_HIDE, t.Chain({&note}))});
    qicu& a = t.Radio(2, "a", 1);
    qicu& b = t.Radio(3, "b");
    qicu& group = t.Group(40, t.Chain({&a, &b}, 2));
    qicu& sum = t.Line(CU_TOTALS, 50, t.Entries({{1, 1, 10}, {2, 1, 20}}), "KB");
    return t.Chain({&box, &group, &sum});
}

// Being const at namespace scope, the table is separate in each source file that includes this
// header.
const TreeShape kTreeShapes[] = {
    {"a sound page", SoundPage, custom::TreeFault::None},
    {"an empty element in a list", [](Tree& t) { return t.Chain({nullptr, &t.Static(31, "s")}); },
     custom::TreeFault::None},
    {"a list whose last element points back to its head",
     [](Tree& t) {
         qicule* list = t.Chain({&t.Static(1, "a"), &t.Static(2, "b"), &t.Static(3, "c")});
         // The chain now runs a, b, c, a and has no null end.
         list->next->next->next = list;
         return list;
     },
     custom::TreeFault::RecordMetTwice},
    {"an empty element that is its own next",
     [](Tree& t) {
         qicule* list = t.Chain({nullptr});
         // There is no control in this ring, so it can be recognised by the list element alone.
         list->next = list;
         return list;
     },
     custom::TreeFault::RecordMetTwice},
    {"a ring of behaviours with empty lists",
     [](Tree& t) {
         qicu& box = t.CheckBox(1, "box");
         qiculr* first = t.Behavior(0, 1, 1, 2, nullptr);
         qiculr* second = t.Behavior(0, 1, 1, 2, nullptr);
         t.Attach(box, {first, second});
         // Closed after Attach has been given both behaviours. Their lists are empty, so no
         // control or list element is ever met twice; the behaviours themselves must be noticed.
         second->next = first;
         return t.Chain({&box});
     },
     custom::TreeFault::RecordMetTwice},
    {"two lists that share a tail",
     [](Tree& t) {
         qicule* tail = t.Chain({&t.Static(10, "shared")});
         qicu& box = t.CheckBox(1, "box");
         qicule* dependents = t.Chain({&t.Static(11, "d")});
         dependents->next = tail;
         t.Attach(box, {t.Behavior(0, 1, 1, 2, dependents)});
         qicule* top = t.Chain({&box});
         // The element of "shared" is now reached both behind "d" and behind the box. Nothing runs
         // in a ring, yet the same list element is met twice.
         top->next = tail;
         return top;
     },
     custom::TreeFault::RecordMetTwice},
    {"a check box among its own dependents",
     [](Tree& t) {
         qicu& box = t.CheckBox(1, "box");
         // Following the box leads to its behaviour, to "s" and to the box again, while the first
         // visit to it is still open.
         t.Attach(box, {t.Behavior(0, 1, 1, 2, t.Chain({&t.Static(2, "s"), &box}))});
         return t.Chain({&box});
     },
     custom::TreeFault::OwnDependent},
    {"a radio group among its own members",
     [](Tree& t) {
         qicu& a = t.Radio(1, "a");
         qicu& group = t.Group(40, nullptr);
         // The group has to exist before it can be listed among its own members, so it is made
         // empty and filled here.
         group.radioGroup.members = t.Chain({&a, &group}, 1);
         return t.Chain({&group});
     },
     custom::TreeFault::OwnDependent},
    {"a radio button whose behaviour lists its own group",
     [](Tree& t) {
         qicu& a = t.Radio(1, "a");
         qicu& group = t.Group(40, t.Chain({&a}, 1));
         // The way back passes through two kinds: group, member, behaviour, group. Looking for a
         // control directly below itself would miss it.
         t.Attach(a, {t.Behavior(0, 1, 1, 2, t.Chain({&group}))});
         return t.Chain({&group});
     },
     custom::TreeFault::OwnDependent},
    {"one control standing twice in the top-level list",
     [](Tree& t) {
         qicu& s = t.Static(1, "twice");
         // Two different list elements hold the same control, side by side and not one below the
         // other; hence SharedControl and neither RecordMetTwice nor OwnDependent.
         return t.Chain({&s, &t.Static(2, "between"), &s});
     },
     custom::TreeFault::SharedControl},
    {"a totals line whose entries run in a ring",
     [](Tree& t) {
         qicuti* entries = t.Entries({{1, 1, 10}, {2, 1, 20}, {3, 1, 30}});
         // The third entry leads back to the second, so the ring leaves out the first: 1, 2, 3, 2,
         // 3. Comparing with the head of the list would not find it.
         entries->next->next->next = entries->next;
         return t.Chain({&t.CheckBox(1, "a"), &t.Line(CU_TOTALS, 50, entries, "KB")});
     },
     custom::TreeFault::EntryRing},
    {"an alternates line whose one entry is its own next",
     [](Tree& t) {
         qicuti* entries = t.Entries({{1, 1, 10}});
         entries->next = entries;
         return t.Chain({&t.Line(CU_ALTERNATES, 51, entries, "MB")});
     },
     custom::TreeFault::EntryRing},
    {"two lines that share their entries",
     [](Tree& t) {
         // Entries may be shared, unlike list elements and controls: both lines read the same two
         // entries and each reading comes to an end.
         qicuti* entries = t.Entries({{1, 1, 10}, {2, 0, 51}});
         return t.Chain({&t.CheckBox(1, "a"), &t.Line(CU_TOTALS, 50, entries, "KB"),
                         &t.Line(CU_ALTERNATES, 51, entries, "MB")});
     },
     custom::TreeFault::None},
    {"a ring under a kind the walks leave out",
     [](Tree& t) {
         qicu& box = t.CheckBox(1, "unknown");
         t.Attach(box, {t.Behavior(0, 1, 1, 2, nullptr)});
         // The ring is real, but the type set next lies outside the known kinds, so neither the
         // check nor the walks go into it.
         box.checkBox.behaviors->next = box.checkBox.behaviors;
         box.type = 11;
         return t.Chain({&box, &t.Static(32, "s")});
     },
     custom::TreeFault::None},
    {"nesting at the limit", [](Tree& t) { return CheckBoxChain(t, custom::kMaxNesting); }, custom::TreeFault::None},
    {"nesting one level deeper", [](Tree& t) { return CheckBoxChain(t, custom::kMaxNesting + 1); },
     custom::TreeFault::TooDeep},
    {"a chain 100,000 levels deep", [](Tree& t) { return CheckBoxChain(t, 100000); }, custom::TreeFault::TooDeep},
};

} // namespace customtest
