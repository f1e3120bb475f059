// qidlgfs: the list confirmation.
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"
#include "locations/ListConfirmDialog.h"

namespace {
// An end code other than these two buttons, such as that of a dialog that could not be created,
// gives DLG_FAILED.
const StatusRow kListConfirmRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}}, DLG_FAILED};
}

int qidlgfs(void*, const char** items, unsigned short count, int* result)
{
    return GuardEntry(DLG_FAILED, [&] {
        CListConfirmDialog dialog(items, count, FrameParent());
        // Without an item table the count is given as 0, so that nothing walks a null table.
        const answers::Call call = {"qidlgfs", "", "", items, items ? count : 0, answers::ItemOfTexts};
        const int end = answers::Modal(call, answers::kOkCancelEndings, dialog);
        // Only OK (1) and Cancel (0) write an answer; after any other end the status alone tells
        // the caller what happened.
        if (end == IDOK || end == IDCANCEL) WriteAnswer(result, end == IDOK ? 1 : 0);
        return StatusFor(kListConfirmRow, end);
    });
}
