// Looks for a secret left in memory: in every block of every heap of the
// process, in use or freed, and in the calling thread's stack below the
// caller's frame, where the frames of the calls it made have been.
#pragma once
#include <cstddef>

namespace testkit {

// Places where the `length` bytes at `text` stand in a heap block, outside
// [skip, skip + skipSize) (the caller's own record, where they belong).
// Keep `text` itself out of the heap (on the stack) so as not to count it.
int HeapCopies(const char* text, size_t length, const void* skip = nullptr, size_t skipSize = 0);

// Places where the `length` bytes at `text` stand in the calling thread's
// stack below the frame of this call.
int StackCopies(const char* text, size_t length);

} // namespace testkit
