// The live audit's ink rule: a visible text drawn in a colour too close to
// its background for a reader with low vision (a contrast ratio below
// 4.5 : 1, by the relative luminance of the accessibility guidelines). The
// colours are the ones the dialog answers the control's WM_CTLCOLOR*
// request with, asked as the control itself asks: with a device context in
// its default state.
#pragma once
#include "checker/LiveAudit.h"
#include <windows.h>
#include <string>

// The relative luminance of a colour (sRGB channels linearised, weighted
// 0.2126, 0.7152, 0.0722): 0 for black, 1 for white.
double RelativeLuminance(COLORREF colour);
// (L1 + 0.05) / (L2 + 0.05) of the lighter L1 and the darker L2: 1 to 21.
double ContrastRatio(COLORREF a, COLORREF b);
// The least ratio readable text needs.
constexpr double kReadableContrast = 4.5;
// "#rrggbb".
std::string ColourName(COLORREF colour);

// The WM_CTLCOLOR* request a control sends its dialog for its text
// (CTLCOLOR_EDIT, CTLCOLOR_STATIC, ...), or -1 for a control whose text
// colours are not its dialog's to give (push buttons, pictures, lists that
// draw themselves).
int ColourRequestOf(const LiveControl& control);

// What `dialog` answers a colour request of `kind` for `control`, asked
// with a device context whose text colour is `presetText`.
struct InkAnswer {
    bool answered = false;    // a brush came back whose colour could be read
    COLORREF text = 0;        // the DC's text colour afterwards
    COLORREF ground = 0;      // what the text stands on: the DC's background
                              // colour when it paints opaquely, else the brush's
};
InkAnswer AskTextColours(HWND dialog, HWND control, int kind, COLORREF presetText);

// The rule itself, one finding a control whose text fails the ratio.
void InkRule(const LiveDialog& dialog, const AuditOptions& options, std::vector<AuditFinding>& out);
