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

// Why a library could not be loaded, in words, from the error the loader
// gave (GetLastError) for `path`: "cannot load: not a DLL", "file not
// found; a bare name is looked up in ...".
std::string LoadFailureText(DWORD error, const std::string& path);
// Whether the library holds any dialog template: one that holds none is no
// resource library at all.
bool HoldsDialogTemplates(HMODULE module);

// Whether a text looks like UTF-8 bytes read as code page 1252 ("PrÃ©cÃ©dent"
// for "Précédent"): the text in that code page is valid UTF-8 with at least
// one character of more than one byte.
bool LooksLikeUtf8ReadAs1252(const std::wstring& text);

class LibraryStrings {
public:
    explicit LibraryStrings(HMODULE module) : m_module(module) {}

    // String `id`; false when it is missing or empty.
    bool Load(int id, std::wstring& text);

private:
    HMODULE m_module;
    std::map<int, std::wstring> m_strings;
};
