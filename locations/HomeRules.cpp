/*
 * Reads names and paths out of fixed-size record fields and looks homes and languages up by them.
 * The text getters go through RecordText, so a field without a terminator is not overrun.
 */
#include "locations/HomeRules.h"
#include "classlayer/CodePage.h"
#include <cstring>

bool SameNameIgnoringCase(const char* a, const char* b) { return CompareIgnoringCase(a, b) == 0; }

CString RecordText(const char* field, size_t room)
{
    if (!field) return CString();
    const void* zero = std::memchr(field, '\0', room);
    // A field filled to its last byte has no zero and counts in full: "abc" and a zero in 8 bytes
    // give 3, eight letters give 8.
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - field) : room;
    return CString(field, static_cast<int>(length));
}

CString HomeName(const qidlhm& home) { return RecordText(home.szName, sizeof home.szName); }

CString HomePath(const qidlhm& home) { return RecordText(home.szPath, sizeof home.szPath); }

int FindHome(const qidlhm* homes, unsigned count, const CString& name, NameMatch match)
{
    if (!homes) return -1;
    for (unsigned i = 0; i < count; ++i) {
        const CString candidate = HomeName(homes[i]);
        const bool same = match == NameMatch::Exact ? candidate == name : SameNameIgnoringCase(candidate, name);
        if (same) return static_cast<int>(i);
    }
    return -1;
}

CString LanguageName(const qidllg* languages, unsigned count, unsigned index)
{
    if (!languages || index >= count) return CString();
    return RecordText(languages[index].szLanguage, sizeof languages[index].szLanguage);
}
