// qidlgct: a page built from the engine's tree of control descriptions.
#include "custom/CustomAnswers.h"
#include "custom/CustomDialog.h"
#include "answers/Endings.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"

namespace {

const StatusRow kCustomRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}}, kPassEndCode};

// What the modal loop gives for a page that cannot be created.
const int kRefusedTree = -1;

// The page as qidlgct opens it: the tree has passed the check already.
class CheckedTreePage final : public CCustomDialog {
public:
    using CCustomDialog::CCustomDialog;

protected:
    BOOL OnInitDialog() override { return OpenPage(TreeCheck::Done); }
};

} // namespace

int qidlgct(void*, qicule* controls, const char* title, const char* help, int showBack, int hideCancel,
            int hidePicture)
{
    return GuardEntry(DLG_FAILED, [&] {
        // A tree no walk could finish is refused before anything is made.
        if (custom::CheckTree(controls) != custom::TreeFault::None) return kRefusedTree;
        CheckedTreePage dialog(FrameParent());
        dialog.m_pControls = controls;
        dialog.m_strTitle = CopyOfText(title);
        dialog.m_strHelp = CopyOfText(help);
        dialog.m_bShowBack = showBack;
        dialog.m_bHideCancel = hideCancel;
        dialog.m_bHidePicture = hidePicture;
        custom::CustomTreeField field(controls);
        return StatusFor(kCustomRow, answers::Modal({"qidlgct", title, ""}, answers::kPageEndings, dialog, {&field}));
    });
}
