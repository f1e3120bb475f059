// The library's own message boxes. Every message that the library itself
// (not a dialog of the resource library) puts before the user goes through
// ReportToUser, so the caption and the owner rule stand in one place.
#pragma once
#include "classlayer/Wnd.h"

// How a report looks: OK alone, or OK with the exclamation icon.
enum class ReportLook : UINT { Plain = MB_OK, Warning = MB_ICONEXCLAMATION | MB_OK };

// The caption of every message box the library shows.
extern const char kReportCaption[];
// Shown when a control's font cannot be described; the fitting goes on.
extern const char kFontUnreadableReport[];

// Shows `text` under the library's caption in a message box owned by
// `owner` (the safe owner when null) and returns when the user closes it.
void ReportToUser(const CWnd* owner, const char* text, ReportLook look);
