#include "locations/Browse.h"
#include "classlayer/Failure.h"
#include "frame/Report.h"
#include "locations/Directory.h"
#include "locations/PickedDirectory.h"
#include "locations/SchemePicture.h"
#include "resources/browse_ids.h"

namespace {

void ReportLostDirectory(const CWnd* owner)
{
    ReportToUser(owner, CString::FromResource(IDS_CURRENT_DIRECTORY), ReportLook::Warning);
}

} // namespace

KeptCurrentDirectory::KeptCurrentDirectory(const CWnd* owner) : m_owner(owner)
{
    const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, m_saved);
    m_kept = length != 0 && length < MAX_PATH;
    if (!m_kept) ReportLostDirectory(m_owner);
}

KeptCurrentDirectory::~KeptCurrentDirectory()
{
    if (!m_kept || ::SetCurrentDirectoryA(m_saved)) return;
    // Telling the user cannot let an exhausted allocator out of a destructor.
    try {
        ReportLostDirectory(m_owner);
    } catch (...) {
    }
}

bool PickDirectory(CWnd* owner, const char* start, CString& chosen)
{
    DirectoryPickerSetup setup;
    setup.parent = owner;
    setup.initialDir = start;
    CDirectory picker(setup);
    if (picker.DoModal() != IDOK) return false;
    chosen = CutBeforeFileName(picker.GetPathName(), picker.GetFileOffset());
    return true;
}

bool LoadBrowsePictures(CBitmapButton& button, DpiScale scale)
{
    button.SetScale(scale);
    // Every browse button carries on without its pictures; the failure is kept here, once.
    const bool loaded = QI_LOG_IF_FALSE(
        button.LoadBitmaps(IDB_BROWSE_NORMAL, IDB_BROWSE_PRESSED, IDB_BROWSE_FOCUSED, IDB_BROWSE_DISABLED));
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
    if (scheme_picture::IsDark(face, text))
        for (Bitmap* picture : {&button.m_bitmap, &button.m_bitmapSel, &button.m_bitmapFocus, &button.m_bitmapDisabled})
            if (*picture) {
                // A picture that cannot be mapped stays as drawn.
                Bitmap shown = RecolouredForScheme(picture->Get(), face, text);
                if (shown) *picture = std::move(shown);
            }
    return loaded;
}
