// The checks of a library's icons and of the browse button's bitmaps.
#pragma once
#include "checker/Finding.h"
#include "checker/ResourceRequirements.h"
#include <windows.h>

// The icon group and every image it names.
void CheckIcon(HMODULE module, const IconRequirement& icon, FindingList& findings);
// The browse button's four bitmaps: each there, all of one size.
void CheckBrowseBitmaps(HMODULE module, FindingList& findings);
