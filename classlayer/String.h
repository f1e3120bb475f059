// CString: an 8-bit string in the system's multibyte code page.
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>
#include <string>

class QICLASS_API CString {
public:
    CString() = default;
    // A null text is empty; a "pointer" below 65536 is a string identifier
    // that is loaded through the resource search.
    CString(const char* text);
    CString(const char* text, int length);
    CString(const std::string& text) : m_text(text) {}
    CString(const CString&) = default;
    CString(CString&&) = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) = default;
    CString& operator=(const char* text);

    // Loads string `id` through the resource search (any length); false and
    // empty when no module holds it.
    bool LoadString(UINT id);
    static CString FromResource(UINT id);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // Overwrites the characters before releasing them (for secrets).
    void SecureEmpty();
    const char* c_str() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    char operator[](int i) const { return m_text[static_cast<size_t>(i)]; }

    // -1 when absent.
    int Find(const char* part, int start = 0) const;
    int Find(char ch, int start = 0) const;
    int ReverseFind(char ch) const;
    int Count(char ch) const;
    CString Left(int count) const;
    CString Mid(int first, int count = -1) const;
    CString Right(int count) const;
    // Replaces every occurrence; returns how many were replaced.
    int Replace(const char* from, const char* to);
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;  // CompareIgnoringCase (classlayer/CodePage.h)

    CString& operator+=(const CString& more) { m_text += more.m_text; return *this; }
    CString& operator+=(const char* more) { if (more) m_text += more; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }
    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend CString operator+(CString a, const char* b) { return a += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }

private:
    std::string m_text;
};

// Substitutes plain "%s" placeholders in order with `args`; every other
// character, "%" sequences included, is copied literally. Extra placeholders
// take empty texts. A resource text can therefore never read stray memory.
QICLASS_API CString FormatPlain(const CString& format, std::initializer_list<const char*> args);
