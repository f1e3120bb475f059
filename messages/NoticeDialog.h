// CNoticeDialog: a notice, used by qidlgnf. It grows downwards to
// fit the text and has only OK; how it was closed is not reported.
#pragma once
#include "classlayer/Dialog.h"
#include "resources/ids.h"

class CNoticeDialog : public CDialog {
public:
    enum { IDD = IDD_NOTICE };

    CNoticeDialog(const CString& message, CWnd* parent);
    ~CNoticeDialog() override;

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
