/*
 * Audits a dialog on the screen for names, access keys, pictures and Tab order. Each rule walks
 * the dialog's recorded controls and appends what it finds to the caller's list. TakesFocus and
 * AccessibleName query the live windows for the rules, while class, style and text for the other
 * tests come from the record. TabStops and TabReachRule both reduce radio buttons to the first of
 * their group through TabStopOf, which is what makes their results comparable.
 */
#include "checker/LiveAccess.h"
#include "checker/AccessCheck.h"
#include "checker/DialogTemplate.h"
#include "checker/TextFit.h"
#include "classlayer/Owner.h"
#include <oleacc.h>
#include <algorithm>

namespace {

// What the accessibility interfaces hand back: a reference and a string.
using AccessibleRef = ComOwner<IAccessible>;
using SysString = Owned<BSTR, &::SysFreeString>;

// The client object of `control`; empty when the system has none.
AccessibleRef ClientObject(HWND control)
{
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                            reinterpret_cast<void**>(&object))))
        return AccessibleRef();
    // The owner takes over the reference that the call handed out and releases it when it goes.
    return AccessibleRef(object);
}

WindowClass ClassOfWindow(HWND window) { return ClassOfName(WindowClassName(window)); }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE)); }

bool IsRadio(HWND control)
{
    const DWORD type = StyleOf(control) & BS_TYPEMASK;
    // The class has to be checked as well, because the same style bits mean other things to other
    // window classes.
    return ClassOfWindow(control) == WindowClass::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// The static text right before `control` in the z-order, without its "&".
std::string LabelBefore(HWND control)
{
    HWND before = ::GetWindow(control, GW_HWNDPREV);
    // Only the immediate neighbour counts: any other control in between, or a picture, leaves the
    // control without a label.
    if (!before || ClassOfWindow(before) != WindowClass::Static || StaticShowsPicture(StyleOf(before)))
        return std::string();
    std::wstring text = WindowText(before);
    // Every "&" goes, so "&Files" is read as "Files"; a doubled "&&" disappears too.
    text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
    return Utf8(text);
}

std::string Kind(const LiveControl& control) { return DescribeControl(control.windowClass, control.style); }

} // namespace

std::string AccessibleName(HWND control)
{
    std::string name;
    if (const AccessibleRef object = ClientObject(control)) {
        VARIANT self;
        ::VariantInit(&self);
        // An accessible object can also answer for its child elements; CHILDID_SELF asks for the
        // name of the control itself.
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        const HRESULT read = object.Get()->get_accName(self, &text);
        // Takes ownership before the result is looked at, so the string is freed whichever way the
        // test below goes.
        const SysString owned(text);
        // A plain success check would not do: get_accName returns S_FALSE, a success code, when
        // there is no name.
        if (read == S_OK && text) name = Utf8(text);
    }
    const WindowClass windowClass = ClassOfWindow(control);
    // The fallback is limited to lists and combo boxes. Extended to statics, it would give a
    // picture the text before it, and PictureRule would report that as the picture's own name.
    if (name.empty() && (windowClass == WindowClass::ListBox || windowClass == WindowClass::ComboBox))
        name = LabelBefore(control);
    return name;
}

bool TakesFocus(HWND control)
{
    const DWORD style = StyleOf(control);
    // Reads the control's own style bit, not IsWindowVisible, so controls still count while their
    // dialog is hidden.
    if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) return false;
    switch (ClassOfWindow(control)) {
    case WindowClass::Button: return (style & BS_TYPEMASK) != BS_GROUPBOX;
    case WindowClass::Edit:
    case WindowClass::ListBox:
    case WindowClass::ComboBox: return true;
    case WindowClass::Static:
    case WindowClass::ProgressBar: return false;
    // For classes the checker does not know, the tab stop style is the only sign that they want
    // the focus.
    default: return (style & WS_TABSTOP) != 0;
    }
}

HWND TabStopOf(HWND control)
{
    if (!control || !IsRadio(control)) return control;
    HWND first = control;
    // Walks back to the button that opens the group. With radio buttons A (WS_GROUP), B and C in a
    // row, C leads to B and then to A. The walk also ends at the first neighbour that is no radio
    // button, so a group without WS_GROUP still has a first button.
    while (!(StyleOf(first) & WS_GROUP)) {
        HWND before = ::GetWindow(first, GW_HWNDPREV);
        if (!before || !IsRadio(before)) break;
        first = before;
    }
    return first;
}

std::vector<HWND> TabStops(HWND dialog)
{
    std::vector<HWND> stops;
    // Goes through the dialog's direct children from the top of the z-order, which is the order
    // Tab follows.
    for (HWND control = ::GetWindow(dialog, GW_CHILD); control; control = ::GetWindow(control, GW_HWNDNEXT)) {
        if (!TakesFocus(control) || !(StyleOf(control) & WS_TABSTOP)) continue;
        const HWND stop = TabStopOf(control);
        // Several radio buttons of a group may have WS_TABSTOP; all lead to the same first button,
        // which is listed once.
        if (std::find(stops.begin(), stops.end(), stop) == stops.end()) stops.push_back(stop);
    }
    return stops;
}

void AccessNameRule(const LiveDialog& dialog, const AuditOptions&, std::vector<AuditFinding>& out)
{
    for (const LiveControl& control : dialog.controls)
        if (TakesFocus(control.window) && AccessibleName(control.window).empty())
            out.push_back(AuditFindingAt(control, Severity::Error, "name",
                                         "is " + Kind(control) + " that screen readers announce without a name"));
}

void AccessKeyRule(const LiveDialog& dialog, const AuditOptions&, std::vector<AuditFinding>& out)
{
    std::vector<KeyedText> keyed;
    // Runs parallel to keyed: owners[i] is the control that keyed[i] came from. The pointers refer
    // to the caller's dialog, which does not change during the call.
    std::vector<const LiveControl*> owners;
    for (const LiveControl& control : dialog.controls)
        if (HasAccessKeyText(control.windowClass, control.style) && AccessKey(control.text)) {
            keyed.push_back({control.id, 0, control.text});
            owners.push_back(&control);
        }
    // Compares each text with those before it and stops at the first match. If three controls
    // share a key, the second and the third are each reported once, both against the first.
    for (size_t i = 0; i < keyed.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (AccessKey(keyed[j].text) == AccessKey(keyed[i].text)) {
                // Built only for its subject, the wording that names the earlier control; it is
                // not added to the findings.
                const AuditFinding earlier = AuditFindingAt(*owners[j], Severity::Error, "", "");
                out.push_back(AuditFindingAt(*owners[i], Severity::Error, "access key",
                                             "has the access key " + Utf8(std::wstring(1, AccessKey(keyed[i].text))) +
                                                 " of " + earlier.subject + ": each key must reach one control"));
                break;
            }
}

void PictureRule(const LiveDialog& dialog, const AuditOptions&, std::vector<AuditFinding>& out)
{
    for (const LiveControl& control : dialog.controls) {
        if (control.windowClass != WindowClass::Static || !StaticShowsPicture(control.style)) continue;
        const std::string name = AccessibleName(control.window);
        // A picture should be silent for a screen reader, so here having a name is the error, the
        // reverse of AccessNameRule. One picture can yield both this finding and the next.
        if (!name.empty())
            out.push_back(AuditFindingAt(control, Severity::Error, "picture",
                                         "is a picture that screen readers read as \"" + name + "\""));
        if (control.style & WS_TABSTOP)
            out.push_back(AuditFindingAt(control, Severity::Error, "picture", "is a picture that takes the focus"));
    }
}

void TabReachRule(const LiveDialog& dialog, const AuditOptions&, std::vector<AuditFinding>& out)
{
    const std::vector<HWND> stops = TabStops(dialog.window);
    for (const LiveControl& control : dialog.controls) {
        if (!TakesFocus(control.window)) continue;
        // A multi-line edit without a tab stop is text shown for reading,
        // as the help viewer's topic: the dialog hands its focus on.
        if (control.windowClass == WindowClass::Edit && (control.style & ES_MULTILINE) && !(control.style & WS_TABSTOP))
            continue;
        // A radio button without WS_TABSTOP passes if another of its group has it, since both are
        // looked up by the group's first button. Users reach the rest of the group with the arrow
        // keys.
        if (std::find(stops.begin(), stops.end(), TabStopOf(control.window)) == stops.end())
            out.push_back(AuditFindingAt(control, Severity::Error, "tab",
                                         "is " + Kind(control) + " that Tab never reaches (no WS_TABSTOP)"));
    }
}
