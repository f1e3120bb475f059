// The progress window's lines and bar. The window repaints them on a
// schedule (see CProgressDialog), so between repaints a control may still
// show an older state than the engine set; these controls make every read
// (WM_GETTEXT, WM_GETTEXTLENGTH, PBM_GETPOS) repaint the latest state first,
// and raise the accessibility event of each change they show.
#pragma once
#include "classlayer/Wnd.h"

class CProgressDialog;

// A static line that keeps the latest text the engine gave it and shows it
// when its window repaints.
class CProgressLine : public CStatic {
public:
    explicit CProgressLine(CProgressDialog& window) : m_window(window) {}

    const MessageMap* GetMessageMap() const override;

    // Takes the text the line shows now as its latest, once bound.
    void Adopt();
    // Room for texts of `bytes` in both the latest and the shown text.
    void Reserve(int bytes)
    {
        m_latest.Reserve(bytes);
        m_shown.Reserve(bytes);
    }
    // Keeps `text` for the next Show; nothing is sent to the control. The
    // room to show it is taken here, so that once the line has a text,
    // showing it allocates nothing.
    void SetLatest(const CString& text)
    {
        m_shown.Reserve(text.GetLength());
        m_latest = text;
    }
    const CString& Latest() const { return m_latest; }
    // Shows the latest text unless the line already shows it; true when it
    // changed. A text the control refused (no memory for it) is tried
    // again at the next Show.
    bool Show();
    // True when the control shows the latest text.
    bool IsCurrent() const { return m_shown == m_latest; }

protected:
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(WPARAM wParam, LPARAM lParam);

private:
    // A read shows the window's latest lines first, unless the control is
    // reading its own text.
    void RepaintBeforeRead();
    // The control reads its own text while it paints or takes a new one:
    // those reads must not start a repaint of their own.
    LRESULT Passing(UINT message, WPARAM wParam, LPARAM lParam);

    CProgressDialog& m_window;
    CString m_latest;
    CString m_shown;
    bool m_bBusy = false;
};

// The bar: the window keeps its latest position; a read of the position
// shows it first.
class CProgressBar : public CWnd {
public:
    explicit CProgressBar(CProgressDialog& window) : m_window(window) {}

    const MessageMap* GetMessageMap() const override;

    // PBM_SETPOS, and the value change event when the system raises none.
    void ShowPosition(int position);

protected:
    LRESULT OnGetPos(WPARAM wParam, LPARAM lParam);

private:
    CProgressDialog& m_window;
};
