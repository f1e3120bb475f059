/*
 * Implements the string class on top of one std::string, plus a minimal "%s" formatter. Text comes
 * in from characters or from a string resource, which is located by the module search, read as
 * UTF-16 and narrowed. Searches report positions as byte offsets, and the slicing methods clamp
 * out-of-range arguments instead of throwing.
 */
#include "classlayer/String.h"
#include "classlayer/CodePage.h"
#include "classlayer/Module.h"
#include <vector>

CString::CString(const char* text)
{
    if (IS_INTRESOURCE(text)) {
        // IS_INTRESOURCE also accepts null, which must stay an empty string and not load
        // identifier 0.
        if (text) LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)));
    } else {
        m_text = text;
    }
}

CString::CString(const char* text, int length)
{
    if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString& CString::operator=(const char* text)
{
    // The new value is complete before m_text changes, so `text` may point into this string's own
    // characters.
    return *this = CString(text);
}

bool CString::LoadString(UINT id)
{
    m_text.clear();
    // String resources are stored in blocks of 16 under type 6 (RT_STRING), numbered from 1.
    // Identifier 100 is in block 100 / 16 + 1 = 7.
    HMODULE module = FindResourceModule(MAKEINTRESOURCEA(id / 16 + 1), MAKEINTRESOURCEA(6));
    if (!module) return false;
    // With a zero buffer size LoadStringW hands out the resource's own text,
    // so strings of any length load whole.
    const wchar_t* wide = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&wide), 0);
    if (length <= 0 || !wide) return false;
    // The resource text has no terminator, so the length has to go along with the pointer.
    m_text = Narrow(wide, length).str();
    return !m_text.empty();
}

CString CString::FromResource(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

void CString::SecureEmpty()
{
    // The wipe must come before clear(), while size() still covers the characters.
    // SecureZeroMemory is used because an ordinary fill of memory about to be freed may be
    // optimised away.
    if (!m_text.empty()) SecureZeroMemory(&m_text[0], m_text.size());
    m_text.clear();
    m_text.shrink_to_fit();
}

int CString::Find(const char* part, int start) const
{
    // A start equal to the length is allowed: an empty or null `part` is found there, any other
    // text gives -1.
    if (start < 0 || start > GetLength()) return -1;
    const size_t at = m_text.find(part ? part : "", static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start > GetLength()) return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    const size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Count(char ch) const
{
    int count = 0;
    for (char c : m_text) count += c == ch;
    return count;
}

CString CString::Left(int count) const
{
    if (count <= 0) return CString();
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first, int count) const
{
    // A negative start becomes 0 without shortening the count: Mid(-2, 3) of "abcdef" is "abc".
    if (first < 0) first = 0;
    if (first >= GetLength()) return CString();
    if (count < 0) return CString(m_text.substr(static_cast<size_t>(first)));
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

int CString::Replace(const char* from, const char* to)
{
    const std::string needle = from ? from : "";
    const std::string with = to ? to : "";
    // An empty needle would match at the same position forever.
    if (needle.empty()) return 0;
    int count = 0;
    std::string out;
    size_t pos = 0;
    // The search resumes behind each match in the old text, so inserted text is never searched
    // again. Replacing "aa" with "b" in "aaa" gives "ba" and a count of 1.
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

int CString::Compare(const char* other) const
{
    return m_text.compare(other ? other : "");
}

int CString::CompareNoCase(const char* other) const
{
    return CompareIgnoringCase(m_text.c_str(), other);
}

CString FormatPlain(const CString& format, std::initializer_list<const char*> args)
{
    std::string out;
    auto next = args.begin();
    const std::string& f = format.str();
    for (size_t i = 0; i < f.size(); ++i) {
        // "%%" is no escape here: the first "%" is copied and the second can still start a
        // placeholder, so "100%%s" with "x" gives "100%x". A null argument uses up its placeholder
        // and adds nothing.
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
    return CString(out);
}
