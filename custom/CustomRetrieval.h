// Reading a custom page's values at OK: each control's value is gathered
// from its window and handed to the one write-back (custom/WriteBack.h); a
// field that may hold a secret passes through one buffer that is wiped.
#pragma once
#include "classlayer/Wnd.h"
#include "custom/WriteBack.h"
#include <cstddef>

namespace custom {

// A multi-line field's text as its lines show it, joined by line feeds,
// into `text` (room for 2 x 1024 + 2 bytes); each line is at most 1024
// characters as the 8-bit interfaces count them (CountedLength), cut at a
// whole character, and reading stops once more than 1024 bytes are in.
// Returns the length. Lines pass through one buffer, wiped afterwards,
// since the text may be a secret.
size_t ReadLines(CEdit& edit, char* text);

} // namespace custom
