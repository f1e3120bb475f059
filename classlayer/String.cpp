#include "classlayer/String.h"
#include "classlayer/CodePage.h"
#include "classlayer/Failure.h"
#include "classlayer/Module.h"
#include <vector>

int CString::LoadResourceText(UINT id) noexcept
{
    m_text.clear();
    HMODULE module = FindResourceModule(MAKEINTRESOURCEA(id / 16 + 1), MAKEINTRESOURCEA(6));
    if (!module) return IsRefusal(GetLastError()) ? -1 : 0;
    // With a zero buffer size LoadStringW hands out the resource's own text,
    // so strings of any length load whole. An empty entry of a block that
    // is there sets no error, so only a refusal set by this call counts.
    const wchar_t* wide = nullptr;
    SetLastError(ERROR_SUCCESS);
    const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&wide), 0);
    if (length <= 0 || !wide) return IsRefusal(GetLastError()) ? -1 : 0;
    CString narrow;
    if (!NarrowInto(wide, length, narrow)) return -1;
    m_text.swap(narrow.m_text);
    return m_text.empty() ? 0 : 1;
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

int CString::Compare(const char* other) const
{
    return m_text.compare(other ? other : "");
}

int CString::CompareNoCase(const char* other) const
{
    return CompareIgnoringCase(m_text.c_str(), other);
}
