// CHomeDialog: names the installation home, where it lives and its
// language. The user picks an existing home (its location and language
// follow it, the location is locked) or types a new name and gives a
// location. The dialog of qidlghm.
#pragma once
#include "classlayer/BitmapButton.h"
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include <memory>

class QIDLG_CLASS CHomeDialog : public CDialog {
public:
    enum { IDD = IDD_HOME };

    // Template only: no homes, no languages, no result.
    explicit CHomeDialog(CWnd* parent);
    // `values` holds the initial comp, name, location and language texts.
    CHomeDialog(const char* title, const char* help, qidlhm* homes, qidllg* languages, unsigned char** values,
                unsigned int homeCount, unsigned int languageCount, int hideCancel, int showBack, CWnd* parent);
    ~CHomeDialog() override;

    const MessageMap* GetMessageMap() const override;

    // The four texts (comp, name, location, language) once OK was pressed;
    // null before. They belong to the dialog.
    const CString* GetResult() const { return m_pResult.get(); }

protected:
    // Handlers
    void OnBack();
    void OnHelp();
    void OnBrowse();
    void OnComp();
    void OnPath();
    void OnLang();
    void OnName();
    void OnEdit();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Follows an existing home: OK on, the location locked, its path and
    // language taken (not yet shown).
    void TakeHome(int home);
    // Puts `m_strPath` into the location field (whose change notice runs
    // OnPath) and shows `m_strLang` in the language list.
    void ShowPathAndLanguage();
    // Locks or frees the location field and Browse.
    void EnableLocation(BOOL enable);

public:
    CString m_strTitle;
    CString m_strHelp;
    int m_bHideCancel = 0;
    int m_bShowBack = 0;
    qidlhm* m_pHomes = nullptr;
    qidllg* m_pLanguages = nullptr;
    unsigned int m_nHomes = 0;
    unsigned int m_nLanguages = 0;
    CString m_strInitComp;
    CString m_strInitName;
    CString m_strInitPath;
    CString m_strInitLang;
    CString m_strComp;
    CString m_strName;
    CString m_strPath;
    CString m_strLang;
    std::unique_ptr<CString[]> m_pResult;
    CButton m_btnOK;
    CButton m_btnHelp;
    CButton m_btnBack;
    CButton m_btnCancel;
    CBitmapButton m_btnBrowse;
    CEdit m_edComp;
    CEdit m_edPath;
    CComboBox m_cbName;
    CComboBox m_cbLang;
};

// The home dialog's controls. Its row of buttons is placed by the button
// chain (locations/ButtonChain.h), which hides Back and Cancel as asked;
// the button rules then hide only Help.
inline constexpr ControlDeclaration kHomeDialogControls[] = {
    Push(IDOK).Into<&CHomeDialog::m_btnOK>(),
    Push(IDCANCEL).As(ControlRole::Cancel).Into<&CHomeDialog::m_btnCancel>(),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help).Into<&CHomeDialog::m_btnHelp>(),
    Push(IDC_BACK_BUTTON).As(ControlRole::Back).Into<&CHomeDialog::m_btnBack>(),
    Of(IDC_HOME_BROWSE, ControlKind::OwnerDrawButton).Into<&CHomeDialog::m_btnBrowse>(),
    Of(IDC_HOME_COMP, ControlKind::Edit).Into<&CHomeDialog::m_edComp>(),
    Of(IDC_HOME_PATH, ControlKind::Edit).Into<&CHomeDialog::m_edPath>(),
    Of(IDC_HOME_NAME, ControlKind::EditableComboBox).Into<&CHomeDialog::m_cbName>(),
    Of(IDC_HOME_LANGUAGE, ControlKind::ComboBox).Into<&CHomeDialog::m_cbLang>(),
};
