// Fits a long path into a line by putting "..." in place of its middle
// components; used by the about box and the progress window.
#pragma once
#include "classlayer/String.h"
#include "frame/Export.h"

// The budget is `width` / `averageCharWidth` bytes. A text within budget, or
// with fewer than two backslashes, comes back unchanged; otherwise cuts move
// outward from the middle backslashes, right side first, until a candidate
// fits or no backslash is left, and the last candidate is returned.
QIDLG_CLASS CString ShortenPath(const CString& text, int width, int averageCharWidth);
