// CChooseDirectoryDialog: the dialog of qidlgcd. A prompt, a folder field
// the user may type into, and Browse, which opens the directory picker.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"

class CChooseDirectoryDialog : public CDialog {
public:
    enum { IDD = IDD_CHOOSE_DIRECTORY };

    CChooseDirectoryDialog(const char* prompt, const char* title, const char* help, const char* initialDir,
                           int hideCancel, int showBack, CWnd* parent);
    ~CChooseDirectoryDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    void OnBack();
    void OnBrowse();
    void OnHelp();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Moves Browse, Back, OK and Cancel along their chain for the flags.
    void PlaceButtons();

public:
    CString m_strPrompt;
    CString m_strTitle;
    CString m_strHelp;
    CString m_strInitialDir;
    int m_bHideCancel;
    int m_bShowBack;
    CString m_strDirectory;
    CEdit m_edDirectory;
};

// What qidlgcd does once it has asked for the platform's version: go on
// (kVersionGoOn), or return the status given at once without showing
// anything. A failed query returns 0; a platform other than the three
// desktop families (identifier above 2) returns DLG_FAILED.
constexpr int kVersionGoOn = -1;
constexpr int VersionGate(bool queried, DWORD platformId)
{
    return !queried ? 0 : platformId > 2 ? int(DLG_FAILED) : kVersionGoOn;
}

// The directory chooser's controls. Its row of buttons is placed by the
// button chain (locations/ButtonChain.h), which hides Back and Cancel as
// asked; the button rules then hide only Help.
inline constexpr ControlDeclaration kChooseDirectoryControls[] = {
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message),
    Of(IDC_CHOOSER_DIRECTORY, ControlKind::Edit).Into<&CChooseDirectoryDialog::m_edDirectory>(),
    Push(IDC_CHOOSER_BROWSE),
    Push(IDC_BACK_BUTTON).As(ControlRole::Back),
    Push(IDOK),
    Push(IDCANCEL).As(ControlRole::Cancel),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help),
};
