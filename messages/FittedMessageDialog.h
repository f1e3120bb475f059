// CFittedMessageDialog: a message with only OK that grows downwards to fit
// its text; the error and notice dialogs differ only in their template.
#pragma once
#include "classlayer/Dialog.h"
#include "frame/ControlTable.h"
#include "resources/messages_ids.h"

class CFittedMessageDialog : public CDialog {
public:
    CFittedMessageDialog(UINT templateId, const CString& message, CWnd* parent);
    ~CFittedMessageDialog() override;

    const MessageMap* GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

private:
    // Fits the message control to the message; returns how far its lower
    // edge moved (negative when it shrank).
    int FitMessage();

public:
    CString m_strMessage;
    CStatic m_stMessage;
};

// The controls of both templates the fitted message dialog runs on (the
// error and the notice dialog).
inline constexpr ControlDeclaration kFittedMessageControls[] = {
    Of(IDC_NOTICE_MESSAGE, ControlKind::Static).As(ControlRole::Message).Into<&CFittedMessageDialog::m_stMessage>(),
    Push(IDOK),
};
