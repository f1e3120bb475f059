// qidlggr: shows, replaces and closes the background picture window held in
// slot 0 of the context's window table.
#include "frame/EntryPoint.h"
#include "pictures/GraphicDialog.h"
#include "qidlg.h"
#include <memory>
#include <new>

namespace {

qidlgwnd* WindowTable(void* context)
{
    auto* record = static_cast<qidlgctx*>(context);
    return record ? record->windows : nullptr;
}

// A window of another thread can be reached only from its own: the slot
// stays as it is.
bool HeldByOtherThread(const qidlgwnd& table)
{
    return CGraphicDialog::Examine(table.graphicWnd) == LiveWindow::Slot::OtherThread;
}

// Empties slot 0 and destroys its window, whose object deletes itself.
// False when the slot named no live window (it went some other way).
bool CloseGraphicWindow(qidlgwnd& table)
{
    CGraphicDialog* dialog = CGraphicDialog::FromSlot(table.graphicWnd);
    table.graphicWnd = nullptr;
    if (!dialog) return false;
    if (dialog->m_hWnd) ::DestroyWindow(dialog->m_hWnd);
    return true;
}

} // namespace

int qidlggr(void* context, const char* picture)
{
    qidlgwnd* table = WindowTable(context);
    if (!picture) {
        return GuardEntry(DLG_FAILED, [table] {
            return table && !HeldByOtherThread(*table) && CloseGraphicWindow(*table) ? static_cast<int>(DLG_OK)
                                                                                     : static_cast<int>(DLG_FAILED);
        });
    }
    if (!table) return 0;
    if (HeldByOtherThread(*table)) return 0;
    const int shown = GuardEntry(0, [&] {
        CloseGraphicWindow(*table);
        std::unique_ptr<CGraphicDialog> dialog(new (std::nothrow) CGraphicDialog(FrameParent()));
        if (!dialog || !dialog->m_wndPicture.m_pDib) return 0;
        dialog->m_strPicture = CopyOfText(picture);
        dialog->m_wndPicture.m_strPicture = dialog->m_strPicture;
        table->graphicWnd = dialog.get();
        // No explicit parent: the window stands on its own beside the
        // installer's windows.
        if (dialog->Create(CGraphicDialog::IDD, nullptr) && dialog->IsReady()) {
            dialog.release();  // owned by its window from now on
            return 1;
        }
        // A window that could not show its picture is not left behind:
        // destroying it deletes its object, the picture and its GDI objects.
        if (dialog->m_hWnd) ::DestroyWindow(dialog.release()->m_hWnd);
        return 0;
    });
    if (!shown) table->graphicWnd = nullptr;
    return shown;
}
