// The one owner of a handle: move-only, it releases its handle with the
// release function it is instantiated with, once, when it ends. Every kind
// of handle the library creates is an instance (classlayer/Gdi.h for the GDI
// objects, classlayer/Module.h for modules); a borrowed handle stays a plain
// handle.
#pragma once
#include <windows.h>
#include <unknwn.h>
#include <utility>

namespace owner {

// A kind says which value means "no handle" and whether live owners are
// counted. Plain: null is none, nothing is counted.
struct Plain {
    template <class H>
    static H None() { return H{}; }
    static void Count(long) {}
};

} // namespace owner

// Owns a handle of type H released by `Close` (a Win32 release function such
// as &::DeleteObject; its result is not needed: the handle is gone either way).
template <class H, auto Close, class Kind = owner::Plain>
class Owned {
public:
    using Handle = H;

    Owned() = default;
    explicit Owned(H handle) : m_handle(handle) { Counted(+1); }
    Owned(Owned&& other) noexcept : m_handle(std::exchange(other.m_handle, None())) {}
    Owned& operator=(Owned&& other) noexcept
    {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Reset(); }

    H Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != None(); }
    // Gives up ownership without releasing (the count follows the handle).
    H Release()
    {
        Counted(-1);
        return std::exchange(m_handle, None());
    }
    // Releases the handle held, if any, and takes `handle`.
    void Reset(H handle = None())
    {
        if (*this) {
            Close(m_handle);
            Counted(-1);
        }
        m_handle = handle;
        Counted(+1);
    }

private:
    static H None() { return Kind::template None<H>(); }
    void Counted(long delta) const
    {
        if (*this) Kind::Count(delta);
    }

    H m_handle = None();
};

// A COM interface pointer (oleacc's IAccessible, ...) holding one reference,
// given back with the interface's own Release.
inline void ReleaseInterface(IUnknown* object) { object->Release(); }
template <class I>
using ComOwner = Owned<I*, &ReleaseInterface>;
