// qidlgmt: several values on one page, handed back as an array of strings.
#include "custom/MultiTextDialog.h"
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"

namespace {

const StatusRow kMultiTextRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}},
                                 kPassEndCode};

// A new array of `count` entries, each a new copy of its text, or all null
// without texts. Nothing is left behind when the allocator gives out.
char** NewArray(size_t count, const std::vector<CString>* texts)
{
    auto** array = static_cast<char**>(AllocateBlock(count * sizeof(char*)));
    for (size_t i = 0; i < count; ++i) array[i] = nullptr;
    try {
        for (size_t i = 0; texts && i < count; ++i) array[i] = CopyToBlock((*texts)[i]);
    } catch (...) {
        for (size_t i = 0; i < count; ++i) ReleaseBlock(array[i]);
        ReleaseBlock(array);
        throw;
    }
    return array;
}

} // namespace

int qidlgmt(void*, const char* prompt, const char* title, const char* help, qidlmt* fields, unsigned short count,
            int showBack, int hideCancel, char*** values)
{
    return GuardEntry(DLG_FAILED, [&] {
        CMultiTextDialog dialog(prompt, title, help, fields, count, hideCancel, showBack, FrameParent());
        answers::FieldValuesField field(dialog.m_pValues, fields, count);
        const int end = answers::Modal({"qidlgmt", title, prompt}, answers::kPageEndings, dialog, {&field});
        if (values) {
            if (end == IDOK)
                *values = NewArray(count, &dialog.Values());
            else if (end != IDCANCEL && end != IDC_BACK_BUTTON)
                *values = NewArray(count, nullptr);
        }
        return StatusFor(kMultiTextRow, end);
    });
}
