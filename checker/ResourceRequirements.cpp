#include "checker/ResourceRequirements.h"
#include "resources/browse_ids.h"
#include "resources/custom_ids.h"
#include "resources/help_ids.h"
#include "resources/ids.h"
#include "resources/locations_files_ids.h"
#include "resources/locations_ids.h"
#include "resources/messages_ids.h"
#include "resources/multitext_ids.h"
#include "resources/pictures_ids.h"
#include "resources/progress_ids.h"
#include "resources/selection_ids.h"
#include <dlgs.h>
#include <algorithm>

namespace {

using K = ControlKind;

// Push buttons that most wizard templates carry.
const int kOK = IDOK, kCancel = IDCANCEL, kYes = IDYES, kNo = IDNO;
const int kHelp = IDC_HELP_BUTTON, kBack = IDC_BACK_BUTTON;

// The help viewer's topics: titles and texts stand at the first identifier
// of each and the thirteen after it.
const int kLastHelpTopic = 13;

ControlRequirement Push(int id, unsigned conditions = 0) { return {id, K::PushButton, conditions, 0}; }
ControlRequirement Of(int id, ControlKind kind, unsigned conditions = 0) { return {id, kind, conditions, 0}; }

// Controls `first` to `last`, each of `kind`, appended to `controls`.
void AddRange(std::vector<ControlRequirement>& controls, int first, int last, ControlKind kind, unsigned conditions)
{
    for (int id = first; id <= last; ++id) controls.push_back(Of(id, kind, conditions));
}

// The last member of each entry is the message or prompt that screen
// readers read when the dialog opens.
void AddMessageTemplates(std::vector<TemplateRequirement>& t)
{
    t.push_back({IDD_INFORMATION, "information dialog",
                 {Of(IDC_ICON, K::Icon), Of(IDC_INFO_MESSAGE, K::Static), Push(kOK), Push(kCancel), Push(kHelp),
                  Push(IDC_INFO_BACK_BUTTON)},
                 IDC_INFO_MESSAGE});
    t.push_back({IDD_YESNO, "yes/no dialog",
                 {Of(IDC_PROMPT, K::Static), Push(kYes), Push(kNo), Push(kCancel), Push(kHelp), Push(kBack),
                  Of(IDC_ICON, K::Icon)},
                 IDC_PROMPT});
    t.push_back({IDD_TEXT, "text entry dialog",
                 {Of(IDC_ICON, K::Static), Push(kHelp), Push(kCancel), Of(IDC_PROMPT, K::Static),
                  Of(IDC_ENTRY, K::Edit), Push(kBack), Push(kOK)},
                 IDC_PROMPT});
    t.push_back({IDD_NOTICE, "notice dialog", {Of(IDC_NOTICE_MESSAGE, K::Static), Push(kOK)}, IDC_NOTICE_MESSAGE});
    t.push_back({IDD_ERROR, "error dialog", {Of(IDC_NOTICE_MESSAGE, K::Static), Push(kOK)}, IDC_NOTICE_MESSAGE});
    t.push_back({IDD_CONFIRMATION, "confirmation dialog",
                 {Of(IDC_PROMPT, K::Static), Push(kYes), Push(kNo), Push(kCancel), Push(kHelp), Push(kBack)},
                 IDC_PROMPT});
    t.push_back({IDD_RETRY, "retry dialog",
                 {Of(IDC_PROMPT, K::Static), Push(IDC_PROCESS_BUTTON), Push(IDC_RETRY_BUTTON), Push(kHelp),
                  Push(IDC_IGNORE_BUTTON), Push(kCancel)},
                 IDC_PROMPT});
    t.push_back({IDD_PASSWORD, "password dialog",
                 {Of(IDC_PROMPT, K::Static), Of(IDC_ENTRY, K::Edit), Of(IDC_CONFIRM_ENTRY, K::Edit), Push(kHelp),
                  Push(kBack), Push(kOK), Push(kCancel)},
                 IDC_PROMPT});
}

void AddSelectionTemplates(std::vector<TemplateRequirement>& t)
{
    TemplateRequirement single{IDD_SINGLE_SELECTION, "single-selection dialog",
                               {Of(IDC_PROMPT, K::Static), Push(kOK), Push(kCancel), Push(kHelp),
                                Push(kBack, kHidden), Of(IDC_ICON, K::Static),
                                Of(IDC_ITEM_LIST, K::SingleSelectionList, kHidden | kNotifies),
                                Of(IDC_RADIO_FIRST, K::RadioButton, kHidden | kStartsGroup)},
                               IDC_PROMPT};
    AddRange(single.controls, IDC_RADIO_FIRST + 1, IDC_RADIO_LAST, K::RadioButton, kHidden | kInGroup);
    t.push_back(single);
    TemplateRequirement multiple{IDD_MULTIPLE_SELECTION, "multiple-selection dialog",
                                 {Of(IDC_PROMPT, K::Static), Push(kOK), Push(kCancel), Push(kHelp),
                                  Push(kBack, kHidden), Of(IDC_ICON, K::Static),
                                  Of(IDC_ITEM_LIST, K::MultipleSelectionList, kHidden)},
                                 IDC_PROMPT};
    AddRange(multiple.controls, IDC_CHECK_FIRST, IDC_CHECK_LAST, K::CheckBox, kHidden);
    t.push_back(multiple);
    t.push_back({IDD_VALUE, "value entry dialog",
                 {Of(IDC_VALUE_PROMPT, K::Static), Of(IDC_VALUE_EDIT, K::Edit), Push(kOK), Push(kCancel)},
                 IDC_VALUE_PROMPT});
}

void AddLocationTemplates(std::vector<TemplateRequirement>& t)
{
    t.push_back({IDD_LIST_CONFIRM, "list confirmation dialog",
                 {Of(IDC_CONFIRM_LIST, K::ListBox), Of(IDC_PROMPT, K::Static), Push(kOK), Push(kCancel)},
                 IDC_PROMPT});
    t.push_back({IDD_DISPLAY_FILE, "file viewer",
                 {Of(IDC_FILE_TEXT, K::MultiLineEdit), Push(kOK), Push(kCancel), Push(kBack)}});
    t.push_back({IDD_CHOOSE_DIRECTORY, "directory chooser",
                 {Of(IDC_PROMPT, K::Static), Of(IDC_CHOOSER_DIRECTORY, K::Edit), Push(IDC_CHOOSER_BROWSE),
                  Push(kBack), Push(kOK), Push(kCancel), Push(kHelp)},
                 IDC_PROMPT});
    t.push_back({IDD_HOME, "home dialog",
                 {Push(kOK), Push(kCancel), Push(kHelp), Push(kBack), Of(IDC_HOME_BROWSE, K::OwnerDrawButton),
                  Of(IDC_HOME_COMP, K::Edit), Of(IDC_HOME_PATH, K::Edit), Of(IDC_HOME_NAME, K::EditableComboBox),
                  Of(IDC_HOME_LANGUAGE, K::ComboBox)}});
    // The system's older open dialog runs on this template: its standard
    // controls (<dlgs.h>) must be there, beside the picker's own buttons.
    t.push_back({IDD_DIRECTORY_PICKER, "directory picker",
                 {Of(lst2, K::ListBox), Of(edt1, K::Edit), Of(lst1, K::ListBox), Of(cmb1, K::ComboBox),
                  Of(stc2, K::Static), Of(stc3, K::Static), Push(kOK), Push(kCancel), Push(kHelp), Push(kBack)}});
}

void AddOtherTemplates(std::vector<TemplateRequirement>& t)
{
    t.push_back({IDD_HELP, "help viewer",
                 {Of(IDC_HELP_TEXT, K::MultiLineEdit), Of(IDC_ICON, K::Icon),
                  Of(IDC_HELP_TOPICS, K::SingleSelectionList, kNotifies), Push(IDC_HELP_ABOUT),
                  {kOK, K::PushButton, 0, kCancel}}});
    t.push_back({IDD_ABOUT, "about box",
                 {Of(IDC_ABOUT_LOCATION, K::Static), Of(IDC_ABOUT_CAPTION, K::Static), Of(IDC_ICON, K::Static),
                  Of(IDC_ABOUT_DETAILS, K::Static)}});
    t.push_back({IDD_PROGRESS, "progress window",
                 {Of(IDC_PROGRESS_SEPARATOR, K::Static), Of(IDC_PROGRESS_HEADING, K::Static),
                  Of(IDC_PROGRESS_DESCRIPTION, K::Static), Of(IDC_PROGRESS_ACTION, K::Static),
                  Of(IDC_PROGRESS_FROM, K::Static), Of(IDC_PROGRESS_TO, K::Static),
                  Of(IDC_PROGRESS_BAR, K::ProgressBar, kHidden), Push(kCancel, kHidden)}});
    t.push_back({IDD_GRAPHIC, "background picture window", {Of(IDC_PICTURE, K::Static)}});
    t.push_back({IDD_MULTI_TEXT, "multi-field entry dialog", {Of(IDC_MULTITEXT_PICTURE, K::Static)}});
    t.push_back({IDD_CUSTOM, "custom dialog", {Of(IDC_CUSTOM_PICTURE, K::Static)}});
}

// Every template, in the order of their identifiers (the order of the findings).
std::vector<TemplateRequirement> MakeTemplates()
{
    std::vector<TemplateRequirement> t;
    AddMessageTemplates(t);
    AddSelectionTemplates(t);
    AddLocationTemplates(t);
    AddOtherTemplates(t);
    std::sort(t.begin(), t.end(),
              [](const TemplateRequirement& a, const TemplateRequirement& b) { return a.id < b.id; });
    return t;
}

std::vector<StringRequirement> MakeStrings()
{
    return {
        {IDS_HELP_TOPIC_TEXT_FIRST, IDS_HELP_TOPIC_TEXT_FIRST + kLastHelpTopic, "help topic text", false, -1, -1},
        {IDS_HELP_TOPIC_TITLE_FIRST, IDS_HELP_TOPIC_TITLE_FIRST + kLastHelpTopic, "help topic title", false, -1, -1},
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
        {IDS_PROGRESS_FROM, IDS_PROGRESS_FROM, "progress window's source prefix", true, -1, -1},
        {IDS_PROGRESS_TO, IDS_PROGRESS_TO, "progress window's target prefix", true, -1, -1},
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
        {IDS_HELP_TOPIC_TITLE_FIRST, IDS_HELP_TOPIC_TITLE_FIRST + kLastHelpTopic, IDD_HELP, IDC_HELP_TOPICS, Placement::ListItem, 0, 0},
        // The engine's caption follows the prefix on the same line.
        {IDS_ABOUT_CAPTION_PREFIX, IDS_ABOUT_CAPTION_PREFIX, IDD_ABOUT, IDC_ABOUT_CAPTION, Placement::Static, 0, 0},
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
    static const std::vector<TemplateFormat> formats = {{IDD_ABOUT, IDC_ABOUT_DETAILS, 0, 2}};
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
    static const std::vector<std::string> names = {IDB_BROWSE_NORMAL, IDB_BROWSE_PRESSED, IDB_BROWSE_FOCUSED,
                                                   IDB_BROWSE_DISABLED};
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
