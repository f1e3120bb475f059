// The home dialog's rules over the caller's records: which existing home a
// name means, and which language a home names.
#pragma once
#include "classlayer/String.h"
#include "qidlg.h"

// Comparison that ignores case, by the user's locale over the names as the
// process's code page gives them: letters of every script fold, whether
// single-byte, double-byte or UTF-8.
bool SameNameIgnoringCase(const char* a, const char* b);

enum class NameMatch { Exact, IgnoringCase };

// The first home, in array order, whose name matches `name`; -1 when none.
// Picking a name from the list compares exactly, typing ignores case.
int FindHome(const qidlhm* homes, unsigned count, const CString& name, NameMatch match);

// A text field of a caller's record, read no further than its room.
CString RecordText(const char* field, size_t room);

// The home's name and location.
CString HomeName(const qidlhm& home);
CString HomePath(const qidlhm& home);

// The name of language `index`; empty when the index is not below the
// count, rather than a read past the array.
CString LanguageName(const qidllg* languages, unsigned count, unsigned index);
