// Everything DEROZAR.dll needs from a resource library, as data: the
// templates with the controls each dialog declares in its own table
// (frame/ControlTable.h), the
// strings (and which of them are formats), the strings put into fixed
// controls at run time, the icons and the browse button's bitmaps.
// qidrscheck.exe checks a library against it and the library's tests read
// it, so a new dialog adds its line here once.
#pragma once
#include "frame/ControlTable.h"
#include <windows.h>
#include <string>
#include <vector>

// The window class of a template's control.
enum class WindowClass { Button, Edit, Static, ListBox, ScrollBar, ComboBox, ProgressBar, Other };

struct ControlRequirement {
    int id;
    ControlKind kind;
    unsigned conditions;
    int orId;  // nonzero: a control with this identifier serves as well
};

struct TemplateRequirement {
    int id;
    const char* role;
    std::vector<ControlRequirement> controls;
    // The message or prompt that a screen reader reads when the dialog
    // opens: it must come before every push button in the z-order. 0: none.
    int messageId = 0;
};

// Strings of the string table, by identifier ranges.
struct StringRequirement {
    int first;
    int last;
    const char* role;
    bool optional;         // the library has a built-in text for an empty one
    int minPlaceholders;   // -1: not a format; else the "%s" it must hold,
    int maxPlaceholders;   // and no other "%" sequence
};

// A control text of a template that the library uses as a format.
struct TemplateFormat {
    int templateId;
    int controlId;
    int minPlaceholders;
    int maxPlaceholders;
};

// Strings that the library puts into a control of fixed size at run time.
enum class Placement { Button, Static, ListItem };
struct RunTimeText {
    int firstString;
    int lastString;
    int templateId;  // whose dialog font the text is drawn in
    int controlId;   // the control that holds it; 0: a button made at run time
    Placement placement;
    int width;       // pixels of the button made at run time (controlId 0)
    int height;
};

struct IconRequirement {
    int id;
    const char* role;
};

const std::vector<TemplateRequirement>& RequiredTemplates();
const TemplateRequirement* FindTemplateRequirement(int templateId);
const ControlRequirement* FindControlRequirement(int templateId, int controlId);

const std::vector<StringRequirement>& RequiredStrings();
const StringRequirement* FindStringRequirement(int stringId);
const std::vector<TemplateFormat>& TemplateFormats();
const std::vector<RunTimeText>& RunTimeTexts();
const std::vector<IconRequirement>& RequiredIcons();
// The browse button's pictures by name (resources/browse_ids.h): normal,
// pressed, focused, disabled; all four of one size.
const std::vector<std::string>& BrowseBitmaps();

// Whether a control of this class and style is of the kind.
bool IsOfKind(ControlKind kind, WindowClass windowClass, DWORD style);
// "a list box with multiple selection", for findings.
const char* KindName(ControlKind kind);
// What a control of this class and style is, in the same words.
std::string DescribeControl(WindowClass windowClass, DWORD style);
