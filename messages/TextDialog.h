// CTextDialog: one line of text asked for under a prompt, with OK, Cancel,
// Help and Back. The prompt grows to its length and pushes the entry, the
// buttons and the dialog's lower edge down. Used by qidlgtx.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"

class QIDLG_CLASS CTextDialog : public CDialog {
public:
    enum { IDD = IDD_TEXT };

    // Template only: texts empty, flags left for the owner to set.
    explicit CTextDialog(CWnd* parent);
    CTextDialog(const char* prompt, const char* initialText, const char* title, const char* help, int hideCancel,
                int showBack, CWnd* parent);
    ~CTextDialog() override;

    const MessageMap* GetMessageMap() const override;

    // Fits the prompt control to the prompt; returns how far its lower edge
    // moved (negative when it shrank).
    int SetNewSize();
    // Moves the entry and the buttons down by `dy` and makes the dialog `dy`
    // taller.
    void MoveControls(int dy);
    // Moves child `id` by the two offsets keeping its size; a missing child
    // is skipped. Kept for modules built against this class: MoveControls
    // moves the controls with GrowDownwards (frame/ControlParts.h).
    void MoveDialogControl(int id, int xOffset, int yOffset);

protected:
    // Handlers
    void OnHelp();
    void OnBack();

    // Binds the controls and exchanges the entry's text with m_strEntry.
    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    // The exported class's data as modules built against it lay it out: the
    // message dialogs' texts and flags stand in each class, in its own order.
    CString m_strPrompt;
    CString m_strTitle;
    CString m_strHelp;
    int m_bHideCancel;
    int m_bShowBack;

    CStatic m_stIcon;
    CButton m_btnHelp;
    CButton m_btnCancel;
    CButton m_btnBack;
    CStatic m_stPrompt;
    CEdit m_edEntry;
    // The initial value before the dialog runs, the entered text after OK.
    CString m_strEntry;
};

// The text entry dialog's controls; Back and OK close up over Cancel.
inline constexpr ControlDeclaration kTextDialogControls[] = {
    Of(IDC_ICON, ControlKind::Static).Into<&CTextDialog::m_stIcon>(),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help).Into<&CTextDialog::m_btnHelp>(),
    Push(IDCANCEL).As(ControlRole::Cancel).Into<&CTextDialog::m_btnCancel>(),
    Of(IDC_PROMPT, ControlKind::Static).As(ControlRole::Message).Into<&CTextDialog::m_stPrompt>(),
    Of(IDC_ENTRY, ControlKind::Edit).Into<&CTextDialog::m_edEntry>(),
    Push(IDC_BACK_BUTTON).As(ControlRole::Back).InRow(1).Into<&CTextDialog::m_btnBack>(),
    Push(IDOK).InRow(2),
};
