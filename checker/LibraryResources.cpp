/*
 * Finds resource bytes in a module and reads strings from its string tables, keeping each answer
 * by id.
 */
#include "checker/LibraryResources.h"
#include "checker/TextFit.h"

bool FindBytes(HMODULE module, LPCWSTR name, LPCWSTR type, Bytes& bytes)
{
    HRSRC info = ::FindResourceW(module, name, type);
    if (!info) return false;
    HGLOBAL loaded = ::LoadResource(module, info);
    // The bytes stay the module's own: nothing is freed here.
    bytes.data = loaded ? ::LockResource(loaded) : nullptr;
    bytes.size = ::SizeofResource(module, info);
    return bytes.data != nullptr;
}

bool LibraryStrings::Load(int id, std::wstring& text)
{
    auto cached = m_strings.find(id);
    if (cached != m_strings.end()) {
        text = cached->second;
        return !text.empty();
    }
    // String 57354 is entry 10 of block 3585, as 57354 / 16 is 3584, remainder 10.
    Bytes block;
    text.clear();
    // Sixteen strings to a block, the first block numbered 1.
    if (FindBytes(m_module, MAKEINTRESOURCEW(id / 16 + 1), MAKEINTRESOURCEW(6) /* RT_STRING */, block))
        ReadTableString(block.data, block.size, id % 16, text);
    // An empty result is kept too, so a failed lookup is not repeated.
    m_strings[id] = text;
    return !text.empty();
}
