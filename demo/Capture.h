// The gallery's capture thread: finds the window a page opens on the UI
// thread, waits until it is painted, copies it off the screen and closes it.
#pragma once
#include "checker/LiveAudit.h"
#include "demo/Gallery.h"
#include "demo/TemplateMatch.h"
#include <windows.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

// 24-bit BGR rows, top-down, each padded to a multiple of four bytes.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;
    int Stride() const { return (width * 3 + 3) & ~3; }
};

// Whether `area` of `shot` holds no more than two colours: a window that
// shows nothing of its own yet (its background, perhaps a frame line).
bool IsBlankArea(const Screenshot& shot, const RECT& area);

struct CaptureOutcome {
    bool appeared = false;
    std::string problem;  // empty when the window appeared, was captured and went away
    Screenshot shot;
    // What the window was made of when it was captured: its controls'
    // identifiers and classes, and its caption.
    std::vector<ShapeControl> controls;
    std::wstring caption;
    // The live audit's findings on the window as captured, one line each.
    std::vector<std::string> audit;
};

class WindowCapture {
public:
    // Starts watching `uiThread` (the caller) for the window of `page`;
    // `captureDone` is set once the screenshot is taken; the window is
    // audited with `audit`.
    WindowCapture(const GalleryPage& page, HANDLE captureDone, const AuditOptions& audit);
    ~WindowCapture();
    WindowCapture(const WindowCapture&) = delete;
    WindowCapture& operator=(const WindowCapture&) = delete;

    // Tells the capture thread that the page's run function has returned,
    // so a window that has not appeared by now never will.
    void RunReturned() { m_runReturned = true; }
    // Waits for the capture thread and hands over what it saw.
    CaptureOutcome Finish();

private:
    void Watch();
    HWND WaitNewWindow();
    void WaitPainted(HWND window);
    void ReadMakeUp(HWND window);
    void Close(HWND window);
    bool WaitGone(HWND window, DWORD timeoutMs);

    const GalleryPage& m_page;
    HANDLE m_captureDone;
    AuditOptions m_audit;
    DWORD m_uiThread;
    std::vector<HWND> m_before;
    std::atomic<bool> m_runReturned{false};
    CaptureOutcome m_outcome;
    std::thread m_thread;
};

// Visible top-level windows of `thread`, newest (topmost) first.
std::vector<HWND> VisibleThreadWindows(DWORD thread);
// Copies `rect` (screen coordinates, clipped to the screen) off the screen.
Screenshot CaptureScreen(RECT rect);
