// The retrieval pass of the custom page: at OK every control's value is
// read from its window and written back into the record it was made from.
#include "custom/CustomRetrieval.h"
#include "classlayer/CodePage.h"
#include "custom/CustomDialog.h"
#include <algorithm>
#include <cstring>

using custom::kTextRoom;
using custom::Outputs;
using custom::ReadLines;
using custom::WriteBack;

namespace custom {

namespace {

// Bytes that 1024 characters of the process's code page can take: the
// room EM_GETLINE is given (it counts bytes), at most four per character.
size_t LineRoom()
{
    CPINFO info;
    // A failed query counts as one byte per character. The cap of four below keeps the result
    // inside the line buffer of ReadLines, which is sized for four.
    const size_t perChar = ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1 ? info.MaxCharSize : 1;
    return kTextRoom * std::min<size_t>(perChar, 4);
}

} // namespace

size_t ReadLines(CEdit& edit, char* text)
{
    // One byte less than the caller's buffer. No terminator is written, so the returned length is
    // the only mark of where the text ends.
    const size_t textRoom = 2 * kTextRoom + 1;
    const size_t lineRoom = LineRoom();
    char line[4 * kTextRoom + 1];
    size_t length = 0;
    const int lines = static_cast<int>(edit.SendMessage(EM_GETLINECOUNT));
    for (int i = 0; i < lines && length <= kTextRoom; ++i) {
        *reinterpret_cast<WORD*>(line) = static_cast<WORD>(lineRoom);
        // EM_GETLINE takes its room from the buffer's first word, which the line before has
        // overwritten, so that word is set anew on each round. The copied line carries no
        // terminator either; only `got` tells its length.
        LRESULT got = edit.SendMessage(EM_GETLINE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
        if (got < 0) got = 0;
        if (static_cast<size_t>(got) > lineRoom) got = static_cast<LRESULT>(lineRoom);
        if (i > 0) text[length++] = '\n';
        // The loop goes on only while at most 1024 bytes are in, so after the line feed at least
        // 2049 - 1025 = 1024 bytes are left. The subtraction therefore cannot go below zero, and a
        // line too long for the rest is cut instead of running past `text`.
        const size_t kept = static_cast<size_t>(WholeCharHead(line, static_cast<int>(got), static_cast<int>(kTextRoom),
                                                              static_cast<int>(textRoom - length)));
        std::memcpy(text + length, line, kept);
        length += kept;
    }
    // A plain memset of a buffer that is not read again may be optimised away; this call is not.
    SecureZeroMemory(line, sizeof line);
    return length;
}

} // namespace custom

// The retrieval pass: the same walk meets each description at the window
// made for it.
class CCustomDialog::Retrieval : public custom::RecordVisitor {
public:
    explicit Retrieval(CCustomDialog& dialog) : m_dialog(dialog) {}

    // step.index counts within one kind, so each method uses it on that kind's own array. Kinds
    // without a case, such as pictures, have no value to hand back and are passed over.
    void Enter(const custom::WalkStep& step) override
    {
        CCustomDialog& d = m_dialog;
        switch (step.kind) {
        case CU_EDIT: d.RetrieveEdit(step.control, step.index); break;
        case CU_CHECKBOX: d.RetrieveCheckBox(step.control, step.index); break;
        case CU_RADIOBUTTON: d.RetrieveRadioButton(step.control, step.index); break;
        case CU_COMBOBOX: d.RetrieveComboBox(step.control, step.index); break;
        case CU_LISTBOX: d.RetrieveListBox(step.control, step.index); break;
        case CU_TOTALS: d.RetrieveTotalGroup(step.control, step.index); break;
        case CU_ALTERNATES: d.RetrieveAlternateGroup(step.control, step.index); break;
        }
    }

private:
    CCustomDialog& m_dialog;
};

void CCustomDialog::RetrieveControls()
{
    Retrieval retrieval(*this);
    custom::WalkRecords(m_pControls, m_nIndex, retrieval);
}

void CCustomDialog::RetrieveEdit(qicu* control, int index)
{
    HWND window = WindowAt(CU_EDIT, index);
    // Without a window the record keeps what it held; the other window-backed kinds follow the
    // same rule.
    if (!window) return;
    CEdit& edit = m_pEdits[static_cast<size_t>(index)];
    // Any field may be a password: its text goes into the record through
    // one buffer that is wiped afterwards.
    Outputs outputs;
    if (control->edit.multiline) {
        char text[2 * kTextRoom + 2];
        outputs.text = text;
        outputs.textLength = ReadLines(edit, text);
        // The write-back comes before the wipe, while the text still stands in the buffer. The
        // single-line branch keeps the same order with SecureEmpty.
        WriteBack(*control, outputs);
        SecureZeroMemory(text, sizeof text);
    } else {
        CString text;
        edit.GetSecretText(text);
        outputs.text = text.c_str();
        outputs.textLength = static_cast<size_t>(text.GetLength());
        WriteBack(*control, outputs);
        text.SecureEmpty();
    }
}

namespace {

// Shared by check boxes and radio buttons. The owner may be null, or an object whose window was
// not made, and both leave the record untouched.
void WriteCheck(qicu& control, const CButton* button)
{
    if (!button || !button->m_hWnd) return;
    Outputs outputs;
    outputs.hasNumber = true;
    outputs.number = button->GetCheck();
    WriteBack(control, outputs);
}

// hasNumber marks the number as present, so that a value of 0 is still a value and not a missing
// one.
void WriteNumber(qicu& control, int number)
{
    Outputs outputs;
    outputs.hasNumber = true;
    outputs.number = number;
    WriteBack(control, outputs);
}

} // namespace

void CCustomDialog::RetrieveCheckBox(qicu* control, int index) { WriteCheck(*control, OwnerAt(CheckBoxBehavior, index)); }

void CCustomDialog::RetrieveRadioButton(qicu* control, int index)
{
    WriteCheck(*control, OwnerAt(RadioButtonBehavior, index));
}

void CCustomDialog::RetrieveComboBox(qicu* control, int index)
{
    HWND window = WindowAt(CU_COMBOBOX, index);
    if (!window) return;
    // The window text of a combo box is what its selection field shows, so typed text and a picked
    // entry are read the same way.
    const CString text = m_pComboBoxes[static_cast<size_t>(index)].GetWindowText();
    Outputs outputs;
    outputs.text = text.c_str();
    outputs.textLength = static_cast<size_t>(text.GetLength());
    WriteBack(*control, outputs);
}

void CCustomDialog::RetrieveListBox(qicu* control, int index)
{
    HWND window = WindowAt(CU_LISTBOX, index);
    if (!window) return;
    CListBox& box = m_pListBoxes[static_cast<size_t>(index)];
    std::vector<int> lines;
    if (control->listBox.multiple) {
        const int count = static_cast<int>(box.SendMessage(LB_GETSELCOUNT));
        // LB_GETSELCOUNT answers an error with -1, which must become 0 before it is turned into an
        // unsigned size.
        lines.resize(static_cast<size_t>(count < 0 ? 0 : count));
        const LRESULT got = box.SendMessage(LB_GETSELITEMS, lines.size(), reinterpret_cast<LPARAM>(lines.data()));
        lines.resize(got == LB_ERR ? 0 : std::min(static_cast<size_t>(got), lines.size()));
    } else if (box.GetCurSel() != LB_ERR) {
        lines.push_back(box.GetCurSel());
    }
    Outputs outputs;
    // Set even when nothing is chosen, so an empty multiple selection goes to the write-back as a
    // list of zero lines.
    outputs.hasLines = true;
    for (int line : lines) outputs.lines.push_back(box.GetText(line).str());
    // A single-selection list always hands back one line; with nothing
    // chosen it is empty, so that the array matches its count.
    if (!control->listBox.multiple && outputs.lines.empty()) outputs.lines.emplace_back();
    WriteBack(*control, outputs);
}

// Takes the sum the last scan left in the group and does not parse the line's text, which also
// carries the label. An index outside the groups leaves the record alone.
void CCustomDialog::RetrieveTotalGroup(qicu* control, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_pTotalGroups.size())
        WriteNumber(*control, m_pTotalGroups[static_cast<size_t>(index)].value);
}

// Same path as the totals, but the value here is that of the first checked entry alone, since a
// scan of an alternates line stops there; it is 0 when none is checked.
void CCustomDialog::RetrieveAlternateGroup(qicu* control, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_pAlternateGroups.size())
        WriteNumber(*control, m_pAlternateGroups[static_cast<size_t>(index)].value);
}
