#include "custom/RecordWalk.h"
#include <unordered_map>
#include <unordered_set>

namespace custom {

namespace {

class Walker {
public:
    Walker(int (&running)[kKindCount], RecordVisitor& visitor) : m_running(running), m_visitor(visitor) {}

    void List(qicule* list)
    {
        for (qicule* element = list; element; element = element->next)
            if (element->control) Control(*element->control);
    }

private:
    void Control(qicu& control)
    {
        if (!IsDescribedKind(control.type)) return;
        const int kind = control.type;
        // The index is taken when the control is met, before what hangs from it.
        WalkStep step = {&control, kind, m_running[kind]++, -1};
        if (HasBrowseButton(control)) step.browseIndex = m_running[kBrowseKind]++;
        m_visitor.Enter(step);
        if (kind == CU_CHECKBOX || kind == CU_RADIOBUTTON) {
            for (qiculr* behavior = BehaviorsOf(control); behavior; behavior = behavior->next) List(behavior->controls);
        } else if (kind == CU_RADIOGROUP) {
            List(control.radioGroup.members);
        }
        m_visitor.Leave(step);
    }

    int (&m_running)[kKindCount];
    RecordVisitor& m_visitor;
};

// Follows the walk's order with a record of everything met, so that a
// ring or a shared record ends the pass where the walk would go round.
// Recursion stops at kMaxNesting, so the check itself cannot overflow.
class TreeChecker {
public:
    TreeFault List(const qicule* list, int level)
    {
        if (list && level > kMaxNesting) return TreeFault::TooDeep;
        for (const qicule* element = list; element; element = element->next) {
            if (!m_elements.insert(element).second) return TreeFault::RecordMetTwice;
            if (!element->control) continue;
            const TreeFault fault = Control(*element->control, level);
            if (fault != TreeFault::None) return fault;
        }
        return TreeFault::None;
    }

private:
    TreeFault Control(const qicu& control, int level)
    {
        if (!IsDescribedKind(control.type)) return TreeFault::None;
        const auto met = m_controls.emplace(&control, true);
        if (!met.second) return met.first->second ? TreeFault::OwnDependent : TreeFault::SharedControl;
        TreeFault fault = Below(control, level + 1);
        met.first->second = false;  // no longer among the owners of what follows
        return fault;
    }

    TreeFault Below(const qicu& control, int level)
    {
        switch (control.type) {
        case CU_CHECKBOX:
        case CU_RADIOBUTTON:
            for (const qiculr* behavior = BehaviorsOf(control); behavior; behavior = behavior->next) {
                if (!m_behaviors.insert(behavior).second) return TreeFault::RecordMetTwice;
                const TreeFault fault = List(behavior->controls, level);
                if (fault != TreeFault::None) return fault;
            }
            return TreeFault::None;
        case CU_RADIOGROUP: return List(control.radioGroup.members, level);
        case CU_TOTALS:
        case CU_ALTERNATES: return EntriesEnd(control.totals.items) ? TreeFault::None : TreeFault::EntryRing;
        }
        return TreeFault::None;
    }

    // Entries may be shared between lines, so only a ring is a fault:
    // two runners, one twice as fast, meet only inside a ring.
    static bool EntriesEnd(const qicuti* entry)
    {
        for (const qicuti* fast = entry; fast && fast->next;) {
            fast = fast->next->next;
            entry = entry->next;
            if (fast == entry) return false;
        }
        return true;
    }

    std::unordered_set<const qicule*> m_elements;
    std::unordered_set<const qiculr*> m_behaviors;
    // A control and whether it is still among the owners of the walk.
    std::unordered_map<const qicu*, bool> m_controls;
};

class NoVisit : public RecordVisitor {
public:
    void Enter(const WalkStep&) override {}
};

} // namespace

bool HasBrowseButton(const qicu& control)
{
    if (control.type == CU_EDIT) return control.edit.browse != 0;
    if (control.type == CU_COMBOBOX) return control.comboBox.browse != 0;
    return false;
}

qiculr* BehaviorsOf(const qicu& control)
{
    if (control.type == CU_CHECKBOX) return control.checkBox.behaviors;
    if (control.type == CU_RADIOBUTTON) return control.radioButton.behaviors;
    return nullptr;
}

void WalkRecords(qicule* list, int (&running)[kKindCount], RecordVisitor& visitor)
{
    for (int& n : running) n = 0;
    Walker(running, visitor).List(list);
}

TreeFault CheckTree(qicule* list) { return TreeChecker().List(list, 1); }

void CountRecords(qicule* list, int (&counts)[kKindCount])
{
    NoVisit nothing;
    WalkRecords(list, counts, nothing);
}

} // namespace custom
