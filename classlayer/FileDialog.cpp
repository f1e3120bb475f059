/*
 * Runs the system's open or save dialog and feeds its messages to this object's message map. The
 * constructor fills m_ofn with pointers into the object's own buffers and strings, and DoModal
 * hands it to the system, which calls HookProc while the dialog is up. WM_INITDIALOG brings the
 * object's address, which HookProc keeps as a window property so that later messages find the
 * object. EndFileDialog stores a code that DoModal returns once the dialog has cancelled.
 */
#include "classlayer/FileDialog.h"
#include "classlayer/ActivationScope.h"
#include <cstring>

namespace {
// The system dialog keeps its own data in the window; ours goes in a property.
const char kSelfProperty[] = "qiclass.CFileDialog";
}

CFileDialog::CFileDialog(bool openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CDialog(0, parent), m_bOpenFileDialog(openFileDialog), m_strDefaultExt(defaultExt)
{
    std::memset(&m_ofn, 0, sizeof m_ofn);
    m_szFileName[0] = '\0';
    m_szFileTitle[0] = '\0';
    // A longer name is cut to MAX_PATH - 1 characters and still terminated.
    if (fileName) lstrcpynA(m_szFileName, fileName, MAX_PATH);
    if (filter) {
        m_filter = filter;
        for (char& c : m_filter)
            if (c == '|') c = '\0';
        // The system reads the list up to two zeros in a row. "Text|*.txt" has no closing '|', so
        // this zero and the string's own terminator make the pair.
        m_filter += '\0';
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    m_ofn.lpstrDefExt = m_strDefaultExt.IsEmpty() ? nullptr : m_strDefaultExt.c_str();
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.Flags = flags | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
}

CFileDialog::~CFileDialog()
{
    m_hWnd = nullptr;  // the system dialog is gone; never destroy it here
}

void CFileDialog::SetInitialDir(const char* dir)
{
    m_strInitialDir = dir;
    // Taken again after each assignment, since the text may have moved.
    m_ofn.lpstrInitialDir = m_strInitialDir.IsEmpty() ? nullptr : m_strInitialDir.c_str();
}

void CFileDialog::SetTitle(const char* title)
{
    m_strTitle = title;
    m_ofn.lpstrTitle = m_strTitle.c_str();
}

INT_PTR CFileDialog::DoModal()
{
    // A second run must not return the first run's code.
    m_nEndCode = 0;
    m_ofn.hwndOwner = GetSafeOwner(m_pParentWnd);
    ActivationScope themed;
    const BOOL accepted = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    m_hWnd = nullptr;
    if (accepted) return IDOK;
    // A stored 0 counts as no code and gives IDCANCEL.
    return m_nEndCode ? m_nEndCode : IDCANCEL;
}

const MessageMap* CFileDialog::GetMessageMap() const
{
    // Static because the map keeps only a pointer to this table.
    static const MessageEntry entries[] = {
        OnInitDialogEntry(&CFileDialog::OnInitDialog),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return &map;
}

void CFileDialog::OnHandlerFault() { EndFileDialog(-1); }

void CFileDialog::EndFileDialog(INT_PTR result)
{
    m_nEndCode = result;
    // The older dialogs end on a Cancel command; the code is kept above.
    ::PostMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CFileDialog* dialog = nullptr;
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
        ::SetPropA(window, kSelfProperty, dialog);
        dialog->m_hWnd = window;
    } else {
        dialog = static_cast<CFileDialog*>(::GetPropA(window, kSelfProperty));
    }
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, find no property yet; FALSE leaves
    // them to the system.
    if (!dialog) return FALSE;
    if (message == WM_NCDESTROY) {
        ::RemovePropA(window, kSelfProperty);
        dialog->m_hWnd = nullptr;
        return FALSE;
    }
    try {
        return static_cast<UINT_PTR>(dialog->HandleMessage(message, wParam, lParam));
    } catch (...) {
        RecordStoppedException();
        dialog->EndFileDialog(-1);
        return FALSE;
    }
}
