// One finding of the resource checker, how it is written out, and the
// list in which a check collects its findings.
#pragma once
#include "classlayer/CodePage.h"
#include <string>
#include <utility>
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
    TextEncoding,       // a text that looks like UTF-8 read as code page 1252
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

// "template 157 control 1009", "string 57354", "icon 146", "bitmap FOPENU",
// "template 150 control 1009 string 57614".
std::string FindingSubject(const Finding& finding);
// One line: "error template 157 control 1009: ...".
std::string FormatFinding(const Finding& finding);
// The findings' texts are UTF-8: Utf8 (classlayer/CodePage.h).

// The findings of one check, in the order they are made.
class FindingList {
public:
    Finding& Add(Severity severity, Problem problem, std::string message);
    Finding& AddInTemplate(Severity severity, Problem problem, int templateId, std::string message);
    Finding& AddAtControl(Severity severity, Problem problem, int templateId, int controlId, std::string message);

    size_t Size() const { return m_findings.size(); }
    Finding& Last() { return m_findings.back(); }
    std::vector<Finding> Take() { return std::move(m_findings); }

private:
    std::vector<Finding> m_findings;
};
