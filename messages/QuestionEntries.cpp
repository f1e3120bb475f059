// qidlgyn and qidlgcf: a yes/no question and a bare confirmation.
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"
#include "messages/ConfirmationDialog.h"

namespace {

// Yes and No share DLG_OK because qidlgyn tells them apart through `answer`, not through its
// status.
const StatusRow kYesNoRow = {
    {{IDYES, DLG_OK}, {IDNO, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {4, DLG_RETRY}, {IDC_BACK_BUTTON, DLG_BACK}},
    DLG_FAILED};

// Here the status itself tells Yes from No. Cancel has no pair, since qidlgcf asks for it to be
// hidden.
const StatusRow kConfirmRow = {{{IDYES, DLG_YES}, {IDNO, DLG_NO}, {IDC_BACK_BUTTON, DLG_BACK}}, DLG_FAILED};

} // namespace

int qidlgyn(void*, const char* prompt, const char* title, const char* help, int defaultYes, int hideCancel,
            int showBack, int* answer)
{
    return GuardEntry(DLG_FAILED, [&] {
        // The only question without a parent: the modal loop picks the owner.
        CConfirmationDialog dialog(prompt, defaultYes, title, help, hideCancel, showBack, nullptr);
        const int end = answers::Modal({"qidlgyn", title, prompt}, answers::kYesNoEndings, dialog);
        // Only Yes (1) and No (0) are written; after Cancel or Back the caller's variable is left
        // alone.
        if (end == IDYES || end == IDNO) WriteAnswer(answer, end == IDYES ? 1 : 0);
        return StatusFor(kYesNoRow, end);
    });
}

int qidlgcf(void*, const char* prompt, const char*, int* answer)
{
    return GuardEntry(DLG_FAILED, [&] {
        // The fixed arguments: No is the default, the title is empty, there is no help, Cancel is
        // hidden and Back is not shown.
        CConfirmationDialog dialog(prompt, 0, "", nullptr, 1, 0, FrameParent());
        const int end = answers::Modal({"qidlgcf", "", prompt}, answers::kConfirmEndings, dialog);
        if (end == IDYES || end == IDNO) WriteAnswer(answer, end == IDYES ? 1 : 0);
        return StatusFor(kConfirmRow, end);
    });
}
