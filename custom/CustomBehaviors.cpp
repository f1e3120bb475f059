// The custom page's behaviours, radio groups, totals and alternates: a
// click passes each owner's state on to what depends on it and brings
// every totals and alternates line up to date.
#include "custom/CustomBehaviors.h"
#include "custom/CustomDialog.h"

using custom::Children;
using custom::TestBehavior;

// Needs every control to exist, because the lookup reads the identifiers recorded at creation. All
// tables get their indexes before any state is passed on, since a cascade may jump from one owner
// to any other.
void CCustomDialog::PostScanChildren()
{
    for (auto& table : m_pChildren)
        for (auto& list : table)
            for (Children& dependent : list) dependent.index = FindIndex(dependent.kind, dependent.windowId);
    for (int i = 0; i < m_nCount[CU_CHECKBOX]; ++i) {
        TestBehavior test = {};
        GetTestBehavior(CheckBoxBehavior, i, &test, 1);
        SetControlBehavior(CheckBoxBehavior, i, &test, 1);
    }
    // Radio buttons pass their state on through their groups, so a button listed in no group does
    // nothing here.
    for (int i = 0; i < m_nCount[CU_RADIOBUTTON]; ++i) SetRadioBehavior(i);
}

void CCustomDialog::SetZOrder(int group)
{
    // Each member goes to the bottom in list order, so members A, B, C end up as A, B, C behind
    // all other siblings. Tab and arrow keys follow that order.
    for (const Children& member : m_pChildren[RadioGroupBehavior][static_cast<size_t>(group)]) {
        if (member.kind != CU_RADIOBUTTON) continue;
        HWND button = WindowAt(CU_RADIOBUTTON, member.index);
        if (button) ::SetWindowPos(button, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    }
}

// Behaviours and radio groups

HWND CCustomDialog::WindowAt(int kind, int index) const
{
    if (index < 0) return nullptr;
    const size_t i = static_cast<size_t>(index);
    // An index past the end yields null, as a negative one does, so callers need only test the
    // handle.
    auto at = [i](const auto& windows) -> HWND { return i < windows.size() ? windows[i].m_hWnd : nullptr; };
    switch (kind) {
    case custom::kBrowseKind: return i < m_pBrowseButtons.size() ? m_pBrowseButtons[i]->m_hWnd : nullptr;
    case CU_STATIC: return at(m_pStatics);
    case CU_EDIT: return at(m_pEdits);
    case CU_CHECKBOX: return at(m_pCheckBoxes);
    case CU_RADIOBUTTON: return at(m_pRadioButtons);
    case CU_COMBOBOX: return at(m_pComboBoxes);
    case CU_LISTBOX: return at(m_pListBoxes);
    case CU_TOTALS: return at(m_pTotalStatics);
    case CU_ALTERNATES: return at(m_pAlternateStatics);
    default: return nullptr;
    }
}

// Radio groups are matched by their own identifier, other kinds by the window identifier recorded
// at creation. The first match wins, and 0 is also the answer when nothing matches, so the result
// alone does not prove a match.
int CCustomDialog::FindIndex(int kind, int windowId) const
{
    if (kind == CU_RADIOGROUP) {
        for (size_t i = 0; i < m_pRadioGroups.size(); ++i)
            if (m_pRadioGroups[i].groupId == windowId) return static_cast<int>(i);
        return 0;
    }
    // The range test keeps the kind a valid subscript for the identifier table.
    if (kind == custom::kBrowseKind || kind == CU_PICTURE || kind < 0 || kind >= custom::kKindCount) return 0;
    const std::vector<int>& ids = m_windowIds[kind];
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == windowId) return static_cast<int>(i);
    return 0;
}


// A radio group has no window of its own, so it gives null, as an index out of range does.
const CButton* CCustomDialog::OwnerAt(BehaviorType type, int index) const
{
    const std::vector<CButton>& owners = type == CheckBoxBehavior ? m_pCheckBoxes : m_pRadioButtons;
    if (type == RadioGroupBehavior || index < 0 || static_cast<size_t>(index) >= owners.size()) return nullptr;
    return &owners[static_cast<size_t>(index)];
}

void CCustomDialog::GetTestBehavior(BehaviorType type, int index, TestBehavior* test, int first)
{
    const CButton* button = OwnerAt(type, index);
    // The caller's record is left as it was when there is no window. A zeroed record then applies
    // no feature at all.
    if (!button || !button->m_hWnd) return;
    *test = custom::MakeTestBehavior(button->GetCheck(), !button->IsWindowEnabled(), !button->IsWindowVisible(), first);
}

void CCustomDialog::ApplyState(HWND window, const Children& dependent, const TestBehavior& test)
{
    if (!window) return;
    // The style bits give the window's own state. IsWindowVisible would also report false while a
    // parent is hidden, as on a page not yet shown.
    const LONG style = ::GetWindowLongA(window, GWL_STYLE);
    const custom::WindowState now = {(style & WS_DISABLED) == 0, (style & WS_VISIBLE) != 0};
    // The features are folded first, so a window is only told what changes.
    const custom::WindowState next = custom::ApplyDependent(dependent, test, now);
    if (next.enabled != now.enabled) ::EnableWindow(window, next.enabled ? TRUE : FALSE);
    if (next.visible != now.visible) ::ShowWindow(window, next.visible ? SW_SHOW : SW_HIDE);
}

void CCustomDialog::SetBehavior(const Children& dependent, const TestBehavior& test)
{
    if (!custom::HasWindow(dependent.kind)) return;
    ApplyState(WindowAt(dependent.kind, dependent.index), dependent, test);
    if (dependent.kind != CU_EDIT && dependent.kind != CU_COMBOBOX) return;
    // A browse button follows the field it fills. The info and button lists share one index, so
    // both must stay in step.
    for (size_t i = 0; i < m_pBrowseInfo.size(); ++i) {
        const custom::BrowseInfo& info = m_pBrowseInfo[i];
        if (info.ownerKind == dependent.kind && info.ownerIndex == dependent.index)
            ApplyState(m_pBrowseButtons[i]->m_hWnd, dependent, test);
    }
}

// Passes an owner's state to its dependents and, where a dependent cascades, carries on from there
// by recursion. A dependent's window is changed before its own state is read, so a box that has
// just been disabled passes on its disabled feature.
void CCustomDialog::SetControlBehavior(BehaviorType type, int index, const TestBehavior* test, int first)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pChildren[type].size()) return;
    char& applying = m_applying[type][static_cast<size_t>(index)];
    // Stops circular behaviours: if A drives B and B drives A, the second visit to A returns here
    // instead of recursing without end.
    if (applying) return;
    applying = 1;
    const TestBehavior owner = *test;
    for (const Children& dependent : m_pChildren[type][static_cast<size_t>(index)]) {
        // Every dependent starts from the owner's state again, so the state read for one cascading
        // button does not leak into the next.
        TestBehavior state = owner;
        if (dependent.kind != CU_RADIOGROUP) SetBehavior(dependent, state);
        if (!dependent.cascade) continue;
        if (dependent.kind == CU_CHECKBOX) {
            GetTestBehavior(CheckBoxBehavior, dependent.index, &state, first);
            SetControlBehavior(CheckBoxBehavior, dependent.index, &state, first);
        } else if (dependent.kind == CU_RADIOBUTTON) {
            GetTestBehavior(RadioButtonBehavior, dependent.index, &state, first);
            SetControlBehavior(RadioButtonBehavior, dependent.index, &state, first);
        } else if (dependent.kind == CU_RADIOGROUP) {
            // A group has no state to read, so its members receive the owner's state unchanged.
            SetControlBehavior(RadioGroupBehavior, dependent.index, &state, first);
        }
    }
    // Cleared on the way out so that another path or a later click can visit this owner again.
    applying = 0;
}

// Walks all members, not just the clicked one, because checking one radio button unchecks another
// whose dependents must follow too. Members are read with `first` set, even after a click, so none
// of them counts as hidden.
void CCustomDialog::ProcessRadioGroup(int group)
{
    if (group < 0 || static_cast<size_t>(group) >= m_pChildren[RadioGroupBehavior].size()) return;
    for (const Children& member : m_pChildren[RadioGroupBehavior][static_cast<size_t>(group)]) {
        // Only radio buttons are members; anything else has no state here.
        if (member.kind != CU_RADIOBUTTON) continue;
        TestBehavior test = {};
        GetTestBehavior(RadioButtonBehavior, member.index, &test, 1);
        SetControlBehavior(RadioButtonBehavior, member.index, &test, 1);
    }
}

void CCustomDialog::SetRadioBehavior(int radioIndex)
{
    const auto& groups = m_pChildren[RadioGroupBehavior];
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const Children& member : groups[g]) {
            if (member.index == radioIndex && member.kind == CU_RADIOBUTTON) {
                ProcessRadioGroup(static_cast<int>(g));
                // Leaves only the member loop: a group is processed once for the button, and
                // further groups listing the same button still get their turn.
                break;
            }
        }
    }
}

void CCustomDialog::ProcessAllRadioGroups()
{
    for (int g = 0; g < m_nCount[CU_RADIOGROUP]; ++g) {
        ProcessRadioGroup(g);
        SetZOrder(g);
    }
}

// Totals and alternates

void CCustomDialog::FindGroupButtons()
{
    // Ties each item to its button's window by identifier, so the windows must exist by now. Old
    // handles are dropped first, and check boxes are searched before radio buttons, the first
    // match being kept.
    for (auto* groups : {&m_pTotalGroups, &m_pAlternateGroups}) {
        for (custom::Group& group : *groups) {
            for (custom::GroupItem& item : group.items) {
                item.button = nullptr;
                for (int kind : {CU_CHECKBOX, CU_RADIOBUTTON}) {
                    const std::vector<int>& ids = m_windowIds[kind];
                    for (size_t i = 0; i < ids.size() && !item.button; ++i)
                        if (ids[i] == item.windowId) item.button = WindowAt(kind, static_cast<int>(i));
                }
            }
        }
    }
}

// Any kind other than totals is taken as alternates, and the index must be valid, as it is not
// checked here.
void CCustomDialog::ShowLine(int kind, int index)
{
    const size_t i = static_cast<size_t>(index);
    const custom::Group& group = kind == CU_TOTALS ? m_pTotalGroups[i] : m_pAlternateGroups[i];
    CStatic& line = kind == CU_TOTALS ? m_pTotalStatics[i] : m_pAlternateStatics[i];
    line.SetWindowText(custom::LineText(group.value, group.label).c_str());
}

namespace {
bool ButtonChecked(const custom::GroupItem& item)
{
    // An item without a button counts as unchecked, and an indeterminate box counts as checked.
    return item.button && ::SendMessageA(item.button, BM_GETCHECK, 0, 0) != 0;
}
} // namespace

int CCustomDialog::ScanTotal()
{
    // The scan reaches windows only through the two callbacks: one reads a button, the other
    // rewrites a line.
    return custom::ScanTotal(m_pTotalGroups, m_pAlternateGroups, ButtonChecked,
                             [this](int kind, int index) { ShowLine(kind, index); })
               ? 1
               : 0;
}

int CCustomDialog::ScanAlternate()
{
    return custom::ScanAlternate(m_pTotalGroups, m_pAlternateGroups, ButtonChecked,
                                 [this](int kind, int index) { ShowLine(kind, index); })
               ? 1
               : 0;
}

void CCustomDialog::RunScanLoop()
{
    if (m_pTotalGroups.empty() && m_pAlternateGroups.empty()) return;
    custom::RunScanLoop(m_pTotalGroups, m_pAlternateGroups, ButtonChecked,
                        [this](int kind, int index) { ShowLine(kind, index); });
}

unsigned CCustomDialog::GetValue(unsigned id) const
{
    return static_cast<unsigned>(custom::GetValue(m_pTotalGroups, m_pAlternateGroups, static_cast<int>(id)));
}

// Empties the outer list too, so the size checks in SetControlBehavior and ProcessRadioGroup turn
// later calls for this type into no-ops.
void CCustomDialog::DeleteChildren(BehaviorType type) { m_pChildren[type].clear(); }

// Only the items go; the groups stay, so their indexes still match the line windows. A count
// beyond the list is cut to its size.
void CCustomDialog::DeleteGroup(std::vector<custom::Group>& groups, int count)
{
    for (int i = 0; i < count && static_cast<size_t>(i) < groups.size(); ++i) groups[static_cast<size_t>(i)].items.clear();
}

BOOL CCustomDialog::OnButton(UINT windowId)
{
    CWnd clicked = GetDlgItem(static_cast<int>(windowId));
    if (!clicked) return TRUE;
    // Check boxes and radio buttons share one identifier range, so the style has to tell them
    // apart. Both are automatic buttons, whose check state has already changed when the click
    // arrives.
    const int kind = custom::ClickedKind(static_cast<unsigned long>(::GetWindowLongA(clicked.m_hWnd, GWL_STYLE)));
    if (kind == CU_CHECKBOX) {
        RunScanLoop();
        // The lookup takes the window identifier, not the described one: a box described as 7 was
        // recorded as 1010 and is found by 1010.
        const int index = FindIndex(CU_CHECKBOX, static_cast<int>(windowId));
        TestBehavior test = {};
        // The page is on screen by now, so `first` is 0 and an invisible box does count as hidden.
        GetTestBehavior(CheckBoxBehavior, index, &test, 0);
        SetControlBehavior(CheckBoxBehavior, index, &test, 0);
    } else if (kind == CU_RADIOBUTTON) {
        RunScanLoop();
        SetRadioBehavior(FindIndex(CU_RADIOBUTTON, static_cast<int>(windowId)));
    }
    return TRUE;
}
