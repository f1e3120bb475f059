// CErrorDialog: an error message, used by qidlger; it grows downwards to fit the text
// and has only OK; how it was closed is not reported.
#pragma once
#include "messages/FittedMessageDialog.h"
#include "resources/ids.h"

class CErrorDialog : public CFittedMessageDialog {
public:
    enum { IDD = IDD_ERROR };

    CErrorDialog(const CString& message, CWnd* parent) : CFittedMessageDialog(IDD, message, parent) {}
};
