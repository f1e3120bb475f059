// Work that a fault could turn into an endless loop runs on a worker
// thread under a watchdog, so that the test fails instead of hanging.
#pragma once
#include <windows.h>
#include <functional>

namespace testkit {

// Runs `work` on a new thread and waits for it at most `timeoutMs`. False
// when it did not finish in time: the thread is then terminated, and
// whatever it held is lost with it.
bool RunBounded(const std::function<void()>& work, DWORD timeoutMs);

} // namespace testkit
