/*
 * Photographs a gallery page's window from a second thread while the page runs on the UI thread.
 * Watch leads that thread: it waits for a new window, lets it settle, takes the picture, reads the
 * controls and caption, runs the audit, signals the event, and then closes a modal window or waits
 * for a modeless one to go. The results gather in m_outcome, which belongs to the capture thread
 * until Finish has joined it. The two threads otherwise share the atomic m_runReturned, which ends
 * the wait for a window that will not come.
 */
#include "demo/Capture.h"
#include "checker/DialogTemplate.h"
#include "classlayer/Gdi.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const DWORD kAppearLimitMs = 10000;
const DWORD kPaintLimitMs = 3000;
// A window whose client area is still blank gets this long to paint: a
// picture stretched to the display's DPI takes a while the first time.
const DWORD kBlankLimitMs = 10000;
const DWORD kSettleStepMs = 60;
const DWORD kCloseStepMs = 2000;

BOOL CALLBACK CollectWindow(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> ThreadWindows(DWORD thread)
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(thread, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

BOOL CALLBACK FindUnpainted(HWND window, LPARAM found)
{
    RECT dirty;
    // The FALSE argument asks for no background erase, and GetUpdateRect leaves the region
    // invalid, so looking does not disturb the paint being waited for.
    if (::IsWindowVisible(window) && ::GetUpdateRect(window, &dirty, FALSE)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

// True while the window or one of its children still waits for WM_PAINT.
bool HasPendingPaint(HWND window)
{
    bool found = false;
    // EnumChildWindows passes over the parent itself, so the window is tested directly first.
    FindUnpainted(window, reinterpret_cast<LPARAM>(&found));
    if (!found) ::EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The dialog manager activates a new dialog; the screenshot should show
// the active caption the user sees.
bool IsActive(HWND window, DWORD thread)
{
    // GetActiveWindow would answer for the calling thread; this call can ask about the UI thread
    // from the capture thread.
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(thread, &info) && info.hwndActive == window;
}

// The window's client area within a screenshot of its window rectangle.
RECT ClientInShot(HWND window)
{
    RECT outer, client;
    ::GetWindowRect(window, &outer);
    ::GetClientRect(window, &client);
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // Both rectangles are in screen coordinates by now: a window at x 100 whose client area starts
    // at 108 gives left 8.
    return {client.left - outer.left, client.top - outer.top, client.right - outer.left, client.bottom - outer.top};
}

} // namespace

bool IsBlankArea(const Screenshot& shot, const RECT& area)
{
    const int left = std::max(0L, area.left), top = std::max(0L, area.top);
    const int right = std::min(static_cast<LONG>(shot.width), area.right);
    const int bottom = std::min(static_cast<LONG>(shot.height), area.bottom);
    // An area with no pixels counts as blank, so a failed capture is also treated as not yet
    // painted.
    if (right <= left || bottom <= top || shot.pixels.empty()) return true;
    DWORD colours[2] = {0, 0};
    int seen = 0;
    for (int y = top; y < bottom; ++y) {
        const BYTE* row = shot.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(shot.Stride());
        for (int x = left; x < right; ++x) {
            const BYTE* p = row + 3 * x;
            const DWORD colour = p[0] | (p[1] << 8) | (p[2] << 16);
            // `seen` guards the comparisons because `colours` starts as zeros, which is also
            // black: without it a first black pixel would pass as already counted. With white,
            // grey, white, black, the first two fill the array, the third is skipped and the
            // fourth ends the search.
            if ((seen > 0 && colour == colours[0]) || (seen > 1 && colour == colours[1])) continue;
            if (seen == 2) return false;
            colours[seen++] = colour;
        }
    }
    return true;
}

namespace {

bool Same(const Screenshot& a, const Screenshot& b)
{
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

HWND FocusOf(DWORD thread)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

} // namespace

std::vector<HWND> VisibleThreadWindows(DWORD thread)
{
    std::vector<HWND> windows = ThreadWindows(thread);
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](HWND w) { return !::IsWindowVisible(w); }),
                  windows.end());
    return windows;
}

Screenshot CaptureScreen(RECT rect)
{
    Screenshot shot;
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    RECT visible;
    // A rectangle wholly off the screen gives an empty Screenshot, as the failures below do; Watch
    // recognises it by its empty pixels.
    if (!::IntersectRect(&visible, &rect, &screen)) return shot;
    const int width = visible.right - visible.left;
    const int height = visible.bottom - visible.top;

    WindowDC screenDC(nullptr);
    MemoryDC memory(::CreateCompatibleDC(screenDC));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap dib(::CreateDIBSection(screenDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!memory || !dib || !bits) return shot;
    {
        SelectGuard select(memory.Get(), dib.Get());
        if (!::BitBlt(memory.Get(), 0, 0, width, height, screenDC, visible.left, visible.top, SRCCOPY | CAPTUREBLT))
            return shot;
        ::GdiFlush();
    }
    shot.width = width;
    shot.height = height;
    // The pixels are copied out because `bits` lives only as long as the DIB section. GDI pads
    // 24-bit rows just as Stride() does: a width of 5 takes 15 bytes, padded to 16.
    const BYTE* first = static_cast<const BYTE*>(bits);
    shot.pixels.assign(first, first + static_cast<size_t>(shot.Stride()) * height);
    return shot;
}

// Must run on the UI thread before the page opens its window, since m_before is the list that new
// windows are told apart from. It includes hidden windows, so one that is merely shown later is
// not taken for the page's.
WindowCapture::WindowCapture(const GalleryPage& page, HANDLE captureDone, const AuditOptions& audit)
    : m_page(page), m_captureDone(captureDone), m_audit(audit), m_uiThread(::GetCurrentThreadId()), m_before(ThreadWindows(m_uiThread))
{
    ::ResetEvent(m_captureDone);
    // Started last, when the event is reset and the members Watch reads are set.
    m_thread = std::thread([this] { Watch(); });
}

WindowCapture::~WindowCapture()
{
    // Destroying a std::thread that is still joinable would terminate the program, so this covers
    // a capture on which Finish was not called.
    if (m_thread.joinable()) m_thread.join();
}

// Call it once the page's run function has returned. The join comes before the move, so the
// capture thread has stopped writing the outcome.
CaptureOutcome WindowCapture::Finish()
{
    m_runReturned = true;
    if (m_thread.joinable()) m_thread.join();
    return std::move(m_outcome);
}

void WindowCapture::Watch()
{
    HWND window = WaitNewWindow();
    if (!window) {
        m_outcome.problem = "the window did not appear";
        ::SetEvent(m_captureDone);
        // A page that returned without showing a window is just reported; one still running after
        // the time limit ends the process.
        if (!m_runReturned) {
            // The UI thread is stuck in something that shows nothing; the
            // gallery cannot go on.
            std::fprintf(stderr, "qidemo: %s opened no window and did not return\n", m_page.name.c_str());
            ::ExitProcess(3);
        }
        return;
    }
    m_outcome.appeared = true;
    WaitPainted(window);
    ReadMakeUp(window);
    for (const AuditFinding& finding : AuditLiveDialog(window, m_audit))
        m_outcome.audit.push_back(FormatAuditFinding(finding));
    if (m_outcome.shot.pixels.empty()) m_outcome.problem = "the window could not be captured";
    ::SetEvent(m_captureDone);
    if (m_page.modeless) {
        if (!WaitGone(window, kCloseStepMs * 2)) m_outcome.problem = "the window stayed up after its capture";
        return;
    }
    Close(window);
}

HWND WindowCapture::WaitNewWindow()
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        // Only a window the thread did not have before the page started.
        for (HWND window : VisibleThreadWindows(m_uiThread))
            if (std::find(m_before.begin(), m_before.end(), window) == m_before.end()) return window;
        // The unsigned subtraction stays right when the tick count wraps round to zero.
        if (m_runReturned || ::GetTickCount() - start > kAppearLimitMs) return nullptr;
        ::Sleep(1);
    }
}

void WindowCapture::WaitPainted(HWND window)
{
    // Returns once the UI thread is back in its message loop.
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kPaintLimitMs, &ignored);
    const DWORD start = ::GetTickCount();
    Screenshot previous;
    for (;;) {
        ::Sleep(kSettleStepMs);
        // Leaving here keeps the shot empty, which Watch reports as a failed capture.
        if (!::IsWindow(window)) return;
        // A modeless page's window need not be active, so only a modal one is held back for that.
        const bool ready = (m_page.modeless || IsActive(window, m_uiThread)) && !HasPendingPaint(window);
        if (!ready && ::GetTickCount() - start < kPaintLimitMs) continue;
        // A paint that has begun shows nothing pending: the UI thread
        // answers once it is done.
        ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kPaintLimitMs, &ignored);
        Screenshot shot = CaptureScreen([window] {
            RECT rect;
            ::GetWindowRect(window, &rect);
            return rect;
        }());
        // Two equal pictures in a row: the window has finished drawing;
        // one whose client area is blank is given longer.
        const DWORD waited = ::GetTickCount() - start;
        const bool blank = IsBlankArea(shot, ClientInShot(window));
        // `previous` starts empty, so a picture with pixels needs a second, equal one to settle. A
        // window that keeps changing is taken after 3 seconds if it shows something, after 10 if
        // it is blank.
        const bool settled = Same(shot, previous) && (!blank || waited > kBlankLimitMs);
        previous = std::move(shot);
        if (settled || waited > kBlankLimitMs || (!blank && waited > kPaintLimitMs)) break;
    }
    if (IsBlankArea(previous, ClientInShot(window))) m_outcome.problem = "the window was captured blank (one or two colours)";
    m_outcome.shot = std::move(previous);
}

void WindowCapture::ReadMakeUp(HWND window)
{
    // Visits direct children only, in Z order; controls nested deeper are not listed.
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[64] = L"";
        ::GetClassNameW(child, className, sizeof className / sizeof className[0]);
        m_outcome.controls.push_back({::GetDlgCtrlID(child), ClassOfName(className)});
    }
    wchar_t caption[512] = L"";
    // The UI thread answers: it runs the dialog's message loop.
    DWORD_PTR copied = 0;
    if (::SendMessageTimeoutW(window, WM_GETTEXT, sizeof caption / sizeof caption[0], reinterpret_cast<LPARAM>(caption),
                              SMTO_NORMAL, kPaintLimitMs, &copied))
        m_outcome.caption = caption;
}

bool WindowCapture::WaitGone(HWND window, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    // A hidden window counts as gone, even if it has not been destroyed.
    while (::IsWindow(window) && ::IsWindowVisible(window)) {
        if (::GetTickCount() - start > timeoutMs) return false;
        ::Sleep(1);
    }
    return true;
}

// Tries ever blunter ways to close the window, waiting up to 2 seconds after each: the page's own
// function, Escape, the Cancel button, WM_CLOSE. The messages are posted, so a busy UI thread
// cannot block this one.
void WindowCapture::Close(HWND window)
{
    if (m_page.close) {
        m_page.close(window);
        if (WaitGone(window, kCloseStepMs)) return;
    }
    // Escape through the dialog manager, as a user would.
    HWND focus = FocusOf(m_uiThread);
    // The keys must go to this window or a child of it, or another window's dialog handling would
    // get them.
    if (!focus || (focus != window && !::IsChild(window, focus))) focus = window;
    ::PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageA(focus, WM_KEYUP, VK_ESCAPE, 0xC0010001);
    if (WaitGone(window, kCloseStepMs)) return;

    HWND cancel = ::GetDlgItem(window, IDCANCEL);
    if (cancel && ::IsWindowVisible(cancel) && ::IsWindowEnabled(cancel)) {
        ::PostMessageA(cancel, BM_CLICK, 0, 0);
        if (WaitGone(window, kCloseStepMs)) return;
    }
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitGone(window, kCloseStepMs)) return;

    // A modal page that stays open keeps its run function from returning, so the process ends here
    // instead of waiting on.
    std::fprintf(stderr, "qidemo: the window of %s would not close\n", m_page.name.c_str());
    ::ExitProcess(3);
}
