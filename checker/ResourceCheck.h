// Checks a loaded resource library against what the dialog library needs
// (checker/ResourceRequirements.h) and measures its texts in the fonts its
// templates give them.
#pragma once
#include "checker/Finding.h"
#include <windows.h>
#include <vector>

struct CheckOptions {
    // Text fit findings become warnings: for the pseudo-locale, whose texts
    // are made longer than any language's on purpose.
    bool fitAsWarnings = false;
    // The DPI the library's dialogs are measured at: the templates are
    // created at the display's, and the buttons that the dialogs make at
    // run time are given for 96 and scaled to this. 0: the display's.
    int dpi = 0;
};

// Every finding on `module` (a library loaded as data or as an image), in
// the order: templates, strings, run-time texts, icons, bitmaps.
std::vector<Finding> CheckResourceLibrary(HMODULE module, const CheckOptions& options = {});
