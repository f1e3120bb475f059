// CNoticeDialog: a notice, used by qidlgnf; it grows downwards to fit the text
// and has only OK.
#pragma once
#include "messages/FittedMessageDialog.h"
#include "resources/ids.h"

class CNoticeDialog : public CFittedMessageDialog {
public:
    enum { IDD = IDD_NOTICE };

    CNoticeDialog(const CString& message, CWnd* parent) : CFittedMessageDialog(IDD, message, parent) {}
};
