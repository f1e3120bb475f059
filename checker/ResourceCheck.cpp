/*
 * Checks a resource library by reading its dialog templates and strings and by creating the
 * templates as hidden windows, so that texts are measured in real controls with real fonts.
 * Checker::Run goes through templates first, then strings, then the texts that dialogs place at
 * run time, then pictures. The template pass fills m_templates and m_dialogs, which the run-time
 * checks look up by template id, so it has to come first. Problems gather in one FindingList; a
 * failed step normally ends only the check of that template, control or string, and the run goes
 * on.
 */
#include "checker/ResourceCheck.h"
#include "checker/AccessCheck.h"
#include "checker/DialogTemplate.h"
#include "checker/FitMeasure.h"
#include "checker/LibraryResources.h"
#include "checker/LiveAudit.h"
#include "checker/PictureCheck.h"
#include "checker/ResourceRequirements.h"
#include "checker/TextFit.h"
#include "classlayer/Dpi.h"
#include "classlayer/Gdi.h"
#include <commctrl.h>
#include <map>
#include <memory>

namespace {

// Returning TRUE for WM_INITDIALOG accepts the default focus; FALSE for other messages leaves them
// to the system's dialog handling.
INT_PTR CALLBACK Inert(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// A template created hidden for measurement, destroyed with its owner.
class HiddenDialog {
public:
    // Takes over the window: the destructor destroys it, so no one else may.
    explicit HiddenDialog(HWND window) : m_window(window) {}
    ~HiddenDialog()
    {
        if (m_window) ::DestroyWindow(m_window);
    }
    // A copy would destroy the same window a second time.
    HiddenDialog(const HiddenDialog&) = delete;
    HiddenDialog& operator=(const HiddenDialog&) = delete;
    HWND Get() const { return m_window; }

private:
    HWND m_window;
};

std::string Number(int value) { return std::to_string(value); }

// Where a text stands: a control of a template, a string put into one, or
// a string put into a button that the dialog makes at run time.
struct Place {
    int templateId;
    // When false, controlId is ignored and Report files the finding under the template as a whole.
    bool hasControl;
    int controlId;
    // 0 for a text that comes from the template itself.
    int stringId;
};

// Keeps the hidden windows until it is destroyed itself. Windows lets only the creating thread
// destroy a window, so a Checker must be run and destroyed on one thread.
class Checker {
public:
    // A DPI of 0 or less stands for the screen's own. The scale applies to the sizes of buttons
    // made at run time; template controls get their sizes from the window system.
    Checker(HMODULE module, const CheckOptions& options)
        : m_module(module), m_options(options), m_scale(options.dpi > 0 ? DpiScale(options.dpi) : DpiScale::OfScreen()),
          m_strings(module)
    {
    }

    std::vector<Finding> Run()
    {
        // The control classes must be registered before the first template is created:
        // CreateDialogIndirectParamW fails when a template names an unknown class, such as the
        // progress bar's.
        INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
        ::InitCommonControlsEx(&classes);
        for (const TemplateRequirement& required : RequiredTemplates()) CheckTemplate(required);
        // The range includes its last id, so first 10 and last 12 checks three strings.
        for (const StringRequirement& required : RequiredStrings())
            for (int id = required.first; id <= required.last; ++id) CheckString(id, required);
        for (const RunTimeText& text : RunTimeTexts()) CheckRunTimeText(text);
        CheckRunTimeAccessKeys();
        for (const IconRequirement& icon : RequiredIcons()) CheckIcon(m_module, icon, m_findings);
        CheckBrowseBitmaps(m_module, m_findings);
        return m_findings.Take();
    }

private:
    Severity FitSeverity() const { return m_options.fitAsWarnings ? Severity::Warning : Severity::Error; }

    // Templates: presence, the controls their dialogs need, formats, fit.
    void CheckTemplate(const TemplateRequirement& required)
    {
        Bytes bytes;
        if (!FindBytes(m_module, MAKEINTRESOURCEW(required.id), MAKEINTRESOURCEW(5) /* RT_DIALOG */, bytes)) {
            m_findings.AddInTemplate(Severity::Error, Problem::TemplateMissing, required.id,
                                     std::string("the ") + required.role + " has no template");
            return;
        }
        const DialogTemplate dialog = ReadDialogTemplate(bytes.data, bytes.size);
        // Stops here because a template read halfway would also seem to lack the controls that
        // were not reached.
        if (!dialog.complete) {
            m_findings.AddInTemplate(Severity::Error, Problem::TemplateBroken, required.id,
                                     "the template cannot be read: its records end early");
            return;
        }
        for (const ControlRequirement& control : required.controls) CheckControl(required.id, dialog, control);
        CheckAccess(required.id, dialog);
        if (required.messageId) CheckMessageOrder(required, dialog);
        // Stored before the window is created, so the access keys of run-time buttons are still
        // compared when creation fails.
        m_templates[required.id] = dialog;
        for (const TemplateFormat& format : TemplateFormats())
            if (format.templateId == required.id) CheckTemplateFormat(dialog, format);

        // The changed copy of the template need only live until the create call returns.
        const std::vector<BYTE> hidden = HiddenTemplate(bytes.data, bytes.size);
        HWND window = ::CreateDialogIndirectParamW(m_module, reinterpret_cast<const DLGTEMPLATE*>(hidden.data()),
                                                   nullptr, Inert, 0);
        if (!window) {
            m_findings.AddInTemplate(Severity::Error, Problem::TemplateBroken, required.id,
                                     "the template cannot be created as a dialog "
                                     "(a control class it names is unknown?)");
            return;
        }
        // The map owns the window from here on. CheckRunTimeText measures in it later, so it must
        // not be destroyed at the end of this method.
        auto& created = m_dialogs[required.id];
        created = std::make_unique<HiddenDialog>(window);
        CheckCaption(required.id, dialog, window);
        CheckItemTexts(required.id, dialog, window);
    }

    // What screen readers and keyboard users need of the template.
    void CheckAccess(int templateId, const DialogTemplate& dialog)
    {
        for (size_t index : UnlabelledInputs(dialog)) {
            const DialogItem& item = dialog.items[index];
            m_findings.AddAtControl(Severity::Error, Problem::LabelMissing, templateId, item.id,
                                    "is " + DescribeControl(ClassOf(item), item.style) +
                                        " without a label right before it: screen readers name it after the static "
                                        "text that precedes it in the template");
        }
        // The finding is filed at shared.second, and its message names shared.first as the other
        // holder of the key.
        for (const SharedKey& shared : SharedAccessKeys(KeyedTexts(dialog)))
            m_findings.AddAtControl(Severity::Error, Problem::AccessKeyShared, templateId, shared.second.controlId,
                                    SharedKeyMessage(shared));
        for (size_t index : FocusablePictures(dialog))
            m_findings.AddAtControl(Severity::Error, Problem::PictureTakesFocus, templateId, dialog.items[index].id,
                                    "is a picture with WS_TABSTOP: pictures must never take the focus");
    }

    // Walks the items in template order and lets the first hit decide: the message ends the search
    // without a finding, a push button with one. With button 1 before message 1009, the finding is
    // filed at 1009 and says it comes after push button 1. If neither turns up, nothing is
    // reported.
    void CheckMessageOrder(const TemplateRequirement& required, const DialogTemplate& dialog)
    {
        for (const DialogItem& item : dialog.items) {
            if (item.id == required.messageId) return;
            if (IsOfKind(ControlKind::PushButton, ClassOf(item), item.style)) {
                m_findings.AddAtControl(Severity::Error, Problem::MessageAfterButton, required.id, required.messageId,
                                        "comes after push button " + Number(item.id) +
                                            " in the template: screen readers read the message when the dialog "
                                            "opens only when it comes before the buttons");
                return;
            }
        }
    }

    static std::string SharedKeyMessage(const SharedKey& shared)
    {
        // CharUpperW takes a single character in place of a string pointer when the upper part of
        // the value is zero, and returns the capital the same way. The casts carry the letter in
        // and out.
        const UINT_PTR letter = shared.key;
        const std::string key =
            Utf8(std::wstring(1, static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(::CharUpperW(reinterpret_cast<LPWSTR>(letter))))));
        // A string id other than 0 marks a text placed at run time; otherwise the text belongs to
        // a control of the template.
        const std::string earlier = shared.first.stringId ? "string " + Number(shared.first.stringId)
                                                          : "control " + Number(shared.first.controlId);
        return "text " + QuotedText(shared.second.text) + " has access key " + key + ", as " + earlier + " (" +
               QuotedText(shared.first.text) + ") does: each key must reach one control";
    }

    // The buttons that a dialog makes at run time share its access keys.
    void CheckRunTimeAccessKeys()
    {
        // Collects the texts of a dialog over all its placements before comparing, so that two
        // run-time buttons with the same key are found as well as a button that clashes with the
        // template.
        std::map<int, std::vector<KeyedText>> texts;
        for (const RunTimeText& placed : RunTimeTexts()) {
            // The count test also keeps the m_templates lookup below from adding an empty template
            // for an id that was missing or broken.
            if (placed.placement != Placement::Button || !m_templates.count(placed.templateId)) continue;
            std::vector<KeyedText>& dialogTexts = texts[placed.templateId];
            // The first placement for a dialog brings in the template's own keyed texts. While the
            // list is still empty this is repeated, which adds nothing twice.
            if (dialogTexts.empty()) dialogTexts = KeyedTexts(m_templates[placed.templateId]);
            for (int id = placed.firstString; id <= placed.lastString; ++id) {
                std::wstring text;
                // Control id 0 with a string id marks the text as placed at run time, which the
                // reporting loop below relies on. Strings that fail to load or have no access key
                // cannot clash and are left out.
                if (m_strings.Load(id, text) && AccessKey(text)) dialogTexts.push_back({0, id, text});
            }
        }
        for (const auto& dialog : texts)
            for (const SharedKey& shared : SharedAccessKeys(dialog.second)) {
                if (!shared.second.stringId) continue;  // reported with the template
                m_findings
                    .AddInTemplate(Severity::Error, Problem::AccessKeyShared, dialog.first,
                                   SharedKeyMessage(shared) + " (in a button that the dialog makes at run time)")
                    .stringId = shared.second.stringId;
            }
    }

    // Checks presence, then kind, then style, and stops at the first that fails, since the later
    // checks would mean nothing.
    void CheckControl(int templateId, const DialogTemplate& dialog, const ControlRequirement& control)
    {
        // The first item in template order with either id is taken. An orId of 0 means there is no
        // alternative.
        const DialogItem* found = nullptr;
        for (const DialogItem& item : dialog.items)
            if (item.id == control.id || (control.orId && item.id == control.orId)) {
                found = &item;
                break;
            }
        if (!found) {
            std::string which = "control " + Number(control.id);
            if (control.orId) which += " or " + Number(control.orId);
            m_findings.AddAtControl(Severity::Error, Problem::ControlMissing, templateId, control.id,
                                    which + " is missing: the dialog needs " + KindName(control.kind));
            return;
        }
        const WindowClass windowClass = ClassOf(*found);
        // The kind must be settled before the style bits are read, because their meaning depends
        // on the class: the value 1 is LBS_NOTIFY for a list box but BS_DEFPUSHBUTTON for a
        // button.
        if (!IsOfKind(control.kind, windowClass, found->style)) {
            m_findings.AddAtControl(Severity::Error, Problem::ControlWrongKind, templateId, found->id,
                                    "is " + DescribeControl(windowClass, found->style) + ", the dialog needs " +
                                        KindName(control.kind));
            return;
        }
        // The tests form one chain, so at most one style problem is reported. A list that should
        // be hidden and should notify, but does neither, is reported as not hidden; the other
        // problem shows once that is put right.
        std::string wrong;
        if ((control.conditions & kHidden) && (found->style & WS_VISIBLE))
            wrong = "must be hidden in the template: the dialog shows it only when it is used";
        else if ((control.conditions & kStartsGroup) && !(found->style & WS_GROUP))
            wrong = "must start its group (WS_GROUP): the radio buttons after it belong to it";
        else if ((control.conditions & kInGroup) && (found->style & WS_GROUP))
            wrong = "must not start a group (WS_GROUP): it belongs to the radio buttons before it";
        else if ((control.conditions & kNotifies) && !(found->style & LBS_NOTIFY))
            wrong = "needs LBS_NOTIFY: the dialog answers the list's notifications";
        if (!wrong.empty())
            m_findings.AddAtControl(Severity::Error, Problem::ControlStyle, templateId, found->id, wrong);
    }

    // Looks at the first item with the id and no further. An absent control gives no finding here.
    void CheckTemplateFormat(const DialogTemplate& dialog, const TemplateFormat& format)
    {
        for (const DialogItem& item : dialog.items)
            if (item.id == format.controlId) {
                std::string problem = FormatProblem(ItemText(item), format.minPlaceholders, format.maxPlaceholders);
                if (!problem.empty())
                    m_findings.AddAtControl(Severity::Error, Problem::FormatPlaceholders, format.templateId,
                                            format.controlId, problem);
                return;
            }
    }

    // Returns an empty string when the format is in order. The limits are inclusive: with 1 to 2,
    // one or two placeholders pass and three do not.
    static std::string FormatProblem(const std::wstring& text, int minimum, int maximum)
    {
        const FormatScan scan = ScanFormat(text);
        std::string problem;
        if (scan.placeholders < minimum || scan.placeholders > maximum) {
            const std::string wanted = minimum == maximum ? "exactly " + Number(minimum)
                                                          : Number(minimum) + " to " + Number(maximum);
            problem = "format " + QuotedText(text) + " holds " + Number(scan.placeholders) + " \"%s\", the library fills in " +
                      wanted;
        }
        if (!scan.stray.empty()) {
            // Joins both problems into one message: the text is quoted at the start only if the
            // count was right, otherwise the stray part follows after a semicolon.
            problem += problem.empty() ? "format " + QuotedText(text) + " holds " : "; it also holds ";
            problem += QuotedText(scan.stray) + ", which the library shows as it stands: only \"%s\" is filled in";
        }
        return problem;
    }

    void CheckCaption(int templateId, const DialogTemplate& dialog, HWND window)
    {
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set: a dialog
        // with just a border has no caption bar.
        if ((dialog.style & WS_CAPTION) != WS_CAPTION || dialog.caption.empty()) return;
        NONCLIENTMETRICSW metrics = {};
        metrics.cbSize = sizeof metrics;
        // Without the metrics there is neither a font nor a button width to measure with, so the
        // caption goes unchecked.
        if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
        Font captionFont(::CreateFontIndirectW(&metrics.lfCaptionFont));
        RECT windowRect, client;
        ::GetWindowRect(window, &windowRect);
        ::GetClientRect(window, &client);
        const int windowWidth = windowRect.right - windowRect.left;
        // The border on one side: a window 406 wide with a client area of 400 has a frame of 3.
        const int frame = (windowWidth - client.right) / 2;
        // Read from the window and not from the template, so that the styles are those in force
        // after creation.
        const DWORD style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
        const DWORD exStyle = static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE));
        // The caption buttons depend on the system menu. Close counts 1; a minimize or maximize
        // box brings both buttons, making 3; the help button appears only when neither box is
        // there, making 2. At an iCaptionWidth of 18, three buttons take 54 pixels.
        int buttons = 0;
        if (style & WS_SYSMENU) {
            buttons = 1;
            if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))
                buttons += 2;
            else if (exStyle & WS_EX_CONTEXTHELP)
                buttons += 1;
        }
        // A dialog with a modal frame or a tool window shows no icon in its caption, which leaves
        // that room to the text.
        const bool icon = (style & WS_SYSMENU) && !(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW));
        const int room = CaptionTextRoom(windowWidth, frame, buttons * metrics.iCaptionWidth,
                                         icon ? ::GetSystemMetrics(SM_CXSMICON) + 2 : 0);
        const std::wstring caption = WindowText(window);
        // A caption shows an ampersand as it stands, so DT_NOPREFIX makes it count towards the
        // width.
        const Extent needed = m_measurer.Measure(captionFont.Get(), caption, DT_SINGLELINE | DT_NOPREFIX, 0);
        if (needed.width > room)
            m_findings.AddInTemplate(FitSeverity(), Problem::CaptionTooLong, templateId,
                                     "caption " + QuotedText(caption) + " needs " + Number(needed.width) +
                                         " pixels, the caption bar has " + Number(room));
    }

    void CheckItemTexts(int templateId, const DialogTemplate& dialog, HWND window)
    {
        std::vector<HWND> children;
        for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            children.push_back(child);
        // Children are created in template order, so with equal counts the n-th window belongs to
        // the n-th item. This tells apart several statics that share the id -1. With unequal
        // counts the id has to do, and items with -1 are skipped because GetDlgItem could return
        // the wrong one.
        const bool inOrder = children.size() == dialog.items.size();
        for (size_t i = 0; i < dialog.items.size(); ++i) {
            const DialogItem& item = dialog.items[i];
            HWND control = inOrder ? children[i] : (item.id != -1 ? ::GetDlgItem(window, item.id) : nullptr);
            if (control) CheckItemText(templateId, item, control);
        }
    }

    static std::string MojibakeMessage(const std::wstring& text)
    {
        return "text " + QuotedText(text) + " looks like UTF-8 read as code page 1252; add #pragma code_page(65001)";
    }

    void CheckItemText(int templateId, const DialogItem& item, HWND control)
    {
        // An encoding problem does not end the check: the text is measured as it stands, so one
        // control can get both findings.
        if (LooksLikeUtf8ReadAs1252(ItemText(item)))
            m_findings.AddAtControl(Severity::Error, Problem::TextEncoding, templateId, item.id,
                                    MojibakeMessage(ItemText(item)));
        const RECT client = ClientRect(control);
        m_measurer.InDialog(::GetParent(control));
        Report({templateId, true, item.id, 0}, FitControlText(m_measurer, ClassOf(item), item.style, ItemText(item),
                                                              FontOf(control), client.right, client.bottom));
    }

    // Turns a measurement into at most one finding; a text that fits adds none. CheckRunTimeText
    // counts on this when it adds to the last message.
    void Report(const Place& place, const FitVerdict& verdict)
    {
        if (verdict.fits) return;
        // The reference points at the finding just added, so the string id is filled in before
        // another one joins the list.
        Finding& finding =
            place.hasControl
                ? m_findings.AddAtControl(FitSeverity(), verdict.problem, place.templateId, place.controlId,
                                          verdict.message)
                : m_findings.AddInTemplate(FitSeverity(), verdict.problem, place.templateId, verdict.message);
        finding.stringId = place.stringId;
    }

    // Strings: presence and formats.
    void CheckString(int id, const StringRequirement& required)
    {
        std::wstring text;
        // A string that cannot be loaded has nothing more to check. It is a warning when optional
        // and an error otherwise.
        if (!m_strings.Load(id, text)) {
            Finding& finding =
                m_findings.Add(required.optional ? Severity::Warning : Severity::Error, Problem::StringMissing,
                               std::string("the ") + required.role + " is missing or empty" +
                                   (required.optional ? ": the library's built-in text stands in" : ""));
            finding.stringId = id;
            return;
        }
        if (LooksLikeUtf8ReadAs1252(text))
            m_findings.Add(Severity::Error, Problem::TextEncoding, MojibakeMessage(text)).stringId = id;
        // A negative minimum marks a string that is not a format, so its percent signs are not
        // looked at.
        if (required.minPlaceholders < 0) return;
        const std::string problem = FormatProblem(text, required.minPlaceholders, required.maxPlaceholders);
        if (!problem.empty()) m_findings.Add(Severity::Error, Problem::FormatPlaceholders, problem).stringId = id;
    }

    // Measures strings where the dialog will put them, using the hidden window left by
    // CheckTemplate. A range of strings is tried one by one in the same place, as if each stood
    // there alone.
    void CheckRunTimeText(const RunTimeText& placed)
    {
        auto dialog = m_dialogs.find(placed.templateId);
        if (dialog == m_dialogs.end()) return;  // reported with the template
        HWND window = dialog->second->Get();
        m_measurer.InDialog(window);
        // A control id of 0 means that the place is not a control of the template, as with a
        // button that does not exist yet.
        HWND control = placed.controlId ? ::GetDlgItem(window, placed.controlId) : nullptr;
        if (placed.controlId && !control) return;  // reported with the template
        for (int id = placed.firstString; id <= placed.lastString; ++id) {
            std::wstring text;
            if (!m_strings.Load(id, text)) continue;  // reported with the strings
            // Report adds one finding or none, so a larger count means that the last finding
            // belongs to this string and can be given its place below.
            const size_t before = m_findings.Size();
            switch (placed.placement) {
            case Placement::Button:
                // The button has no window to ask, so its room comes from the listed size scaled
                // to the DPI, and the dialog's font stands for its own. Without DT_NOPREFIX the
                // ampersand of an access key takes no width: "&Retry" is measured as "Retry".
                Report({placed.templateId, false, 0, id},
                       FitTextLine(m_measurer, text, FontOf(window), DT_SINGLELINE,
                                   PushButtonTextRoom(m_scale.Scale(placed.width)),
                                   PushButtonTextHeight(m_scale.Scale(placed.height))));
                break;
            case Placement::Static: {
                const RECT client = ClientRect(control);
                Report({placed.templateId, true, placed.controlId, id},
                       FitStaticText(m_measurer, text, FontOf(control),
                                     static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE)), client.right,
                                     client.bottom));
                break;
            }
            case Placement::ListItem: {
                const RECT client = ClientRect(control);
                const bool scrolls = (::GetWindowLongW(control, GWL_STYLE) & WS_VSCROLL) != 0;
                // A list box draws an ampersand like any other character, so the prefix handling
                // is turned off and its width counts.
                Report({placed.templateId, true, placed.controlId, id},
                       FitTextLine(m_measurer, text, FontOf(control), DT_SINGLELINE | DT_NOPREFIX,
                                   ListItemTextRoom(client.right, scrolls, ::GetSystemMetrics(SM_CXVSCROLL)),
                                   client.bottom));
                break;
            }
            }
            if (m_findings.Size() > before) m_findings.Last().message += " (" + Where(placed) + ")";
        }
    }

    // Scales the size the same way as the measurement does, so the message gives the pixels the
    // text was held against.
    std::string Where(const RunTimeText& placed) const
    {
        switch (placed.placement) {
        case Placement::Button:
            return "in a button of " + Number(m_scale.Scale(placed.width)) + " x " +
                   Number(m_scale.Scale(placed.height)) +
                   " pixels that the dialog makes at run time";
        case Placement::Static: return "put into the control at run time";
        case Placement::ListItem: return "a line of the list at run time";
        }
        // Reached only by a value outside the three placements.
        return "";
    }

    HMODULE m_module;
    CheckOptions m_options;
    DpiScale m_scale;
    TextMeasurer m_measurer;
    FindingList m_findings;
    LibraryStrings m_strings;
    // By template id. A template that is missing, broken or could not be created has no entry, and
    // the run-time texts for it are skipped.
    std::map<int, std::unique_ptr<HiddenDialog>> m_dialogs;
    // By template id. Holds each template that could be read to its end, even one whose window
    // could not be created.
    std::map<int, DialogTemplate> m_templates;
};

} // namespace

// The Checker is a temporary, so its hidden windows are gone before the caller goes on and may
// unload the module. The module must stay loaded during the call.
std::vector<Finding> CheckResourceLibrary(HMODULE module, const CheckOptions& options)
{
    return Checker(module, options).Run();
}
