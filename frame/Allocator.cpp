#include "frame/Allocator.h"
#include <cstdlib>
#include <cstring>
#include <new>

void* AllocateBlock(size_t bytes)
{
    // malloc(0) may return null, which would pass for exhaustion, so an empty request takes one
    // byte.
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

void ReleaseBlock(void* block) noexcept { std::free(block); }

char* CopyToBlock(const CString& text)
{
    const size_t length = static_cast<size_t>(text.GetLength());
    char* block = static_cast<char*>(AllocateBlock(length + 1));
    std::memcpy(block, text.c_str(), length + 1);
    return block;
}

char** CopyToBlockArray(const CString* texts, size_t count)
{
    auto** array = static_cast<char**>(AllocateBlock(count * sizeof(char*)));
    // With every entry null beforehand, the clean-up can release the whole array wherever the
    // copying stopped.
    for (size_t i = 0; i < count; ++i) array[i] = nullptr;
    try {
        for (size_t i = 0; texts && i < count; ++i) array[i] = CopyToBlock(texts[i]);
    } catch (...) {
        for (size_t i = 0; i < count; ++i) ReleaseBlock(array[i]);
        ReleaseBlock(array);
        throw;
    }
    return array;
}

void HandBackString(char** out, const CString& text)
{
    if (out) *out = CopyToBlock(text);
}
