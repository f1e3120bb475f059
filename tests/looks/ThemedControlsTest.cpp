// Every kind of dialog the library shows has version-6 common controls,
// although this test program carries no manifest: the library creates its
// windows in an activation context of its own. A version-6 button answers
// BCM_GETIDEALSIZE (a version-5 one does not), and its window class is the
// versioned one, whose atom differs from the plain "Button" class's.
#include "locations/BrowseFolder.h"
#include "looks/GalleryRun.h"
#include <commctrl.h>

namespace {

// One page of each kind: a dialog per subsystem, the custom and multi-field
// pages, the modeless progress window, and the system's own dialogs the
// library opens (a message box, the directory picker).
const char* const kKinds[] = {
    "Yes/no question", "Confirmation", "Information", "Error", "Notice", "Text entry", "Password",
    "Retry", "Single selection, radio buttons", "Multiple selection, check boxes", "Value entry",
    "Custom page: components", "Multi-field page: connection settings", "Home dialog, existing home chosen",
    "Directory chooser", "Directory picker", "File viewer", "File viewer, missing file", "List confirmation",
    "Help viewer, built-in topics", "About box from a record", "Progress window, installation under way",
};

ATOM PlainButtonAtom()
{
    WNDCLASSEXW info = {};
    info.cbSize = sizeof info;
    return static_cast<ATOM>(GetClassInfoExW(nullptr, L"Button", &info));
}

struct ButtonsSeen {
    int buttons = 0;
    int idealSized = 0;  // answered BCM_GETIDEALSIZE
    int versioned = 0;   // of another class than the plain one
};

ATOM g_plainAtom = 0;
ButtonsSeen g_seen;

void LookAt(HWND window)
{
    wchar_t name[16] = L"";
    if (!GetClassNameW(window, name, 16) || lstrcmpiW(name, L"Button") != 0) return;
    ++g_seen.buttons;
    SIZE ideal = {0, 0};
    if (SendMessageW(window, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal))) ++g_seen.idealSized;
    if (static_cast<ATOM>(GetClassLongW(window, GCW_ATOM)) != g_plainAtom) ++g_seen.versioned;
}

BOOL CALLBACK LookAtChild(HWND child, LPARAM)
{
    LookAt(child);
    return TRUE;
}

// Every window of this thread is looked at as it is destroyed, when it and
// its children are still whole: dialogs, message boxes and system dialogs
// alike (the system destroys children without asking the hook again).
LRESULT CALLBACK WatchButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_DESTROYWND) {
        HWND window = reinterpret_cast<HWND>(wParam);
        LookAt(window);
        EnumChildWindows(window, LookAtChild, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Unhook {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};

class ThemedControls : public looks_test::GalleryRun {
protected:
    void SetUp() override
    {
        g_plainAtom = PlainButtonAtom();
        ASSERT_NE(g_plainAtom, 0);
        GalleryRun::SetUp();
        m_hook.reset(SetWindowsHookExW(WH_CBT, WatchButtons, nullptr, GetCurrentThreadId()));
        ASSERT_TRUE(m_hook);
    }
    void TearDown() override
    {
        m_hook.reset();
        GalleryRun::TearDown();
    }

    ButtonsSeen Buttons(const GalleryPage& page)
    {
        g_seen = {};
        Open(page);
        return g_seen;
    }

    std::unique_ptr<HHOOK__, Unhook> m_hook;
};

TEST_F(ThemedControls, TheProgramItselfHasTheClassicControls)
{
    // Without a manifest of its own, a button this program makes is a
    // version-5 one: what the library's windows show is the library's doing.
    HWND button = CreateWindowExW(0, L"Button", L"x", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    SIZE ideal = {0, 0};
    EXPECT_EQ(SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)), 0);
    EXPECT_EQ(static_cast<ATOM>(GetClassLongW(button, GCW_ATOM)), g_plainAtom);
    DestroyWindow(button);
}

TEST_F(ThemedControls, EveryKindOfDialogHasVersionSixButtons)
{
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const GalleryPage* page = Page(kind);
        ASSERT_NE(page, nullptr) << "no gallery page of this name";
        const ButtonsSeen seen = Buttons(*page);
        EXPECT_GT(seen.buttons, 0);
        EXPECT_EQ(seen.idealSized, seen.buttons) << "buttons that do not answer BCM_GETIDEALSIZE";
        EXPECT_EQ(seen.versioned, seen.buttons) << "buttons of the plain class";
    }
}

TEST_F(ThemedControls, TheShellsFolderBrowserHasVersionSixButtons)
{
    // No gallery page opens it: the system's folder browser, as the
    // exported class runs it.
    const GalleryPage browser("Folder browser", "", [](void*) {
        CBrowseFolder folder;
        return std::to_string(folder.DoModal());
    });
    const ButtonsSeen seen = Buttons(browser);
    EXPECT_GT(seen.buttons, 0);
    EXPECT_EQ(seen.idealSized, seen.buttons);
    EXPECT_EQ(seen.versioned, seen.buttons);
}

} // namespace
