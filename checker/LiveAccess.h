// The rules a dialog on screen must meet for people who use a screen reader
// or only the keyboard, read from its windows as a screen reader reads them
// (through the system's accessibility proxies, oleacc): every control that
// can take the focus has a name, no two controls share an access key, and
// Tab reaches every control that can take the focus. Findings are those of
// the resource checker, with the dialog's template when it is known.
#pragma once
#include "checker/ResourceCheck.h"
#include <windows.h>
#include <string>
#include <vector>

// The name the accessibility proxies give a control (IAccessible::get_accName
// of its client object, UTF-8). Lists and combo boxes are named by the
// static text right before them in the z-order, the system's label rule,
// where the proxies give no name of their own.
std::string AccessibleName(HWND control);

// Whether the user can move the focus to this control: visible, enabled,
// and of a kind that takes the focus (buttons other than group boxes,
// edits, lists, combo boxes, and any other control with WS_TABSTOP).
bool TakesFocus(HWND control);

// The controls of `dialog` that Tab stops at, in the order Tab visits them
// from the first: controls that take the focus and have WS_TABSTOP, a group
// of radio buttons counting once (by its first button).
std::vector<HWND> TabStops(HWND dialog);
// The first button of the radio group that `control` belongs to, or the
// control itself when it is no radio button.
HWND TabStopOf(HWND control);

// Every finding on `dialog` and the pages inside it (child dialogs):
// NameMissing, AccessKeyShared, TabUnreachable. `templateId` goes into
// each finding (0: not known).
std::vector<Finding> AuditLiveAccess(HWND dialog, int templateId = 0);
