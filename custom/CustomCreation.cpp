// The creation pass of the custom page: each description becomes its
// window at its index, in its own font and at the page's scale.
#include "custom/CustomCreation.h"
#include "classlayer/CodePage.h"
#include "classlayer/Failure.h"
#include "custom/CustomDialog.h"
#include "custom/CustomLayout.h"
#include <algorithm>
#include <cstring>
#include <string>

using custom::Children;
using custom::ExpandedText;
using custom::kBaseStyle;
using custom::kTextStyle;

namespace custom {

std::vector<char> ExpandedText(const char* text, size_t room)
{
    const size_t length = strnlen(text, room);
    std::vector<char> expanded;
    expanded.reserve(length + static_cast<size_t>(std::count(text, text + length, '\n')) + 1);
    for (const char* c = text; c != text + length; ++c) {
        if (*c == '\n') expanded.push_back('\r');
        expanded.push_back(*c);
    }
    expanded.push_back('\0');
    return expanded;
}

PageMeasure::PageMeasure(HWND page, HFONT font, DpiScale scale) : m_scale(scale), m_font(font), m_system(page)
{
    TEXTMETRICA metrics;
    m_systemFontHeight = ::GetTextMetricsA(m_system, &metrics) ? metrics.tmHeight : 0;
    if (scale.IsBase() || !font) return;
    m_drawn = MemoryDC(QI_LOG_IF_NULL(::CreateCompatibleDC(m_system)));
    // Left selected: the DC is deleted before the font is.
    if (m_drawn) ::SelectObject(m_drawn.Get(), font);
    m_textLeft = scale.CheckBoxTextLeft();
}

int PageMeasure::LabelledButtonWidth(const char* label, int kind) const
{
    // The label in the system font brought to the page's scale, and no
    // less than in the button's own font for a label that font cannot
    // draw (then the width of the button's box comes on top). Away from 96
    // the label also gets what its own font draws beside the box.
    const int length = static_cast<int>(std::strlen(label));
    const int system = m_scale.FromSystemFont(MeasureText(m_system, label, length).cx, m_systemFontHeight);
    const int beyond = ExtentBeyondSystemFont(m_system, m_font, label, length).cx;
    const int text = beyond > 0 ? std::max(system, beyond + ::GetSystemMetrics(SM_CXMENUCHECK)) : system;
    const int drawn = m_drawn ? MeasureText(m_drawn.Get(), label, length).cx : 0;
    return custom::LabelledButtonWidth(text, kind, m_scale, drawn, m_textLeft);
}

int PageMeasure::CharacterHeight() const { return m_scale.FromSystemFont(m_systemFontHeight, m_systemFontHeight); }

} // namespace custom

namespace {

// A text field of the caller's records, read no further than its room;
// copied in this module, so that running out of memory ends the page.
CString FieldText(const char* field, size_t room) { return CString(std::string(field, strnlen(field, room))); }

// A totals or alternates line: its value, right-aligned, in the page's font.
bool MakeGroupLine(CStatic& line, HWND page, const qicu& control, unsigned long style, const RECT& rect, HFONT font)
{
    if (!QI_LOG_IF_FALSE(line.CreateEx(0, "Static", "", style | SS_RIGHT, rect, page, static_cast<UINT>(control.id))))
        return false;
    line.SetFont(font, false);
    return true;
}

// Adds every line of a list box or combo box; false when the control
// refused one (no room): a list missing lines would hand back choices the
// user never saw.
template <class List>
bool AddLines(List& list, const char* const* items, unsigned count)
{
    if (!items) return true;
    for (unsigned i = 0; i < count; ++i)
        if (list.AddString(items[i]) < 0) return false;
    return true;
}

} // namespace

// The creation pass: each description becomes its window at its index; a
// check box's or radio button's behaviours are attached once all its
// dependents exist. Once a control could not be made the pass makes no
// more: the page will not open.
class CCustomDialog::Creation : public custom::RecordVisitor {
public:
    // Every control is made in the dialog's font.
    explicit Creation(CCustomDialog& dialog) : m_dialog(dialog), m_font(dialog.GetFont()) {}

    // True when every control met was made.
    bool Complete() const { return m_complete; }

    void Enter(const custom::WalkStep& step) override
    {
        if (!m_complete) return;
        CCustomDialog& d = m_dialog;
        qicu* control = step.control;
        RECT rect =
            custom::DescribedRect(control->x, control->y, control->width, control->height, d.m_nLeft, d.m_scale);
        custom::Enclose(d.m_nWidth, d.m_nHeight, rect);
        if (custom::HasWindow(step.kind))
            d.m_windowIds[step.kind][static_cast<size_t>(step.index)] = static_cast<int>(SetId(control->id, step.kind));
        m_complete = Create(step, rect);
    }

    void Leave(const custom::WalkStep& step) override
    {
        if (!m_complete) return;
        if (step.kind == CU_CHECKBOX) m_dialog.AttachBehaviors(CheckBoxBehavior, step.control, step.index);
        if (step.kind == CU_RADIOBUTTON) m_dialog.AttachBehaviors(RadioButtonBehavior, step.control, step.index);
    }

private:
    bool Create(const custom::WalkStep& step, RECT& rect)
    {
        CCustomDialog& d = m_dialog;
        qicu* control = step.control;
        HFONT font = m_font;
        switch (step.kind) {
        case CU_STATIC: return d.CreateStatic(control, kTextStyle, step.index, rect, font);
        case CU_PICTURE: d.CreateBitmapControl(control, step.index, rect); return true;
        case CU_EDIT: return d.CreateEdit(control, kBaseStyle, step.index, rect, font, step.browseIndex);
        case CU_CHECKBOX: return d.CreateCheckBox(control, kBaseStyle, step.index, rect, font);
        case CU_RADIOBUTTON: return d.CreateRadioButton(control, kBaseStyle, step.index, rect, font);
        case CU_RADIOGROUP: d.CreateRadioGroup(control, step.index); return true;
        case CU_COMBOBOX: return d.CreateComboBox(control, kBaseStyle, step.index, rect, font, step.browseIndex);
        case CU_LISTBOX: return d.CreateListBox(control, kBaseStyle, step.index, rect, font);
        case CU_TOTALS: return d.CreateTotalsList(control, kTextStyle, step.index, rect, font);
        case CU_ALTERNATES: return d.CreateAlternateList(control, kTextStyle, step.index, rect, font);
        }
        return true;
    }

    CCustomDialog& m_dialog;
    HFONT m_font;
    bool m_complete = true;
};

bool CCustomDialog::ParseControls()
{
    // Labels and combo heights are measured in a DC as a window gives it
    // out, with no font selected: every such DC starts alike, so one serves
    // the whole pass. Without it no control could be given its size.
    const custom::PageMeasure measure(m_hWnd, GetFont(), m_scale);
    if (!measure.Ready()) return false;
    m_pMeasure = &measure;
    Creation creation(*this);
    custom::WalkRecords(m_pControls, m_nIndex, creation);
    m_pMeasure = nullptr;
    return creation.Complete();
}

void CCustomDialog::FitToContent(int kind, const qicu& control, RECT& rect) const
{
    switch (kind) {
    case CU_CHECKBOX:
        rect.right = rect.left + m_pMeasure->LabelledButtonWidth(control.checkBox.text ? control.checkBox.text : "",
                                                                 CU_CHECKBOX);
        break;
    case CU_RADIOBUTTON:
        rect.right = rect.left + m_pMeasure->LabelledButtonWidth(
                                     control.radioButton.text ? control.radioButton.text : "", CU_RADIOBUTTON);
        break;
    case CU_COMBOBOX: rect.bottom = custom::ComboBottom(rect.top, m_pMeasure->CharacterHeight()); break;
    default: break;
    }
}

bool CCustomDialog::CreateStatic(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    if (control->staticText.align == 2) style |= SS_RIGHT;
    CStatic& text = m_pStatics[static_cast<size_t>(index)];
    if (!QI_LOG_IF_FALSE(
            text.CreateEx(0, "Static", control->staticText.text, style, rect, m_hWnd, static_cast<UINT>(control->id))))
        return false;
    const qicufont* description = control->staticText.font;
    if (!description) {
        text.SetFont(font, false);
        return true;
    }
    const int height = custom::FontHeight(description->size, m_scale);
    if (height == 0) {
        // No such size in the table: the page's own font stands in.
        text.SetFont(font, false);
        return true;
    }
    char face[sizeof description->face + 1];
    std::memcpy(face, description->face, sizeof description->face);
    face[sizeof description->face] = '\0';
    Font made(QI_LOG_IF_NULL(::CreateFontA(height, 0, 0, 0, description->bold * 700, description->italic ? TRUE : FALSE,
                                           FALSE, FALSE, 0, 0, 0, 0, 0, face)));
    // A font that cannot be made leaves the text in the system's font.
    if (made) text.SetFont(made.Get(), false);
    m_pStaticFonts[static_cast<size_t>(index)] = std::move(made);
    return true;
}

CString CCustomDialog::ExpandString(const char* text, size_t room)
{
    const std::vector<char> expanded = ExpandedText(text, room);
    return CString(std::string(expanded.data(), expanded.size() - 1));
}

bool CCustomDialog::CreateEdit(qicu* control, unsigned long style, int index, RECT& rect, HFONT font, int browseIndex)
{
    const qicuedit& field = control->edit;
    style |= ES_AUTOVSCROLL;
    if (field.multiline) style |= ES_MULTILINE | ES_WANTRETURN;
    if (field.password) style |= ES_PASSWORD;
    CEdit& edit = m_pEdits[static_cast<size_t>(index)];
    // Made with its text, which saves setting it afterwards.
    std::vector<char> initial = ExpandedText(field.text, sizeof field.text);
    const bool made = QI_LOG_IF_FALSE(
        edit.CreateEx(WS_EX_CLIENTEDGE, "Edit", initial.data(), style, rect, m_hWnd, static_cast<UINT>(control->id)));
    SecureZeroMemory(initial.data(), initial.size());
    if (!made) return false;
    edit.SetFont(font, false);
    if (!field.browse) return true;
    // A field with a browse button holds a path.
    KeepLeftToRight(edit.m_hWnd);
    return CreateBitmapButton(field.browseKind, CU_EDIT, index, rect, browseIndex);
}

bool CCustomDialog::CreateCheckBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    const char* label = control->checkBox.text ? control->checkBox.text : "";
    // Made at the width its label needs rather than resized afterwards.
    FitToContent(CU_CHECKBOX, *control, rect);
    CButton& button = m_pCheckBoxes[static_cast<size_t>(index)];
    if (!QI_LOG_IF_FALSE(button.CreateEx(0, "Button", label, style | BS_AUTOCHECKBOX, rect, m_hWnd,
                                         SetId(control->id, CU_CHECKBOX))))
        return false;
    if (control->checkBox.checked) button.SetCheck(control->checkBox.checked);
    button.SetFont(font, false);
    custom::Enclose(m_nWidth, m_nHeight, rect);
    return true;
}

bool CCustomDialog::CreateRadioButton(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    const char* label = control->radioButton.text ? control->radioButton.text : "";
    style |= BS_AUTORADIOBUTTON;
    if (m_bGroupRegistered && control->id == m_nLastGroupFirstId) style |= WS_GROUP;
    FitToContent(CU_RADIOBUTTON, *control, rect);
    CButton& button = m_pRadioButtons[static_cast<size_t>(index)];
    if (!QI_LOG_IF_FALSE(
            button.CreateEx(0, "Button", label, style, rect, m_hWnd, SetId(control->id, CU_RADIOBUTTON))))
        return false;
    button.SetFont(font, false);
    // Each button keeps the state its description gives, even where two of
    // one group start checked.
    if (control->radioButton.checked) button.SetOwnCheck(BST_CHECKED);
    custom::Enclose(m_nWidth, m_nHeight, rect);
    return true;
}

bool CCustomDialog::CreateComboBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font,
                                   int browseIndex)
{
    const qicucombo& box = control->comboBox;
    FitToContent(CU_COMBOBOX, *control, rect);
    style |= (box.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST) | WS_VSCROLL | CBS_DISABLENOSCROLL;
    CComboBox& combo = m_pComboBoxes[static_cast<size_t>(index)];
    if (!QI_LOG_IF_FALSE(
            combo.CreateEx(WS_EX_CLIENTEDGE, "ComboBox", "", style, rect, m_hWnd, static_cast<UINT>(control->id))))
        return false;
    combo.SetFont(font, false);
    const CString text = FieldText(box.text, sizeof box.text);
    if (!text.IsEmpty()) combo.SetWindowText(text);
    if (box.items && box.itemCount) {
        RedrawPause quiet(combo.m_hWnd, true);
        if (!AddLines(combo, box.items, box.itemCount)) return false;
    }
    if (!box.browse) return true;
    // A box with a browse button holds a path.
    KeepLeftToRight(combo.m_hWnd);
    return CreateBitmapButton(box.browseKind, CU_COMBOBOX, index, rect, browseIndex);
}

bool CCustomDialog::CreateListBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    const qiculist& list = control->listBox;
    style |= WS_VSCROLL | LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT;
    if (list.multiple) style |= LBS_MULTIPLESEL;
    CListBox& box = m_pListBoxes[static_cast<size_t>(index)];
    if (!QI_LOG_IF_FALSE(
            box.CreateEx(WS_EX_CLIENTEDGE, "ListBox", "", style, rect, m_hWnd, static_cast<UINT>(control->id))))
        return false;
    box.SetFont(font, false);
    const bool anyItems = list.items && list.itemCount;
    RedrawPause quiet(box.m_hWnd, anyItems);
    if (anyItems && !AddLines(box, list.items, list.itemCount)) return false;
    if (!list.selected) return true;
    if (list.multiple) {
        for (unsigned i = 0; i < list.selCount; ++i) {
            if (!list.selected[i]) continue;
            const int line = box.FindString(-1, list.selected[i]);
            // A text that begins no line selects nothing (the failed search's
            // -1 would select every line).
            if (line == LB_ERR) continue;
            box.SetSel(line, true);
        }
    } else if (list.selected[0]) {
        box.SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(list.selected[0]));
    }
    return true;
}

bool CCustomDialog::CreateTotalsList(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    if (!MakeGroupLine(m_pTotalStatics[static_cast<size_t>(index)], m_hWnd, *control, style, rect, font))
        return false;
    m_pTotalGroups[static_cast<size_t>(index)] = custom::MakeGroup(*control);
    return true;
}

bool CCustomDialog::CreateAlternateList(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    if (!MakeGroupLine(m_pAlternateStatics[static_cast<size_t>(index)], m_hWnd, *control, style, rect, font))
        return false;
    m_pAlternateGroups[static_cast<size_t>(index)] = custom::MakeGroup(*control);
    return true;
}

void CCustomDialog::CreateRadioGroup(qicu* control, int index)
{
    custom::RadioGroupInfo& info = m_pRadioGroups[static_cast<size_t>(index)];
    info.groupId = control->id;
    const qicule* members = control->radioGroup.members;
    info.firstId = members ? members->id : 0;
    std::vector<Children>& list = m_pChildren[RadioGroupBehavior][static_cast<size_t>(index)];
    for (const qicule* element = members; element; element = element->next) {
        const qicu* member = element->control;
        if (!member || !custom::IsDescribedKind(member->type)) continue;
        list.push_back(custom::MakeChildren(m_Behavior, member->type, SetId(member->id, member->type)));
    }
    m_bGroupRegistered = true;
    m_nLastGroupFirstId = info.firstId;
}

void CCustomDialog::AttachBehaviors(BehaviorType type, qicu* control, int index)
{
    std::vector<Children>& list = m_pChildren[type][static_cast<size_t>(index)];
    for (const qiculr* behavior = custom::BehaviorsOf(*control); behavior; behavior = behavior->next) {
        GetBehavior(behavior);
        for (const qicule* element = behavior->controls; element; element = element->next) {
            const qicu* dependent = element->control;
            if (!dependent || !custom::IsDescribedKind(dependent->type)) continue;
            list.push_back(custom::MakeChildren(m_Behavior, dependent->type, SetId(dependent->id, dependent->type)));
        }
    }
}

void CCustomDialog::GetBehavior(const qiculr* behavior) { m_Behavior = custom::FeaturesOf(*behavior); }

