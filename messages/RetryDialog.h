// CRetryDialog: a failed operation's message with Retry, Ignore, Process,
// Cancel and Help; the caller hides some of them and names the default by
// its status. The message control grows for a long message. Help always
// shows the same texts. Used by qidlgrt.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"

class QIDLG_CLASS CRetryDialog : public CDialog {
public:
    enum { IDD = IDD_RETRY };

    // Template only: texts empty, flags and default left for the owner.
    explicit CRetryDialog(CWnd* parent);
    // `defaultStatus`: 3 Retry, 4 Process, 5 Ignore; anything else names no
    // default button.
    CRetryDialog(const char* message, int defaultStatus, int hideCancel, int hideIgnore, int hideProcess,
                 CWnd* parent);
    ~CRetryDialog() override;

    const MessageMap* GetMessageMap() const override;

    // Moves child `id` down by `dy` keeping its size; a missing child is
    // skipped. Kept for modules built against this class: the dialog itself
    // moves its buttons with GrowDownwards (frame/ControlParts.h).
    void MoveButton(int id, int dy);

protected:
    // Handlers
    void OnHelp();
    // The button handlers are virtual so that a derived class can replace
    // what each choice does; each ends the dialog with its button's id.
    virtual void OnProcess();
    virtual void OnIgnore();
    virtual void OnRetry();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

public:
    CString m_strPrompt;
    // A help file for the system help program; the constructors leave it
    // empty, so Help opens the help viewer with the fixed texts.
    CString m_strHelpFile;
    int m_bHideCancel;
    int m_bHideIgnore;
    int m_bHideProcess;
    int m_nDefault;

    // Declared for other modules; never bound to controls.
    CStatic m_stUnused1;
    CStatic m_stUnused2;

    CButton m_btnHelp;
    CButton m_btnRetry;
    CButton m_btnCancel;
    CButton m_btnIgnore;
    CButton m_btnProcess;
};

// The retry dialog's controls; Process, Ignore and Retry close up over
// Cancel.
inline constexpr ControlDeclaration kRetryDialogControls[] = {
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message),
    Push(IDC_PROCESS_BUTTON).InRow(1).Into<&CRetryDialog::m_btnProcess>(),
    Push(IDC_RETRY_BUTTON).InRow(3).Into<&CRetryDialog::m_btnRetry>(),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help).Into<&CRetryDialog::m_btnHelp>(),
    Push(IDC_IGNORE_BUTTON).InRow(2).Into<&CRetryDialog::m_btnIgnore>(),
    Push(IDCANCEL).As(ControlRole::Cancel).Into<&CRetryDialog::m_btnCancel>(),
};
