// Writing a custom page's values back into the engine's records: texts go
// into the records' fixed fields whole characters at a time, and a field
// that may hold a secret passes through one buffer that is wiped.
#pragma once
#include "classlayer/Wnd.h"
#include <cstddef>

namespace custom {

// A record's text field takes 1024 bytes and a zero (1028 bytes in all).
constexpr size_t kTextRoom = 1024;

// Copies at most 1024 bytes and a zero into a 1028-byte field, never half
// a character of the code page.
void WriteField(char* field, const char* text, size_t length);
void WriteField(char* field, const CString& text);

// A multi-line field's text as its lines show it, joined by line feeds,
// into `text` (room for 2 x 1024 + 2 bytes); each line is at most 1024
// characters as the 8-bit interfaces count them (CountedLength), cut at a
// whole character, and reading stops once more than 1024 bytes are in.
// Returns the length. Lines pass through one buffer, wiped afterwards,
// since the text may be a secret.
size_t ReadLines(CEdit& edit, char* text);

} // namespace custom
