// CWnd: a window handle with thin wrappers over the user-interface calls and
// the message-map dispatch. It never destroys its window on destruction.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/MessageMap.h"
#include "classlayer/String.h"
#include <windows.h>

class QICLASS_API CWnd {
public:
    CWnd() = default;
    explicit CWnd(HWND window) : m_hWnd(window) {}
    CWnd(const CWnd&) = default;
    CWnd& operator=(const CWnd&) = default;
    virtual ~CWnd();

    // The class's message map; derived classes chain theirs to it.
    virtual const MessageMap* GetMessageMap() const;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // Creates a child or pop-up window (CreateWindowExA) of `parent` with the
    // parent's module as instance and `id` as its identifier, and binds
    // this object to it. False when the window could not be made.
    bool CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& rect, HWND parent,
                  UINT id);
    explicit operator bool() const { return m_hWnd != nullptr; }

    // Child controls (GetDlgItem); the result is null when absent.
    CWnd GetDlgItem(int id) const { return CWnd(::GetDlgItem(m_hWnd, id)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

    // Text (SetWindowTextA / GetWindowTextA).
    void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text ? text : ""); }
    CString GetWindowText() const
    {
        CString text;
        boundary::ThrowIfFailed(ReadWindowText(text));
        return text;
    }
    // The text of a field that may hold a secret, read into `secret` and
    // nowhere else: `secret` is wiped first and filled with one append, and
    // the read buffer is wiped before it is freed.
    void GetSecretText(CString& secret) const { boundary::ThrowIfFailed(ReadSecretText(secret)); }
    // The two reads' work, reporting by the result: false, and the text
    // empty, when memory runs out.
    bool ReadWindowText(CString& text) const noexcept;
    bool ReadSecretText(CString& secret) const noexcept;
    void SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text ? text : ""); }
    CString GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }

    // Geometry.
    RECT GetWindowRect() const;          // GetWindowRect, screen coordinates
    RECT GetClientRect() const;          // GetClientRect
    void ScreenToClient(RECT& rect) const;  // MapWindowPoints from the desktop
    void ClientToScreen(RECT& rect) const;
    // MoveWindow; a rectangle in the parent's client coordinates.
    void MoveWindow(const RECT& rect, bool repaint = true) { ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint); }
    void MoveWindow(int x, int y, int width, int height, bool repaint = true) { ::MoveWindow(m_hWnd, x, y, width, height, repaint); }
    // A child's window rectangle in this window's client coordinates.
    RECT ChildRect(const CWnd& child) const;

    // State.
    // ShowWindow: whether the window was visible before.
    bool ShowWindow(int command) { return ::ShowWindow(m_hWnd, command) != FALSE; }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd) != FALSE; }
    // EnableWindow: whether the window was disabled before.
    bool EnableWindow(bool enable = true) { return ::EnableWindow(m_hWnd, enable) != FALSE; }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd) != FALSE; }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    void Invalidate(bool erase = true) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    // WM_SETREDRAW: with redrawing off, a list box is filled without
    // repainting line by line.
    void SetRedraw(bool redraw = true) { SendMessage(WM_SETREDRAW, redraw); }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::SendMessageA(m_hWnd, message, wParam, lParam); }
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::PostMessageA(m_hWnd, message, wParam, lParam) != FALSE; }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font, bool redraw = true) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

    // Centres this window over `over` (or the thread's main window), kept
    // inside the work area; moves only when the position changes.
    void CenterWindow(const CWnd* over = nullptr);

    // The window that a window without a parent gets as owner: the last
    // active pop-up of the thread's main window (GetLastActivePopup).
    static HWND GetSafeOwner(const CWnd* parent);

    // Routes the messages of `window` through this object's message map
    // first (SetWindowSubclass); what no handler takes goes on to the
    // window's own procedure. The subclass ends with the window, which then
    // leaves this object unbound. False when the window cannot be subclassed.
    bool SubclassWindow(HWND window);

    HWND m_hWnd = nullptr;

protected:
    // Walks the message maps from this class to the root; true when a
    // handler took the message, with its answer in `result`.
    bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // A handler ended in an exception (already counted).
    virtual void OnHandlerFault();

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
};

// Static controls, buttons, edits and lists: a CWnd with typed wrappers.
class QICLASS_API CStatic : public CWnd {
public:
    HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon))); }
    HBITMAP SetBitmap(HBITMAP bitmap) { return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap))); }
};

class QICLASS_API CButton : public CWnd {
public:
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int state) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
    // Sets this button's check state alone: a version-6 automatic radio
    // button unchecks the rest of its group on BM_SETCHECK, so the button is
    // a plain radio button while it is set (a click still checks one alone).
    void SetOwnCheck(int state);
};

class QICLASS_API CEdit : public CWnd {
public:
    void LimitText(int limit) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit)); }
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
};

class QICLASS_API CListBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    int AddString(const char* text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""))); }
    int InsertString(int index, const char* text) { return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text ? text : ""))); }
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
    int SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
    int GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index))); }
    int SetSel(int index, bool select) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
    int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
    // LB_GETSELITEMS: the indexes of up to `room` selected lines.
    int GetSelItems(int room, int* indexes) const { return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(room), reinterpret_cast<LPARAM>(indexes))); }
    // LB_INITSTORAGE: room for `items` more lines before a long fill.
    int InitStorage(int items, int bytes) { return static_cast<int>(SendMessage(LB_INITSTORAGE, static_cast<WPARAM>(items), bytes)); }
    int FindString(int startAfter, const char* prefix) const { return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(prefix ? prefix : ""))); }
    CString GetText(int index) const
    {
        CString text;
        boundary::ThrowIfFailed(ReadText(index, text));
        return text;
    }
    bool ReadText(int index, CString& text) const noexcept;  // false, empty, when memory runs out
};

class QICLASS_API CComboBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    int AddString(const char* text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""))); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
    CString GetLBText(int index) const
    {
        CString text;
        boundary::ThrowIfFailed(ReadLBText(index, text));
        return text;
    }
    bool ReadLBText(int index, CString& text) const noexcept;  // false, empty, when memory runs out
};

// WM_SETREDRAW off for the guard's scope, when `needed`: a list or combo box
// is filled without repainting for every line, and redraws once at the end.
class RedrawPause {
public:
    RedrawPause(HWND window, bool needed = true) : m_window(needed ? window : nullptr)
    {
        if (m_window) ::SendMessageA(m_window, WM_SETREDRAW, FALSE, 0);
    }
    ~RedrawPause()
    {
        if (m_window) ::SendMessageA(m_window, WM_SETREDRAW, TRUE, 0);
    }
    RedrawPause(const RedrawPause&) = delete;
    RedrawPause& operator=(const RedrawPause&) = delete;

private:
    HWND m_window;
};

// Pure placement arithmetic of CenterWindow: the top-left corner that centres
// `window` over `over`, moved inside `work` where it would stick out.
QICLASS_API POINT CenteredOrigin(const RECT& window, const RECT& over, const RECT& work);

// For a control that reads left to right in every language (a path, a
// file name) or that shows a picture the right way round: takes off the
// right-to-left layout and reading that a mirrored dialog gives its
// controls (and a combo box's edit field), in the extended style. The
// control stays where the mirror puts it. A control of a left-to-right
// dialog has none of it, so nothing changes there.
QICLASS_API void KeepLeftToRight(HWND control);
