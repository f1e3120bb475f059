// The message boxes of the locations dialogs, through the library's one
// reporter (frame/Report.h); `style` is MB_OK or MB_ICONEXCLAMATION | MB_OK.
#pragma once
#include "classlayer/Wnd.h"

void ShowLocationsMessage(const CWnd* owner, const CString& text, UINT style);
