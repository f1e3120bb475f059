// The directory picker answers with a full file name (the directory, a
// separator, and a dummy file name); callers cut it before the file name.
#pragma once
#include "classlayer/String.h"

// The text before the separator in front of the file-name part, which
// starts at `fileOffset`: a drive's root gives the drive letter and colon.
CString CutBeforeFileName(const CString& fullName, int fileOffset);
