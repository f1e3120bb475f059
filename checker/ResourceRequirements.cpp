#include "checker/ResourceRequirements.h"
#include "resources/ids.h"

namespace {

using K = ControlKind;

// Push buttons that most wizard templates carry.
const int kOK = IDOK, kCancel = IDCANCEL, kYes = IDYES, kNo = IDNO;
const int kHelp = IDC_HELP_BUTTON, kBack = IDC_BACK_BUTTON;

ControlRequirement Push(int id, unsigned conditions = 0) { return {id, K::PushButton, conditions, 0}; }
ControlRequirement Of(int id, ControlKind kind, unsigned conditions = 0) { return {id, kind, conditions, 0}; }

std::vector<TemplateRequirement> MakeTemplates()
{
    std::vector<TemplateRequirement> t;
    t.push_back({IDD_INFORMATION, "information dialog",
                 {Of(IDC_ICON, K::Icon), Of(1001, K::Static), Push(kOK), Push(kCancel), Push(kHelp),
                  Push(IDC_INFO_BACK_BUTTON)}});
    t.push_back({IDD_HELP, "help viewer",
                 {Of(1010, K::MultiLineEdit), Of(IDC_ICON, K::Icon), Of(1003, K::SingleSelectionList, kNotifies),
                  Push(1002), {kOK, K::PushButton, 0, kCancel}}});
    t.push_back({IDD_YESNO, "yes/no dialog",
                 {Of(IDC_PROMPT, K::Static), Push(kYes), Push(kNo), Push(kCancel), Push(kHelp), Push(kBack),
                  Of(IDC_ICON, K::Icon)}});
    t.push_back({IDD_TEXT, "text entry dialog",
                 {Of(IDC_ICON, K::Static), Push(kHelp), Push(kCancel), Of(IDC_PROMPT, K::Static), Of(1010, K::Edit),
                  Push(kBack), Push(kOK)}});
    {
        TemplateRequirement single{IDD_SINGLE_SELECTION, "single-selection dialog",
                                   {Of(IDC_PROMPT, K::Static), Push(kOK), Push(kCancel), Push(kHelp),
                                    Push(kBack, kHidden), Of(IDC_ICON, K::Static),
                                    Of(1003, K::SingleSelectionList, kHidden | kNotifies),
                                    Of(1018, K::RadioButton, kHidden | kStartsGroup)}};
        for (int id = 1019; id <= 1022; ++id) single.controls.push_back(Of(id, K::RadioButton, kHidden | kInGroup));
        t.push_back(single);
    }
    {
        TemplateRequirement multiple{IDD_MULTIPLE_SELECTION, "multiple-selection dialog",
                                     {Of(IDC_PROMPT, K::Static), Push(kOK), Push(kCancel), Push(kHelp),
                                      Push(kBack, kHidden), Of(IDC_ICON, K::Static),
                                      Of(1003, K::MultipleSelectionList, kHidden)}};
        for (int id = 1026; id <= 1030; ++id) multiple.controls.push_back(Of(id, K::CheckBox, kHidden));
        t.push_back(multiple);
    }
    t.push_back({IDD_PROGRESS, "progress window",
                 {Of(5000, K::Static), Of(1007, K::Static), Of(1006, K::Static), Of(1008, K::Static),
                  Of(1023, K::Static), Of(1024, K::Static), Of(1009, K::ProgressBar, kHidden),
                  Push(kCancel, kHidden)}});
    t.push_back({IDD_GRAPHIC, "background picture window", {Of(5000, K::Static)}});
    t.push_back({IDD_MULTI_TEXT, "multi-field entry dialog", {Of(1048, K::Static)}});
    t.push_back({IDD_NOTICE, "notice dialog", {Of(1005, K::Static), Push(kOK)}});
    t.push_back({IDD_LIST_CONFIRM, "list confirmation dialog",
                 {Of(1003, K::ListBox), Of(IDC_PROMPT, K::Static), Push(kOK), Push(kCancel)}});
    t.push_back({IDD_VALUE, "value entry dialog", {Of(1005, K::Static), Of(1010, K::Edit), Push(kOK), Push(kCancel)}});
    t.push_back({IDD_ABOUT, "about box",
                 {Of(1032, K::Static), Of(1034, K::Static), Of(IDC_ICON, K::Static), Of(1031, K::Static)}});
    t.push_back({IDD_ERROR, "error dialog", {Of(1005, K::Static), Push(kOK)}});
    t.push_back({IDD_DISPLAY_FILE, "file viewer", {Of(1005, K::MultiLineEdit), Push(kOK), Push(kCancel), Push(kBack)}});
    t.push_back({IDD_CONFIRMATION, "confirmation dialog",
                 {Of(IDC_PROMPT, K::Static), Push(kYes), Push(kNo), Push(kCancel), Push(kHelp), Push(kBack)}});
    t.push_back({IDD_CHOOSE_DIRECTORY, "directory chooser",
                 {Of(IDC_PROMPT, K::Static), Of(1010, K::Edit), Push(1046), Push(kBack), Push(kOK), Push(kCancel),
                  Push(kHelp)}});
    t.push_back({IDD_RETRY, "retry dialog",
                 {Of(IDC_PROMPT, K::Static), Push(1005), Push(1003), Push(kHelp), Push(1045), Push(kCancel)}});
    t.push_back({IDD_CUSTOM, "custom dialog", {Of(1048, K::Static)}});
    t.push_back({IDD_PASSWORD, "password dialog",
                 {Of(IDC_PROMPT, K::Static), Of(1010, K::Edit), Of(1052, K::Edit), Push(kHelp), Push(kBack),
                  Push(kOK), Push(kCancel)}});
    t.push_back({IDD_HOME, "home dialog",
                 {Push(kOK), Push(kCancel), Push(kHelp), Push(kBack), Of(1003, K::OwnerDrawButton), Of(1010, K::Edit),
                  Of(1011, K::Edit), Of(1006, K::EditableComboBox), Of(1005, K::ComboBox)}});
    // The system's older open dialog runs on this template: its standard
    // controls must be there, beside the picker's own buttons.
    t.push_back({IDD_DIRECTORY_PICKER, "directory picker",
                 {Of(1121, K::ListBox), Of(1152, K::Edit), Of(1120, K::ListBox), Of(1136, K::ComboBox),
                  Of(1089, K::Static), Of(1090, K::Static), Push(kOK), Push(kCancel), Push(kHelp), Push(kBack)}});
    // What screen readers read when the dialog opens.
    const struct {
        int templateId;
        int messageId;
    } messages[] = {{IDD_INFORMATION, 1001},       {IDD_YESNO, IDC_PROMPT},      {IDD_TEXT, IDC_PROMPT},
                    {IDD_SINGLE_SELECTION, IDC_PROMPT}, {IDD_MULTIPLE_SELECTION, IDC_PROMPT}, {IDD_NOTICE, 1005},
                    {IDD_LIST_CONFIRM, IDC_PROMPT}, {IDD_VALUE, 1005},        {IDD_ERROR, 1005},
                    {IDD_CONFIRMATION, IDC_PROMPT}, {IDD_CHOOSE_DIRECTORY, IDC_PROMPT}, {IDD_RETRY, IDC_PROMPT},
                    {IDD_PASSWORD, IDC_PROMPT}};
    for (const auto& m : messages)
        for (TemplateRequirement& required : t)
            if (required.id == m.templateId) required.messageId = m.messageId;
    return t;
}

std::vector<StringRequirement> MakeStrings()
{
    return {
        {IDS_HELP_TOPIC_TEXT_FIRST, IDS_HELP_TOPIC_TEXT_FIRST + 13, "help topic text", false, -1, -1},
        {IDS_HELP_TOPIC_TITLE_FIRST, IDS_HELP_TOPIC_TITLE_FIRST + 13, "help topic title", false, -1, -1},
        {IDS_BROWSE_FOLDER, IDS_BROWSE_FOLDER, "folder browser instruction", false, -1, -1},
        {IDS_BUTTON_OK, IDS_BUTTON_OK, "caption of OK buttons made at run time", false, -1, -1},
        {IDS_BUTTON_CANCEL, IDS_BUTTON_CANCEL, "caption of Cancel buttons made at run time", false, -1, -1},
        {IDS_BUTTON_HELP, IDS_BUTTON_HELP, "caption of Help buttons made at run time", false, -1, -1},
        {IDS_BUTTON_BACK, IDS_BUTTON_BACK, "caption of Back buttons made at run time", false, -1, -1},
        {IDS_FILE_MISSING, IDS_FILE_MISSING, "missing-file message (the path)", false, 1, 1},
        {IDS_HELPFILE_MARK, IDS_HELPFILE_MARK, "help-file mark", false, -1, -1},
        {IDS_ABOUT_LABEL, IDS_ABOUT_LABEL, "about box label", false, -1, -1},
        {IDS_ABOUT_CAPTION_PREFIX, IDS_ABOUT_CAPTION_PREFIX, "about box caption prefix", false, -1, -1},
        {IDS_PASSWORDS_DIFFER, IDS_PASSWORDS_DIFFER, "passwords differ notice", false, -1, -1},
        {IDS_LIST_CONFIRM_PROMPT, IDS_LIST_CONFIRM_PROMPT, "list confirmation prompt", false, -1, -1},
        {IDS_ABORT_QUESTION, IDS_ABORT_QUESTION, "abort question", true, -1, -1},
        {IDS_CURRENT_DIRECTORY, IDS_CURRENT_DIRECTORY, "current directory message", false, -1, -1},
        {IDS_RETRY_HELP_CAPTION, IDS_RETRY_HELP_CAPTION, "retry help caption", false, -1, -1},
        {IDS_RETRY_HELP_TEXT, IDS_RETRY_HELP_TEXT, "retry help text", false, -1, -1},
        {IDS_BROWSE_BUTTON, IDS_BROWSE_BUTTON, "name that screen readers give the browse buttons", true, -1, -1},
    };
}

// The button row of the custom and multi-field pages: 75 by 21 pixels.
const int kRowButtonWidth = 75;
const int kRowButtonHeight = 21;

std::vector<RunTimeText> MakeRunTimeTexts()
{
    return {
        {IDS_BUTTON_OK, IDS_BUTTON_BACK, IDD_CUSTOM, 0, Placement::Button, kRowButtonWidth, kRowButtonHeight},
        {IDS_BUTTON_OK, IDS_BUTTON_BACK, IDD_MULTI_TEXT, 0, Placement::Button, kRowButtonWidth, kRowButtonHeight},
        {IDS_LIST_CONFIRM_PROMPT, IDS_LIST_CONFIRM_PROMPT, IDD_LIST_CONFIRM, IDC_PROMPT, Placement::Static, 0, 0},
        {IDS_HELP_TOPIC_TITLE_FIRST, IDS_HELP_TOPIC_TITLE_FIRST + 13, IDD_HELP, 1003, Placement::ListItem, 0, 0},
        // The engine's caption follows the prefix on the same line.
        {IDS_ABOUT_CAPTION_PREFIX, IDS_ABOUT_CAPTION_PREFIX, IDD_ABOUT, 1034, Placement::Static, 0, 0},
    };
}

bool Has(DWORD style, DWORD bits) { return (style & bits) == bits; }

} // namespace

const std::vector<TemplateRequirement>& RequiredTemplates()
{
    static const std::vector<TemplateRequirement> templates = MakeTemplates();
    return templates;
}

const TemplateRequirement* FindTemplateRequirement(int templateId)
{
    for (const TemplateRequirement& t : RequiredTemplates())
        if (t.id == templateId) return &t;
    return nullptr;
}

const ControlRequirement* FindControlRequirement(int templateId, int controlId)
{
    const TemplateRequirement* t = FindTemplateRequirement(templateId);
    if (!t) return nullptr;
    for (const ControlRequirement& c : t->controls)
        if (c.id == controlId || (c.orId && c.orId == controlId)) return &c;
    return nullptr;
}

const std::vector<StringRequirement>& RequiredStrings()
{
    static const std::vector<StringRequirement> strings = MakeStrings();
    return strings;
}

const StringRequirement* FindStringRequirement(int stringId)
{
    for (const StringRequirement& s : RequiredStrings())
        if (stringId >= s.first && stringId <= s.last) return &s;
    return nullptr;
}

const std::vector<TemplateFormat>& TemplateFormats()
{
    // The about box's details line: up to two details, in order.
    static const std::vector<TemplateFormat> formats = {{IDD_ABOUT, 1031, 0, 2}};
    return formats;
}

const std::vector<RunTimeText>& RunTimeTexts()
{
    static const std::vector<RunTimeText> texts = MakeRunTimeTexts();
    return texts;
}

const std::vector<IconRequirement>& RequiredIcons()
{
    static const std::vector<IconRequirement> icons = {
        {IDI_DIALOG_INFORMATION, "information dialog"},
        {IDI_DIALOG_QUESTION, "yes/no dialog and help viewer"},
    };
    return icons;
}

const std::vector<std::string>& BrowseBitmaps()
{
    static const std::vector<std::string> names = {"FOPENU", "FOPEND", "FOPENF", "FOPENX"};
    return names;
}

bool IsOfKind(ControlKind kind, WindowClass windowClass, DWORD style)
{
    const DWORD button = style & BS_TYPEMASK;
    const DWORD staticType = style & SS_TYPEMASK;
    const DWORD combo = style & 3;
    switch (kind) {
    case K::Static: return windowClass == WindowClass::Static;
    case K::Icon: return windowClass == WindowClass::Static && staticType == SS_ICON;
    case K::PushButton:
        return windowClass == WindowClass::Button && (button == BS_PUSHBUTTON || button == BS_DEFPUSHBUTTON);
    case K::OwnerDrawButton: return windowClass == WindowClass::Button && button == BS_OWNERDRAW;
    case K::CheckBox:
        return windowClass == WindowClass::Button && (button == BS_CHECKBOX || button == BS_AUTOCHECKBOX ||
                                                      button == BS_3STATE || button == BS_AUTO3STATE);
    case K::RadioButton:
        return windowClass == WindowClass::Button && (button == BS_RADIOBUTTON || button == BS_AUTORADIOBUTTON);
    case K::Edit: return windowClass == WindowClass::Edit && !Has(style, ES_MULTILINE);
    case K::MultiLineEdit: return windowClass == WindowClass::Edit && Has(style, ES_MULTILINE);
    case K::ListBox: return windowClass == WindowClass::ListBox;
    case K::SingleSelectionList:
        return windowClass == WindowClass::ListBox && !(style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
    case K::MultipleSelectionList:
        return windowClass == WindowClass::ListBox && (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
    case K::ComboBox: return windowClass == WindowClass::ComboBox;
    case K::EditableComboBox:
        return windowClass == WindowClass::ComboBox && (combo == CBS_SIMPLE || combo == CBS_DROPDOWN);
    case K::ProgressBar: return windowClass == WindowClass::ProgressBar;
    }
    return false;
}

const char* KindName(ControlKind kind)
{
    switch (kind) {
    case K::Static: return "a static control";
    case K::Icon: return "an icon (static with SS_ICON)";
    case K::PushButton: return "a push button";
    case K::OwnerDrawButton: return "an owner-drawn button";
    case K::CheckBox: return "a check box";
    case K::RadioButton: return "a radio button";
    case K::Edit: return "a single-line edit field";
    case K::MultiLineEdit: return "a multi-line edit field";
    case K::ListBox: return "a list box";
    case K::SingleSelectionList: return "a list box with single selection";
    case K::MultipleSelectionList: return "a list box with multiple selection";
    case K::ComboBox: return "a combo box";
    case K::EditableComboBox: return "a combo box with an edit field";
    case K::ProgressBar: return "a progress bar";
    }
    return "a control";
}

std::string DescribeControl(WindowClass windowClass, DWORD style)
{
    // The most specific kind the control is of names it.
    static const ControlKind order[] = {K::Icon,        K::OwnerDrawButton,       K::PushButton,       K::CheckBox,
                                        K::RadioButton, K::MultiLineEdit,         K::Edit,             K::MultipleSelectionList,
                                        K::SingleSelectionList, K::EditableComboBox, K::ComboBox,      K::ProgressBar,
                                        K::Static};
    for (ControlKind kind : order)
        if (IsOfKind(kind, windowClass, style)) return KindName(kind);
    switch (windowClass) {
    case WindowClass::Button: return "a button of another style";
    case WindowClass::ScrollBar: return "a scroll bar";
    case WindowClass::Other: return "a control of another class";
    default: return "a control";
    }
}
