// CValueDialog: a prompt and one field whose text is handed back. It keeps
// the template's title and size. Run by qidlgvl; not exported.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "resources/ids.h"
#include "resources/selection_ids.h"

class CValueDialog : public CDialog {
public:
    enum { IDD = IDD_VALUE };

    // `text` is kept for the caller and never shown.
    CValueDialog(const char* text, const char* prompt, int hideCancel, CWnd* parent);
    ~CValueDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;
    // Takes the field's text as it stands, then ends with OK.
    void OnOK() override;

public:
    CString m_strPrompt;
    CString m_strText;
    CString m_strValue;
    int m_bHideCancel;
    CEdit m_edValue;
    CStatic m_stPrompt;
};

// The value entry dialog's controls.
inline constexpr ControlDeclaration kValueDialogControls[] = {
    Of(IDC_VALUE_PROMPT, ControlKind::Static).As(ControlRole::Message).Into<&CValueDialog::m_stPrompt>(),
    Of(IDC_VALUE_EDIT, ControlKind::Edit).Into<&CValueDialog::m_edValue>(),
    Push(IDOK),
    Push(IDCANCEL).As(ControlRole::Cancel),
};
