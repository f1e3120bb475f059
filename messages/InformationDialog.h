// CInformationDialog: a message with the information icon and OK, Cancel,
// Help and Back. The message control grows with the message, counted at a
// fixed character width. Its DoModal returns the library's status, not the
// end code. Used by qidlgin and by the password dialog's notice.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"

class QIDLG_CLASS CInformationDialog : public CDialog {
public:
    enum { IDD = IDD_INFORMATION };

    // Template only: texts empty, flags left for the owner to set.
    explicit CInformationDialog(CWnd* parent);
    CInformationDialog(const char* message, const char* title, const char* help, int hideCancel, int showBack,
                       CWnd* parent);
    ~CInformationDialog() override;

    const MessageMap* GetMessageMap() const override;

    // Runs the dialog and returns its status: 0 for OK, 1 for Cancel, 2 for
    // Back, and any other end code unchanged (-1 without a template).
    INT_PTR DoModal() override;

    // Fits the message control to the message; returns how far its lower
    // edge moved (negative when it shrank).
    int SetNewSize();

protected:
    // Handlers
    void OnHelp();
    void OnBack();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    // The exported class's data as modules built against it lay it out: the
    // message dialogs' texts and flags stand in each class, in its own order.
    CString m_strMessage;
    CString m_strTitle;
    CString m_strHelp;
    int m_bHideCancel;
    int m_bShowBack;

    CStatic m_stIcon;
    CStatic m_stMessage;
    CButton m_btnHelp;
    CButton m_btnCancel;
    CButton m_btnBack;
};

// The information dialog's controls; Back and OK close up over Cancel.
inline constexpr ControlDeclaration kInformationDialogControls[] = {
    Of(IDC_ICON, ControlKind::Icon).Into<&CInformationDialog::m_stIcon>(),
    Of(IDC_INFO_MESSAGE, ControlKind::Static).As(ControlRole::Message).Into<&CInformationDialog::m_stMessage>(),
    Push(IDOK).InRow(2),
    Push(IDCANCEL).As(ControlRole::Cancel).Into<&CInformationDialog::m_btnCancel>(),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help).Into<&CInformationDialog::m_btnHelp>(),
    Push(IDC_INFO_BACK_BUTTON).As(ControlRole::Back).InRow(1).Into<&CInformationDialog::m_btnBack>(),
};
