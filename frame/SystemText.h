// A text that the system writes into a buffer of the caller's, read whole
// however long it is.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// `call(buffer, size)` writes the text and returns its length, or, when
// `size` characters (the zero included) are too few, the size it needs, or
// 0 when there is no text: GetEnvironmentVariableA, GetFullPathNameA and
// GetSystemDirectoryA answer so. The buffer grows to the size asked for,
// so that nothing is cut; a text that keeps growing between calls reads as
// none. SystemText<wchar_t> reads through the wide calls
// (GetCurrentDirectoryW), which know no MAX_PATH.
template <class Char = char, class Call>
std::basic_string<Char> SystemText(Call call)
{
    std::vector<Char> buffer(MAX_PATH);
    for (int tries = 0; tries < 4; ++tries) {
        const DWORD got = call(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (got == 0) return std::basic_string<Char>();
        if (got < buffer.size()) return std::basic_string<Char>(buffer.data(), got);
        buffer.resize(got);
    }
    return std::basic_string<Char>();
}
