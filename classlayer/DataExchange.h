// Data exchange between a dialog's members and its controls.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/String.h"
#include "classlayer/Wnd.h"

class CDialog;

class QICLASS_API CDataExchange {
public:
    CDataExchange(CWnd& dialog, bool saveAndValidate) : m_dialog(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // A control that a member is bound to must exist; otherwise the exchange
    // fails and the dialog cannot run.
    HWND PrepareControl(int id);
    void Fail() { m_bFailed = true; }
    bool Failed() const { return m_bFailed; }

    CWnd& m_dialog;
    const bool m_bSaveAndValidate;

private:
    bool m_bFailed = false;
};

// Binds `control` to child `id` (GetDlgItem); a missing child fails.
QICLASS_API void DDX_Control(CDataExchange& dx, int id, CWnd& control);
// Binds `control` to child `id` like DDX_Control, and routes the child's
// messages through the control's own message map (CWnd::SubclassWindow).
QICLASS_API void DDX_Subclass(CDataExchange& dx, int id, CWnd& control);
// Window text of child `id` (SetWindowTextA / GetWindowTextA).
QICLASS_API void DDX_Text(CDataExchange& dx, int id, CString& value);
// Check state of button `id` (BM_SETCHECK / BM_GETCHECK).
QICLASS_API void DDX_Check(CDataExchange& dx, int id, int& value);
// Index of the checked button in the radio group that starts at `id`.
QICLASS_API void DDX_Radio(CDataExchange& dx, int id, int& value);
// Selected line of list box `id` (LB_SETCURSEL / LB_GETCURSEL), -1 for none.
QICLASS_API void DDX_LBIndex(CDataExchange& dx, int id, int& value);
