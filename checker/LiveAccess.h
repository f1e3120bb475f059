// The live audit's rules for people who use a screen reader or only the
// keyboard, read from the dialog's windows as a screen reader reads them
// (through the system's accessibility proxies, oleacc): every control that
// can take the focus has a name, no two controls share an access key, and
// Tab reaches every control that can take the focus.
#pragma once
#include "checker/LiveAudit.h"
#include <windows.h>
#include <string>
#include <vector>

// "name": a control that takes the focus and that the proxies name with
// nothing.
void AccessNameRule(const LiveDialog& dialog, const AuditOptions& options, std::vector<AuditFinding>& out);
// "access key": a text whose access key an earlier control's text has.
void AccessKeyRule(const LiveDialog& dialog, const AuditOptions& options, std::vector<AuditFinding>& out);
// "tab": a control that takes the focus but that Tab never stops at.
void TabReachRule(const LiveDialog& dialog, const AuditOptions& options, std::vector<AuditFinding>& out);
// "picture": a picture (bitmap, icon or metafile static) that screen
// readers would read a text of, or that is a tab stop.
void PictureRule(const LiveDialog& dialog, const AuditOptions& options, std::vector<AuditFinding>& out);

// The name the accessibility proxies give a control (IAccessible::get_accName
// of its client object, UTF-8). Lists and combo boxes are named by the
// static text right before them in the z-order, the system's label rule,
// where the proxies give no name of their own.
std::string AccessibleName(HWND control);

// Whether the user can move the focus to this control: shown (its own
// WS_VISIBLE), enabled, and of a kind that takes the focus (buttons other
// than group boxes, edits, lists, combo boxes, and any other control with
// WS_TABSTOP).
bool TakesFocus(HWND control);

// The controls of `dialog` that Tab stops at, in the order Tab visits them
// from the first: controls that take the focus and have WS_TABSTOP, a group
// of radio buttons counting once (by its first button).
std::vector<HWND> TabStops(HWND dialog);
// The first button of the radio group that `control` belongs to, or the
// control itself when it is no radio button.
HWND TabStopOf(HWND control);
