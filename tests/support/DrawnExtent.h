// The extent a text takes as the system draws it: the test's own conversion
// from the process's code page and the wide measurement, so expectations
// hold in every code page (the 8-bit call converts with the font's
// character set instead).
#pragma once
#include <windows.h>
#include <string>

namespace testkit {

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

// Whether `text` has characters beyond the code page's single bytes, which
// a DC's stock system font cannot draw.
inline bool BeyondSingleBytes(const std::string& text)
{
    for (char c : text) {
        const BYTE byte = static_cast<BYTE>(c);
        if (GetACP() == CP_UTF8 ? byte >= 0x80 : IsDBCSLeadByte(byte) != FALSE) return true;
    }
    return false;
}

// A text as the dialogs lay it out when they measure it in a DC of
// `measureIn` as it comes (the stock system font): a text that font cannot
// draw takes at least its extent in the font of `drawnBy`, the control that
// shows it.
inline SIZE LaidOutExtent(HWND measureIn, HWND drawnBy, const std::string& text)
{
    HDC dc = GetDC(measureIn);
    SIZE size = DrawnExtent(dc, text);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(drawnBy, WM_GETFONT, 0, 0));
    if (font && BeyondSingleBytes(text)) {
        HGDIOBJ old = SelectObject(dc, font);
        const SIZE drawn = DrawnExtent(dc, text);
        SelectObject(dc, old);
        if (drawn.cx > size.cx) size.cx = drawn.cx;
        if (drawn.cy > size.cy) size.cy = drawn.cy;
    }
    ReleaseDC(measureIn, dc);
    return size;
}

} // namespace testkit
