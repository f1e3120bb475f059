/*
 * Checks whether text stands out from its background by asking the dialog for the colours instead
 * of reading pixels. InkRule takes the request a control would send from ColourRequestOf, has
 * AskTextColours send it with a scratch device context, and puts the two colours that come back
 * through ContrastRatio. A control that sends no such request, or whose answer yields no readable
 * colour, is skipped without a finding.
 */
#include "checker/LiveInk.h"
#include "classlayer/Gdi.h"
#include <cmath>
#include <cstdio>

namespace {

// Undoes the sRGB curve, which is a straight line near black and a power above it. Channel 10 is
// 10 / 255 = 0.039, below the limit, and gives 0.039 / 12.92 = 0.003; channel 255 gives 1.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::string ColourName(COLORREF colour)
{
    // Room for the hash sign, six digits and the terminating zero. A COLORREF holds red in its
    // lowest byte, so 0x000000ff comes out as "#ff0000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

double RelativeLuminance(COLORREF colour)
{
    return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) +
           0.0722 * Linear(GetBValue(colour));
}

// The order of the arguments does not matter. The added 0.05 keeps the divisor above zero for
// black: white on black gives 1.05 / 0.05 = 21.
double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

int ColourRequestOf(const LiveControl& control)
{
    switch (control.windowClass) {
    case WindowClass::Edit:
        // A read-only or disabled edit asks as a static does.
        return (control.style & ES_READONLY) || (control.style & WS_DISABLED) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    case WindowClass::Static: {
        const DWORD type = control.style & SS_TYPEMASK;
        const bool picture = type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE ||
                             type == SS_OWNERDRAW || (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) ||
                             type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT || type == SS_ETCHEDFRAME;
        return picture || control.text.empty() ? -1 : CTLCOLOR_STATIC;
    }
    case WindowClass::ListBox:
        return control.style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE) ? -1 : CTLCOLOR_LISTBOX;
    case WindowClass::Button: {
        // Check boxes, radio buttons and group boxes draw their labels in
        // the colours of the static request; push buttons in their own.
        const DWORD type = control.style & BS_TYPEMASK;
        const bool labelled = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                              type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ||
                              type == BS_GROUPBOX;
        return labelled && !control.text.empty() ? CTLCOLOR_STATIC : -1;
    }
    default:
        return -1;
    }
}

InkAnswer AskTextColours(HWND dialog, HWND control, int kind, COLORREF presetText)
{
    InkAnswer answer;
    // A DC in the state a control's own DC starts in, but for the text
    // colour: white background, opaque.
    MemoryDC scratch(::CreateCompatibleDC(nullptr));
    if (!scratch || kind < CTLCOLOR_MSGBOX || kind > CTLCOLOR_STATIC) return answer;
    ::SetTextColor(scratch.Get(), presetText);
    ::SetBkColor(scratch.Get(), RGB(255, 255, 255));
    ::SetBkMode(scratch.Get(), OPAQUE);
    DWORD_PTR result = 0;
    // The seven WM_CTLCOLOR* messages follow each other in the order of the CTLCOLOR_* numbers, so
    // CTLCOLOR_EDIT, 1, gives WM_CTLCOLOREDIT; the range check above keeps the sum within them.
    // The timeout stops a dialog that does not answer from blocking the audit for good.
    if (!::SendMessageTimeoutW(dialog, WM_CTLCOLORMSGBOX + static_cast<UINT>(kind),
                               reinterpret_cast<WPARAM>(scratch.Get()), reinterpret_cast<LPARAM>(control),
                               SMTO_ABORTIFHUNG, 2000, &result))
        return answer;
    LOGBRUSH brush = {};
    // A patterned or hollow brush has no single colour to compare with, so the request then counts
    // as unanswered.
    if (!result || ::GetObjectW(reinterpret_cast<HBRUSH>(result), sizeof brush, &brush) != sizeof brush ||
        brush.lbStyle != BS_SOLID)
        return answer;
    answer.answered = true;
    answer.text = ::GetTextColor(scratch.Get());
    answer.ground = ::GetBkMode(scratch.Get()) == OPAQUE ? ::GetBkColor(scratch.Get()) : brush.lbColor;
    return answer;
}

void InkRule(const LiveDialog& dialog, const AuditOptions&, std::vector<AuditFinding>& out)
{
    for (const LiveControl& control : dialog.controls) {
        const int kind = ColourRequestOf(control);
        // Windows draws disabled text in its own grey, so the dialog's answer would not be the
        // colour on the screen.
        if (kind < 0 || (control.style & WS_DISABLED)) continue;
        // The control's own DC starts with black text.
        const InkAnswer answer = AskTextColours(dialog.window, control.window, kind, RGB(0, 0, 0));
        if (!answer.answered) continue;
        const double ratio = ContrastRatio(answer.text, answer.ground);
        if (ratio >= kReadableContrast) continue;
        char figure[16];
        // The comparison uses the full ratio and the message one decimal, so 4.47 fails and is
        // printed as 4.5.
        std::snprintf(figure, sizeof figure, "%.1f", ratio);
        out.push_back(AuditFindingAt(control, Severity::Error, "ink",
                                     "text " + ColourName(answer.text) + " on " + ColourName(answer.ground) +
                                         " has contrast " +
                                         figure + ":1, needs 4.5:1"));
    }
}
