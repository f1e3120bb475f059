// Checks a loaded resource library against what the dialog library needs
// (checker/ResourceRequirements.h) and measures its texts in the fonts its
// templates give them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

enum class Severity { Error, Warning };

enum class Problem {
    TemplateMissing,    // a template of the table is not in the library
    TemplateBroken,     // it is there but cannot be read or created
    ControlMissing,     // a control the dialog needs is not in the template
    ControlWrongKind,   // it is there, of another kind
    ControlStyle,       // of the right kind, but hidden, grouped or notifying wrongly
    StringMissing,      // missing or empty
    FormatPlaceholders, // a format without exactly the "%s" the library fills in
    TextTooWide,        // a text needs more width than its control has
    TextTooTall,        // a text needs more lines or height than its control has
    CaptionTooLong,     // a title does not fit its caption bar
    IconMissing,
    BitmapMissing,
    BitmapSizeDiffers,
    LabelMissing,       // a list, drop-down or edit without a label right before it
    AccessKeyShared,    // two texts of one dialog with the same access key
    PictureTakesFocus,  // a picture that is a tab stop
    MessageAfterButton, // a dialog's message comes after one of its push buttons
};

struct Finding {
    Severity severity = Severity::Error;
    Problem problem = Problem::TemplateMissing;
    int templateId = 0;   // 0: none
    bool hasControl = false;
    int controlId = 0;    // may be -1, the templates' "no identifier"
    int stringId = 0;     // 0: none
    int iconId = 0;       // 0: none
    std::string bitmap;   // empty: none
    std::string message;  // UTF-8
};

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

// "template 157 control 1009", "string 57354", "icon 146", "bitmap FOPENU",
// "template 150 control 1009 string 57614".
std::string FindingSubject(const Finding& finding);
// One line: "error template 157 control 1009: ...".
std::string FormatFinding(const Finding& finding);
// UTF-16 to UTF-8, for the findings' texts.
std::string Utf8(const std::wstring& text);
