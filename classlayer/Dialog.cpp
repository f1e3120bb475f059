#include "classlayer/Dialog.h"
#include "classlayer/ActivationScope.h"
#include "classlayer/BitmapButton.h"
#include "classlayer/Failure.h"
#include "classlayer/Module.h"
#include "classlayer/Thread.h"

namespace {
volatile long g_stoppedExceptions = 0;

// Messages whose answer is the dialog procedure's return value itself,
// not DWLP_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG ||
           message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
           message == WM_QUERYDRAGICON;
}

// A picture static keeps the resource name it was made from as its window
// text, which screen readers would read out. The static's own WM_SETTEXT
// would load a picture of the new name, so the text is cleared underneath
// it; the picture stays.
bool IsPicture(HWND control)
{
    char name[8] = "";
    if (!control || !::GetClassNameA(control, name, sizeof name) || lstrcmpiA(name, "Static") != 0) return false;
    const DWORD type = static_cast<DWORD>(::GetWindowLongA(control, GWL_STYLE)) & SS_TYPEMASK;
    return type == SS_BITMAP || type == SS_ICON || type == SS_ENHMETAFILE;
}

void ClearPictureTexts(HWND dialog)
{
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (IsPicture(child) && ::GetWindowTextLengthA(child) > 0)
            ::DefWindowProcA(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}
}

long StoppedExceptionCount() { return g_stoppedExceptions; }

void RecordStoppedException() { InterlockedIncrement(&g_stoppedExceptions); }

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    // A modeless dialog destroyed with its object still alive.
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        ::SetWindowLongPtrA(m_hWnd, DWLP_USER, 0);
        ::DestroyWindow(m_hWnd);
    }
}

const MessageMap* CDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnInitDialogEntry(&CDialog::OnInitDialog),
        OnClicked(IDOK, &CDialog::OnOK),
        OnClicked(IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return &map;
}

const DLGTEMPLATE* CDialog::FindTemplate(UINT templateId, HINSTANCE& module) const
{
    LPCSTR name = MAKEINTRESOURCEA(templateId);
    module = FindResourceModule(name, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    if (!module) return nullptr;
    HRSRC resource = ::FindResourceA(module, name, MAKEINTRESOURCEA(5));
    HGLOBAL loaded = resource ? ::LoadResource(module, resource) : nullptr;
    return loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE module = nullptr;
    const DLGTEMPLATE* dialogTemplate = FindTemplate(m_nIDTemplate, module);
    if (!dialogTemplate) return -1;
    // Without a parent of its own the dialog is owned through the thread's
    // main window; one that was named but whose record memory could not be
    // found for would leave the dialog unowned: it is not made.
    if (!m_pParentWnd && ThreadMainWindowMissing()) return -1;
    m_bModal = true;
    ActivationScope themed;
    const INT_PTR result = ::DialogBoxIndirectParamA(module, dialogTemplate, GetSafeOwner(m_pParentWnd), DialogProc,
                                                     reinterpret_cast<LPARAM>(this));
    m_bModal = false;
    m_hWnd = nullptr;
    return result;
}

bool CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    HINSTANCE module = nullptr;
    const DLGTEMPLATE* dialogTemplate = FindTemplate(templateId, module);
    if (!dialogTemplate) return false;
    ActivationScope themed;
    HWND window = QI_LOG_IF_NULL(::CreateDialogIndirectParamA(module, dialogTemplate, parent ? parent->m_hWnd : nullptr,
                                                              DialogProc, reinterpret_cast<LPARAM>(this)));
    return window != nullptr && m_hWnd == window;
}

void CDialog::EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

UINT CDialog::GetDefID() const
{
    const LRESULT answer = SendMessage(DM_GETDEFID);
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : 0;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    // The exchange is the most derived class's code, which may throw: it runs
    // through that class's invoker, whose catch sits in the class's module.
    using Exchange = void (CWnd::*)(CDataExchange&);
    const MessageEntry entry = {0, 0, 0, 0, HandlerKind::DataExchange,
                                reinterpret_cast<GenericHandler>(static_cast<Exchange>(&CDialog::DoDataExchange))};
    LRESULT result = 0;
    const Invoked invoked = GetMessageMap()->invoke(*this, entry, 0, 0, reinterpret_cast<LPARAM>(&dx), result);
    return invoked == Invoked::Handled && !dx.Failed();
}

void CDialog::DoDataExchange(CDataExchange&) {}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(false)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    // The exchange fails only when a control is missing or memory ran out:
    // the values cannot be read, so the dialog ends as one that failed.
    EndDialog(UpdateData(true) ? IDOK : -1);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::PostNcDestroy() {}

INT_PTR CDialog::DefaultMessage(UINT, WPARAM, LPARAM) { return FALSE; }

namespace {

// A modal dialog that opens as its thread's active window comes to the
// front with its caption drawn active. Some systems activate it while
// another window is still in front (the thread's progress window has just
// closed, or the engine's window belongs to another thread), draw its
// caption inactive then, and say nothing when it comes to the front.
void ShowAsActive(HWND window)
{
    if (::GetActiveWindow() != window) return;
    if (::GetForegroundWindow() != window) ::SetForegroundWindow(window);
    if (::GetForegroundWindow() == window) ::SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
}

bool Shown(UINT message, LPARAM lParam)
{
    return message == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW);
}

} // namespace

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CDialog* dialog = nullptr;
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        dialog->m_hWnd = window;
        ClearPictureTexts(window);
    } else {
        // Messages such as WM_SETFONT arrive before the object is bound.
        dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(window, DWLP_USER));
    }
    if (!dialog) return FALSE;
    // A picture static paints in its dialog's DC, which a mirrored dialog
    // mirrors: its picture is drawn the right way round all the same.
    if (message == WM_CTLCOLORSTATIC && IsPicture(reinterpret_cast<HWND>(lParam)))
        KeepPictureOrientation(reinterpret_cast<HDC>(wParam));

    if (dialog->m_bModal && Shown(message, lParam)) ShowAsActive(window);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, DWLP_USER, 0);
        dialog->m_hWnd = nullptr;
        dialog->PostNcDestroy();
        return FALSE;
    }
    try {
        return dialog->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // Only this module's own exceptions can be caught here; handlers are
        // guarded by their module's invoker.
        RecordStoppedException();
        if (::IsWindow(window)) ::EndDialog(window, -1);
        return FALSE;
    }
}

void CDialog::OnHandlerFault()
{
    if (m_bModal && m_hWnd) ::EndDialog(m_hWnd, -1);
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A handler may destroy a window whose object deletes itself, so the
    // object is not touched once the handler has run.
    const HWND window = m_hWnd;
    LRESULT result = 0;
    if (!DispatchMessageMap(message, wParam, lParam, result)) {
        // Owner-drawn bitmap buttons paint themselves.
        if (message == WM_DRAWITEM && CBitmapButton::ReflectDrawItem(lParam)) return TRUE;
        return DefaultMessage(message, wParam, lParam);
    }
    if (AnswersDirectly(message)) return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
    return TRUE;
}
