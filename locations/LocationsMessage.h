// The message boxes of the locations dialogs: a text of the resource
// library under the library's own caption.
#pragma once
#include "classlayer/Wnd.h"

// MessageBoxA with the caption "Qendix Installer", owned by `owner` (the
// safe owner when null).
void ShowLocationsMessage(const CWnd* owner, const CString& text, UINT style);
