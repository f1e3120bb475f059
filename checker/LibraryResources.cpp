/*
 * Reads resources out of a loaded library and explains in words why one could not be loaded.
 * FindBytes locates a resource's bytes in the module, and LibraryStrings uses it to fetch strings,
 * remembering each answer. The bytes point into the module itself, so they are valid only while it
 * stays loaded. A separate test recognises texts that were decoded with the wrong code page.
 */
#include "checker/LibraryResources.h"
#include "checker/TextFit.h"
#include <vector>

namespace {

BOOL CALLBACK FoundOne(HMODULE, LPCWSTR, LPWSTR, LONG_PTR found)
{
    *reinterpret_cast<bool*>(found) = true;
    // One template is enough, so the enumeration stops here.
    return FALSE;
}

// Bytes of a valid UTF-8 text that holds a character of several bytes.
bool IsMultiByteUtf8(const std::string& bytes)
{
    bool several = false;
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
        // is 14, so three. A continuation byte in this place gives 0 and is refused.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        // Lead bytes 0xC0 and 0xC1 could only encode characters that fit in one byte, which UTF-8
        // forbids. The last test keeps the loop below inside the string when a sequence is cut
        // off.
        if (length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        several = several || length > 1;
        i += length;
    }
    // Plain ASCII is valid UTF-8 too, but says nothing about a wrong code page, hence false.
    return several;
}

} // namespace

std::string LoadFailureText(DWORD error, const std::string& path)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_MOD_NOT_FOUND:
        // Only a bare name is searched for in several folders, so only then does the message list
        // them.
        if (path.find_first_of("\\/:") == std::string::npos) {
            char program[MAX_PATH] = "";
            const DWORD length = ::GetModuleFileNameA(nullptr, program, sizeof program);
            std::string folder(program, length);
            folder = folder.substr(0, folder.find_last_of("\\/") == std::string::npos ? 0 : folder.find_last_of("\\/"));
            return "file not found; a bare name is looked up in the checker's folder (" + folder +
                   "), the system folders, the current folder and the folders of PATH";
        }
        return "file not found";
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_BAD_FORMAT:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_EXE_MARKED_INVALID:
        return "cannot load: not a DLL";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return "cannot load: the file cannot be read (access denied or in use)";
    default: return "cannot load (error " + std::to_string(error) + ")";
    }
}

bool HoldsDialogTemplates(HMODULE module)
{
    bool found = false;
    ::EnumResourceNamesW(module, MAKEINTRESOURCEW(5) /* RT_DIALOG */, FoundOne, reinterpret_cast<LONG_PTR>(&found));
    // The flag is the answer, not the enumeration's return value, which is also FALSE when the
    // callback stops it.
    return found;
}

bool LooksLikeUtf8ReadAs1252(const std::wstring& text)
{
    bool high = false;
    for (wchar_t c : text) high = high || c >= 0x80;
    // Pure ASCII reads the same in both encodings, so there is nothing to detect.
    if (!high) return false;
    BOOL unmapped = FALSE;
    const int size = ::WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, &unmapped);
    // A character that code page 1252 lacks cannot have come from reading bytes in it. Best-fit
    // replacement is switched off so that such characters are noticed and not swapped for similar
    // ones.
    if (size <= 0 || unmapped) return false;
    std::string bytes(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()), &bytes[0], size,
                          nullptr, &unmapped);
    // "Ã©" becomes the bytes C3 A9, a valid pair, so it is reported. A correct "é" becomes the
    // single byte E9, which announces three bytes that are not there, so it is not.
    return !unmapped && IsMultiByteUtf8(bytes);
}

bool FindBytes(HMODULE module, LPCWSTR name, LPCWSTR type, Bytes& bytes)
{
    HRSRC info = ::FindResourceW(module, name, type);
    if (!info) return false;
    HGLOBAL loaded = ::LoadResource(module, info);
    bytes.data = loaded ? ::LockResource(loaded) : nullptr;
    bytes.size = ::SizeofResource(module, info);
    return bytes.data != nullptr;
}

bool LibraryStrings::Load(int id, std::wstring& text)
{
    // Missing strings are cached as empty texts, so a repeated request for one does not search the
    // library again.
    auto cached = m_strings.find(id);
    if (cached != m_strings.end()) {
        text = cached->second;
        return !text.empty();
    }
    // String 57354 is in block 57354 / 16 + 1 = 3585, at place 57354 % 16 = 10.
    Bytes block;
    text.clear();
    // Sixteen strings to a block, the first block numbered 1.
    if (FindBytes(m_module, MAKEINTRESOURCEW(id / 16 + 1), MAKEINTRESOURCEW(6) /* RT_STRING */, block))
        ReadTableString(block.data, block.size, id % 16, text);
    m_strings[id] = text;
    return !text.empty();
}
