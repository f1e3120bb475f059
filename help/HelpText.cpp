/*
 * Finds a string inside a string-table block without copying it, converts it to ANSI and adapts
 * line breaks; the entry points into the block, which must outlive it.
 */
#include "help/HelpText.h"
#include "classlayer/CodePage.h"
#include <string>

bool FindStringTableEntry(const void* block, size_t bytes, unsigned index, StringTableEntry& entry)
{
    entry = StringTableEntry();
    if (!block || index >= 16) return false;
    const auto* words = static_cast<const WCHAR*>(block);
    const size_t count = bytes / sizeof(WCHAR);
    size_t at = 0;
    for (unsigned i = 0;; ++i) {
        if (at >= count) return false;
        const size_t length = words[at++];
        // Compares with the words left after the length word: with count 5 and at 1, length 4 fits
        // and 5 is refused.
        if (length > count - at) return false;
        if (i == index) {
            entry.text = words + at;
            entry.length = length;
            return true;
        }
        at += length;
    }
}

CString ToAnsi(const StringTableEntry& entry)
{
    if (!entry.text || entry.length == 0) return CString();
    return Narrow(entry.text, static_cast<int>(entry.length));
}

CString ExpandLineFeeds(const CString& text)
{
    std::string out;
    // One extra byte per line feed: "a\nb" grows from 3 to 4.
    out.reserve(text.str().size() + static_cast<size_t>(text.Count('\n')));
    for (char ch : text.str()) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return CString(out);
}
