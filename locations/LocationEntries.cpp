// qidlgcd and qidlgdf: a directory, and a text file shown.
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"
#include "locations/ChooseDirectoryDialog.h"
#include "locations/DisplayFileDialog.h"

namespace {

// An end code outside these three gives DLG_FAILED.
const StatusRow kChooseDirectoryRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}},
                                       DLG_FAILED};

// The same three buttons as above, but any other end code is passed on as the status unchanged.
const StatusRow kDisplayFileRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}},
                                   kPassEndCode};

} // namespace

int qidlgcd(void*, const char* prompt, const char* title, const char* help, const char* initialDir, int hideCancel,
            int showBack, char** directory)
{
    return GuardEntry(DLG_FAILED, [&] {
        OSVERSIONINFOA version = {};
        // GetVersionExA fails unless the size is filled in before the call.
        version.dwOSVersionInfoSize = sizeof version;
        const bool queried = ::GetVersionExA(&version) != FALSE;
        // Decided before the dialog is built: any value but kVersionGoOn is itself the status, and
        // `directory` is then left unwritten, without even the null below.
        const int gate = VersionGate(queried, version.dwPlatformId);
        if (gate != kVersionGoOn) return gate;

        CChooseDirectoryDialog dialog(prompt, title, help, initialDir, hideCancel, showBack, FrameParent());
        answers::TextField field("directory", dialog.m_strDirectory, answers::TextField::kRequired);
        const int end = answers::Modal({"qidlgcd", title, prompt}, answers::kPageEndings, dialog, {&field});
        // Null first, so that the caller finds null after any other end.
        WriteAnswer(directory, nullptr);
        // Has to run while `dialog`, which owns the text, is still in scope. After Cancel or Back
        // the null stays.
        if (end == IDOK) HandBackString(directory, dialog.m_strDirectory);
        return StatusFor(kChooseDirectoryRow, end);
    });
}

int qidlgdf(void*, const char* file, int hideCancel, int showBack)
{
    return GuardEntry(DLG_FAILED, [&] {
        CDisplayFileDialog dialog(file, hideCancel, showBack, FrameParent());
        // Nothing is handed back but the status; the file name takes the place of the prompt in
        // the description of the call.
        return StatusFor(kDisplayFileRow, answers::Modal({"qidlgdf", "", file}, answers::kPageEndings, dialog));
    });
}
