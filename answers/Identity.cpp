/*
 * Turns the texts of a dialog call into the name under which an answer file holds its section.
 * DialogName joins the entry point with the first lines of caption and prompt, and SectionName
 * then makes that name fit a section line and numbers repeats.
 */
#include "answers/Identity.h"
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

bool NoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return ::lstrcmpiA(a.c_str(), b.c_str()) < 0;
}

} // namespace answers
