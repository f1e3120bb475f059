// What every entry point shares: the parent of its dialog, and the guard
// that keeps exceptions from crossing into the engine.
#pragma once
#include "classlayer/Thread.h"
#include <new>
#include <utility>

// The parent of a modal dialog: the calling thread's main window, looked up
// afresh on every call; null when the thread has no thread object.
inline CWnd* FrameParent()
{
    CWinThread* thread = CWinThread::Current();
    return thread ? thread->GetMainWnd() : nullptr;
}

// Runs an entry point's body; an exception (the allocator's exhaustion)
// ends the call with `failed` once the body's objects are destroyed, since
// nothing may unwind into an engine built with another compiler.
template <class Body>
auto GuardEntry(decltype(std::declval<Body&>()()) failed, Body body) -> decltype(body())
{
    try {
        return body();
    } catch (...) {
        return failed;
    }
}

template <class Body>
void GuardEntryVoid(Body body)
{
    try {
        body();
    } catch (...) {
    }
}
