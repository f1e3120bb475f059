// CDialog: a dialog on a template found through the resource search, run
// modally (DialogBoxIndirectParamA) or modeless (CreateDialogIndirectParamA).
// Its dialog procedure is the one place that binds the object to its window,
// writes message results and stops exceptions.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/DataExchange.h"
#include "classlayer/Wnd.h"

class QICLASS_API CDialog : public CWnd {
public:
    CDialog(UINT templateId, CWnd* parent);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    const MessageMap* GetMessageMap() const override;

    // Runs the modal loop; returns the end code, or -1 when the template is
    // missing or the dialog could not be created.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless; false when it could not be created.
    bool Create(UINT templateId, CWnd* parent);
    // Ends the modal loop with `result` (EndDialog).
    void EndDialog(INT_PTR result);
    // Makes `id` the default push button (DM_SETDEFID).
    void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
    UINT GetDefID() const;

    // Moves data between members and controls; false when a bound control
    // is missing.
    bool UpdateData(bool saveAndValidate = true);

    // The template's identifier.
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    // TRUE lets the dialog manager set the focus. BOOL, the dialog
    // procedure's answer, is the shape every exported dialog overrides.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Called after the window is gone (WM_NCDESTROY); modeless windows that
    // own themselves delete themselves here.
    virtual void PostNcDestroy();
    // Messages no handler took: FALSE lets the dialog manager have them.
    virtual INT_PTR DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Dispatches one message through the message map; the answer is what a
    // dialog procedure returns.
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A handler's exception ends a modal dialog with -1.
    void OnHandlerFault() override;

    bool m_bModal = false;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    const DLGTEMPLATE* FindTemplate(UINT templateId, HINSTANCE& module) const;
};

// Exceptions stopped in dialog procedures since the process started; the
// test bench fails any test during which this grows.
QICLASS_API long StoppedExceptionCount();
