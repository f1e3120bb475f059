// CChooseDirectoryDialog: the dialog of qidlgcd. A prompt, a folder field
// the user may type into, and Browse, which opens the directory picker.
#pragma once
#include "classlayer/Dialog.h"
#include "qidlg.h"
#include "resources/ids.h"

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
