/*
 * Finds a string inside a raw resource block, converts it to ANSI and prepares its line breaks for
 * an edit control. FindStringTableEntry only points into the block, so the block must stay loaded
 * until ToAnsi has copied the text.
 */
#include "help/HelpText.h"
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
        // Compared with what remains, so nothing can overflow. In a block of four units 1, 'A', 2,
        // 'B', entry 1 claims 2 units where 1 remains and is refused.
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
    const int units = static_cast<int>(entry.length);
    // Measures first; the explicit length means no terminator is counted or written.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, entry.text, units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return CString();
    std::string text(static_cast<size_t>(bytes), '\0');
    const int written = WideCharToMultiByte(CP_ACP, 0, entry.text, units, &text[0], bytes, nullptr, nullptr);
    if (written <= 0) return CString();
    text.resize(static_cast<size_t>(written));
    return CString(text);
}

CString ExpandLineFeeds(const CString& text)
{
    std::string out;
    out.reserve(text.str().size() + static_cast<size_t>(text.Count('\n')));
    for (char ch : text.str()) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return CString(out);
}
