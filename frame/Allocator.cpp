#include "frame/Allocator.h"
#include <cstdlib>
#include <cstring>
#include <new>

void* AllocateBlock(size_t bytes)
{
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

void ReleaseBlock(void* block) { std::free(block); }

char* CopyToBlock(const CString& text)
{
    const size_t length = static_cast<size_t>(text.GetLength());
    char* block = static_cast<char*>(AllocateBlock(length + 1));
    std::memcpy(block, text.c_str(), length + 1);
    return block;
}

void HandBackString(char** out, const CString& text)
{
    if (out) *out = CopyToBlock(text);
}
