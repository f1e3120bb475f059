// The Help button rule shared by every dialog that has one.
#pragma once
#include "classlayer/Wnd.h"

// A help reference that contains the help-file mark (string 57610) names a
// help file for the system help program; any other opens the help viewer
// over `dialog`, titled `caption`. The viewer's result is ignored.
void ShowHelp(CWnd& dialog, const CString& caption, const CString& helpReference);

// True when `helpReference` names a help file by the mark's rule.
bool IsHelpFileReference(const CString& helpReference, const CString& mark);
