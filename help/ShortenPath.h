// Fits a long path into a line by putting "..." in place of its middle
// components; used by the about box and the progress window.
#pragma once
#include "classlayer/String.h"
#include "frame/Export.h"
#include <vector>
#include <windows.h>

// The budget is `width` / `averageCharWidth` bytes (none when the width is
// zero). A text within budget, or with fewer than two backslashes, comes
// back unchanged; otherwise cuts move outward from the middle backslashes,
// right side first, until a candidate fits or no backslash is left, and the
// last candidate is returned. Lengths are bytes of the process's code page,
// except that under UTF-8 a whole sequence counts once (CountedLength).
QIDLG_CLASS CString ShortenPath(const CString& text, int width, int averageCharWidth);

// The same in code page `codePage`, whose double-byte characters may end in
// a byte that looks like a backslash.
QIDLG_CLASS CString ShortenPathInCodePage(const CString& text, int width, int averageCharWidth, UINT codePage);

// A backslash of the path being shortened: where it stands in bytes, and
// the counted length of the text before it.
struct PathBackslash {
    int at;
    int countedBefore;
};

// ShortenPathInCodePage's work into `shortened`, with `backslashes` as its
// scratch. With room made beforehand (the text's length plus three in
// `shortened`, the text's length in `backslashes`) nothing is allocated, so
// a window can show a path it has already taken when memory has run out.
QIDLG_CLASS void ShortenPathInto(const CString& text, int width, int averageCharWidth, UINT codePage,
                                 CString& shortened, std::vector<PathBackslash>& backslashes);
