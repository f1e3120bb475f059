#include "classlayer/DataExchange.h"

namespace {

// A number that control `id` answers to `get` and takes, as the WPARAM of
// `set`, from the member.
void ExchangeByMessage(CDataExchange& dx, int id, int& value, UINT get, UINT set)
{
    HWND control = dx.PrepareControl(id);
    // The failure is already recorded; the member keeps its value.
    if (!control) return;
    if (dx.m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(control, get, 0, 0));
    else
        ::SendMessageA(control, set, static_cast<WPARAM>(value), 0);
}

} // namespace

HWND CDataExchange::PrepareControl(int id)
{
    HWND control = ::GetDlgItem(m_dialog.m_hWnd, id);
    if (!control) Fail();
    return control;
}

void DDX_Control(CDataExchange& dx, int id, CWnd& control)
{
    // Bound once per window, on its first exchange; a dialog object run
    // again binds to the new window's controls.
    if (control.m_hWnd && ::GetParent(control.m_hWnd) == dx.m_dialog.m_hWnd) return;
    control.m_hWnd = dx.PrepareControl(id);
}

void DDX_Subclass(CDataExchange& dx, int id, CWnd& control)
{
    // Stricter than DDX_Control: any handle already held ends the call, so later exchanges do not
    // subclass the child again.
    if (control.m_hWnd) return;
    HWND child = dx.PrepareControl(id);
    if (child && !control.SubclassWindow(child)) dx.Fail();
}

void DDX_Text(CDataExchange& dx, int id, CString& value)
{
    HWND control = dx.PrepareControl(id);
    if (!control) return;
    if (!dx.m_bSaveAndValidate)
        ::SetWindowTextA(control, value.c_str());
    else if (!CWnd(control).ReadWindowText(value))
        dx.Fail();  // out of memory: the exchange fails as a missing control does
}

void DDX_Check(CDataExchange& dx, int id, int& value)
{
    ExchangeByMessage(dx, id, value, BM_GETCHECK, BM_SETCHECK);
}

void DDX_Radio(CDataExchange& dx, int id, int& value)
{
    HWND first = dx.PrepareControl(id);
    if (!first) return;
    // Stays -1 when no button of the group is checked.
    if (dx.m_bSaveAndValidate) value = -1;
    int index = 0;
    // `index` counts siblings in z-order from `first`, so the group's buttons must follow one
    // another there; a value of 2 checks the third.
    for (HWND button = first; button; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
        // WS_GROUP marks the start of the next group. The first button is exempt because it
        // normally carries the style itself.
        if (button != first && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP)) break;
        if (dx.m_bSaveAndValidate) {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_LBIndex(CDataExchange& dx, int id, int& value)
{
    ExchangeByMessage(dx, id, value, LB_GETCURSEL, LB_SETCURSEL);
}
