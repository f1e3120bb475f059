// CFileDialog: the system's open and save dialogs (GetOpenFileNameA,
// GetSaveFileNameA) in the older, non-explorer style, whose hook procedure
// feeds this object's message map, so that a derived class can handle the
// messages of a replacement template like those of any dialog.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/Dialog.h"
#include <commdlg.h>

class QICLASS_API CFileDialog : public CDialog {
public:
    // `flags` are OFN_* flags; OFN_ENABLEHOOK is always added. `filter` is
    // "Text|*.txt|All|*.*|" with '|' separators.
    CFileDialog(bool openFileDialog, const char* defaultExt, const char* fileName, DWORD flags, const char* filter,
                CWnd* parent);
    ~CFileDialog() override;

    // IDOK when a name was accepted; otherwise the code a handler ended the
    // dialog with (EndDialog), or IDCANCEL.
    INT_PTR DoModal() override;

    // The accepted full file name, and the offset of its file-name part.
    CString GetPathName() const { return CString(m_szFileName); }
    int GetFileOffset() const { return m_ofn.nFileOffset; }

    // The system's settings; change them between construction and DoModal.
    OPENFILENAMEA m_ofn;

    // Chains to CWnd's map, not CDialog's: OK and Cancel belong to the
    // system dialog and are never taken over.
    const MessageMap* GetMessageMap() const override;

protected:
    void OnHandlerFault() override;

    CString m_strInitialDir;
    CString m_strTitle;

private:
    static UINT_PTR CALLBACK HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool m_bOpenFileDialog;
    CString m_strDefaultExt;
    std::string m_filter;
    char m_szFileName[MAX_PATH];
    char m_szFileTitle[MAX_PATH];
    INT_PTR m_nEndCode = 0;

public:
    // Where the dialog starts, and its caption (kept alive for the system).
    void SetInitialDir(const char* dir);
    void SetTitle(const char* title);
    // Ends the system dialog with `result` from a handler (EndDialog).
    void EndFileDialog(INT_PTR result);
};
