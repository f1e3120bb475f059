/*
 * Wraps the Win32 queries for a window's text, class, font and client area, with an empty, null or
 * zero result to fall back on.
 */
#include "checker/WindowRead.h"

std::wstring WindowText(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    if (length <= 0) return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The reported length can exceed the real one, so the count actually copied sets the final
    // size.
    text.resize(static_cast<size_t>(::GetWindowTextW(window, &text[0], length + 1)));
    return text;
}

std::wstring WindowClassName(HWND window)
{
    wchar_t name[64] = L"";
    ::GetClassNameW(window, name, sizeof name / sizeof name[0]);
    return name;
}

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)); }

RECT ClientRect(HWND window)
{
    RECT r = {0, 0, 0, 0};
    ::GetClientRect(window, &r);
    return r;
}
