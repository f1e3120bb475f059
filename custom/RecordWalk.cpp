#include "custom/RecordWalk.h"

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

void CountRecords(qicule* list, int (&counts)[kKindCount])
{
    NoVisit nothing;
    WalkRecords(list, counts, nothing);
}

} // namespace custom
