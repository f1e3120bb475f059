// Owners of what the accessibility interfaces hand back: a reference to a
// COM object and a string allocated for the caller.
#pragma once
#include <oleauto.h>
#include <unknwn.h>

// One reference to a COM object, released when the owner goes.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { Reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    // Where a call that hands back a new reference writes it; an earlier
    // reference is released first.
    void** Put()
    {
        Reset();
        return reinterpret_cast<void**>(&m_object);
    }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    void Reset()
    {
        if (m_object) m_object->Release();
        m_object = nullptr;
    }

    T* m_object = nullptr;
};

// A string that a COM call allocated (SysAllocString) for the caller,
// freed when the owner goes.
class SysString {
public:
    SysString() = default;
    ~SysString() { ::SysFreeString(m_text); }
    SysString(const SysString&) = delete;
    SysString& operator=(const SysString&) = delete;

    // Where the call writes the string; an earlier one is freed first.
    BSTR* Put()
    {
        ::SysFreeString(m_text);
        m_text = nullptr;
        return &m_text;
    }
    BSTR Get() const { return m_text; }

private:
    BSTR m_text = nullptr;
};
