#include "selection/SelectionControls.h"
#include <algorithm>
#include <cstdlib>
#include <iterator>

PromptFont ReadPromptFont(const CWnd& prompt)
{
    PromptFont font;
    HFONT handle = prompt.GetFont();
    LOGFONTA description;
    HGDIOBJ object = handle ? static_cast<HGDIOBJ>(handle) : ::GetStockObject(SYSTEM_FONT);
    if (::GetObjectA(object, sizeof description, &description) == sizeof description) {
        font.described = true;
        font.lineHeight = std::abs(static_cast<int>(description.lfHeight));
    }
    if (font.lineHeight == 0) {
        WindowDC dc(prompt.m_hWnd);
        TEXTMETRICA metrics;
        font.lineHeight = ::GetTextMetricsA(dc, &metrics) ? static_cast<int>(metrics.tmHeight) : 16;
    }
    return font;
}

TextWidths::TextWidths(HDC dc, HFONT drawnWith) : m_dc(dc), m_drawnWith(drawnWith)
{
    // The bytes that are characters of the process's code page on their
    // own, and what each one is: all of them in a single-byte code page,
    // none but ASCII under UTF-8, all but the lead bytes in a double-byte one.
    wchar_t characters[256] = {};
    std::fill(std::begin(m_slot), std::end(m_slot), static_cast<short>(-1));
    int count = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const char one = static_cast<char>(byte);
        wchar_t character = 0;
        if (::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &one, 1, &character, 1) != 1) continue;
        m_slot[byte] = static_cast<short>(count);
        characters[count++] = character;
    }
    // One call measures them all in the font the items are measured in:
    // the partial extents differ by each character's advance width.
    INT partial[256] = {};
    SIZE whole;
    m_haveTable = count > 0 && ::GetTextExtentExPointW(dc, characters, count, 0, nullptr, partial, &whole) != FALSE;
    for (int byte = 1; byte < 256 && m_haveTable; ++byte) {
        const int slot = m_slot[byte];
        if (slot >= 0) m_widths[byte] = partial[slot] - (slot > 0 ? partial[slot - 1] : 0);
    }
}

int TextWidths::Width(const char* text, bool* measuredWhole) const
{
    if (measuredWhole) *measuredWhole = false;
    if (!text) return 0;
    const int length = lstrlenA(text);
    bool fromTable = m_haveTable;
    int width = 0;
    for (int i = 0; i < length && fromTable; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        fromTable = m_slot[byte] >= 0;
        if (fromTable) width += m_widths[byte];
    }
    if (fromTable || length == 0) return width;
    if (measuredWhole) *measuredWhole = true;
    return MeasureText(m_dc, text, length).cx;
}

int TextWidths::DrawnWidth(const char* text) const
{
    return text ? ExtentBeyondSystemFont(m_dc, m_drawnWith, text, lstrlenA(text)).cx : 0;
}
