#include "frame/ControlTable.h"
#include "frame/ControlParts.h"
#include <algorithm>
#include <vector>

const ControlDeclaration* ControlTable::Find(ControlRole role) const
{
    for (const ControlDeclaration& control : *this)
        if (control.role == role) return &control;
    return nullptr;
}

void ExchangeControls(CDataExchange& dx, ControlTable table)
{
    for (const ControlDeclaration& control : table) {
        if (!control.member) continue;
        for (int i = 0; i < control.count; ++i) {
            CWnd& member = control.member(dx.m_dialog, i);
            if (control.binding == Binding::Subclass)
                DDX_Subclass(dx, control.id + i, member);
            else
                DDX_Control(dx, control.id + i, member);
        }
    }
}

namespace {

// Cancel's place taken by the row's buttons, or Cancel hidden alone.
void CloseUpOverCancel(const CWnd& dialog, ControlTable table, int cancel)
{
    std::vector<const ControlDeclaration*> row;
    for (const ControlDeclaration& control : table)
        if (control.rowPlace > 0) row.push_back(&control);
    std::sort(row.begin(), row.end(),
              [](const ControlDeclaration* a, const ControlDeclaration* b) { return a->rowPlace < b->rowPlace; });
    for (std::size_t i = 0; i < row.size(); ++i)
        MoveToPlaceOf(dialog, row[i]->id, i + 1 < row.size() ? row[i + 1]->id : cancel);
    HideControl(dialog, cancel);
}

} // namespace

void ApplyButtonRules(const CWnd& dialog, ControlTable table, const ButtonRules& rules)
{
    if (const ControlDeclaration* help = table.Find(ControlRole::Help))
        if (rules.hideHelp) HideControl(dialog, help->id);
    if (const ControlDeclaration* cancel = table.Find(ControlRole::Cancel))
        if (rules.hideCancel) CloseUpOverCancel(dialog, table, cancel->id);
    if (const ControlDeclaration* back = table.Find(ControlRole::Back))
        ShowControl(dialog.GetDlgItem(back->id), rules.showBack);
}
