#include "checker/LiveAccess.h"
#include "checker/AccessCheck.h"
#include <oleacc.h>
#include <algorithm>
#include <cstring>

namespace {

std::string ClassName(HWND window)
{
    char name[64] = "";
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsClass(HWND window, const char* name) { return lstrcmpiA(ClassName(window).c_str(), name) == 0; }

DWORD StyleOf(HWND window) { return static_cast<DWORD>(::GetWindowLongA(window, GWL_STYLE)); }

WindowClass ClassOfWindow(HWND window)
{
    static const struct {
        const char* name;
        WindowClass windowClass;
    } classes[] = {{"Button", WindowClass::Button},       {"Edit", WindowClass::Edit},
                   {"Static", WindowClass::Static},       {"ListBox", WindowClass::ListBox},
                   {"ScrollBar", WindowClass::ScrollBar}, {"ComboBox", WindowClass::ComboBox},
                   {"msctls_progress32", WindowClass::ProgressBar}};
    for (const auto& c : classes)
        if (IsClass(window, c.name)) return c.windowClass;
    return WindowClass::Other;
}

std::wstring WideText(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, &text[0], length + 1)));
    return text;
}

bool IsRadio(HWND control)
{
    const DWORD type = StyleOf(control) & BS_TYPEMASK;
    return IsClass(control, "Button") && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

bool Shown(HWND control) { return ::IsWindowVisible(control) && ::IsWindowEnabled(control); }

// The static text right before `control` in the z-order, without its "&".
std::string LabelBefore(HWND control)
{
    HWND before = ::GetWindow(control, GW_HWNDPREV);
    if (!before || !IsClass(before, "Static")) return std::string();
    const DWORD type = StyleOf(before) & SS_TYPEMASK;
    if (type == SS_BITMAP || type == SS_ICON || type == SS_ENHMETAFILE) return std::string();
    std::wstring text = WideText(before);
    text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
    return Utf8(text);
}

// Direct children of `dialog` and of the pages (child dialogs) inside it.
void CollectControls(HWND dialog, std::vector<HWND>& controls)
{
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsClass(child, "#32770"))
            CollectControls(child, controls);
        else
            controls.push_back(child);
    }
}

} // namespace

std::string AccessibleName(HWND control)
{
    std::string name;
    IAccessible* object = nullptr;
    if (SUCCEEDED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                               reinterpret_cast<void**>(&object))) &&
        object) {
        VARIANT self;
        ::VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR text = nullptr;
        if (object->get_accName(self, &text) == S_OK && text) name = Utf8(text);
        if (text) ::SysFreeString(text);
        object->Release();
    }
    if (name.empty() && (IsClass(control, "ListBox") || IsClass(control, "ComboBox"))) name = LabelBefore(control);
    return name;
}

bool TakesFocus(HWND control)
{
    if (!Shown(control)) return false;
    const DWORD style = StyleOf(control);
    switch (ClassOfWindow(control)) {
    case WindowClass::Button: return (style & BS_TYPEMASK) != BS_GROUPBOX;
    case WindowClass::Edit:
    case WindowClass::ListBox:
    case WindowClass::ComboBox: return true;
    case WindowClass::Static:
    case WindowClass::ProgressBar: return false;
    default: return (style & WS_TABSTOP) != 0;
    }
}

HWND TabStopOf(HWND control)
{
    if (!IsRadio(control)) return control;
    HWND first = control;
    while (!(StyleOf(first) & WS_GROUP)) {
        HWND before = ::GetWindow(first, GW_HWNDPREV);
        if (!before || !IsRadio(before)) break;
        first = before;
    }
    return first;
}

std::vector<HWND> TabStops(HWND dialog)
{
    std::vector<HWND> controls, stops;
    CollectControls(dialog, controls);
    for (HWND control : controls) {
        if (!TakesFocus(control) || !(StyleOf(control) & WS_TABSTOP)) continue;
        const HWND stop = TabStopOf(control);
        if (std::find(stops.begin(), stops.end(), stop) == stops.end()) stops.push_back(stop);
    }
    return stops;
}

std::vector<Finding> AuditLiveAccess(HWND dialog, int templateId)
{
    std::vector<Finding> findings;
    auto add = [&](Problem problem, HWND control, std::string message) {
        Finding finding;
        finding.problem = problem;
        finding.templateId = templateId;
        finding.hasControl = true;
        finding.controlId = ::GetDlgCtrlID(control);
        finding.message = std::move(message);
        findings.push_back(std::move(finding));
    };
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    const std::vector<HWND> stops = TabStops(dialog);
    std::vector<KeyedText> keyed;
    for (HWND control : controls) {
        if (!::IsWindowVisible(control)) continue;
        const std::wstring text = WideText(control);
        if (HasAccessKeyText(ClassOfWindow(control), StyleOf(control)) && AccessKey(text))
            keyed.push_back({::GetDlgCtrlID(control), 0, text});
        if (!TakesFocus(control)) continue;
        const std::string kind = DescribeControl(ClassOfWindow(control), StyleOf(control));
        if (AccessibleName(control).empty())
            add(Problem::NameMissing, control, "is " + kind + " that screen readers announce without a name");
        // A multi-line edit without a tab stop is text shown for reading,
        // as the help viewer's topic: the dialog hands its focus on.
        const bool shownText = IsClass(control, "Edit") && (StyleOf(control) & ES_MULTILINE);
        if (!shownText && std::find(stops.begin(), stops.end(), TabStopOf(control)) == stops.end())
            add(Problem::TabUnreachable, control, "is " + kind + " that Tab never reaches (no WS_TABSTOP)");
    }
    for (const SharedKey& shared : SharedAccessKeys(keyed)) {
        HWND second = ::GetDlgItem(dialog, shared.second.controlId);
        add(Problem::AccessKeyShared, second ? second : dialog,
            "has access key " + Utf8(std::wstring(1, shared.key)) + " as control " +
                std::to_string(shared.first.controlId) + " has: each key must reach one control");
        findings.back().controlId = shared.second.controlId;
    }
    return findings;
}
