// The message pump, the engine's wait cursor and the display queries.
#include "classlayer/Gdi.h"
#include "classlayer/Thread.h"
#include "qidlg.h"
#include "support/FaultInjection.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Takes every message of the calling thread, window messages and thread messages alike, a pending
// WM_QUIT included. The tests share one thread and thus one queue, so whatever a test leaves
// behind would show up in the next one's counts.
void DrainQueue()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// A hidden window that records what reaches it.
class RecordingWindow {
public:
    // Registering the class again for a later instance fails because the name is taken. That
    // result is ignored, and CreateWindowA uses the first registration.
    RecordingWindow()
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = Proc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "DesktopServicesTestWindow";
        RegisterClassA(&windowClass);
        m_window = CreateWindowA("DesktopServicesTestWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        // Set only after creation, so Proc finds null for the messages sent while the window is
        // being made and passes them on. The window keeps this address, so the object must stay
        // where it is.
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~RecordingWindow() { DestroyWindow(m_window); }

    HWND m_window;
    // Message numbers in the order they were dispatched; the tests compare the whole sequence.
    std::vector<UINT> m_seen;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // Messages below WM_APP other than WM_TIMER are left out, since the system sends some of
        // its own accord and they would upset the exact comparisons.
        if (self && (message == WM_TIMER || message >= WM_APP)) self->m_seen.push_back(message);
        if (message == WM_TIMER) return 0;
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

TEST(MessagePump, EmptyQueueReturnsWithItsTimerStopped)
{
    DrainQueue();
    EXPECT_NE(qidlgbk(nullptr), 0);
    MSG message;
    // A null window filter covers the whole thread, so a WM_TIMER of the pump itself still waiting
    // would fail here.
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
}

TEST(MessagePump, StopsAfterTheFirstTimerMessage)
{
    RecordingWindow window;
    DrainQueue();
    PostMessageA(window.m_window, WM_APP + 1, 0, 0);
    // A posted WM_TIMER keeps its place among the posted messages, whereas a real timer is
    // reported only once they are gone; this fixes the order. With a zero lParam it goes to the
    // window procedure and not to a timer callback.
    PostMessageA(window.m_window, WM_TIMER, 77, 0);
    PostMessageA(window.m_window, WM_APP + 2, 0, 0);

    EXPECT_NE(qidlgbk(nullptr), 0);

    // The timer message is itself dispatched before the run ends; only what stands behind it stays
    // queued.
    EXPECT_EQ(window.m_seen, (std::vector<UINT>{WM_APP + 1, WM_TIMER}));
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, window.m_window, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_APP + 2));
    DrainQueue();
}

// A pump that has just found the queue empty answers the next call from a
// cheaper question; whatever arrived in between must still be dispatched.
TEST(MessagePump, WhatArrivesRightAfterAnEmptyRunIsDispatchedByTheNext)
{
    struct Case {
        const char* what;
        std::function<void(HWND)> arrive;
        UINT seen;
    };
    // Three ways for work to arrive, which the system tracks as separate kinds of queue status: a
    // pump that asked about only one of them would miss the others.
    const Case cases[] = {
        {"posted message", [](HWND w) { PostMessageA(w, WM_APP + 1, 0, 0); }, WM_APP + 1},
        {"timer of the window",
         [](HWND w) {
             // The system raises the 1 ms period to its minimum of 10 ms, hence a sleep longer
             // than that.
             SetTimer(w, 5, 1, nullptr);
             Sleep(12);
         },
         WM_TIMER},
        {"message sent by another thread",
         [](HWND w) {
             // A new thread may take a while to start on a busy machine: wait
             // (bounded) until it runs before giving its message time to land.
             // The queue's own status is not asked, since the pump reads it.
             HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
             // SendMessageA returns only when the window's thread has handled the message, which
             // happens in the later qidlgbk call. Joining the thread here would therefore
             // deadlock, so it is detached and captures by value.
             std::thread([w, started] {
                 SetEvent(started);
                 SendMessageA(w, WM_APP + 2, 0, 0);
             }).detach();
             WaitForSingleObject(started, 5000);
             Sleep(12);
             CloseHandle(started);
         },
         WM_APP + 2},
    };
    for (const Case& c : cases) {
        RecordingWindow window;
        DrainQueue();
        EXPECT_NE(qidlgbk(nullptr), 0) << c.what;  // empty
        c.arrive(window.m_window);
        EXPECT_NE(qidlgbk(nullptr), 0) << c.what;
        EXPECT_EQ(window.m_seen, std::vector<UINT>{c.seen}) << c.what;
        // Matters for the timer case alone. KillTimer does not take back a WM_TIMER already
        // queued, so the queue is drained after it.
        KillTimer(window.m_window, 5);
        DrainQueue();
    }
}

TEST(MessagePump, AQuitOnTheWayIsPutBackWithItsCodeAndEndsTheRun)
{
    RecordingWindow window;
    DrainQueue();
    // The system hands out a quit after the posted messages and before any
    // timer: a timer of the window that is already due must stay waiting.
    PostMessageA(window.m_window, WM_APP + 1, 0, 0);
    PostQuitMessage(42);
    SetTimer(window.m_window, 5, 1, nullptr);
    // Well past the 10 ms minimum period, so the timer is due before the pump starts; otherwise
    // its absence from m_seen would prove nothing.
    Sleep(30);

    EXPECT_NE(qidlgbk(nullptr), 0);

    EXPECT_EQ(window.m_seen, (std::vector<UINT>{WM_APP + 1}));
    MSG message;
    // Removing a WM_QUIT consumes it, so one found here after the run must have been posted again,
    // and the 42 shows that its exit code went along.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 42u);
    KillTimer(window.m_window, 5);
    DrainQueue();
}

// A context whose slot 2 may hold an engine's marker.
class WaitCursorTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_context = static_cast<qidlgctx*>(qidlggc(nullptr));
        // System cursors are shared handles: they can be compared directly with GetCursor and need
        // no destroying.
        m_arrow = LoadCursor(nullptr, IDC_ARROW);
        m_wait = LoadCursor(nullptr, IDC_WAIT);
        SetCursor(m_arrow);
    }
    void TearDown() override
    {
        // Harmless when qidlgwcd has already emptied the slot, as free accepts null. The slot is
        // cleared so that qidlgdc does not meet a freed pointer.
        std::free(m_context->windows->waitCursor);
        m_context->windows->waitCursor = nullptr;
        qidlgdc(m_context);
        SetCursor(m_arrow);
    }
    // What an engine does: begin a level and keep a marker block standing
    // for it in slot 2.
    void PlaceMarker() { m_context->windows->waitCursor = std::malloc(8); }

    qidlgctx* m_context = nullptr;
    HCURSOR m_arrow = nullptr;
    HCURSOR m_wait = nullptr;
};

TEST_F(WaitCursorTest, EndingTheMarkerEndsTwoLevelsAndStopsAtZero)
{
    struct Case {
        int begun;
        int left;
    };
    // One marker takes two levels: 3 begun leave 1, 2 leave 0, and 1 also leaves 0 because the
    // count does not go below zero.
    const Case cases[] = {{1, 0}, {2, 0}, {3, 1}};
    for (const Case& c : cases) {
        CWinApp app;
        for (int i = 0; i < c.begun; ++i) app.DoWaitCursor(1);
        PlaceMarker();
        EXPECT_EQ(qidlgwcd(m_context), 0);
        EXPECT_EQ(app.WaitCursorCount(), c.left) << c.begun << " levels begun";
        EXPECT_EQ(m_context->windows->waitCursor, nullptr);
        EXPECT_EQ(GetCursor(), c.left ? m_wait : m_arrow) << c.begun << " levels begun";
        // Nothing left to end: the count stays where it is.
        EXPECT_EQ(qidlgwcd(m_context), 0);
        EXPECT_EQ(app.WaitCursorCount(), c.left);
        while (app.WaitCursorCount() > 0) app.DoWaitCursor(-1);
    }
}

TEST_F(WaitCursorTest, RestoreShowsTheWaitCursorAgainWhileTheMarkerIsThere)
{
    CWinApp app;
    app.DoWaitCursor(1);
    PlaceMarker();
    SetCursor(m_arrow);  // as a dialog would
    EXPECT_EQ(qidlgwc(m_context), 0);
    EXPECT_EQ(GetCursor(), m_wait);
    EXPECT_EQ(app.WaitCursorCount(), 1);
    // Releases the marker and ends the one level begun above.
    qidlgwcd(m_context);
}

TEST_F(WaitCursorTest, EmptySlotDoesNothing)
{
    CWinApp app;
    app.DoWaitCursor(1);
    SetCursor(m_arrow);
    EXPECT_EQ(qidlgwc(m_context), 0);
    EXPECT_EQ(GetCursor(), m_arrow);
    EXPECT_EQ(qidlgwcd(m_context), 0);
    EXPECT_EQ(app.WaitCursorCount(), 1);
    app.DoWaitCursor(-1);
    EXPECT_EQ(qidlgwc(nullptr), 0);
    EXPECT_EQ(qidlgwcd(nullptr), 0);
}

TEST_F(WaitCursorTest, WithoutApplicationObjectTheMarkerIsStillReleased)
{
    // Precondition: an application object outliving another test would make this one check the
    // wrong path.
    ASSERT_EQ(CWinApp::Get(), nullptr);
    PlaceMarker();
    EXPECT_EQ(qidlgwc(m_context), 0);
    EXPECT_EQ(qidlgwcd(m_context), 0);
    EXPECT_EQ(m_context->windows->waitCursor, nullptr);
}

TEST(DisplayQueries, ScreenSizeIsTheFullScreenClientAreaInSixteenBits)
{
    // Start values that differ from a plausible screen size, so an output left unwritten is
    // noticed.
    short width = 1, height = 1;
    EXPECT_EQ(qidlgwwd(nullptr, &width), 0);
    EXPECT_EQ(qidlgwht(nullptr, &height), 0);
    EXPECT_EQ(width, static_cast<short>(GetSystemMetrics(SM_CXFULLSCREEN)));
    EXPECT_EQ(height, static_cast<short>(GetSystemMetrics(SM_CYFULLSCREEN)));
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_EQ(qidlgwwd(nullptr, nullptr), 0);
    EXPECT_EQ(qidlgwht(nullptr, nullptr), 0);
}

TEST(DisplayQueries, MoreThan256ColoursCountAs256)
{
    HDC screen = GetDC(GetDesktopWindow());
    // NUMCOLORS gives -1 for devices of more than 8 bits per pixel, which is the case expected to
    // read 256 below.
    const int device = GetDeviceCaps(screen, NUMCOLORS);
    ReleaseDC(GetDesktopWindow(), screen);

    // Compared again after both calls, so a device context kept by either of them, even the one
    // with a null output, is caught.
    const long owners = LiveGdiOwners();
    int colours = 0;
    EXPECT_EQ(qidlgwnc(nullptr, &colours), 0);
    EXPECT_EQ(colours, device == -1 ? 256 : device);
    EXPECT_EQ(qidlgwnc(nullptr, nullptr), 0);
    EXPECT_EQ(LiveGdiOwners(), owners);
}

TEST(DisplayQueries, SizeCheck)
{
    struct Case {
        int value;
        int fits;
    };
    // Only the upper end is limited: 32767, the largest short, fits and 32768 does not, while
    // negative values down to INT_MIN count as fitting.
    const Case cases[] = {{32767, 1}, {32768, 0}, {-5, 1}, {0, 1}, {INT_MIN, 1}, {INT_MAX, 0}};
    for (const Case& c : cases) EXPECT_EQ(qidlgdz(c.value), c.fits) << c.value;
}

// The release of blocks, the wait cursor, the display queries and the
// naming of the main window need no memory of their own: on an engine's
// thread whose first calls come with memory gone for good, each does its
// work (the main window's record is made once memory is back).
TEST(WithMemoryGone, ServicesWorkOnAThreadThatFirstCallsIn)
{
    ASSERT_TRUE(faults::Install());
    auto* context = static_cast<qidlgctx*>(qidlggc(nullptr));
    context->windows->waitCursor = std::malloc(8);  // the engine's marker
    void* block = std::malloc(16);                  // as a string handed back
    struct {
        int fits = -1, tooBig = -1, released = 0, releasedNull = 0;
        short width = 0, height = 0;
        int colours = 0;
        long memoryCalls = -1;
        HWND mainWindow = nullptr;
    } seen;
    std::thread([&] {
        {
            faults::Refusal refuse(faults::Group::Memory, 1, true);
            seen.fits = qidlgdz(5);
            seen.tooBig = qidlgdz(40000);
            qidlgwwd(nullptr, &seen.width);
            qidlgwht(nullptr, &seen.height);
            qidlgwnc(nullptr, &seen.colours);
            qidlgwc(context);
            qidlgwcd(context);
            seen.released = qidlgfm(block);
            seen.releasedNull = qidlgfm(nullptr);
            seen.memoryCalls = faults::Calls(faults::Group::Memory);
            qidlgmainwnd(GetDesktopWindow());
        }
        CWinThread* thread = CWinThread::Current();
        seen.mainWindow = thread && thread->GetMainWnd() ? thread->GetMainWnd()->m_hWnd : nullptr;
        qidlgmainwnd(nullptr);
    }).join();
    EXPECT_EQ(seen.memoryCalls, 0);
    EXPECT_EQ(seen.fits, 1);
    EXPECT_EQ(seen.tooBig, 0);
    EXPECT_EQ(seen.width, static_cast<short>(GetSystemMetrics(SM_CXFULLSCREEN)));
    EXPECT_EQ(seen.height, static_cast<short>(GetSystemMetrics(SM_CYFULLSCREEN)));
    EXPECT_GT(seen.colours, 0);
    EXPECT_EQ(context->windows->waitCursor, nullptr);
    EXPECT_EQ(seen.released, 1);
    EXPECT_EQ(seen.releasedNull, 1);
    EXPECT_EQ(seen.mainWindow, GetDesktopWindow());
    qidlgdc(context);
}

} // namespace
