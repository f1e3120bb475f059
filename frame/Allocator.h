// The library's allocator: every block handed to the engine comes from it
// and goes back through qidlgfm.
#pragma once
#include "classlayer/String.h"
#include <cstddef>

// Never returns null: exhaustion throws std::bad_alloc.
void* AllocateBlock(size_t bytes);
void ReleaseBlock(void* block) noexcept;

// A fresh block holding `text` and its terminating zero.
char* CopyToBlock(const CString& text);

// A fresh array of `count` entries, each a fresh copy of its text, or all
// null without texts. Nothing is left behind when the allocator gives out.
char** CopyToBlockArray(const CString* texts, size_t count);

// The hand-back rule: stores a fresh copy of `text` through `out`; a null
// `out` is not written through.
void HandBackString(char** out, const CString& text);

// Writes an answer through an engine pointer unless it is null.
template <class T, class V>
void WriteAnswer(T* out, V value)
{
    if (out) *out = static_cast<T>(value);
}
