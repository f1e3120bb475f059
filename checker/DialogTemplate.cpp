/*
 * Sorts dialog controls into the checker's window classes, whether the class is given by number or
 * by name. Both routes end in the same WindowClass values, with Other for whatever is not
 * recognised, so a caller can compare classes without knowing how the template spelled them.
 */
#include "checker/DialogTemplate.h"

namespace {

// Class names compare as the system compares them: ordinal, ignoring case.
bool SameName(const std::wstring& a, const wchar_t* b)
{
    // The length of a is passed along, while -1 has the system count b up to its terminator.
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b, -1, TRUE) == CSTR_EQUAL;
}

} // namespace

WindowClass ClassOf(const DialogItem& item)
{
    const NameOrOrdinal& c = item.windowClass;
    if (c.isOrdinal) {
        switch (c.ordinal) {
        case 0x80: return WindowClass::Button;
        case 0x81: return WindowClass::Edit;
        case 0x82: return WindowClass::Static;
        case 0x83: return WindowClass::ListBox;
        case 0x84: return WindowClass::ScrollBar;
        case 0x85: return WindowClass::ComboBox;
        default: return WindowClass::Other;
        }
    }
    return ClassOfName(c.name);
}

WindowClass ClassOfName(const std::wstring& className)
{
    if (SameName(className, L"Button")) return WindowClass::Button;
    if (SameName(className, L"Edit")) return WindowClass::Edit;
    if (SameName(className, L"Static")) return WindowClass::Static;
    if (SameName(className, L"ListBox")) return WindowClass::ListBox;
    if (SameName(className, L"ScrollBar")) return WindowClass::ScrollBar;
    if (SameName(className, L"ComboBox")) return WindowClass::ComboBox;
    // ClassOf has no ordinal for this class, so only a name leads here.
    if (SameName(className, L"msctls_progress32")) return WindowClass::ProgressBar;
    return WindowClass::Other;
}

std::wstring ItemText(const DialogItem& item) { return item.text.isOrdinal ? std::wstring() : item.text.name; }
