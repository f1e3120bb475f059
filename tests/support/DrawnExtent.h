// The extent a text takes as the system draws it: the test's own conversion
// from the process's code page and the wide measurement, so expectations
// hold in every code page (the 8-bit call converts with the font's
// character set instead).
#pragma once
#include <windows.h>
#include <string>

namespace testtext {

inline std::wstring Wide(const char* text, int length)
{
    std::wstring wide;
    if (!text || length <= 0) return wide;
    wide.resize(static_cast<size_t>(length));
    wide.resize(static_cast<size_t>(
        MultiByteToWideChar(CP_ACP, 0, text, length, &wide[0], static_cast<int>(wide.size()))));
    return wide;
}

inline SIZE DrawnExtent(HDC dc, const char* text, int length)
{
    SIZE size = {0, 0};
    const std::wstring wide = Wide(text, length);
    if (!wide.empty()) GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

inline SIZE DrawnExtent(HDC dc, const std::string& text)
{
    return DrawnExtent(dc, text.data(), static_cast<int>(text.size()));
}

} // namespace testtext
