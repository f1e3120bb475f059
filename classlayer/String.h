// CString: an 8-bit string in the system's multibyte code page. Whatever
// allocates is inline, so that its exhaustion is the caller module's own
// exception (classlayer/ClassLayer.h).
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>
#include <initializer_list>
#include <string>
#include <utility>

class QICLASS_API CString {
public:
    CString() = default;
    // A null text is empty; a "pointer" below 65536 is a string identifier
    // that is loaded through the resource search.
    CString(const char* text)
    {
        if (!IS_INTRESOURCE(text))
            m_text = text;
        else if (text)
            LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)));
    }
    CString(const char* text, int length)
    {
        if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
    }
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) : m_text(std::move(text)) {}
    CString(const CString&) = default;
    CString(CString&&) = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) = default;
    CString& operator=(const char* text) { return *this = CString(text); }

    // Loads string `id` through the resource search (any length); false and
    // empty when no module holds it.
    bool LoadString(UINT id)
    {
        const int loaded = LoadResourceText(id);
        boundary::ThrowIfFailed(loaded >= 0);
        return loaded > 0;
    }
    static CString FromResource(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    // LoadString's work, reporting by its result: 1 loaded, 0 no module
    // holds it, -1 out of memory; empty unless loaded.
    int LoadResourceText(UINT id) noexcept;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // Room for `bytes` without growing; never gives room back, so a text
    // kept for later can be copied in without allocating.
    void Reserve(int bytes)
    {
        if (bytes > 0 && m_text.capacity() < static_cast<size_t>(bytes)) m_text.reserve(static_cast<size_t>(bytes));
    }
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
    CString Left(int count) const
    {
        return count <= 0 ? CString() : CString(m_text.substr(0, static_cast<size_t>(count)));
    }
    CString Mid(int first, int count = -1) const
    {
        if (first < 0) first = 0;
        if (first >= GetLength()) return CString();
        if (count < 0) return CString(m_text.substr(static_cast<size_t>(first)));
        return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
    }
    CString Right(int count) const
    {
        if (count <= 0) return CString();
        if (count >= GetLength()) return *this;
        return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
    }
    // Replaces every occurrence; returns how many were replaced.
    int Replace(const char* from, const char* to)
    {
        const std::string needle = from ? from : "";
        const std::string with = to ? to : "";
        if (needle.empty()) return 0;
        int count = 0;
        std::string out;
        size_t pos = 0;
        for (size_t at; (at = m_text.find(needle, pos)) != std::string::npos; pos = at + needle.size()) {
            out.append(m_text, pos, at - pos);
            out += with;
            ++count;
        }
        if (count) {
            out.append(m_text, pos, std::string::npos);
            m_text.swap(out);
        }
        return count;
    }
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;  // CompareIgnoringCase (classlayer/CodePage.h)

    CString& operator+=(const CString& more) { m_text += more.m_text; return *this; }
    CString& operator+=(const char* more) { if (more) m_text += more; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }
    CString& Append(const char* text, int length)
    {
        if (text && length > 0) m_text.append(text, static_cast<size_t>(length));
        return *this;
    }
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
inline CString FormatPlain(const CString& format, std::initializer_list<const char*> args)
{
    std::string out;
    auto next = args.begin();
    const std::string& f = format.str();
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '%' && i + 1 < f.size() && f[i + 1] == 's') {
            if (next != args.end()) {
                if (*next) out += *next;
                ++next;
            }
            ++i;
        } else {
            out += f[i];
        }
    }
    return CString(std::move(out));
}
