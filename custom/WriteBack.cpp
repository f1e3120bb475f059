/*
 * Copies one control's gathered values into the record fields of its kind. WriteBack picks the
 * member by `control.type` and passes texts to WriteField and list selections to WriteLines; a
 * value that is not set leaves its field alone.
 */
#include "custom/WriteBack.h"
#include "classlayer/CodePage.h"
#include "frame/Allocator.h"
#include <algorithm>
#include <cstring>

namespace custom {

void WriteField(char* field, const char* text, size_t length)
{
    const int room = static_cast<int>(kTextRoom);
    // The length is capped at 4096 before the cast, so a huge size_t cannot become a negative int.
    // The result has to stay within 1024, because the zero goes to field[length].
    length = static_cast<size_t>(WholeCharHead(text, static_cast<int>(std::min(length, 4 * kTextRoom)), room, room));
    std::memcpy(field, text, length);
    field[length] = '\0';
}

namespace {

void WriteLines(qiculist& list, const std::vector<std::string>& lines)
{
    // selCount is an unsigned short: 70000 lines would be stored as 4464, so lines beyond 65535
    // are dropped from array and count alike.
    const size_t count = std::min<size_t>(lines.size(), 0xffff);
    if (count) {
        // Made whole before anything is written: nothing is left behind
        // when the allocator gives out.
        const std::vector<CString> texts(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
        list.selected = CopyToBlockArray(texts.data(), count);
        list.allocated = 1;
    }
    list.selCount = static_cast<unsigned short>(count);
}

} // namespace

void WriteBack(qicu& control, const Outputs& outputs)
{
    switch (control.type) {
    case CU_EDIT:
        if (outputs.text) WriteField(control.edit.text, outputs.text, outputs.textLength);
        break;
    case CU_COMBOBOX:
        if (outputs.text) WriteField(control.comboBox.text, outputs.text, outputs.textLength);
        break;
    case CU_CHECKBOX:
        if (outputs.hasNumber) control.checkBox.checked = outputs.number;
        break;
    case CU_RADIOBUTTON:
        if (outputs.hasNumber) control.radioButton.checked = outputs.number;
        break;
    case CU_TOTALS:
        if (outputs.hasNumber) control.totals.value = outputs.number;
        break;
    case CU_ALTERNATES:
        if (outputs.hasNumber) control.alternates.value = outputs.number;
        break;
    case CU_LISTBOX:
        if (outputs.hasLines) WriteLines(control.listBox, outputs.lines);
        break;
    default: break;
    }
}

} // namespace custom
