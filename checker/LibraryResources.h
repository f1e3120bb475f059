// The resources of a library as the checker reads them: the bytes of one
// resource, and the string table read once per string.
#pragma once
#include <windows.h>
#include <cstddef>
#include <map>
#include <string>

struct Bytes {
    const void* data = nullptr;
    size_t size = 0;
};

// The bytes of resource `name` of `type`; false when the library has none.
bool FindBytes(HMODULE module, LPCWSTR name, LPCWSTR type, Bytes& bytes);

class LibraryStrings {
public:
    explicit LibraryStrings(HMODULE module) : m_module(module) {}

    // String `id`; false when it is missing or empty.
    bool Load(int id, std::wstring& text);

private:
    HMODULE m_module;
    std::map<int, std::wstring> m_strings;
};
