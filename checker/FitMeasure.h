// Whether a text fits the control that shows it, measured in the control's
// font: the one set of fit rules that the resource checker applies to the
// templates and the live audit to dialogs on the screen.
#pragma once
#include "checker/ResourceCheck.h"
#include "checker/ResourceRequirements.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include <windows.h>
#include <string>

// A text measured in a font: the rectangle DrawText needs for it.
struct Extent {
    int width = 0;
    int height = 0;
};

// Measures with DrawText on a screen DC of its own.
class TextMeasurer {
public:
    TextMeasurer() : m_dc(nullptr), m_scale(DpiScale::OfScreen()) {}
    Extent Measure(HFONT font, const std::wstring& text, UINT flags, int wrapWidth);
    int LineHeight(HFONT font);

    // The dialog whose controls are measured next: its DPI sets the room a
    // check box leaves its label, and its dialog units are given beside
    // the pixels of a finding.
    void InDialog(HWND dialog);
    DpiScale Scale() const { return m_scale; }
    // "142 pixels (95 units)": a width (or a height) in pixels and in the
    // dialog's units; the pixels alone without a dialog.
    std::string Width(int pixels) const;
    std::string Height(int pixels) const;

private:
    WindowDC m_dc;
    DpiScale m_scale;
    // Pixels of 4 horizontal and 8 vertical dialog units; 0: no dialog.
    int m_unitsX = 0;
    int m_unitsY = 0;
};

// What a text that does not fit needs; `fits` when it fits.
struct FitVerdict {
    bool fits = true;
    Problem problem = Problem::TextTooWide;
    std::string message;  // UTF-8, "text "OK" needs 19 pixels of height, has 17"
};

// A line of text (or a wrapping one, with DT_WORDBREAK in `flags`) in
// `room` pixels of width and `heightRoom` of height.
FitVerdict FitTextLine(TextMeasurer& measurer, const std::wstring& text, HFONT font, UINT flags, int room,
                       int heightRoom);
// A static's text: one that wraps may use its lines, any other one its width.
FitVerdict FitStaticText(TextMeasurer& measurer, const std::wstring& text, HFONT font, DWORD style, int width,
                         int height);
// The text of a control of `windowClass` and `style` in its client area of
// `width` x `height` pixels: statics, push buttons, check boxes, radio
// buttons and group boxes. Controls that draw no text of theirs (edits,
// lists, owner-drawn buttons, pictures, ellipsis statics) always fit.
FitVerdict FitControlText(TextMeasurer& measurer, WindowClass windowClass, DWORD style, const std::wstring& text,
                          HFONT font, int width, int height);

// A text as a finding shows it: quoted, line breaks escaped, cut at 60.
std::string QuotedText(const std::wstring& text);
