// The gallery: every dialog the sample engine can show, registered by the
// files in pages/, one per subsystem.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct GalleryPage {
    GalleryPage(std::string pageName, std::string pageDescription, std::function<std::string(void*)> runPage,
                std::function<void(HWND)> closePage = {}, bool staysUp = false)
        : name(std::move(pageName)),
          description(std::move(pageDescription)),
          run(std::move(runPage)),
          close(std::move(closePage)),
          modeless(staysUp)
    {
    }

    std::string name;
    std::string description;
    // Opens the dialog with the engine's context and returns what it
    // reported, for the status line and the index.
    std::function<std::string(void* context)> run;
    // Closes the page's window from the capture thread; when empty (or when
    // the window outlives it) the gallery tries Escape, Cancel and WM_CLOSE.
    std::function<void(HWND window)> close;
    // A window that stays up after `run` has shown it: `run` calls
    // HoldModeless and closes the window itself.
    bool modeless = false;
};

// Registers `pages` from a static object. Sections are listed by `order`
// (the subsystem's number), pages in the order given.
struct GallerySection {
    GallerySection(int order, std::vector<GalleryPage> pages);
};

// Every registered page, in gallery order.
std::vector<const GalleryPage*> GalleryPages();

// For modeless pages: runs the thread's messages while `window` is up,
// until the gallery has captured it or, interactively, until the user
// closes the window or presses Escape in it.
void HoldModeless(HWND window);

// The gallery run signals through this event that the capture is done;
// null (the default) means an interactive run.
void SetCaptureDoneEvent(HANDLE event);
// Whether a capture run is on: pages then skip what only a watching user
// needs (pauses, a whole simulated installation).
bool IsCaptureRun();

// A file the sample engine ships (the licence text): in demo/ beside the
// folder of the program, in the package (bin/ and demo/) and in the build
// tree (build/<type>/bin and build/<type>/demo) alike.
std::string SampleFile(const char* name);

// "DLG_OK (0)", "DLG_FAILED (8)", "-1" for a number outside the table.
std::string StatusText(int status);
// "6 (Yes)", "2 (Cancel)", ... for a dialog's end code.
std::string EndCodeText(INT_PTR code);
