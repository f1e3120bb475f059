// The retrieval pass of the custom page: at OK every control's value goes
// back into the record it was made from.
#include "custom/CustomRetrieval.h"
#include "classlayer/CodePage.h"
#include "custom/CustomDialog.h"
#include "frame/Allocator.h"
#include <algorithm>
#include <cstring>

using custom::kTextRoom;
using custom::ReadLines;
using custom::WriteField;

namespace custom {

void WriteField(char* field, const char* text, size_t length)
{
    const int room = static_cast<int>(kTextRoom);
    // The first cut, to 4096, keeps the cast to int in range; WholeCharHead then keeps at most
    // 1024 bytes without splitting a character. For a 5000-byte text the zero thus lands at index
    // 1024 at the latest, inside the 1028-byte field.
    length = static_cast<size_t>(WholeCharHead(text, static_cast<int>(std::min(length, 4 * kTextRoom)), room, room));
    std::memcpy(field, text, length);
    field[length] = '\0';
}

void WriteField(char* field, const CString& text)
{
    WriteField(field, text.c_str(), static_cast<size_t>(text.GetLength()));
}

namespace {

// Bytes that 1024 characters of the process's code page can take: the
// room EM_GETLINE is given (it counts bytes), at most four per character.
size_t LineRoom()
{
    CPINFO info;
    // A failed query counts as one byte per character. A double-byte code page gives 2 x 1024 =
    // 2048 and UTF-8 gives 4 x 1024 = 4096, the most that `line` in ReadLines has room for.
    const size_t perChar = ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1 ? info.MaxCharSize : 1;
    return kTextRoom * std::min<size_t>(perChar, 4);
}

} // namespace

// Asks the control for one displayed line at a time and appends it. No zero is written at the end,
// so the returned length alone marks where the text stops.
size_t ReadLines(CEdit& edit, char* text)
{
    // The loop goes on only while length is at most 1024, so the fullest case is 1024 bytes + 1
    // line feed + 1024 more = 2049, within the caller's 2050.
    const size_t textRoom = 2 * kTextRoom + 1;
    const size_t lineRoom = LineRoom();
    char line[4 * kTextRoom + 1];
    size_t length = 0;
    const int lines = static_cast<int>(edit.SendMessage(EM_GETLINECOUNT));
    for (int i = 0; i < lines && length <= kTextRoom; ++i) {
        *reinterpret_cast<WORD*>(line) = static_cast<WORD>(lineRoom);
        // The control reads its room from the first word of the buffer, which the previous line's
        // text has overwritten, so it is set anew each time. EM_GETLINE adds no zero; `got` alone
        // tells the line's length.
        LRESULT got = edit.SendMessage(EM_GETLINE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
        if (got < 0) got = 0;
        if (static_cast<size_t>(got) > lineRoom) got = static_cast<LRESULT>(lineRoom);
        // Goes before each line but the first, so empty lines survive: "a", "", "b" becomes a, two
        // line feeds, b.
        if (i > 0) text[length++] = '\n';
        const size_t kept = static_cast<size_t>(WholeCharHead(line, static_cast<int>(got), static_cast<int>(kTextRoom),
                                                              static_cast<int>(textRoom - length)));
        std::memcpy(text + length, line, kept);
        length += kept;
    }
    SecureZeroMemory(line, sizeof line);
    return length;
}

} // namespace custom

// The retrieval pass: the same walk meets each description at the window
// made for it.
class CCustomDialog::Retrieval : public custom::RecordVisitor {
public:
    explicit Retrieval(CCustomDialog& dialog) : m_dialog(dialog) {}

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
    if (!window) return;
    CEdit& edit = m_pEdits[static_cast<size_t>(index)];
    // Any field may be a password: its text goes into the record through
    // one buffer that is wiped afterwards.
    if (control->edit.multiline) {
        char text[2 * kTextRoom + 2];
        // ReadLines fills `text` while the arguments are evaluated, before the body of WriteField
        // reads it.
        WriteField(control->edit.text, text, ReadLines(edit, text));
        SecureZeroMemory(text, sizeof text);
    } else {
        CString text;
        edit.GetSecretText(text);
        WriteField(control->edit.text, text);
        text.SecureEmpty();
    }
}

void CCustomDialog::RetrieveCheckBox(qicu* control, int index)
{
    const CButton* button = OwnerAt(CheckBoxBehavior, index);
    // A button without a window leaves `checked` as the record had it.
    if (button && button->m_hWnd) control->checkBox.checked = button->GetCheck();
}

void CCustomDialog::RetrieveRadioButton(qicu* control, int index)
{
    const CButton* button = OwnerAt(RadioButtonBehavior, index);
    if (button && button->m_hWnd) control->radioButton.checked = button->GetCheck();
}

void CCustomDialog::RetrieveComboBox(qicu* control, int index)
{
    HWND window = WindowAt(CU_COMBOBOX, index);
    if (!window) return;
    WriteField(control->comboBox.text, m_pComboBoxes[static_cast<size_t>(index)].GetWindowText());
}

void CCustomDialog::RetrieveListBox(qicu* control, int index)
{
    HWND window = WindowAt(CU_LISTBOX, index);
    if (!window) return;
    CListBox& box = m_pListBoxes[static_cast<size_t>(index)];
    qiculist& list = control->listBox;
    std::vector<int> lines;
    if (list.multiple) {
        const int count = static_cast<int>(box.SendMessage(LB_GETSELCOUNT));
        // LB_ERR is -1 and would turn into 65535 in the unsigned field, so a negative count is
        // taken as no selection.
        list.selCount = static_cast<unsigned short>(count < 0 ? 0 : count);
        lines.resize(list.selCount);
        const LRESULT got = box.SendMessage(LB_GETSELITEMS, list.selCount, reinterpret_cast<LPARAM>(lines.data()));
        if (got == LB_ERR) return;
        lines.resize(static_cast<size_t>(got) < lines.size() ? static_cast<size_t>(got) : lines.size());
    } else {
        list.selCount = 1;
        const int line = box.GetCurSel();
        if (line == LB_ERR) return;
        lines.push_back(line);
    }
    if (list.selCount == 0) return;
    list.allocated = 1;
    auto** array = static_cast<char**>(AllocateBlock(sizeof(char*) * list.selCount));
    // Entries are null before any text is copied: with selCount 3 and two indexes returned, the
    // third stays null. The array and its texts stay with the record; nothing here frees them.
    for (size_t i = 0; i < list.selCount; ++i) array[i] = nullptr;
    list.selected = array;
    for (size_t i = 0; i < lines.size(); ++i) array[i] = CopyToBlock(box.GetText(lines[i]));
}

void CCustomDialog::RetrieveTotalGroup(qicu* control, int index)
{
    // The number comes from the page's own line record, not from the text on screen; an index
    // outside the vector changes nothing.
    if (index >= 0 && static_cast<size_t>(index) < m_pTotalGroups.size())
        control->totals.value = m_pTotalGroups[static_cast<size_t>(index)].value;
}

void CCustomDialog::RetrieveAlternateGroup(qicu* control, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_pAlternateGroups.size())
        control->alternates.value = m_pAlternateGroups[static_cast<size_t>(index)].value;
}
