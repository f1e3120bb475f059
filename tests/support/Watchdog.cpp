#include "support/Watchdog.h"

namespace testkit {

namespace {

DWORD WINAPI RunWork(void* work)
{
    (*static_cast<const std::function<void()>*>(work))();
    return 0;
}

} // namespace

bool RunBounded(const std::function<void()>& work, DWORD timeoutMs)
{
    // A deep tree that slips through must overflow this thread's stack, not
    // the test's; the reserve is the system's default.
    HANDLE thread = CreateThread(nullptr, 0, RunWork, const_cast<std::function<void()>*>(&work), 0, nullptr);
    if (!thread) return false;
    const bool finished = WaitForSingleObject(thread, timeoutMs) == WAIT_OBJECT_0;
    if (!finished) {
        TerminateThread(thread, 1);
        WaitForSingleObject(thread, INFINITE);
    }
    CloseHandle(thread);
    return finished;
}

} // namespace testkit
