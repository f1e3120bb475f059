// The live audit: walks a dialog on the screen and reports what a user
// would see go wrong, one finding a line as the resource checker does: a
// text that does not fit its control in the control's own font (the
// checker's fit rules), a control outside the dialog's client area, two
// controls that overlap, a text too close in colour to its background
// (checker/LiveInk.h). Each rule is a small function in one list, so a
// new rule is one more entry.
#pragma once
#include "checker/ResourceCheck.h"
#include "checker/ResourceRequirements.h"
#include "checker/WindowRead.h"
#include <windows.h>
#include <string>
#include <vector>

struct AuditOptions {
    // Text fit findings become warnings: for the pseudo-locale.
    bool fitAsWarnings = false;
};

struct AuditFinding {
    Severity severity = Severity::Error;
    const char* rule = "";    // the rule's name: "fit", "inside", "overlap", ...
    HWND control = nullptr;   // null: the dialog as a whole
    int controlId = 0;
    std::string subject;      // "control 1009", "control -1 Static "Name:""
    std::string message;      // UTF-8
};

// One visible control of a live dialog, as the rules see it.
struct LiveControl {
    HWND window = nullptr;
    int id = 0;
    std::wstring className;
    WindowClass windowClass = WindowClass::Other;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::wstring text;
    RECT rect = {0, 0, 0, 0};  // in the dialog's client coordinates
    int clientWidth = 0;       // the control's own client area
    int clientHeight = 0;
    HFONT font = nullptr;      // WM_GETFONT; null: the system font
    bool drawsNothing = false; // a picture static without a picture
};

// A dialog read once: its client area and its visible direct children
// (their own WS_VISIBLE) in z-order, so a dialog not yet shown is audited
// as it will show.
struct LiveDialog {
    HWND window = nullptr;
    RECT client = {0, 0, 0, 0};
    std::vector<LiveControl> controls;
};
LiveDialog ReadLiveDialog(HWND dialog);

using AuditRule = void (*)(const LiveDialog& dialog, const AuditOptions& options, std::vector<AuditFinding>& out);
struct NamedAuditRule {
    const char* name;
    AuditRule rule;
};
// Every rule, in the order their findings are listed.
const std::vector<NamedAuditRule>& AuditRules();

// Every finding on `dialog` (which may belong to another thread of this
// process, as long as that thread runs its messages).
std::vector<AuditFinding> AuditLiveDialog(HWND dialog, const AuditOptions& options = {});

// "error control 1009: text "Program files" needs 81 pixels (54 units), has 70 (47 units)".
std::string FormatAuditFinding(const AuditFinding& finding);
// A finding for `control` (filled in: control, id, subject).
AuditFinding AuditFindingAt(const LiveControl& control, Severity severity, const char* rule, std::string message);
