// qidlgmt: several values on one page, handed back as an array of strings.
#include "custom/MultiTextDialog.h"
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"

namespace {

const StatusRow kMultiTextRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}},
                                 kPassEndCode};

} // namespace

int qidlgmt(void*, const char* prompt, const char* title, const char* help, qidlmt* fields, unsigned short count,
            int showBack, int hideCancel, char*** values)
{
    return GuardEntry(DLG_FAILED, [&] {
        // The constructor takes hideCancel before showBack, the reverse of this function's own
        // parameters; keep the order, since both are ints and a swap would still compile.
        CMultiTextDialog dialog(prompt, title, help, fields, count, hideCancel, showBack, FrameParent());
        answers::FieldValuesField field(dialog.m_pValues, fields, count);
        const int end = answers::Modal({"qidlgmt", title, prompt}, answers::kPageEndings, dialog, {&field});
        // A null values skips the hand-back. OK copies the texts read by the dialog; Cancel and
        // Back leave the caller's pointer as it was; any other end code hands back an array for
        // count entries made without source texts.
        if (values) {
            if (end == IDOK)
                *values = CopyToBlockArray(dialog.Values().data(), count);
            else if (end != IDCANCEL && end != IDC_BACK_BUTTON)
                *values = CopyToBlockArray(nullptr, count);
        }
        return StatusFor(kMultiTextRow, end);
    });
}
