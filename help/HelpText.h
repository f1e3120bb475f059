// The help viewer's text handling without windows: walking a string-table
// block and turning line feeds into the edit control's line breaks.
#pragma once
#include "classlayer/String.h"
#include "frame/Export.h"
#include <windows.h>
#include <cstddef>

// One entry of a string-table block as it sits in the resource: `length`
// UTF-16 code units at `text` (not zero-terminated).
struct StringTableEntry {
    const WCHAR* text = nullptr;
    size_t length = 0;
};

// Walks a block of `bytes` bytes (sixteen entries, each a 16-bit length and
// that many code units) to entry `index`. False when the entry lies beyond
// the block, so a damaged block is never read past its end.
QIDLG_CLASS bool FindStringTableEntry(const void* block, size_t bytes, unsigned index, StringTableEntry& entry);

// The entry in the system's ANSI code page; empty when it converts to
// nothing.
QIDLG_CLASS CString ToAnsi(const StringTableEntry& entry);

// Every line feed becomes a carriage return and line feed.
QIDLG_CLASS CString ExpandLineFeeds(const CString& text);
