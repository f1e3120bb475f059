// What every entry point shares: the parent of its dialog, and the guard
// that keeps exceptions from crossing into the engine.
#pragma once
#include "classlayer/ExceptionReserve.h"
#include "classlayer/String.h"
#include "classlayer/Thread.h"
#include <cstdint>
#include <new>
#include <string>
#include <utility>

// The parent of a modal dialog: the calling thread's main window, looked up
// afresh on every call; null when the thread has no thread object. When the
// engine named a main window and memory ran out before its thread object
// could be made, std::bad_alloc is raised here (in this module, where
// GuardEntry stops it): a dialog without its parent is not shown.
inline CWnd* FrameParent()
{
    if (ThreadMainWindowMissing()) throw std::bad_alloc();
    CWinThread* thread = CWinThread::Current();
    return thread ? thread->GetMainWnd() : nullptr;
}

// A copy of an engine's text (null is empty) made in this module: when
// memory runs out, std::bad_alloc is raised here, where GuardEntry or the
// dialog's own handler stops it, and not in the class layer, whose
// exceptions this module cannot catch. A "pointer" below 65536 is a string
// identifier, loaded as CString loads one.
inline CString CopyOfText(const char* text)
{
    if (reinterpret_cast<uintptr_t>(text) < 0x10000) return text ? CString(text) : CString();
    return CString(std::string(text));
}

// The calling thread's exception state in this module and in the class
// layer, made before the body runs: false when memory is too short for it,
// and the call fails without a throw that could end the process.
inline bool PrepareEntryThread() noexcept
{
    return exception_reserve::PrepareThread() && PrepareClassLayerThread();
}

// Runs an entry point's body; an exception (the allocator's exhaustion)
// ends the call with `failed` once the body's objects are destroyed, since
// nothing may unwind into an engine built with another compiler.
template <class Body>
auto GuardEntry(decltype(std::declval<Body&>()()) failed, Body body) -> decltype(body())
{
    try {
        if (!PrepareEntryThread()) return failed;
        return body();
    } catch (...) {
        return failed;
    }
}

template <class Body>
void GuardEntryVoid(Body body)
{
    try {
        if (PrepareEntryThread()) body();
    } catch (...) {
    }
}
