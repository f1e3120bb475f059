// CPasswordDialog: a password asked for twice. OK is taken only when both
// entries agree; while they differ a notice says so and the dialog stays
// open. It keeps the template's layout. Used by qidlgpw.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"

class QIDLG_CLASS CPasswordDialog : public CDialog {
public:
    enum { IDD = IDD_PASSWORD };

    // Template only: texts empty, flags left for the owner to set.
    explicit CPasswordDialog(CWnd* parent);
    CPasswordDialog(const char* prompt, const char* title, const char* help, int hideCancel, int showBack,
                    CWnd* parent);
    // Clears the password it may still hold.
    ~CPasswordDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers
    void OnHelp();
    void OnBack();
    // Ends the dialog only when both entries agree byte for byte.
    void OnOK() override;

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    // The exported class's data as modules built against it lay it out: the
    // message dialogs' texts and flags stand in each class, in its own order.
    CString m_strPrompt;
    CString m_strTitle;
    CString m_strHelp;
    int m_bShowBack;
    int m_bHideCancel;
    // The first entry as read by an OK that was taken; a secret: whoever
    // hands it on clears it with SecureEmpty.
    CString m_strPassword;

    CStatic m_stPrompt;
    CEdit m_edPassword;
    CEdit m_edConfirm;
};

// The password dialog's controls; Back and OK close up over Cancel.
inline constexpr ControlDeclaration kPasswordDialogControls[] = {
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message).Into<&CPasswordDialog::m_stPrompt>(),
    Of(IDC_ENTRY, ControlKind::Edit).Into<&CPasswordDialog::m_edPassword>(),
    Of(IDC_CONFIRM_ENTRY, ControlKind::Edit).Into<&CPasswordDialog::m_edConfirm>(),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help),
    Push(IDC_BACK_BUTTON).As(ControlRole::Back).InRow(1),
    Push(IDOK).InRow(2),
    Push(IDCANCEL).As(ControlRole::Cancel),
};
