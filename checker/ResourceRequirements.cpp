/*
 * Builds the checker's tables of required templates, strings, run-time texts, icons and bitmaps,
 * and answers lookups in them. Each table is a static local of its accessor, filled at the first
 * call and constant afterwards, so the references and pointers handed out stay valid until the
 * program exits and are not the caller's to free. Template rows are expanded from the dialogs' own
 * control tables, so a change there changes the requirement too. IsOfKind translates a window
 * class and style into kinds; DescribeControl asks it about one kind after another and borrows
 * KindName's words, so required and found controls are worded alike.
 */
#include "checker/ResourceRequirements.h"
#include "custom/CustomDialog.h"
#include "custom/MultiTextDialog.h"
#include "help/HelpDialog.h"
#include "help/InstallAbout.h"
#include "locations/ChooseDirectoryDialog.h"
#include "locations/Directory.h"
#include "locations/DisplayFileDialog.h"
#include "locations/HomeDialog.h"
#include "locations/ListConfirmDialog.h"
#include "messages/ConfirmationDialog.h"
#include "messages/FittedMessageDialog.h"
#include "messages/InformationDialog.h"
#include "messages/PasswordDialog.h"
#include "messages/RetryDialog.h"
#include "messages/TextDialog.h"
#include "messages/YesNoDialog.h"
#include "pictures/GraphicDialog.h"
#include "progress/ProgressDialog.h"
#include "selection/MultipleSelectionDialog.h"
#include "selection/SingleSelectionDialog.h"
#include "selection/ValueDialog.h"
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
#include <algorithm>

namespace {

using K = ControlKind;

// The help viewer's topics: titles and texts stand at the first identifier
// of each and the thirteen after it.
const int kLastHelpTopic = 13;

// A dialog's template with the controls of its table, each identifier of
// a range on its own; the control of the message role is the one screen
// readers read when the dialog opens.
TemplateRequirement FromTable(int templateId, const char* role, ControlTable table)
{
    TemplateRequirement t{templateId, role, {}};
    for (const ControlDeclaration& control : table) {
        // A declaration of count 3 from identifier 100 becomes 100, 101 and 102, all with the same
        // kind, conditions and alternative identifier; a count of 0 adds nothing.
        for (int i = 0; i < control.count; ++i)
            t.controls.push_back({control.id + i, control.kind, control.conditions, control.orId});
        // The first control of the message role wins, and a range gives its first identifier.
        // Without such a control the value stays 0.
        if (control.role == ControlRole::Message && !t.messageId) t.messageId = control.id;
    }
    return t;
}

// Every template, in the order of their identifiers (the order of the findings).
std::vector<TemplateRequirement> MakeTemplates()
{
    // The notice and the error dialog share one table, so a control added to
    // kFittedMessageControls becomes required of both templates.
    std::vector<TemplateRequirement> t = {
        FromTable(IDD_INFORMATION, "information dialog", kInformationDialogControls),
        FromTable(IDD_YESNO, "yes/no dialog", kYesNoDialogControls),
        FromTable(IDD_TEXT, "text entry dialog", kTextDialogControls),
        FromTable(IDD_NOTICE, "notice dialog", kFittedMessageControls),
        FromTable(IDD_ERROR, "error dialog", kFittedMessageControls),
        FromTable(IDD_CONFIRMATION, "confirmation dialog", kConfirmationDialogControls),
        FromTable(IDD_RETRY, "retry dialog", kRetryDialogControls),
        FromTable(IDD_PASSWORD, "password dialog", kPasswordDialogControls),
        FromTable(IDD_SINGLE_SELECTION, "single-selection dialog", kSingleSelectionControls),
        FromTable(IDD_MULTIPLE_SELECTION, "multiple-selection dialog", kMultipleSelectionControls),
        FromTable(IDD_VALUE, "value entry dialog", kValueDialogControls),
        FromTable(IDD_LIST_CONFIRM, "list confirmation dialog", kListConfirmControls),
        FromTable(IDD_DISPLAY_FILE, "file viewer", kDisplayFileControls),
        FromTable(IDD_CHOOSE_DIRECTORY, "directory chooser", kChooseDirectoryControls),
        FromTable(IDD_HOME, "home dialog", kHomeDialogControls),
        FromTable(IDD_DIRECTORY_PICKER, "directory picker", kDirectoryPickerControls),
        FromTable(IDD_HELP, "help viewer", kHelpDialogControls),
        FromTable(IDD_ABOUT, "about box", kAboutControls),
        FromTable(IDD_PROGRESS, "progress window", kProgressControls),
        FromTable(IDD_GRAPHIC, "background picture window", kGraphicControls),
        FromTable(IDD_MULTI_TEXT, "multi-field entry dialog", kMultiTextControls),
        FromTable(IDD_CUSTOM, "custom dialog", kCustomControls),
    };
    // Sorting here lets the rows above stand in any order. The lookups scan from the start and do
    // not depend on it.
    std::sort(t.begin(), t.end(),
              [](const TemplateRequirement& a, const TemplateRequirement& b) { return a.id < b.id; });
    return t;
}

// Both ends of a range belong to it, so each help row covers fourteen strings. The missing-file
// message is the one format here and must hold exactly one "%s"; the limits of -1 mark the other
// rows as plain texts.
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

// The two button rows have no template control, so they carry control 0 and a size of their own;
// the other rows leave the size 0 because a control of the template holds the text. OK to Back is
// a range of identifiers, so a string numbered between them is included, and renumbering the
// captions changes which texts belong to it.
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

// True only when all of `bits` are set, not just some of them.
bool Has(DWORD style, DWORD bits) { return (style & bits) == bits; }

} // namespace

// The first call builds the table, and the language makes other threads wait for it. Nothing
// changes the vector later, which the pointers returned by the Find functions rely on.
const std::vector<TemplateRequirement>& RequiredTemplates()
{
    static const std::vector<TemplateRequirement> templates = MakeTemplates();
    return templates;
}

// Returns a pointer into the shared table, or null for a template that is not required.
const TemplateRequirement* FindTemplateRequirement(int templateId)
{
    for (const TemplateRequirement& t : RequiredTemplates())
        if (t.id == templateId) return &t;
    return nullptr;
}

// Null means either an unknown template or a control that the template's table does not declare.
// After a match by alternative identifier, the `id` of the result differs from the one asked for.
const ControlRequirement* FindControlRequirement(int templateId, int controlId)
{
    const TemplateRequirement* t = FindTemplateRequirement(templateId);
    if (!t) return nullptr;
    // An `orId` of 0 means that there is no alternative. Without the test for it, a search for
    // control 0 would match the first control that has none.
    for (const ControlRequirement& c : t->controls)
        if (c.id == controlId || (c.orId && c.orId == controlId)) return &c;
    return nullptr;
}

const std::vector<StringRequirement>& RequiredStrings()
{
    static const std::vector<StringRequirement> strings = MakeStrings();
    return strings;
}

// Both ends count: a row from 500 to 513 answers for 513 but not for 514. Should rows overlap, the
// earlier one wins.
const StringRequirement* FindStringRequirement(int stringId)
{
    for (const StringRequirement& s : RequiredStrings())
        if (stringId >= s.first && stringId <= s.last) return &s;
    return nullptr;
}

// The minimum of 0 lets the template's text hold no "%s" at all; one or two are also within the
// limits, three are not.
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

// Bitmaps are required by name, not by number as the icons are. The position tells which state a
// picture is for, so the order must be kept.
const std::vector<std::string>& BrowseBitmaps()
{
    static const std::vector<std::string> names = {IDB_BROWSE_NORMAL, IDB_BROWSE_PRESSED, IDB_BROWSE_FOCUSED,
                                                   IDB_BROWSE_DISABLED};
    return names;
}

// Kinds overlap: a static with SS_ICON is both Icon and Static, and a multiple-selection list is
// also a ListBox. The window class has to be tested along with the style, because the same low
// bits mean different things: 3 is an icon on a static, an automatic check box on a button and a
// drop-down list on a combo box.
bool IsOfKind(ControlKind kind, WindowClass windowClass, DWORD style)
{
    // The type is a number in the low bits, not a set of flags, so it is masked out and compared
    // whole. BS_AUTOCHECKBOX (3) contains the bit of BS_DEFPUSHBUTTON (1), and a bit test would
    // take it for a push button.
    const DWORD button = style & BS_TYPEMASK;
    const DWORD staticType = style & SS_TYPEMASK;
    // The two low bits hold the combo box type: 1 simple, 2 drop-down, 3 drop-down list.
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
    // Edit excludes multi-line fields, so a field that gains ES_MULTILINE no longer meets a
    // requirement for a single-line one.
    case K::Edit: return windowClass == WindowClass::Edit && !Has(style, ES_MULTILINE);
    case K::MultiLineEdit: return windowClass == WindowClass::Edit && Has(style, ES_MULTILINE);
    case K::ListBox: return windowClass == WindowClass::ListBox;
    case K::SingleSelectionList:
        // Either style makes a list one of multiple selection, so every list box is of exactly one
        // of these two kinds.
        return windowClass == WindowClass::ListBox && !(style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
    case K::MultipleSelectionList:
        return windowClass == WindowClass::ListBox && (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
    case K::ComboBox: return windowClass == WindowClass::ComboBox;
    case K::EditableComboBox:
        // Type 3, the drop-down list, is left out because it has no edit field to type in.
        return windowClass == WindowClass::ComboBox && (combo == CBS_SIMPLE || combo == CBS_DROPDOWN);
    case K::ProgressBar: return windowClass == WindowClass::ProgressBar;
    }
    // A kind without a case above ends here and matches no control.
    return false;
}

// The results are string literals, so callers may keep the pointer. The words carry their article
// and fit into the middle of a sentence.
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

// ListBox is not in the order because the two selection kinds already cover every list box. Icon
// must come before Static and EditableComboBox before ComboBox, or the general kind would hide the
// specific one.
std::string DescribeControl(WindowClass windowClass, DWORD style)
{
    // The most specific kind the control is of names it.
    static const ControlKind order[] = {K::Icon,        K::OwnerDrawButton,       K::PushButton,       K::CheckBox,
                                        K::RadioButton, K::MultiLineEdit,         K::Edit,             K::MultipleSelectionList,
                                        K::SingleSelectionList, K::EditableComboBox, K::ComboBox,      K::ProgressBar,
                                        K::Static};
    for (ControlKind kind : order)
        if (IsOfKind(kind, windowClass, style)) return KindName(kind);
    // Only controls that no kind describes get here, such as a group box, which is a button by
    // class but has none of the types tested above.
    switch (windowClass) {
    case WindowClass::Button: return "a button of another style";
    case WindowClass::ScrollBar: return "a scroll bar";
    case WindowClass::Other: return "a control of another class";
    default: return "a control";
    }
}
