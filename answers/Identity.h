// Which dialog is which: the name the engine gave it, else its entry point,
// caption and first prompt line as passed, and the how-many-th dialog of
// that name it is. Pure functions, tested as tables.
#pragma once
#include <map>
#include <string>

namespace answers {

// A text as the caller passed it: null is empty, and a value below 65536,
// which the dialogs load as a string of the resource library, is "#<id>".
std::string TextOf(const char* text);

// The text up to the first line break.
std::string FirstLine(const char* text);

// "entry|caption|first line of the prompt".
std::string DialogName(const char* entry, const char* caption, const char* prompt);

// The answer file's section for the `occurrence`-th dialog (from 1) of
// `name`: the name alone for the first, "name #n" after it. Brackets and
// control characters, which a section line cannot hold, become "(", ")"
// and spaces; spaces at either end go (the profile functions trim them).
std::string SectionName(const std::string& name, int occurrence);

// Compares names ordinally, ignoring case as the profile functions do
// (character by character, each upper-cased on its own), never by the
// user's collation: "Straße" and "Strasse" are two names. Negative, zero
// or positive.
int CompareNoCase(const std::string& a, const std::string& b);
inline bool SameName(const std::string& a, const std::string& b) { return CompareNoCase(a, b) == 0; }

// The order of section names by CompareNoCase.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// Counts dialogs by name (ignoring case, as section names do).
class Occurrences {
public:
    int Next(const std::string& name) { return ++m_counts[name]; }
    void Reset() { m_counts.clear(); }

private:
    std::map<std::string, int, NoCaseLess> m_counts;
};

} // namespace answers
