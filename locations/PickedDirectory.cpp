/*
 * Cuts a full file name down to its directory.
 */
#include "locations/PickedDirectory.h"

CString CutBeforeFileName(const CString& fullName, int fileOffset)
{
    if (fileOffset <= 0) return CString();
    if (fileOffset > fullName.GetLength()) return fullName;
    // For "C:\dir\name" the offset is 7, and Left(6) gives "C:\dir".
    return fullName.Left(fileOffset - 1);
}
