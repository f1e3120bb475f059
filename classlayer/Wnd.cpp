#include "classlayer/Wnd.h"
#include "classlayer/ActivationScope.h"
#include "classlayer/Thread.h"
#include <commctrl.h>
#include <vector>

CWnd::~CWnd() = default;

const MessageMap* CWnd::GetMessageMap() const
{
    static const MessageMap map(nullptr);
    return &map;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style, const RECT& rect,
                    HWND parent, UINT id)
{
    HINSTANCE instance = parent ? reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE))
                                : ::GetModuleHandleA(nullptr);
    ActivationScope themed;
    m_hWnd = ::CreateWindowExA(exStyle, className, text ? text : "", style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, parent,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance, nullptr);
    return m_hWnd != nullptr;
}

void CButton::SetOwnCheck(int state)
{
    const LONG style = ::GetWindowLongA(m_hWnd, GWL_STYLE);
    const bool automatic = (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
    if (automatic) ::SetWindowLongA(m_hWnd, GWL_STYLE, (style & ~BS_TYPEMASK) | BS_RADIOBUTTON);
    SetCheck(state);
    if (automatic) ::SetWindowLongA(m_hWnd, GWL_STYLE, style);
}

bool CWnd::ReadWindowText(CString& text) const noexcept
{
    text.Empty();
    const int length = ::GetWindowTextLengthA(m_hWnd);
    if (length <= 0) return true;
    const bool done = boundary::Catching([&] {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        const int got = ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
        text = CString(buffer.data(), got);
    });
    if (!done) text.Empty();
    return done;
}

bool CWnd::ReadSecretText(CString& secret) const noexcept
{
    secret.SecureEmpty();
    const int length = ::GetWindowTextLengthA(m_hWnd);
    if (length <= 0) return true;
    std::vector<char> buffer;
    const bool done = boundary::Catching([&] {
        buffer.assign(static_cast<size_t>(length) + 1, '\0');
        ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
        secret += buffer.data();
    });
    if (!buffer.empty()) SecureZeroMemory(buffer.data(), buffer.size());
    if (!done) secret.SecureEmpty();
    return done;
}

RECT CWnd::GetWindowRect() const
{
    RECT rect = {0, 0, 0, 0};
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

RECT CWnd::GetClientRect() const
{
    RECT rect = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

// The rectangle is passed as two points. With a count of exactly 2, MapWindowPoints also keeps
// left below right when a window is mirrored.
void CWnd::ScreenToClient(RECT& rect) const
{
    ::MapWindowPoints(HWND_DESKTOP, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
}

void CWnd::ClientToScreen(RECT& rect) const
{
    ::MapWindowPoints(m_hWnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
}

RECT CWnd::ChildRect(const CWnd& child) const
{
    RECT rect = child.GetWindowRect();
    ScreenToClient(rect);
    return rect;
}

// A 400 by 300 window over (1600,100)-(2000,500) first gets (1600,150). In a work area 1920 wide
// its right edge would be at 2000, so x becomes 1520. The left and top checks come last, so a
// window larger than the work area keeps its top-left corner inside.
POINT CenteredOrigin(const RECT& window, const RECT& over, const RECT& work)
{
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    POINT origin = {(over.left + over.right) / 2 - width / 2, (over.top + over.bottom) / 2 - height / 2};
    if (origin.x + width > work.right) origin.x = work.right - width;
    if (origin.x < work.left) origin.x = work.left;
    if (origin.y + height > work.bottom) origin.y = work.bottom - height;
    if (origin.y < work.top) origin.y = work.top;
    return origin;
}

void CWnd::CenterWindow(const CWnd* over)
{
    HWND center = over ? over->m_hWnd : nullptr;
    if (!center) {
        CWinThread* thread = CWinThread::Current();
        CWnd* main = thread ? thread->GetMainWnd() : nullptr;
        center = main ? main->m_hWnd : nullptr;
    }
    RECT work = {0, 0, 0, 0};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Stays the work area when there is no usable window to centre over.
    RECT target = work;
    // A hidden or minimised window is no place to centre over: use the screen.
    if (center && ::IsWindowVisible(center) && !::IsIconic(center)) ::GetWindowRect(center, &target);

    const RECT window = GetWindowRect();
    const POINT origin = CenteredOrigin(window, target, work);
    if (origin.x != window.left || origin.y != window.top)
        ::SetWindowPos(m_hWnd, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CWnd::GetSafeOwner(const CWnd* parent)
{
    if (parent && parent->m_hWnd) return parent->m_hWnd;
    CWinThread* thread = CWinThread::Current();
    CWnd* main = thread ? thread->GetMainWnd() : nullptr;
    if (!main || !main->m_hWnd) return nullptr;
    // With a dialog open over the main window this yields the dialog, so a new box is owned by
    // what the user is working in. Without pop-ups it is the main window itself.
    return ::GetLastActivePopup(main->m_hWnd);
}

bool CWnd::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const bool isCtlColor = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    const UINT code = HIWORD(wParam);
    const UINT id = LOWORD(wParam);
    const MessageMap* mostDerived = GetMessageMap();
    for (const MessageMap* map = mostDerived; map; map = map->base) {
        for (size_t i = 0; i < map->count; ++i) {
            const MessageEntry& e = map->entries[i];
            bool matches = false;
            switch (e.kind) {
            case HandlerKind::Command:
                matches = message == WM_COMMAND && e.code == code && e.firstId == id;
                break;
            case HandlerKind::CommandRange:
                matches = message == WM_COMMAND && e.code == code && id >= e.firstId && id <= e.lastId;
                break;
            case HandlerKind::CtlColor:
                matches = isCtlColor;
                break;
            case HandlerKind::Scroll:
            case HandlerKind::Message:
            case HandlerKind::InitDialog:
                matches = message == e.message;
                break;
            case HandlerKind::DataExchange:  // never in a map: UpdateData's own entry
                break;
            }
            if (!matches) continue;
            switch (mostDerived->invoke(*this, e, message, wParam, lParam, result)) {
            case Invoked::Handled:
                return true;
            case Invoked::Faulted:
                OnHandlerFault();
                return true;
            case Invoked::NotHandled:
                break;
            }
        }
    }
    return false;
}

void CWnd::OnHandlerFault() {}

// Counted with the dialog procedure's stopped exceptions (Dialog.cpp).

bool CWnd::SubclassWindow(HWND window)
{
    // The window keeps a plain pointer to this object, and the destructor does not remove the
    // subclass. The object must therefore stay at its address until the window is destroyed.
    // Subclassing the same window through a second object replaces the pointer, because procedure
    // and id are the same.
    if (!window || !::SetWindowSubclass(window, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this))) return false;
    m_hWnd = window;
    return true;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self)
{
    auto* object = reinterpret_cast<CWnd*>(self);
    // WM_NCDESTROY is the last message a window gets, so the subclass is removed here and the maps
    // never see it.
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, SubclassProc, id);
        // The object may have been bound to another window since, and that binding must survive.
        if (object->m_hWnd == window) object->m_hWnd = nullptr;
        return ::DefSubclassProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (object->DispatchMessageMap(message, wParam, lParam, result)) return result;
    return ::DefSubclassProc(window, message, wParam, lParam);
}

namespace {

// The text of line `index` of a list: its length asked with `lengthMessage`,
// the text with `textMessage` (LB_GETTEXTLEN / LB_GETTEXT and the combo
// box's pair); false, and `text` empty, when memory runs out.
bool ReadLine(const CWnd& list, UINT lengthMessage, UINT textMessage, int index, CString& text) noexcept
{
    text.Empty();
    const int length = static_cast<int>(list.SendMessage(lengthMessage, static_cast<WPARAM>(index)));
    if (length <= 0) return true;
    const bool done = boundary::Catching([&] {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        list.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
        text = CString(buffer.data(), length);
    });
    if (!done) text.Empty();
    return done;
}

} // namespace

bool CListBox::ReadText(int index, CString& text) const noexcept
{
    return ReadLine(*this, LB_GETTEXTLEN, LB_GETTEXT, index, text);
}

bool CComboBox::ReadLBText(int index, CString& text) const noexcept
{
    return ReadLine(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index, text);
}

void KeepLeftToRight(HWND control)
{
    const LONG rightToLeft = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
    // Visits the control, then its first child (a combo box's edit field), then stops: after the
    // child, `window` differs from `control` and the step yields null.
    for (HWND window = control; window; window = window == control ? ::GetWindow(control, GW_CHILD) : nullptr) {
        const LONG exStyle = ::GetWindowLongA(window, GWL_EXSTYLE);
        // `continue` still runs the loop step, so the child is checked even when the control
        // itself has none of these styles.
        if (!(exStyle & rightToLeft)) continue;
        ::SetWindowLongA(window, GWL_EXSTYLE, exStyle & ~rightToLeft);
        ::InvalidateRect(window, nullptr, TRUE);
    }
}
