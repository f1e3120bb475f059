#include "answers/Identity.h"
#include "classlayer/CodePage.h"
#include <cstdint>
#include <windows.h>

namespace answers {

std::string TextOf(const char* text)
{
    const auto value = reinterpret_cast<uintptr_t>(text);
    if (value >> 16 == 0) return value ? "#" + std::to_string(value) : std::string();
    return text;
}

std::string FirstLine(const char* text)
{
    const std::string whole = TextOf(text);
    return whole.substr(0, whole.find_first_of("\r\n"));
}

std::string DialogName(const char* entry, const char* caption, const char* prompt)
{
    return std::string(entry) + "|" + FirstLine(caption) + "|" + FirstLine(prompt);
}

std::string SectionName(const std::string& name, int occurrence)
{
    std::string section;
    for (unsigned char c : name) {
        if (c == '[') c = '(';
        else if (c == ']') c = ')';
        else if (c < 0x20 || c == 0x7f) c = ' ';
        section += static_cast<char>(c);
    }
    const size_t first = section.find_first_not_of(' ');
    // Control characters have already become spaces, so a tab at either end goes too. A name of
    // nothing but spaces needs its own case, because substr throws when given npos.
    section = first == std::string::npos ? std::string() : section.substr(first, section.find_last_not_of(' ') - first + 1);
    if (occurrence > 1) section += " #" + std::to_string(occurrence);
    return section;
}

namespace {

bool Ascii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

} // namespace

int CompareNoCase(const std::string& a, const std::string& b)
{
    if (Ascii(a) && Ascii(b)) {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            const int x = a[i] >= 'a' && a[i] <= 'z' ? a[i] - 32 : a[i];
            const int y = b[i] >= 'a' && b[i] <= 'z' ? b[i] - 32 : b[i];
            if (x != y) return x - y;
        }
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    }
    const std::wstring x = Widen(a.data(), static_cast<int>(a.size()));
    const std::wstring y = Widen(b.data(), static_cast<int>(b.size()));
    return ::CompareStringOrdinal(x.data(), static_cast<int>(x.size()), y.data(), static_cast<int>(y.size()), TRUE) -
           CSTR_EQUAL;
}

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const { return CompareNoCase(a, b) < 0; }

} // namespace answers
