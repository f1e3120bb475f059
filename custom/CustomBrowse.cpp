// The custom page's browse buttons: one beside each field that asks for
// one, choosing a file or a directory for it.
#include "custom/CustomBrowse.h"
#include "classlayer/Failure.h"
#include "classlayer/FileDialog.h"
#include "custom/CustomCreation.h"
#include "custom/CustomDialog.h"
#include "custom/CustomLayout.h"
#include "frame/ResourceLibrary.h"
#include "locations/Browse.h"

namespace {

const unsigned long kBrowseStyle = custom::kBaseStyle | BS_OWNERDRAW;
const char kFileFilter[] = "All Files (*.*)|*.*|";

// The file dialog a file field's button opens, starting at the field's
// text: true with the chosen path when the user accepted.
bool PickFile(const CString& current, CString& chosen)
{
    CFileDialog files(true, nullptr, current, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFileFilter, nullptr);
    if (files.DoModal() != IDOK) return false;
    chosen = files.GetPathName();
    return true;
}

} // namespace

bool CCustomDialog::CreateBitmapButton(int browseKind, unsigned ownerKind, int ownerIndex, const RECT& ownerRect,
                                       int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pBrowseButtons.size()) return false;
    CBitmapButton& button = *m_pBrowseButtons[static_cast<size_t>(index)];
    // The pictures are loaded first, so the normal one gives the size the
    // button is made with.
    LoadBrowsePictures(button, m_scale);
    const RECT rect = custom::BrowseRect(ownerRect, button.DrawnSize(), m_scale);
    // The window text is what screen readers announce; the button paints
    // only its pictures.
    if (!QI_LOG_IF_FALSE(
            button.Create(BrowseButtonName(), kBrowseStyle, rect, m_hWnd, SetId(index, custom::kBrowseKind))))
        return false;
    m_pBrowseInfo[static_cast<size_t>(index)] = {browseKind, static_cast<int>(ownerKind), ownerIndex};
    custom::Enclose(m_nWidth, m_nHeight, rect);
    return true;
}

BOOL CCustomDialog::OnBitmapButton(UINT windowId)
{
    const size_t b = windowId - custom::kFirstBrowseId;
    if (b >= m_pBrowseInfo.size()) return TRUE;
    const custom::BrowseInfo info = m_pBrowseInfo[b];
    const KeptCurrentDirectory kept(this);
    if (!kept) return TRUE;
    CWnd owner(WindowAt(info.ownerKind == CU_EDIT ? CU_EDIT : CU_COMBOBOX, info.ownerIndex));
    const CString current = owner.GetWindowText();
    CString chosen;
    const bool accepted = info.browseKind ? PickFile(current, chosen) : PickDirectory(this, current, chosen);
    if (accepted) owner.SetWindowText(chosen.Left(MAX_PATH - 1));
    return TRUE;
}
