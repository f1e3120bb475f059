// CProgressDialog: the modeless progress window that the engine keeps up
// while it works. It lives on the heap, in slot 1 of the context's window
// table, and deletes itself when its window is destroyed.
#pragma once
#include "classlayer/Dialog.h"
#include "classlayer/DpiFollow.h"
#include "classlayer/Gdi.h"
#include "qidlg.h"
#include "resources/ids.h"

class CProgressDialog : public CDialog {
public:
    enum { IDD = IDD_PROGRESS };

    // Texts are copied; `parent` is the main window the window is placed by.
    CProgressDialog(const char* title, const char* text, qidlgabortproc abort, unsigned long abortData, int mode,
                    CWnd* parent);
    ~CProgressDialog() override;

    const MessageMap* GetMessageMap() const override;

    // Creates the modeless window; false when it could not be created or
    // initialised, in which case the caller still owns the object unless
    // the window existed (then destroying it deletes the object).
    bool Create();
    // True once initialisation has run to its end.
    bool IsReady() const { return m_bReady; }
    // The object in a table slot, or null when the slot holds no live
    // progress window of this thread (its window may have gone with its
    // owner).
    static CProgressDialog* FromSlot(void* slot);

    // Updates made by the entry points
    void SetHeading(const char* text);
    void SetDescription(const char* text);
    // Sets the action line and paints it at once.
    void SetAction(const char* text);
    // Source (selector non-zero) or target line; 0 for a null path, else 1.
    int SetPath(int selector, const char* path);
    // Moves the bar as the mode says; the previous position, or 0.
    int SetPosition(int position);
    // Range 0 through the low 16 bits of `maximum`.
    void SetRange(int maximum);
    // qidlgpsf's change of the mode word.
    void AdvanceMode();

protected:
    // Handlers
    LRESULT OnMenuChar(WPARAM wParam, LPARAM lParam);
    // The window follows its DPI while it is open.
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);

    void DoDataExchange(CDataExchange& dx) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    // Enter must not end a modeless window that only the engine removes.
    void OnOK() override;
    // The abort question; the window stays up whatever the answer.
    void OnCancel() override;
    // Follows activation on its way to the dialog manager.
    INT_PTR DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PlaceBelowCentre();
    // Sets a line's text unless it already shows it.
    void SetLine(CWnd& control, CString& shown, const CString& text);
    void MeasurePathLines();
    // Records the position and moves the bar if its filled part changes;
    // the previous position, low 16 bits.
    int MoveBar(int position);

public:
    CString m_strTitle;
    CString m_strText;
    CString m_strFrom;
    CString m_strTo;
    int m_nRange;
    int m_nMode;
    qidlgabortproc m_pfnAbort;
    unsigned long m_nAbortData;
    Font m_fontBold;

    CStatic m_stSeparator;
    CStatic m_stHeading;
    CStatic m_stDescription;
    CStatic m_stAction;
    CStatic m_stFrom;
    CStatic m_stTo;
    CWnd m_progress;
    CButton m_btnCancel;

private:
    bool m_bReady = false;
    // Whether this is the thread's active window, kept from WM_ACTIVATE so
    // that a position update need not ask the server.
    bool m_bActive = false;
    // What the lines show, so that unchanged texts are not set again.
    CString m_strShownHeading;
    CString m_strShownDescription;
    CString m_strShownAction;
    CString m_strShownFrom;
    CString m_strShownTo;
    // The path budget, measured once: the width of the source line and the
    // average character width of its DC.
    bool m_bMeasured = false;
    int m_nPathWidth = 0;
    int m_nAverageCharWidth = 0;
    // The bar's range and the position the engine last gave; the bar itself
    // is only moved when its filled part would change by a pixel.
    int m_nBarMaximum = 100;
    int m_nPosition = 0;
    int m_nBarPosition = 0;
    int m_nBarWidth = 0;

private:
    CDpiFollower m_dpiFollower;
};
