// The one declaration of a dialog's controls: for each control of its
// template, the identifier, what kind of control it must be, the member it
// is bound to and its role among the optional buttons. The dialog's data
// exchange binds the members from it (ExchangeControls), ApplyButtonRules
// hides or closes up its Help, Back and Cancel buttons from it, and the
// resource checker requires exactly these controls of a resource library,
// so the checker cannot ask for other controls than the dialogs use.
#pragma once
#include "classlayer/DataExchange.h"
#include "classlayer/Wnd.h"
#include <array>
#include <cstddef>
#include <type_traits>

// What a dialog needs a control to be.
enum class ControlKind {
    Static,               // any static control
    Icon,                 // a static that shows an icon (SS_ICON)
    PushButton,           // BS_PUSHBUTTON or BS_DEFPUSHBUTTON
    OwnerDrawButton,      // BS_OWNERDRAW: the browse button draws bitmaps
    CheckBox,
    RadioButton,
    Edit,                 // single-line edit field
    MultiLineEdit,        // ES_MULTILINE: a text with line breaks
    ListBox,              // any list box
    SingleSelectionList,  // a list box without LBS_MULTIPLESEL or LBS_EXTENDEDSEL
    MultipleSelectionList,
    ComboBox,             // any combo box
    EditableComboBox,     // CBS_SIMPLE or CBS_DROPDOWN: a combo box with an edit field
    ProgressBar,
};

// Further conditions on a control's template entry.
enum ControlCondition : unsigned {
    kHidden = 1,          // not WS_VISIBLE: the dialog shows it only when used
    kStartsGroup = 2,     // WS_GROUP: the first of a group of radio buttons
    kInGroup = 4,         // no WS_GROUP: belongs to the group before it
    kNotifies = 8,        // LBS_NOTIFY: the dialog handles the list's notifications
};

// What a control is to the rules the dialogs share.
enum class ControlRole {
    Plain,
    Message,  // the message or prompt a screen reader reads when the dialog opens
    Help,     // hidden when the dialog has no help text
    Back,     // shown exactly when the caller asks for Back
    Cancel,   // hidden when the caller asks for no Cancel
};

// How the data exchange binds a control to its member.
enum class Binding {
    None,      // no member: the dialog reaches the control by its identifier
    Control,   // DDX_Control
    Subclass,  // DDX_Subclass: the member's message map sees the control's messages
};

// Member `index` of `dialog`'s bound controls (an element of an array
// member, or the member itself).
using ControlMember = CWnd& (*)(CWnd& dialog, int index);

namespace control_table {

template <class T> struct MemberOf;
template <class D, class M> struct MemberOf<M D::*> {
    using Dialog = D;
    using Type = M;
};

template <auto Member, int First>
CWnd& Access(CWnd& dialog, int index)
{
    using Traits = MemberOf<decltype(Member)>;
    auto& member = static_cast<typename Traits::Dialog&>(dialog).*Member;
    if constexpr (std::is_array_v<typename Traits::Type>)
        return member[First + index];
    else
        return member;
}

} // namespace control_table

struct ControlDeclaration {
    int id;
    ControlKind kind;
    unsigned conditions = 0;
    ControlRole role = ControlRole::Plain;
    ControlMember member = nullptr;
    Binding binding = Binding::None;
    int count = 1;      // identifiers id to id + count - 1, members 0 to count - 1
    int orId = 0;       // nonzero: a control with this identifier serves as well
    int rowPlace = 0;   // 1, 2, ...: the buttons that close up, in order, over Cancel's place

    constexpr ControlDeclaration As(ControlRole r) const { ControlDeclaration d = *this; d.role = r; return d; }
    constexpr ControlDeclaration Times(int n) const { ControlDeclaration d = *this; d.count = n; return d; }
    constexpr ControlDeclaration Or(int other) const { ControlDeclaration d = *this; d.orId = other; return d; }
    constexpr ControlDeclaration InRow(int place) const { ControlDeclaration d = *this; d.rowPlace = place; return d; }
    // Bound to `Member` (with DDX_Control); of an array member, from element `First` on.
    template <auto Member, int First = 0> constexpr ControlDeclaration Into() const
    {
        ControlDeclaration d = *this;
        d.member = &control_table::Access<Member, First>;
        d.binding = Binding::Control;
        return d;
    }
    // Bound to `Member` with DDX_Subclass.
    template <auto Member> constexpr ControlDeclaration SubclassedInto() const
    {
        ControlDeclaration d = Into<Member>();
        d.binding = Binding::Subclass;
        return d;
    }
};

constexpr ControlDeclaration Of(int id, ControlKind kind, unsigned conditions = 0)
{
    ControlDeclaration d{id, kind};
    d.conditions = conditions;
    return d;
}
constexpr ControlDeclaration Push(int id, unsigned conditions = 0) { return Of(id, ControlKind::PushButton, conditions); }

// The controls of `shared` followed by those of `own`: the table of a
// dialog that has a base's controls and more.
template <std::size_t N, std::size_t M>
constexpr std::array<ControlDeclaration, N + M> Joined(const ControlDeclaration (&shared)[N],
                                                      const ControlDeclaration (&own)[M])
{
    std::array<ControlDeclaration, N + M> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = shared[i];
    for (std::size_t i = 0; i < M; ++i) table[N + i] = own[i];
    return table;
}

// A dialog's table as its readers take it.
struct ControlTable {
    const ControlDeclaration* first;
    std::size_t size;

    template <std::size_t N> constexpr ControlTable(const ControlDeclaration (&table)[N]) : first(table), size(N) {}
    template <std::size_t N>
    constexpr ControlTable(const std::array<ControlDeclaration, N>& table) : first(table.data()), size(N)
    {
    }
    const ControlDeclaration* begin() const { return first; }
    const ControlDeclaration* end() const { return first + size; }
    // The first control of `role`, or null.
    const ControlDeclaration* Find(ControlRole role) const;
};

// Binds every member of `table` to its control; a missing control fails
// the exchange.
void ExchangeControls(CDataExchange& dx, ControlTable table);

// What the caller asked of the optional buttons.
struct ButtonRules {
    bool hideHelp = false;
    bool showBack = true;
    bool hideCancel = false;
};

// Hides Help when asked; shows or hides Back as asked; when Cancel goes,
// the row's buttons (rowPlace 1, 2, ...) each move to the place of the
// next and the last to Cancel's, else Cancel is just hidden. Calls that
// would change nothing are skipped (frame/ControlParts.h).
void ApplyButtonRules(const CWnd& dialog, ControlTable table, const ButtonRules& rules);
