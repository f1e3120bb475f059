// Steps that the message and entry dialogs share on top of the shared
// control parts (frame/ControlParts.h): reading a control's line height and
// fitting the error and notice dialogs' message.
#pragma once
#include "classlayer/Wnd.h"

// The height field of the font that `control` reports for itself (as
// stored: negative for a character height). When the font cannot be read,
// `failureText` (unless null) is reported with an OK button only
// (ReportToUser), and the text-metric height of `dialog`'s font stands in
// for it. (The selection dialogs read their prompt's font by a rule of
// their own: ReadPromptFont.)
int ControlLineHeight(const CWnd& dialog, const CWnd& control, const char* failureText);

// The error and notice dialogs' fitting: gives `control` the lines that
// `message` needs at the control font's height, measured in a DC of the
// control, and shows it. Returns how far its bottom moved.
int FitNoticeMessage(const CWnd& dialog, const CWnd& control, const CString& message);
