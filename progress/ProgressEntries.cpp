// The nine entry points of the progress window in slot 1 of the context's
// window table.
#include "frame/EntryPoint.h"
#include "frame/WindowTable.h"
#include "progress/ProgressDialog.h"
#include <memory>
#include <new>

namespace {

CProgressDialog* ProgressWindow(void* context)
{
    qidlgwnd* windows = WindowTable(context);
    return windows ? CProgressDialog::FromSlot(windows->progressWnd) : nullptr;
}

// A window of another thread can be reached only from its own: the slot
// stays as it is, and the call fails.
bool HeldByOtherThread(const qidlgwnd& windows)
{
    return CProgressDialog::Examine(windows.progressWnd) == LiveWindow::Slot::OtherThread;
}

// Empties slot 1 and destroys its window, which deletes its object.
void CloseProgressWindow(qidlgwnd& windows)
{
    CProgressDialog* dialog = CProgressDialog::FromSlot(windows.progressWnd);
    windows.progressWnd = nullptr;
    if (dialog) ::DestroyWindow(dialog->m_hWnd);
}

// An update of the window, followed by the engine's wait cursor, which the
// update may have replaced; DLG_FAILED without a window.
template <class Update>
int UpdateProgress(void* context, Update update)
{
    return GuardEntry(DLG_FAILED, [&] {
        CProgressDialog* dialog = ProgressWindow(context);
        if (!dialog) return static_cast<int>(DLG_FAILED);
        const int result = update(*dialog);
        qidlgwc(context);
        return result;
    });
}

} // namespace

int qidlgps(void* context, const char* heading, const char* description, qidlgabortproc abort,
            unsigned long abortData, int mode)
{
    return GuardEntry(DLG_FAILED, [&] {
        qidlgwnd* windows = WindowTable(context);
        if (!windows || HeldByOtherThread(*windows)) return static_cast<int>(DLG_FAILED);
        CloseProgressWindow(*windows);

        std::unique_ptr<CProgressDialog> dialog(
            new (std::nothrow) CProgressDialog(heading, description, abort, abortData, mode, FrameParent()));
        if (!dialog) return static_cast<int>(DLG_FAILED);
        windows->progressWnd = dialog.get();
        const bool created = dialog->Create();
        if (created && dialog->IsReady()) {
            dialog.release();  // its window owns it now
            return static_cast<int>(DLG_OK);
        }
        // No half-made window stays in the slot for later calls to find.
        windows->progressWnd = nullptr;
        if (dialog->m_hWnd) ::DestroyWindow(dialog.release()->m_hWnd);
        return static_cast<int>(DLG_FAILED);
    });
}

int qidlgph(void* context, const char* text)
{
    return UpdateProgress(context, [&](CProgressDialog& dialog) {
        dialog.SetHeading(text);
        return 0;
    });
}

int qidlgpd(void* context, const char* text)
{
    return UpdateProgress(context, [&](CProgressDialog& dialog) {
        dialog.SetDescription(text);
        return 0;
    });
}

int qidlgac(void* context, const char* text)
{
    return UpdateProgress(context, [&](CProgressDialog& dialog) {
        return dialog.SetAction(text) ? 0 : static_cast<int>(DLG_FAILED);
    });
}

int qidlgprf(void* context, int selector, const char* path)
{
    return UpdateProgress(context, [&](CProgressDialog& dialog) { return dialog.SetPath(selector, path); });
}

int qidlgpss(void* context, int position)
{
    return UpdateProgress(context, [&](CProgressDialog& dialog) { return dialog.SetPosition(position); });
}

int qidlgpsr(void* context, int maximum)
{
    return GuardEntry(DLG_FAILED, [&] {
        CProgressDialog* dialog = ProgressWindow(context);
        if (!dialog) return static_cast<int>(DLG_FAILED);
        dialog->SetRange(maximum);
        return 0;
    });
}

void qidlgpsf(void* context)
{
    GuardEntryVoid([context] {
        if (CProgressDialog* dialog = ProgressWindow(context)) dialog->AdvanceMode();
    });
}

int qidlgpse(void* context)
{
    return GuardEntry(DLG_OK, [&] {
        qidlgwnd* windows = WindowTable(context);
        if (windows && HeldByOtherThread(*windows)) return static_cast<int>(DLG_FAILED);
        if (windows) CloseProgressWindow(*windows);
        return static_cast<int>(DLG_OK);
    });
}
