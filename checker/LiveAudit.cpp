/*
 * Turns a dialog into a snapshot of plain records and runs a table of rules over it.
 * AuditLiveDialog has ReadLiveDialog copy styles, texts, fonts and rectangles out of the windows,
 * then hands the same snapshot and one growing vector of findings to the rules in table order, so
 * findings come out grouped by rule. The snapshot keeps window handles too, and the ink rule sends
 * the dialog messages through them, so the windows must stay alive until the audit returns. Rules
 * build their findings with AuditFindingAt, which names the control the same way throughout.
 */
#include "checker/LiveAudit.h"
#include "checker/DialogTemplate.h"
#include "checker/FitMeasure.h"
#include "checker/LiveAccess.h"
#include "checker/LiveInk.h"

namespace {

std::string Number(int value) { return std::to_string(value); }

std::string Corners(const RECT& r)
{
    return Number(r.left) + "," + Number(r.top) + " to " + Number(r.right) + "," + Number(r.bottom);
}

// Inverted rectangles count as empty too. The inside and overlap rules pass over such controls,
// since they cover no pixel.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Shared edges count as inside, so a control that exactly fills the client area passes.
bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The button type is a number in the low style bits, not a set of flags, so it is masked out and
// compared whole. BS_GROUPBOX is 7; a plain bit test would also match BS_CHECKBOX, which is 2.
bool IsGroupBox(const LiveControl& control)
{
    return control.windowClass == WindowClass::Button && (control.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// Rules.

void TextFitRule(const LiveDialog& dialog, const AuditOptions& options, std::vector<AuditFinding>& out)
{
    TextMeasurer measurer;
    measurer.InDialog(dialog.window);
    const Severity severity = options.fitAsWarnings ? Severity::Warning : Severity::Error;
    for (const LiveControl& control : dialog.controls) {
        const FitVerdict verdict = FitControlText(measurer, control.windowClass, control.style, control.text,
                                                  control.font, control.clientWidth, control.clientHeight);
        if (!verdict.fits) out.push_back(AuditFindingAt(control, severity, "fit", verdict.message));
    }
}

void InsideClientRule(const LiveDialog& dialog, const AuditOptions&, std::vector<AuditFinding>& out)
{
    for (const LiveControl& control : dialog.controls)
        if (!Empty(control.rect) && !Contains(dialog.client, control.rect))
            out.push_back(AuditFindingAt(control, Severity::Error, "inside",
                                         "lies at " + Corners(control.rect) + ", outside the client area (" +
                                             Corners(dialog.client) + ")"));
}

// The inner loop starts after i, so a pair is compared once. The finding is placed at the control
// higher in the z-order and names the lower one.
void OverlapRule(const LiveDialog& dialog, const AuditOptions&, std::vector<AuditFinding>& out)
{
    const std::vector<LiveControl>& controls = dialog.controls;
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const LiveControl& a = controls[i];
            const LiveControl& b = controls[j];
            RECT common;
            if (a.drawsNothing || b.drawsNothing) continue;
            // IntersectRect returns zero for rectangles that only touch, so neighbours set flush
            // do not overlap. For 0,0 to 50,20 and 40,10 to 90,30 the common part is 40,10 to
            // 50,20, reported as 10 x 10 pixels.
            if (Empty(a.rect) || Empty(b.rect) || !::IntersectRect(&common, &a.rect, &b.rect)) continue;
            // A group box frames its members.
            if ((IsGroupBox(a) && Contains(a.rect, b.rect)) || (IsGroupBox(b) && Contains(b.rect, a.rect))) continue;
            // The inner finding is built just for its subject text and is not added to the list.
            out.push_back(AuditFindingAt(a, Severity::Error, "overlap",
                                         "overlaps " + AuditFindingAt(b, Severity::Error, "", "").subject + " by " +
                                             Number(common.right - common.left) + " x " +
                                             Number(common.bottom - common.top) + " pixels at " + Corners(common)));
        }
}

std::string Subject(const LiveControl& control)
{
    std::string subject = "control " + Number(control.id);
    // Controls without an identifier are told apart by class and text.
    if (control.id == -1 || control.id == 0 || control.id == 0xffff) {
        subject += " " + Utf8(control.className);
        if (!control.text.empty()) subject += " " + QuotedText(control.text);
    }
    return subject;
}

// An icon or bitmap static that was given no picture (the icon place of a
// message without an icon) is blank: it hides nothing it overlaps.
bool ShowsNoPicture(const LiveControl& control)
{
    if (control.windowClass != WindowClass::Static) return false;
    switch (control.style & SS_TYPEMASK) {
    case SS_ICON: return !::SendMessageW(control.window, STM_GETICON, 0, 0);
    case SS_BITMAP: return !::SendMessageW(control.window, STM_GETIMAGE, IMAGE_BITMAP, 0);
    case SS_ENHMETAFILE: return !::SendMessageW(control.window, STM_GETIMAGE, IMAGE_ENHMETAFILE, 0);
    default: return false;
    }
}

// GetWindowRect answers in screen coordinates. Mapping both corners into the dialog's client area
// makes the rectangle comparable with LiveDialog::client.
LiveControl ReadControl(HWND dialog, HWND child)
{
    LiveControl control;
    control.window = child;
    // The cast through short sign-extends a 16-bit identifier: 0xffff becomes -1, while 1009 stays
    // 1009.
    control.id = static_cast<int>(static_cast<short>(::GetDlgCtrlID(child)));
    control.className = WindowClassName(child);
    control.windowClass = ClassOfName(control.className);
    control.style = static_cast<DWORD>(::GetWindowLongW(child, GWL_STYLE));
    control.exStyle = static_cast<DWORD>(::GetWindowLongW(child, GWL_EXSTYLE));
    control.text = WindowText(child);
    ::GetWindowRect(child, &control.rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control.rect), 2);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height. Both
    // stay 0 if the call fails.
    RECT client = {0, 0, 0, 0};
    ::GetClientRect(child, &client);
    control.clientWidth = client.right;
    control.clientHeight = client.bottom;
    control.font = reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0));
    // Must come after window, windowClass and style are set, because ShowsNoPicture reads all
    // three.
    control.drawsNothing = ShowsNoPicture(control);
    return control;
}

} // namespace

// Tests the child's own style bit instead of calling IsWindowVisible, which also looks at the
// parents and would drop every control of a dialog still hidden.
LiveDialog ReadLiveDialog(HWND dialog)
{
    LiveDialog live;
    live.window = dialog;
    ::GetClientRect(dialog, &live.client);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) live.controls.push_back(ReadControl(dialog, child));
    return live;
}

const std::vector<NamedAuditRule>& AuditRules()
{
    static const std::vector<NamedAuditRule> rules = {
        {"fit", TextFitRule},
        {"inside", InsideClientRule},
        {"overlap", OverlapRule},
        {"name", AccessNameRule},
        {"access key", AccessKeyRule},
        {"tab", TabReachRule},
        {"picture", PictureRule},
        {"ink", InkRule},
    };
    return rules;
}

std::vector<AuditFinding> AuditLiveDialog(HWND dialog, const AuditOptions& options)
{
    std::vector<AuditFinding> findings;
    // A null or destroyed window gives an empty list, the same result as a dialog without
    // findings.
    if (!dialog || !::IsWindow(dialog)) return findings;
    const LiveDialog live = ReadLiveDialog(dialog);
    for (const NamedAuditRule& rule : AuditRules()) rule.rule(live, options, findings);
    return findings;
}

AuditFinding AuditFindingAt(const LiveControl& control, Severity severity, const char* rule, std::string message)
{
    AuditFinding finding;
    finding.severity = severity;
    // Only the pointer is kept, so the rule name must outlive the finding, as a string literal
    // does.
    finding.rule = rule;
    finding.control = control.window;
    finding.controlId = control.id;
    finding.subject = Subject(control);
    finding.message = std::move(message);
    return finding;
}

std::string FormatAuditFinding(const AuditFinding& finding)
{
    return std::string(finding.severity == Severity::Error ? "error" : "warning") + " " + finding.subject + ": " +
           finding.message;
}
