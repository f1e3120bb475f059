// The exported classes as modules built against their headers lay them
// out: the size of each and the offset of every member such a module can
// reach. A change here breaks every engine module built before it, so the
// table pins them all; a deliberate change of the boundary changes a line.
#include "custom/CustomDialog.h"
#include "help/HelpDialog.h"
#include "help/InstallAbout.h"
#include "locations/BrowseFolder.h"
#include "locations/Directory.h"
#include "locations/DisplayFileDialog.h"
#include "locations/HomeDialog.h"
#include "messages/ConfirmationDialog.h"
#include "messages/InformationDialog.h"
#include "messages/PasswordDialog.h"
#include "messages/RetryDialog.h"
#include "messages/TextDialog.h"
#include "messages/YesNoDialog.h"
#include "pictures/Dib.h"
#include "selection/MultipleSelectionDialog.h"
#include "selection/SingleSelectionDialog.h"
#include <gtest/gtest.h>
#include <cstddef>

namespace {

// Where `member` (of T or of a base of T) lies in a T. The storage is never
// a T: only the address arithmetic of the member pointer is taken.
template <class T, class C, class M>
std::size_t OffsetOf(M C::*member)
{
    alignas(T) static unsigned char storage[sizeof(T)];
    const T* object = reinterpret_cast<const T*>(storage);
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&(object->*member)) - storage);
}

struct Pin {
    const char* what;
    std::size_t actual;
    std::size_t pinned;
};

#define SIZE(T, pinned) {"sizeof(" #T ")", sizeof(T), pinned}
#define AT(T, member, pinned) {#T "::" #member, OffsetOf<T>(&T::member), pinned}

const Pin kPins[] = {
    SIZE(CBrowseFolder, 24),
    AT(CBrowseFolder, m_strPath, 0),
    SIZE(CConfirmationDialog, 104),
    AT(CConfirmationDialog, m_strPrompt, 20),
    AT(CConfirmationDialog, m_bDefaultYes, 44),
    AT(CConfirmationDialog, m_strTitle, 48),
    AT(CConfirmationDialog, m_strHelp, 72),
    AT(CConfirmationDialog, m_bHideCancel, 96),
    AT(CConfirmationDialog, m_bShowBack, 100),
    SIZE(CCustomDialog, 680),
    AT(CCustomDialog, m_nWidth, 20),
    AT(CCustomDialog, m_nHeight, 24),
    AT(CCustomDialog, m_nLeft, 28),
    AT(CCustomDialog, m_nCount, 32),
    AT(CCustomDialog, m_nIndex, 76),
    AT(CCustomDialog, m_btnOK, 120),
    AT(CCustomDialog, m_btnCancel, 128),
    AT(CCustomDialog, m_btnBack, 136),
    AT(CCustomDialog, m_btnHelp, 144),
    AT(CCustomDialog, m_pStatics, 152),
    AT(CCustomDialog, m_pStaticFonts, 164),
    AT(CCustomDialog, m_pEdits, 176),
    AT(CCustomDialog, m_pCheckBoxes, 188),
    AT(CCustomDialog, m_pRadioButtons, 200),
    AT(CCustomDialog, m_pChildren, 212),
    AT(CCustomDialog, m_pBrowseButtons, 248),
    AT(CCustomDialog, m_pBrowseInfo, 260),
    AT(CCustomDialog, m_pRadioGroups, 272),
    AT(CCustomDialog, m_pBitmaps, 284),
    AT(CCustomDialog, m_pPictureRects, 308),
    AT(CCustomDialog, m_pComboBoxes, 320),
    AT(CCustomDialog, m_pListBoxes, 332),
    AT(CCustomDialog, m_pTotalStatics, 344),
    AT(CCustomDialog, m_pTotalGroups, 356),
    AT(CCustomDialog, m_pAlternateStatics, 368),
    AT(CCustomDialog, m_pAlternateGroups, 380),
    AT(CCustomDialog, m_Behavior, 392),
    AT(CCustomDialog, m_bShowBack, 404),
    AT(CCustomDialog, m_bHideCancel, 408),
    AT(CCustomDialog, m_bHidePicture, 412),
    AT(CCustomDialog, m_pControls, 416),
    AT(CCustomDialog, m_strTitle, 420),
    AT(CCustomDialog, m_strHelp, 444),
    SIZE(CDib, 144),
    AT(CDib, m_pDIB, 4),
    AT(CDib, m_nSize, 8),
    AT(CDib, m_nBits, 12),
    AT(CDib, m_pszFileName, 16),
    AT(CDib, m_pPalette, 40),
    AT(CDib, m_pFileHeader, 44),
    AT(CDib, m_pInfoHeader, 48),
    AT(CDib, m_pBitmapInfo, 52),
    AT(CDib, m_pBits, 56),
    AT(CDib, m_hMetaFile, 60),
    AT(CDib, m_hBitmap, 64),
    AT(CDib, m_bMetaFile, 68),
    AT(CDib, m_bPlaceable, 72),
    AT(CDib, m_metaHeader, 76),
    AT(CDib, m_placeableHeader, 94),
    AT(CDib, m_hDC, 116),
    AT(CDib, m_rect, 120),
    AT(CDib, m_hEnhMetaFile, 136),
    SIZE(CDirectory, 832),
    AT(CDirectory, m_strPrompt, 732),
    AT(CDirectory, m_strHelp, 756),
    AT(CDirectory, m_strTitle, 780),
    AT(CDirectory, m_bHideCancel, 804),
    AT(CDirectory, m_bShowBack, 808),
    AT(CDirectory, m_bFirstPaint, 812),
    SIZE(CDisplayFileDialog, 84),
    AT(CDisplayFileDialog, m_strFile, 20),
    AT(CDisplayFileDialog, m_bHideCancel, 44),
    AT(CDisplayFileDialog, m_bShowBack, 48),
    AT(CDisplayFileDialog, m_hFaceBrush, 52),
    AT(CDisplayFileDialog, m_crFace, 56),
    AT(CDisplayFileDialog, m_edText, 60),
    AT(CDisplayFileDialog, m_btnCancel, 68),
    AT(CDisplayFileDialog, m_btnBack, 76),
    SIZE(CHelpDialog, 104),
    AT(CHelpDialog, m_strTitle, 20),
    AT(CHelpDialog, m_strHelp, 44),
    AT(CHelpDialog, m_bCallerTopic, 68),
    AT(CHelpDialog, m_hFaceBrush, 72),
    AT(CHelpDialog, m_crFace, 76),
    AT(CHelpDialog, m_edHelp, 80),
    AT(CHelpDialog, m_stIcon, 88),
    AT(CHelpDialog, m_lbTopics, 96),
    SIZE(CHomeDialog, 380),
    AT(CHomeDialog, m_strTitle, 20),
    AT(CHomeDialog, m_strHelp, 44),
    AT(CHomeDialog, m_bHideCancel, 68),
    AT(CHomeDialog, m_bShowBack, 72),
    AT(CHomeDialog, m_pHomes, 76),
    AT(CHomeDialog, m_pLanguages, 80),
    AT(CHomeDialog, m_nHomes, 84),
    AT(CHomeDialog, m_nLanguages, 88),
    AT(CHomeDialog, m_strInitComp, 92),
    AT(CHomeDialog, m_strInitName, 116),
    AT(CHomeDialog, m_strInitPath, 140),
    AT(CHomeDialog, m_strInitLang, 164),
    AT(CHomeDialog, m_strComp, 188),
    AT(CHomeDialog, m_strName, 212),
    AT(CHomeDialog, m_strPath, 236),
    AT(CHomeDialog, m_strLang, 260),
    AT(CHomeDialog, m_btnOK, 288),
    AT(CHomeDialog, m_btnHelp, 296),
    AT(CHomeDialog, m_btnBack, 304),
    AT(CHomeDialog, m_btnCancel, 312),
    AT(CHomeDialog, m_btnBrowse, 320),
    AT(CHomeDialog, m_edComp, 348),
    AT(CHomeDialog, m_edPath, 356),
    AT(CHomeDialog, m_cbName, 364),
    AT(CHomeDialog, m_cbLang, 372),
    SIZE(CInformationDialog, 140),
    AT(CInformationDialog, m_strMessage, 20),
    AT(CInformationDialog, m_strTitle, 44),
    AT(CInformationDialog, m_strHelp, 68),
    AT(CInformationDialog, m_bHideCancel, 92),
    AT(CInformationDialog, m_bShowBack, 96),
    AT(CInformationDialog, m_stIcon, 100),
    AT(CInformationDialog, m_stMessage, 108),
    AT(CInformationDialog, m_btnHelp, 116),
    AT(CInformationDialog, m_btnCancel, 124),
    AT(CInformationDialog, m_btnBack, 132),
    SIZE(CInstallAbout, 180),
    AT(CInstallAbout, m_strCaption, 20),
    AT(CInstallAbout, m_strLocation, 44),
    AT(CInstallAbout, m_strLabel, 68),
    AT(CInstallAbout, m_strDetail1, 92),
    AT(CInstallAbout, m_strDetail2, 116),
    AT(CInstallAbout, m_stLocation, 140),
    AT(CInstallAbout, m_stExtra, 148),
    AT(CInstallAbout, m_stCaption, 156),
    AT(CInstallAbout, m_stIcon, 164),
    AT(CInstallAbout, m_stDetails, 172),
    SIZE(CMultipleSelectionDialog, 208),
    AT(CMultipleSelectionDialog, m_strPrompt, 20),
    AT(CMultipleSelectionDialog, m_pItems, 44),
    AT(CMultipleSelectionDialog, m_nCount, 48),
    AT(CMultipleSelectionDialog, m_strTitle, 52),
    AT(CMultipleSelectionDialog, m_strHelp, 76),
    AT(CMultipleSelectionDialog, m_bUseList, 100),
    AT(CMultipleSelectionDialog, m_bShowBack, 104),
    AT(CMultipleSelectionDialog, m_bHideCancel, 108),
    AT(CMultipleSelectionDialog, m_nMode, 112),
    AT(CMultipleSelectionDialog, m_lbItems, 116),
    AT(CMultipleSelectionDialog, m_btnCancel, 124),
    AT(CMultipleSelectionDialog, m_stPrompt, 132),
    AT(CMultipleSelectionDialog, m_btnHelp, 140),
    AT(CMultipleSelectionDialog, m_stIcon, 148),
    AT(CMultipleSelectionDialog, m_btnBack, 156),
    AT(CMultipleSelectionDialog, m_btnCheck, 164),
    AT(CMultipleSelectionDialog, m_nSelected, 204),
    SIZE(CPasswordDialog, 148),
    AT(CPasswordDialog, m_strPrompt, 20),
    AT(CPasswordDialog, m_strTitle, 44),
    AT(CPasswordDialog, m_strHelp, 68),
    AT(CPasswordDialog, m_bShowBack, 92),
    AT(CPasswordDialog, m_bHideCancel, 96),
    AT(CPasswordDialog, m_strPassword, 100),
    AT(CPasswordDialog, m_stPrompt, 124),
    AT(CPasswordDialog, m_edPassword, 132),
    AT(CPasswordDialog, m_edConfirm, 140),
    SIZE(CRetryDialog, 140),
    AT(CRetryDialog, m_strPrompt, 20),
    AT(CRetryDialog, m_strHelpFile, 44),
    AT(CRetryDialog, m_bHideCancel, 68),
    AT(CRetryDialog, m_bHideIgnore, 72),
    AT(CRetryDialog, m_bHideProcess, 76),
    AT(CRetryDialog, m_nDefault, 80),
    AT(CRetryDialog, m_stUnused1, 84),
    AT(CRetryDialog, m_stUnused2, 92),
    AT(CRetryDialog, m_btnHelp, 100),
    AT(CRetryDialog, m_btnRetry, 108),
    AT(CRetryDialog, m_btnCancel, 116),
    AT(CRetryDialog, m_btnIgnore, 124),
    AT(CRetryDialog, m_btnProcess, 132),
    SIZE(CSingleSelectionDialog, 208),
    AT(CSingleSelectionDialog, m_strPrompt, 20),
    AT(CSingleSelectionDialog, m_ppszItems, 44),
    AT(CSingleSelectionDialog, m_nCount, 48),
    AT(CSingleSelectionDialog, m_strTitle, 52),
    AT(CSingleSelectionDialog, m_strHelp, 76),
    AT(CSingleSelectionDialog, m_bUseList, 100),
    AT(CSingleSelectionDialog, m_bShowBack, 104),
    AT(CSingleSelectionDialog, m_bHideCancel, 108),
    AT(CSingleSelectionDialog, m_stPrompt, 112),
    AT(CSingleSelectionDialog, m_btnHelp, 120),
    AT(CSingleSelectionDialog, m_btnBack, 128),
    AT(CSingleSelectionDialog, m_stIcon, 136),
    AT(CSingleSelectionDialog, m_btnCancel, 144),
    AT(CSingleSelectionDialog, m_lbItems, 152),
    AT(CSingleSelectionDialog, m_nRadio, 160),
    AT(CSingleSelectionDialog, m_nListSel, 164),
    AT(CSingleSelectionDialog, m_btnRadio, 168),
    SIZE(CTextDialog, 172),
    AT(CTextDialog, m_strPrompt, 20),
    AT(CTextDialog, m_strTitle, 44),
    AT(CTextDialog, m_strHelp, 68),
    AT(CTextDialog, m_bHideCancel, 92),
    AT(CTextDialog, m_bShowBack, 96),
    AT(CTextDialog, m_stIcon, 100),
    AT(CTextDialog, m_btnHelp, 108),
    AT(CTextDialog, m_btnCancel, 116),
    AT(CTextDialog, m_btnBack, 124),
    AT(CTextDialog, m_stPrompt, 132),
    AT(CTextDialog, m_edEntry, 140),
    AT(CTextDialog, m_strEntry, 148),
    SIZE(CYesNoDialog, 152),
    AT(CYesNoDialog, m_strPrompt, 20),
    AT(CYesNoDialog, m_bDefaultYes, 44),
    AT(CYesNoDialog, m_strTitle, 48),
    AT(CYesNoDialog, m_strHelp, 72),
    AT(CYesNoDialog, m_bHideCancel, 96),
    AT(CYesNoDialog, m_bShowBack, 100),
    AT(CYesNoDialog, m_stUnused1, 104),
    AT(CYesNoDialog, m_btnUnused1, 112),
    AT(CYesNoDialog, m_btnUnused2, 120),
    AT(CYesNoDialog, m_stUnused2, 128),
    AT(CYesNoDialog, m_btnUnused3, 136),
    AT(CYesNoDialog, m_btnUnused4, 144),
};

#undef SIZE
#undef AT

TEST(ExportedClasses, KeepTheirSizesAndMemberOffsets)
{
    for (const Pin& pin : kPins) EXPECT_EQ(pin.actual, pin.pinned) << pin.what;
}

} // namespace
