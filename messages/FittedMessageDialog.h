// CFittedMessageDialog: a message with only OK that grows downwards to fit
// its text; the error and notice dialogs differ only in their template.
#pragma once
#include "classlayer/Dialog.h"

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
