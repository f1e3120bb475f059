/*
 * Shows the gallery's pages in a list box and runs the selected one, writing its outcome to a
 * status line. CreateMainWindow builds the state on the heap and passes it through
 * CreateWindowExA; WM_NCCREATE stores the pointer in the window, and HandleMessage fetches it
 * again for each message. WM_CREATE makes the child controls and measures the font, which Layout
 * needs once WM_SIZE arrives. Enter and double-click both end in RunSelected, a change of
 * selection in ShowDescription.
 */
#include "demo/MainWindow.h"
#include "classlayer/Gdi.h"
#include "demo/Gallery.h"
#include <memory>
#include <string>
#include <vector>

namespace {

const char kClassName[] = "QiDemoMainWindow";
enum { IDC_GALLERY_LIST = 100, IDC_GALLERY_LABEL, IDC_DESCRIPTION, IDC_STATUS_LINE };

struct MainWindowState {
    // Points at the caller's context variable, not at the context itself, so that variable must
    // outlive the window.
    void* const* context = nullptr;
    // Same order as the list box entries: a list index is used directly as an index here.
    std::vector<const GalleryPage*> pages;
    HWND label = nullptr;
    HWND list = nullptr;
    HWND description = nullptr;
    HWND status = nullptr;
    // Owned here because the controls only borrow the handle; the state dies in WM_NCDESTROY,
    // after the child windows are gone.
    Font font;
    int lineHeight = 16;
    // Set while a page runs. A page may pump messages, so another Enter or double-click can arrive
    // before the first run returns.
    bool running = false;
};

// What CreateWindowEx hands to WM_NCCREATE; from there on the window owns
// the state and deletes it in WM_NCDESTROY.
struct Creation {
    MainWindowState* state;
    bool adopted;
};

// Null until WM_NCCREATE has stored the pointer and again after WM_NCDESTROY. WM_GETMINMAXINFO,
// for one, arrives before WM_NCCREATE, so handlers test the result.
MainWindowState* StateOf(HWND window)
{
    return reinterpret_cast<MainWindowState*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

HWND AddChild(HWND parent, const char* className, DWORD style, DWORD exStyle, int id, HFONT font)
{
    // Created with zero size; Layout gives the real position on WM_SIZE.
    HWND child = ::CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (child && font) ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void ShowDescription(MainWindowState& state)
{
    const int index = static_cast<int>(::SendMessageA(state.list, LB_GETCURSEL, 0, 0));
    // LB_GETCURSEL gives LB_ERR, which is -1, when nothing is selected; the description is then
    // cleared.
    const bool valid = index >= 0 && index < static_cast<int>(state.pages.size());
    ::SetWindowTextA(state.description, valid ? state.pages[index]->description.c_str() : "");
}

void RunSelected(HWND window, MainWindowState& state)
{
    const int index = static_cast<int>(::SendMessageA(state.list, LB_GETCURSEL, 0, 0));
    if (state.running || index < 0 || index >= static_cast<int>(state.pages.size())) return;
    const GalleryPage& page = *state.pages[index];
    state.running = true;
    std::string outcome;
    // Whatever a page throws becomes status text, so the running flag is reset on this path too.
    try {
        outcome = page.run(*state.context);
    } catch (...) {
        outcome = "the page failed";
    }
    state.running = false;
    ::SetWindowTextA(state.status, (page.name + ": " + outcome).c_str());
    ::SetFocus(state.list);
}

void Layout(MainWindowState& state, int width, int height)
{
    // With a line height of 16 and a client height of 400, the margin is 10, the list starts at
    // 30, the status line at 368 and the description at 315, which leaves the list 280 high.
    const int margin = state.lineHeight * 2 / 3;
    const int inner = width - 2 * margin;
    const int statusHeight = state.lineHeight + 6;
    const int descriptionHeight = state.lineHeight * 3;
    const int listTop = margin + state.lineHeight + 4;
    const int statusTop = height - margin - statusHeight;
    const int descriptionTop = statusTop - margin / 2 - descriptionHeight;
    // Negative when the window is too low for the fixed rows, hence the clamp to zero below.
    const int listHeight = descriptionTop - margin / 2 - listTop;
    ::MoveWindow(state.label, margin, margin, inner, state.lineHeight, TRUE);
    ::MoveWindow(state.list, margin, listTop, inner, listHeight > 0 ? listHeight : 0, TRUE);
    ::MoveWindow(state.description, margin, descriptionTop, inner, descriptionHeight, TRUE);
    ::MoveWindow(state.status, margin, statusTop, inner, statusHeight, TRUE);
}

bool OnCreate(HWND window, MainWindowState& state)
{
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        state.font = Font(::CreateFontIndirectA(&metrics.lfMessageFont));
    // The stock font stays out of state.font, which owns only the font created here.
    HFONT font = state.font ? state.font.Get() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    {
        // The guard is declared after the DC, so the old font is selected back before the DC is
        // released.
        WindowDC dc(window);
        SelectGuard select(dc, font);
        TEXTMETRICA text;
        if (::GetTextMetricsA(dc, &text)) state.lineHeight = text.tmHeight + text.tmExternalLeading;
    }

    state.label = AddChild(window, "STATIC", SS_LEFT, 0, IDC_GALLERY_LABEL, font);
    state.list = AddChild(window, "LISTBOX",
                          WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT,
                          WS_EX_CLIENTEDGE, IDC_GALLERY_LIST, font);
    state.description = AddChild(window, "STATIC", SS_LEFT | SS_NOPREFIX, 0, IDC_DESCRIPTION, font);
    state.status = AddChild(window, "STATIC", SS_LEFT | SS_NOPREFIX | SS_SUNKEN | SS_CENTERIMAGE, 0,
                            IDC_STATUS_LINE, font);
    if (!state.label || !state.list || !state.description || !state.status) return false;
    ::SetWindowTextA(state.label, "&Dialogs (Enter or double-click opens one):");
    ::SetWindowTextA(state.status, "Ready.");

    // Filled before the window is shown, with redraw off.
    ::SendMessageA(state.list, WM_SETREDRAW, FALSE, 0);
    for (const GalleryPage* page : state.pages)
        ::SendMessageA(state.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(page->name.c_str()));
    ::SendMessageA(state.list, WM_SETREDRAW, TRUE, 0);
    if (!state.pages.empty()) {
        ::SendMessageA(state.list, LB_SETCURSEL, 0, 0);
        // LB_SETCURSEL sends no LBN_SELCHANGE, so the first description has to be set by hand.
        ShowDescription(state);
    }
    return true;
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MainWindowState* state = StateOf(window);
    switch (message) {
    case WM_NCCREATE: {
        auto* creation = static_cast<Creation*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->state));
        creation->adopted = true;
        break;
    }
    case WM_CREATE:
        // Returning -1 makes CreateWindowExA destroy the window and return null; WM_NCDESTROY
        // still frees the state.
        return state && OnCreate(window, *state) ? 0 : -1;
    case WM_SIZE:
        if (state) Layout(*state, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_SETFOCUS:
        if (state) ::SetFocus(state->list);
        return 0;
    case WM_VKEYTOITEM:
        // The list box sends this message because of LBS_WANTKEYBOARDINPUT. The answer -1 leaves
        // other keys to its default handling.
        if (state && LOWORD(wParam) == VK_RETURN) {
            RunSelected(window, *state);
            return -2;  // the list box does nothing more with the key
        }
        return -1;
    case WM_COMMAND:
        if (state && LOWORD(wParam) == IDC_GALLERY_LIST) {
            if (HIWORD(wParam) == LBN_DBLCLK) RunSelected(window, *state);
            if (HIWORD(wParam) == LBN_SELCHANGE) ShowDescription(*state);
            return 0;
        }
        break;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {320, 240};
        return 0;
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete state;
        return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A C++ exception must not travel through the system's window procedure call, so it stops
    // here.
    try {
        return HandleMessage(window, message, wParam, lParam);
    } catch (...) {
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

HWND CreateMainWindow(HINSTANCE instance, void* const* context)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hIcon = ::LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    // A second call finds the class already registered, which is fine.
    if (!::RegisterClassExA(&windowClass) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;

    auto state = std::make_unique<MainWindowState>();
    state->context = context;
    state->pages = GalleryPages();
    Creation creation = {state.get(), false};
    HWND window = ::CreateWindowExA(0, kClassName, "Dialog library sample engine", WS_OVERLAPPEDWINDOW,
                                    CW_USEDEFAULT, CW_USEDEFAULT, 560, 440, nullptr, nullptr, instance, &creation);
    // Once WM_NCCREATE has run, the window deletes the state, even if creation fails later and the
    // handle is null. Releasing on the flag rather than on the handle avoids a double delete;
    // without adoption the unique_ptr frees it.
    if (creation.adopted) state.release();
    return window;
}
