// Export macro of qiclass.dll, the small class layer over Win32 that the
// dialog library and the engines built with this toolchain share.
#pragma once

#ifdef QICLASS_BUILD
#define QICLASS_API __declspec(dllexport)
#else
#define QICLASS_API __declspec(dllimport)
#endif

#include <new>

// No exception leaves qiclass.dll. Every module that links the C++ runtime
// statically carries its own unwinder, so an exception thrown here cannot
// be caught in the caller's module: the process would end. An exported
// function that allocates catches inside and reports the failure by its
// result; where callers rely on exceptions, its inline face in the header
// (compiled into the caller's module) turns that result back into the
// caller's own std::bad_alloc.
namespace boundary {

inline void ThrowIfFailed(bool done)
{
    if (!done) throw std::bad_alloc();
}

// Runs `body`; false when it threw.
template <class Body>
bool Catching(Body body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace boundary
