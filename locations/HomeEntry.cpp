// qidlghm: the installation home, handed back as four strings.
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"
#include "locations/HomeDialog.h"

namespace {

const StatusRow kHomeRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}}, kPassEndCode};

// Must match the length of the array CHomeDialog::OnOK makes, because that many texts are read
// from it.
const size_t kHomeTexts = 4;

} // namespace

int qidlghm(void*, const char* title, const char* help, qidlhm* homes, qidllg* languages, unsigned char** values,
            unsigned short homeCount, unsigned short languageCount, int hideCancel, int showBack, char*** result)
{
    return GuardEntry(DLG_FAILED, [&] {
        CHomeDialog dialog(title, help, homes, languages, values, homeCount, languageCount, hideCancel, showBack,
                           FrameParent());
        CString* texts[4] = {&dialog.m_strComp, &dialog.m_strName, &dialog.m_strPath, &dialog.m_strLang};
        answers::HomeField field(texts, dialog.m_pResult, languages, languageCount);
        const int end = answers::Modal({"qidlghm", title, ""}, answers::kPageEndings, dialog, {&field});
        // Without a result, four empty texts.
        const CString none[kHomeTexts];
        if (end == IDOK && result)
            *result = CopyToBlockArray(dialog.GetResult() ? dialog.GetResult() : none, kHomeTexts);
        return StatusFor(kHomeRow, end);
    });
}
