// Every kind of dialog the library shows has version-6 common controls,
// although this test program carries no manifest: the library creates its
// windows in an activation context of its own. A version-6 button answers
// BCM_GETIDEALSIZE (a version-5 one does not), and its window class is the
// versioned one, whose atom differs from the plain "Button" class's.
#include "checker/LiveAudit.h"
#include "demo/Capture.h"
#include "demo/Gallery.h"
#include "qidlg.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <map>
#include <memory>
#include <string>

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
struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

class ThemedControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_plainAtom = PlainButtonAtom();
        ASSERT_NE(g_plainAtom, 0);
        ASSERT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us"))), 0);
        m_loaded = true;
        m_context = qidlggc(nullptr);
        ASSERT_NE(m_context, nullptr);
        m_done.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        SetCaptureDoneEvent(m_done.get());
        m_hook.reset(SetWindowsHookExW(WH_CBT, WatchButtons, nullptr, GetCurrentThreadId()));
        ASSERT_TRUE(m_hook);
    }
    void TearDown() override
    {
        m_hook.reset();
        SetCaptureDoneEvent(nullptr);
        if (m_context) qidlgdc(m_context);
        if (m_loaded) FreeDerozarRes();
    }

    ButtonsSeen Open(const GalleryPage& page)
    {
        g_seen = {};
        {
            WindowCapture capture(page, m_done.get(), AuditOptions());
            page.run(m_context);
            capture.RunReturned();
            const CaptureOutcome seen = capture.Finish();
            EXPECT_TRUE(seen.appeared) << page.name;
        }
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        return g_seen;
    }

    void* m_context = nullptr;
    bool m_loaded = false;
    std::unique_ptr<void, HandleCloser> m_done;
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
    std::map<std::string, const GalleryPage*> pages;
    for (const GalleryPage* page : GalleryPages()) pages[page->name] = page;
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        auto found = pages.find(kind);
        ASSERT_NE(found, pages.end()) << "no gallery page of this name";
        const ButtonsSeen seen = Open(*found->second);
        EXPECT_GT(seen.buttons, 0);
        EXPECT_EQ(seen.idealSized, seen.buttons) << "buttons that do not answer BCM_GETIDEALSIZE";
        EXPECT_EQ(seen.versioned, seen.buttons) << "buttons of the plain class";
    }
}

} // namespace
