// DEROZAR.dll as an engine loads and frees it: after FreeDerozarRes and
// FreeLibrary both libraries leave the process, whatever thread called in,
// opened and closed modeless windows or pumped, and a thread that used them
// ends without waiting; ten load, use and free cycles bring the modules,
// the windows and the GDI headroom back to their start.
#include "LoadedLibrary.h"
#include "support/Files.h"
#include "support/GdiHeadroom.h"
#include "support/LeakProbes.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <string>

namespace {

using lifecycle::Api;

const DWORD kThreadEndMs = 10000;

std::string Picture()
{
    static const std::string path = [] {
        const std::string file = testkit::TempPath("lifecycle-picture.bmp");
        testkit::WriteWhole(file, testkit::BitmapFile(64, 48, 24, 0, 0, 0x80));
        return file;
    }();
    return path;
}

std::string Answers()
{
    static const std::string path = [] {
        const std::string file = testkit::TempPath("lifecycle-answers.ini");
        testkit::WriteWhole(file, "[defaults]\r\nunknown=default\r\n");
        return file;
    }();
    return path;
}

// What an engine does between loading and freeing the library. Each use
// returns an empty text, or what went wrong.
using Use = std::string (*)(Api& api, HWND main);

std::string SetMainWindow(Api& api, HWND main)
{
    api.qidlgmainwnd(main);
    return "";
}

std::string SetAndForgetMainWindow(Api& api, HWND main)
{
    api.qidlgmainwnd(main);
    api.qidlgmainwnd(nullptr);
    return "";
}

std::string OpenAndCloseProgress(Api& api, HWND)
{
    void* context = api.qidlggc(nullptr);
    std::string fault;
    if (api.qidlgps(context, "Installing", "Copying files", nullptr, 0, 8) != DLG_OK) fault = "qidlgps failed";
    api.qidlgpss(context, 40);
    api.qidlgbk(context);
    if (api.qidlgpse(context) != DLG_OK) fault += " qidlgpse failed";
    api.qidlgdc(context);
    return fault;
}

std::string OpenAndClosePicture(Api& api, HWND)
{
    void* context = api.qidlggc(nullptr);
    std::string fault;
    if (api.qidlggr(context, Picture().c_str()) != 1) fault = "qidlggr did not show the picture";
    api.qidlgbk(context);
    if (api.qidlggr(context, nullptr) != DLG_OK) fault += " qidlggr did not close it";
    api.qidlgdc(context);
    return fault;
}

std::string Pump(Api& api, HWND)
{
    for (int i = 0; i < 5; ++i) api.qidlgbk(nullptr);
    return "";
}

std::string AnswerAQuestion(Api& api, HWND main)
{
    api.qidlgmainwnd(main);
    void* context = api.qidlggc(nullptr);
    std::string fault;
    int answer = -1;
    if (api.qidlgan(context, Answers().c_str(), 1) != 0) fault = "qidlgan failed";
    if (api.qidlgyn(context, "Install now?", "Setup", "", 1, 0, 0, &answer) != DLG_OK || answer != 1)
        fault += " qidlgyn was not answered Yes";
    api.qidlgan(context, nullptr, 0);
    api.qidlgdc(context);
    return fault;
}

// Everything at once: what one cycle of the soak does.
std::string EverythingOnce(Api& api, HWND main)
{
    return SetAndForgetMainWindow(api, main) + OpenAndCloseProgress(api, main) + OpenAndClosePicture(api, main) +
           Pump(api, main) + AnswerAQuestion(api, main) + SetMainWindow(api, main);
}

struct UseCase {
    const char* name;
    Use use;
};

const UseCase kUses[] = {
    {"main window set", SetMainWindow},
    {"main window set and forgotten", SetAndForgetMainWindow},
    {"progress window opened and closed", OpenAndCloseProgress},
    {"picture window opened and closed", OpenAndClosePicture},
    {"pump", Pump},
    {"question answered", AnswerAQuestion},
};

// Waits for `object` while this thread's windows keep answering (a worker's
// dialog owned by the engine's window sends to it); true when it came.
bool WaitPumping(HANDLE object, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD spent = GetTickCount() - start;
        if (spent >= timeoutMs) return false;
        const DWORD woke = MsgWaitForMultipleObjects(1, &object, FALSE, timeoutMs - spent, QS_ALLINPUT);
        if (woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + 1) return false;
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }
}

// A thread that uses the library and then waits, still alive, until it is
// told to end.
struct Worker {
    Worker(Api* library, HWND engineWindow, Use work) : api(library), main(engineWindow), use(work) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    Api* api;
    HWND main;
    Use use;
    std::string fault;
    HANDLE used = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE end = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = nullptr;

    static DWORD WINAPI Run(LPVOID parameter)
    {
        auto* self = static_cast<Worker*>(parameter);
        self->fault = self->use(*self->api, self->main);
        SetEvent(self->used);
        WaitForSingleObject(self->end, INFINITE);
        return 0;
    }
    bool Start()
    {
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        return thread && WaitPumping(used, kThreadEndMs);
    }
    // True when the thread ended in time.
    bool Finish()
    {
        if (!thread) return true;
        SetEvent(end);
        const bool ended = WaitPumping(thread, kThreadEndMs);
        CloseHandle(thread);
        thread = nullptr;
        return ended;
    }
    ~Worker()
    {
        Finish();
        CloseHandle(used);
        CloseHandle(end);
    }
};

class UnloadTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_main = CreateWindowA("STATIC", "Engine", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 600, 400, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_main, nullptr);
        ASSERT_FALSE(lifecycle::Loaded("DEROZAR.dll"));
        ASSERT_FALSE(lifecycle::Loaded("qiclass.dll"));
    }
    void TearDown() override { DestroyWindow(m_main); }

    // Loads the library and its English resources.
    bool Load(Api& api)
    {
        if (!api.Load()) return false;
        unsigned char code[] = "us";
        return api.LoadDerozarRes(code) == 0;
    }

    // Frees them and says what stayed.
    std::string FreeAndLook(Api& api)
    {
        api.Free();
        std::string left;
        for (const char* name : {"DEROZAR.dll", "qiclass.dll", "qidrsus.dll"})
            if (lifecycle::Loaded(name)) left += std::string(left.empty() ? "" : ", ") + name;
        return left;
    }

    HWND m_main = nullptr;
};

TEST_F(UnloadTest, BothLibrariesLeaveAfterUseOnTheEngineThread)
{
    for (const UseCase& use : kUses) {
        SCOPED_TRACE(use.name);
        Api api;
        ASSERT_TRUE(Load(api));
        EXPECT_EQ(use.use(api, m_main), "");
        EXPECT_EQ(FreeAndLook(api), "") << "still loaded after " << use.name;
    }
}

TEST_F(UnloadTest, BothLibrariesLeaveAfterUseOnAWorkerAndItsEndDoesNotWait)
{
    // The worker still runs while the engine frees the library, and ends
    // afterwards; or it has ended before.
    for (bool endsFirst : {false, true}) {
        for (const UseCase& use : kUses) {
            const std::string where = std::string(use.name) + (endsFirst ? " on an ended worker" : " on a live worker");
            SCOPED_TRACE(where);
            Api api;
            ASSERT_TRUE(Load(api));
            Worker worker(&api, m_main, use.use);
            ASSERT_TRUE(worker.Start()) << "the worker did not get through " << where;
            EXPECT_EQ(worker.fault, "");
            if (endsFirst) {
                EXPECT_TRUE(worker.Finish()) << "the worker's end waited after " << where;
            }
            EXPECT_EQ(FreeAndLook(api), "") << "still loaded after " << where;
            EXPECT_TRUE(worker.Finish()) << "the worker's end waited after " << where;
        }
    }
}

TEST_F(UnloadTest, TenCyclesBringModulesWindowsAndGdiBackToTheirStart)
{
    // The modules are counted from before the first load. One cycle runs
    // before the windows and GDI are counted: the system keeps what it
    // makes for the process on first use, which is not ours.
    const int modules = lifecycle::ModuleCount();
    {
        Api api;
        ASSERT_TRUE(Load(api));
        ASSERT_EQ(EverythingOnce(api, m_main), "");
        ASSERT_EQ(FreeAndLook(api), "");
    }
    EXPECT_EQ(lifecycle::ModuleCount(), modules);
    const long windows = testkit::ProcessWindows();
    const long headroom = testkit::GdiHeadroom();
    for (int cycle = 1; cycle <= 10; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        Api api;
        ASSERT_TRUE(Load(api));
        Worker worker(&api, m_main, EverythingOnce);
        ASSERT_TRUE(worker.Start());
        EXPECT_EQ(worker.fault, "");
        EXPECT_EQ(EverythingOnce(api, m_main), "");
        EXPECT_EQ(FreeAndLook(api), "");
        EXPECT_TRUE(worker.Finish());
        EXPECT_EQ(lifecycle::ModuleCount(), modules);
        EXPECT_EQ(testkit::ProcessWindows(), windows);
        EXPECT_EQ(testkit::GdiHeadroom(), headroom);
    }
    std::printf("after 10 cycles: %d modules (start %d), %ld windows (start %ld), GDI headroom %ld (start %ld)\n",
                lifecycle::ModuleCount(), modules, testkit::ProcessWindows(), windows, testkit::GdiHeadroom(), headroom);
}

} // namespace
