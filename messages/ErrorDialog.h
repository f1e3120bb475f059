// CErrorDialog: an error message, used by qidlger. It grows downwards to
// fit the text and has only OK; how it was closed is not reported.
#pragma once
#include "classlayer/Dialog.h"
#include "resources/ids.h"

class CErrorDialog : public CDialog {
public:
    enum { IDD = IDD_ERROR };

    CErrorDialog(const CString& message, CWnd* parent);
    ~CErrorDialog() override;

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
