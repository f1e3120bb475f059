/*
 * Decides whether a text fits its control and words the finding when it does not. FitControlText
 * picks the room and the drawing flags from the control's class and style, directly or through
 * FitStaticText, and FitTextLine then compares that room with what TextMeasurer measures. InDialog
 * must be called for each dialog before its controls are measured, since the measurer keeps that
 * dialog's scale and units for the calls that follow.
 */
#include "checker/FitMeasure.h"
#include "checker/TextFit.h"

namespace {

std::string Number(int value) { return std::to_string(value); }

// "99 pixels (66 units)" said a second time: "99 (66 units)".
std::string Unsaid(std::string measure)
{
    // Seven characters are the space and the word "pixels".
    const size_t at = measure.find(" pixels");
    if (at != std::string::npos) measure.erase(at, 7);
    return measure;
}

// A control that was never given a font draws in the system font, so a null font is measured as
// that one.
HGDIOBJ FontOrSystem(HFONT font) { return font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(SYSTEM_FONT); }

} // namespace

Extent TextMeasurer::Measure(HFONT font, const std::wstring& text, UINT flags, int wrapWidth)
{
    SelectGuard select(m_dc, FontOrSystem(font));
    // DT_CALCRECT draws nothing and only resizes this rectangle. With DT_WORDBREAK the width is
    // where lines break, and it grows only if a single word is wider; without it the starting
    // width does not matter.
    RECT r = {0, 0, wrapWidth, 0};
    ::DrawTextW(m_dc, text.c_str(), static_cast<int>(text.size()), &r, flags | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

void TextMeasurer::InDialog(HWND dialog)
{
    m_scale = dialog ? DpiScale::OfWindow(dialog) : DpiScale::OfScreen();
    // Four horizontal and eight vertical units are one average character cell, so after mapping,
    // right and bottom hold the pixels that Width and Height divide by.
    RECT units = {0, 0, 4, 8};
    // When there is no dialog or the mapping fails, zeros make Width and Height leave the units
    // out and avoid a division by zero.
    if (!dialog || !::MapDialogRect(dialog, &units)) units = {0, 0, 0, 0};
    m_unitsX = units.right;
    m_unitsY = units.bottom;
}

std::string TextMeasurer::Width(int pixels) const
{
    // With 6 pixels to 4 units, 99 pixels are 99 * 4 / 6 = 66 units; MulDiv rounds to the nearest,
    // so 142 pixels give 95.
    return Number(pixels) + " pixels" + (m_unitsX > 0 ? " (" + Number(::MulDiv(pixels, 4, m_unitsX)) + " units)" : "");
}

std::string TextMeasurer::Height(int pixels) const
{
    return Number(pixels) + " pixels" + (m_unitsY > 0 ? " (" + Number(::MulDiv(pixels, 8, m_unitsY)) + " units)" : "");
}

int TextMeasurer::LineHeight(HFONT font)
{
    SelectGuard select(m_dc, FontOrSystem(font));
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(m_dc, &metrics);
    return metrics.tmHeight;
}

FitVerdict FitTextLine(TextMeasurer& measurer, const std::wstring& text, HFONT font, UINT flags, int room,
                       int heightRoom)
{
    const bool wraps = (flags & DT_WORDBREAK) != 0;
    // Wrapping text is measured at the width it has; other text gets 0, as its full length is
    // wanted.
    const Extent needed = measurer.Measure(font, text, flags, wraps ? room : 0);
    FitVerdict verdict;
    // Width is tested first, so a text that fails both ways is reported as too wide only. For
    // wrapping text this can only mean that one word is wider than the room.
    if (needed.width > room) {
        verdict.fits = false;
        verdict.message = (wraps ? "a word of " : std::string()) + "text " + QuotedText(text) + " needs " +
                          measurer.Width(needed.width) + ", has " + Unsaid(measurer.Width(room));
    } else if (needed.height > heightRoom) {
        verdict.fits = false;
        verdict.problem = Problem::TextTooTall;
        const int lines = measurer.LineHeight(font);
        // The line count is rounded up: 40 pixels at 16 a line are (40 + 15) / 16 = 3 lines. A
        // line height of 0, left when the metrics cannot be read, drops the count.
        verdict.message =
            "text " + QuotedText(text) + " needs " +
            (wraps && lines > 0 ? Number((needed.height + lines - 1) / lines) + " lines, " : std::string()) +
            measurer.Height(needed.height) + " of height" + (wraps ? " at " + Number(room) + " wide" : "") +
            ", has " + Unsaid(measurer.Height(heightRoom));
    }
    return verdict;
}

FitVerdict FitStaticText(TextMeasurer& measurer, const std::wstring& text, HFONT font, DWORD style, int width,
                         int height)
{
    const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    // Whether a static wraps depends on its height in relation to one line of its font, not on its
    // style alone.
    const UINT wrap = StaticWraps(style, height, measurer.LineHeight(font)) ? DT_WORDBREAK : 0;
    return FitTextLine(measurer, text, font, wrap | DT_EXPANDTABS | prefix, width, height);
}

FitVerdict FitControlText(TextMeasurer& measurer, WindowClass windowClass, DWORD style, const std::wstring& text,
                          HFONT font, int width, int height)
{
    if (text.empty()) return {};
    if (windowClass == WindowClass::Static) {
        if (!StaticShowsText(style) || StaticEllipsis(style)) return {};
        return FitStaticText(measurer, text, font, style, width, height);
    }
    if (windowClass != WindowClass::Button) return {};  // edits, lists: what the user and the engine put in
    // Only push buttons reduce the height; check boxes, radio buttons and group boxes may use all
    // of it.
    int room = 0, heightRoom = height;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        room = PushButtonTextRoom(width);
        heightRoom = PushButtonTextHeight(height);
        break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: room = CheckTextRoom(width, measurer.Scale().CheckBoxTextLeft()); break;
    case BS_GROUPBOX: room = GroupBoxTextRoom(width, measurer.LineHeight(font)); break;
    default: return {};  // owner-drawn and user buttons draw no text of theirs
    }
    // DT_SINGLELINE keeps line breaks in the text from adding height, as a button without
    // BS_MULTILINE draws one line.
    const UINT flags = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    return FitTextLine(measurer, text, font, flags, room, heightRoom);
}

std::string QuotedText(const std::wstring& text)
{
    std::wstring shown;
    for (wchar_t c : text) {
        if (c == L'\n')
            shown += L"\\n";
        else if (c == L'\r')
            shown += L"\\r";
        else if (c == L'\t')
            shown += L"\\t";
        else
            shown += c;
    }
    // The limit counts the escaped text without its quotes: a longer one keeps 57 characters and
    // gets three dots, 60 in all.
    const size_t kLongest = 60;
    if (shown.size() > kLongest) shown = shown.substr(0, kLongest - 3) + L"...";
    return "\"" + Utf8(shown) + "\"";
}
