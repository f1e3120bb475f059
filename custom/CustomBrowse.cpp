// The custom page's browse buttons: one beside each field that asks for
// one, choosing a file or a directory for it.
#include "custom/CustomBrowse.h"
#include "classlayer/FileDialog.h"
#include "classlayer/Thread.h"
#include "custom/CustomCreation.h"
#include "custom/CustomDialog.h"
#include "custom/CustomLayout.h"
#include "frame/ResourceLibrary.h"
#include "locations/Directory.h"
#include "locations/PickedDirectory.h"
#include "resources/custom_ids.h"
#include <string>

namespace {

const unsigned long kBrowseStyle = custom::kBaseStyle | BS_OWNERDRAW;
const char kCaption[] = "Qendix Installer";
const char kBrowseBase[] = "FOPEN";
const char kFileFilter[] = "All Files (*.*)|*.*|";

} // namespace

void CCustomDialog::CreateBitmapButton(int browseKind, unsigned ownerKind, int ownerIndex, const RECT& ownerRect,
                                       int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pBrowseButtons.size()) return;
    CBitmapButton& button = *m_pBrowseButtons[static_cast<size_t>(index)];
    const std::string base = kBrowseBase;
    // The pictures are loaded first, so the normal one gives the size the
    // button is made with.
    button.LoadBitmaps((base + "U").c_str(), (base + "D").c_str(), (base + "F").c_str(), (base + "X").c_str());
    button.SetScale(m_scale);
    const RECT rect = custom::BrowseRect(ownerRect, button.DrawnSize(), m_scale);
    // The window text is what screen readers announce; the button paints
    // only its pictures.
    button.Create(BrowseButtonName(), kBrowseStyle, rect, m_hWnd, SetId(index, custom::kBrowseKind));
    m_pBrowseInfo[static_cast<size_t>(index)] = {browseKind, static_cast<int>(ownerKind), ownerIndex};
    custom::Enclose(m_nWidth, m_nHeight, rect);
}

BOOL CCustomDialog::OnBitmapButton(UINT windowId)
{
    const size_t b = windowId - custom::kFirstBrowseId;
    if (b >= m_pBrowseInfo.size()) return TRUE;
    const custom::BrowseInfo info = m_pBrowseInfo[b];
    const CString failure = CString::FromResource(IDS_CURRENT_DIRECTORY);

    char saved[MAX_PATH];
    const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, saved);
    if (length == 0 || length >= MAX_PATH) {
        AppMessageBox(this, failure, kCaption, MB_ICONEXCLAMATION | MB_OK);
        return TRUE;
    }
    CWnd owner(WindowAt(info.ownerKind == CU_EDIT ? CU_EDIT : CU_COMBOBOX, info.ownerIndex));
    const CString current = owner.GetWindowText();

    CString chosen;
    bool accepted = false;
    if (info.browseKind) {
        CFileDialog files(TRUE, nullptr, current, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFileFilter, nullptr);
        if (files.DoModal() == IDOK) {
            chosen = files.GetPathName();
            accepted = true;
        }
    } else {
        CDirectory picker(TRUE, nullptr, nullptr, 2, nullptr, this, nullptr, nullptr, nullptr, current, 0, 0);
        if (picker.DoModal() == IDOK) {
            chosen = CutBeforeFileName(picker.GetPathName(), picker.GetFileOffset());
            accepted = true;
        }
    }
    if (accepted) owner.SetWindowText(chosen.Left(MAX_PATH - 1));

    if (!::SetCurrentDirectoryA(saved)) AppMessageBox(this, failure, kCaption, MB_ICONEXCLAMATION | MB_OK);
    return TRUE;
}

