/*
 * Builds a page of labelled fields at run time from an array of field records, and hands back the
 * texts the user leaves in them at OK. Opening measures every text, has the layout computed from
 * those measures, creates the controls where the layout puts them and only then shows the page. A
 * change of DPI goes through the same measuring and layout, but moves the existing windows. The
 * per-field vectors run parallel to the record array, and a record's item count decides whether
 * its field is a drop-down list or an edit. A failure while opening or while reading the answers
 * ends the dialog with -1.
 */
#include "custom/MultiTextDialog.h"
#include "classlayer/Failure.h"
#include "custom/MultiTextLayout.h"
#include "custom/SidePicture.h"
#include "frame/EntryPoint.h"
#include "frame/HelpButton.h"
#include "frame/Report.h"
#include "frame/ResourceLibrary.h"
#include "locations/Browse.h"
#include "resources/multitext_ids.h"
#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

const DWORD kStaticStyle = WS_CHILD | WS_VISIBLE;
const DWORD kFieldStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// CBS_DISABLENOSCROLL keeps the list's scroll bar in view, greyed, when all entries fit. There is
// no CBS_SORT, so entries stay in the order of the record's array.
const DWORD kDropDownStyle = kFieldStyle | WS_VSCROLL | CBS_DISABLENOSCROLL | CBS_DROPDOWNLIST;
// Owner-drawn, so the system paints nothing of the button itself and its text is never visible.
const DWORD kBrowseStyle = kFieldStyle | BS_OWNERDRAW;

// Record texts may be null; this lets them be compared, measured and set like empty ones.
const char* Text(const char* text) { return text ? text : ""; }

// A dialog without a font of its own leaves its controls on the system
// font; telling them so again changes nothing.
void GiveFont(CWnd& control, HFONT font)
{
    if (font && control) control.SetFont(font, FALSE);
}

} // namespace

// Extents of texts as the page lays them out: measured in `dc`, whose font
// is the stock system font, and brought to the page's scale. A text that
// font cannot draw measures at least as in the font its static draws it
// with.
struct CMultiTextDialog::TextMeasure {
    HDC dc;
    DpiScale scale;
    SIZE operator()(const char* text, HFONT drawnWith) const
    {
        const int length = lstrlenA(text);
        return LargerExtent(scale.FromSystemFont(MeasureText(dc, text, length), dc),
                            ExtentBeyondSystemFont(dc, drawnWith, text, length));
    }
};

int CMultiTextDialog::m_nRowHeight = 0;

// The record array is kept by pointer, not copied, so it has to outlive the page: reading the
// answers and wiping the passwords both go back to it. The per-field vectors get their final size
// here and are only indexed afterwards.
CMultiTextDialog::CMultiTextDialog(const char* prompt, const char* title, const char* help, qidlmt* fields,
                                   unsigned short count, int hideCancel, int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_bShowBack(showBack),
      m_bHideCancel(hideCancel),
      m_pFields(fields),
      m_nCount(count),
      m_strPrompt(CopyOfText(prompt)),
      m_strTitle(CopyOfText(title)),
      m_strHelp(CopyOfText(help))
{
    // The low word is the average character width of the system font and the high word its height.
    // Units of 8 by 16, for example, give a minimum width of 400 and a first row height of 16 x
    // 100 / 8 = 200, which a readable dialog font later replaces.
    const LONG baseUnits = ::GetDialogBaseUnits();
    m_nMinWidth = 50 * LOWORD(baseUnits);
    m_nRowHeight = multitext::BaseUnitRowHeight(HIWORD(baseUnits));
    const size_t shown = static_cast<size_t>(ShownCount());
    m_pLabels.resize(shown);
    m_pLabelFonts.resize(shown);
    m_pEdits.resize(shown);
    m_pBrowseButtons.resize(shown);
    m_pComboBoxes.resize(shown);
}

CMultiTextDialog::~CMultiTextDialog() { ClearSecrets(); }

const MessageMap* CMultiTextDialog::GetMessageMap() const
{
    // The field and browse identifier ranges overlap: 1010 is both field 0 and browse button 7.
    // The notification code tells them apart, so a handler for one range must not be registered
    // under a code the other range uses.
    static const MessageEntry entries[] = {
        OnMessage(WM_DPICHANGED, &CMultiTextDialog::OnDpiChanged),
        OnClicked(IDC_BACK_BUTTON, &CMultiTextDialog::OnBack),
        OnClicked(IDC_HELP_BUTTON, &CMultiTextDialog::OnHelp),
        OnClickedRange(multitext::kFirstBrowseId, multitext::kLastBrowseId, &CMultiTextDialog::OnBrowse),
        OnCommandRange(EN_SETFOCUS, multitext::kFirstFieldId, multitext::kLastFieldId,
                       &CMultiTextDialog::OnFieldFocus),
        OnCommandRange(CBN_SETFOCUS, multitext::kFirstFieldId, multitext::kLastFieldId,
                       &CMultiTextDialog::OnFieldFocus),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

// The count comes from an unsigned short, so it is never negative. With 300 records this gives
// 201; with a null array it gives 0, which keeps the loops over shown fields away from the
// records.
int CMultiTextDialog::ShownCount() const { return m_pFields ? std::min(m_nCount, multitext::kMaxFields) : 0; }

// Requires 0 <= i < ShownCount(). Both vectors have an entry for each shown field, but only the
// one chosen here ever gets a window.
CWnd& CMultiTextDialog::FieldWindow(int i)
{
    if (m_pFields[i].itemCount) return m_pComboBoxes[static_cast<size_t>(i)];
    return m_pEdits[static_cast<size_t>(i)];
}

void CMultiTextDialog::ClearSecrets()
{
    // Before OK has read anything m_pValues is empty and the loop does nothing. A password record
    // with items is shown as a drop-down list, so its text is not treated as secret.
    for (size_t i = 0; i < m_pValues.size() && m_pFields; ++i)
        if (static_cast<int>(i) < ShownCount() && m_pFields[i].password && !m_pFields[i].itemCount)
            m_pValues[i].SecureEmpty();
}

// Handlers

void CMultiTextDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

// Ends without reading the fields, so the caller gets no texts from a page left this way.
void CMultiTextDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

BOOL CMultiTextDialog::OnFieldFocus(UINT id)
{
    // The message map passes identifiers from 1010 up only, so the index cannot be negative; 1012
    // gives field 2. The upper end still has to be checked, because the map covers 201 fields
    // whatever the page shows.
    const int i = static_cast<int>(id) - multitext::kFirstFieldId;
    if (i >= ShownCount()) return FALSE;
    const char* description = Text(m_pFields[i].description);
    // Each retitle is a round trip; moving between fields that share a
    // description changes nothing.
    if (m_strShownDescription != description) {
        m_strShownDescription = description;
        m_stDescription.SetWindowText(description);
    }
    return TRUE;
}

BOOL CMultiTextDialog::OnBrowse(UINT id)
{
    const int i = static_cast<int>(id) - multitext::kFirstBrowseId;
    // The slot is null for a field that asked for no browse button.
    if (i >= ShownCount() || !m_pBrowseButtons[static_cast<size_t>(i)]) return FALSE;
    // Choosing a directory can change the process's current directory; this object spans the
    // choice, and without it the picker is not opened.
    const KeptCurrentDirectory kept(this);
    CWnd& field = FieldWindow(i);
    CString chosen;
    // The field receives at most 259 characters, so that the path and its terminating null fit a
    // buffer of MAX_PATH.
    if (kept && PickDirectory(this, field.GetWindowText(), chosen)) field.SetWindowText(chosen.Left(MAX_PATH - 1));
    return TRUE;
}

LRESULT CMultiTextDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    // Has to come first: it hands back the scale in force until now, and the new layout takes its
    // fonts from the follower.
    const DpiScale before = m_dpiFollower.Follow(m_hWnd, wParam, lParam);
    const DpiScale after = m_dpiFollower.Scale();
    if (before.Dpi() == after.Dpi()) return 0;
    // The buttons and the side picture take the new scale before the layout, which reads the
    // buttons' drawn size and the picture's right edge.
    for (auto& button : m_pBrowseButtons)
        if (button) button->SetScale(after);
    RescaleSidePicture(GetDlgItem(IDC_MULTITEXT_PICTURE).m_hWnd, m_sidePicture, before, after);
    LayOutAgain(after);
    return 0;
}

// Nothing is exchanged here: the initial texts are set as the fields are created, and ReadValues
// fetches the answers.
void CMultiTextDialog::DoDataExchange(CDataExchange&) {}

// Initialisation

BOOL CMultiTextDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    bool opened = false;
    try {
        opened = OpenPage();
    } catch (const std::bad_alloc&) {
        // The layout's tables could not grow: the page ends like one that
        // could not make a control, and nothing unwinds into the dialog
        // procedure.
    }
    if (!opened) {
        // Ended before it was shown: the dialog manager destroys the window
        // with every control made so far; qidlgmt hands back no texts.
        EndDialog(-1);
        return FALSE;
    }
    // TRUE leaves the initial focus to the dialog manager.
    return TRUE;
}

bool CMultiTextDialog::OpenPage()
{
    // Without a title the window keeps the caption of its template.
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    const HFONT dialogFont = GetFont();
    multitext::PageInput in;
    if (!MeasurePage(dialogFont, in)) return false;
    const multitext::PageLayout page = multitext::LayOutPage(in);
    if (!CreateControls(page, dialogFont)) return false;
    ShowPage(page);
    return true;
}

bool CMultiTextDialog::MeasurePage(HFONT dialogFont, multitext::PageInput& in)
{
    // Taken before any field exists: field identifiers can repeat 1048.
    in.scale = DpiScale::OfWindow(m_hWnd);
    m_dpiFollower.Start(in.scale);
    if (CWnd picture = GetDlgItem(IDC_MULTITEXT_PICTURE)) {
        m_sidePicture = AdoptSidePicture(picture.m_hWnd, in.scale);
        in.picture = ChildRect(picture).right;
    }
    m_nColumn = multitext::kColumn;
    for (int i = 0; i < ShownCount(); ++i) {
        // The slot stays null for such a field, and that is what the later steps test to know
        // whether there is a button to measure, create or move.
        if (!m_pFields[i].browse) continue;
        auto& button = m_pBrowseButtons[static_cast<size_t>(i)];
        button.reset(new CBitmapButton);
        LoadBrowsePictures(*button, in.scale);
    }

    // Measures in the DC as it comes are in the stock system font; without
    // it nothing could be given its size.
    WindowDC dc(m_hWnd);
    if (!QI_LOG_IF_NULL(dc.Get())) return false;
    // Must precede LabelFont and MeasureTexts: it makes the bold font the labels are measured in
    // and sets the row height that goes into the layout.
    in.lineHeight = ReadDialogFont(dc, dialogFont);
    MeasureTexts(dc, dialogFont, LabelFont(dialogFont), in);
    return true;
}

void CMultiTextDialog::MeasureTexts(HDC dc, HFONT dialogFont, HFONT labelFont, multitext::PageInput& in)
{
    if (CWnd picture = GetDlgItem(IDC_MULTITEXT_PICTURE)) in.picture = ChildRect(picture).right;
    in.rowHeight = m_nRowHeight;
    const TextMeasure measure{dc, in.scale};
    // Only the width on one line is taken; the layout derives the wrapped height from it and from
    // the count of line feeds.
    in.promptWidth = measure(m_strPrompt, dialogFont).cx;
    in.promptLineFeeds = m_strPrompt.Count('\n');
    // The minimum width was computed in system font units, so it is converted with that font's
    // height as the reference.
    in.minWidth = in.scale.FromSystemFont(m_nMinWidth, HIWORD(::GetDialogBaseUnits()));
    in.showBack = m_bShowBack != 0;
    in.hideCancel = m_bHideCancel != 0;
    MeasureFields(measure, dialogFont, labelFont, in);
}

void CMultiTextDialog::LayOutAgain(DpiScale scale)
{
    // The follower gave every window its font at the new DPI: the page
    // measures in those.
    const HFONT dialogFont = m_dpiFollower.WindowFont(m_hWnd);
    // All labels share one font, so the first label that has a window answers for the rest.
    // Records without a label have no such window, and with none at all the dialog's font serves.
    HFONT labelFont = dialogFont;
    for (const CStatic& label : m_pLabels)
        if (label.m_hWnd) {
            labelFont = m_dpiFollower.WindowFont(label.m_hWnd);
            break;
        }
    multitext::PageInput in;
    in.scale = scale;
    LOGFONTA description = {};
    WindowDC dc(m_hWnd);
    // The height is read here, not through ReadDialogFont, which would also make a new bold font
    // although the labels already have theirs at the new DPI.
    if (dialogFont && ::GetObjectA(dialogFont, sizeof description, &description) != 0) {
        m_nRowHeight = multitext::FontRowHeight(description.lfHeight);
        in.lineHeight = std::abs(description.lfHeight);
    } else {
        in.lineHeight = ReadDialogFont(dc, dialogFont);
    }
    MeasureTexts(dc, dialogFont, labelFont, in);
    const multitext::PageLayout page = multitext::LayOutPage(in);

    // Pairs each window with its new place. Buttons that were left out and fields without a label
    // contribute a null window, which the loop below passes over.
    std::vector<std::pair<HWND, RECT>> places = {{m_stPrompt.m_hWnd, page.prompt},
                                                 {m_stDescription.m_hWnd, page.description},
                                                 {m_btnHelp.m_hWnd, page.help},
                                                 {m_btnBack.m_hWnd, page.back},
                                                 {m_btnOK.m_hWnd, page.ok},
                                                 {m_btnCancel.m_hWnd, page.cancel}};
    for (int i = 0; i < ShownCount(); ++i) {
        const multitext::FieldLayout& place = page.fields[static_cast<size_t>(i)];
        const size_t at = static_cast<size_t>(i);
        places.push_back({m_pLabels[at].m_hWnd, place.label});
        places.push_back({FieldWindow(i).m_hWnd, place.field});
        if (m_pBrowseButtons[at]) places.push_back({m_pBrowseButtons[at]->m_hWnd, place.browse});
    }
    // The count is only a starting size, so the null windows may be included. Moving everything in
    // one batch avoids repainting the page control by control.
    HDWP moves = ::BeginDeferWindowPos(static_cast<int>(places.size()));
    for (const auto& place : places) {
        const RECT& r = place.second;
        // Each call may return a different handle, so the result replaces the old one. Once it is
        // null the batch is lost, and a null handle must not be used for further moves or for the
        // final call.
        if (moves && place.first)
            moves = ::DeferWindowPos(moves, place.first, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves) ::EndDeferWindowPos(moves);
    m_nColumn = page.width;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, page.width, page.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

int CMultiTextDialog::ReadDialogFont(HDC dc, HFONT dialogFont)
{
    LOGFONTA description = {};
    if (dialogFont && ::GetObjectA(dialogFont, sizeof description, &description) != 0) {
        // With no shown fields there is no slot 0 to hold the font. The one bold font there serves
        // every label.
        if (ShownCount() > 0) {
            LOGFONTA bold = description;
            bold.lfWeight = FW_BOLD;
            // Without it the labels are drawn in the dialog's font.
            m_pLabelFonts[0].Reset(QI_LOG_IF_NULL(::CreateFontIndirectA(&bold)));
        }
        // The height is negative when it denotes character height, hence the absolute value below:
        // -13 gives rows of 26 and prompt lines of 13.
        m_nRowHeight = multitext::FontRowHeight(description.lfHeight);
        return std::abs(description.lfHeight);
    }
    // The page still opens after this report. The row height is not touched on this path and keeps
    // the value it had.
    ReportToUser(nullptr, kFontUnreadableReport, ReportLook::Warning);
    // The prompt is measured in lines of the dialog font as it draws.
    SelectGuard select(dc, dialogFont ? static_cast<HGDIOBJ>(dialogFont) : nullptr);
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    return metrics.tmHeight;
}

void CMultiTextDialog::MeasureFields(const TextMeasure& measure, HFONT dialogFont, HFONT labelFont,
                                     multitext::PageInput& in)
{
    const int shown = ShownCount();
    bool anyDropDown = false;
    in.fields.resize(static_cast<size_t>(shown));
    for (int i = 0; i < shown; ++i) {
        const qidlmt& record = m_pFields[i];
        multitext::FieldInput& field = in.fields[static_cast<size_t>(i)];
        field.hasLabel = record.label != nullptr;
        // An empty label still counts as a label and gets a window; only a null one leaves the
        // field without.
        if (record.label) field.label = measure(record.label, labelFont);
        field.dropDown = record.itemCount != 0;
        field.browse = record.browse != 0;
        // A missing or empty description keeps the extent 0 by 0 and so asks for no extra height.
        if (record.description && *record.description) field.description = measure(record.description, dialogFont);
        anyDropDown = anyDropDown || field.dropDown;
        // The layout takes a single picture size for all rows; the last browse button's size is
        // the one that remains.
        if (const auto& button = m_pBrowseButtons[static_cast<size_t>(i)]) in.browseBitmap = button->DrawnSize();
    }
    // Only drop-down lists are sized in character heights, so without one the value stays 0.
    if (anyDropDown) {
        TEXTMETRICA metrics = {};
        ::GetTextMetricsA(measure.dc, &metrics);
        in.charHeight = in.scale.FromSystemFont(metrics.tmHeight, metrics.tmHeight);
    }
}

HFONT CMultiTextDialog::LabelFont(HFONT dialogFont) const
{
    // The slot is empty when the bold font could not be made; measuring and drawing then both use
    // the dialog's font, so the two still agree.
    return ShownCount() > 0 && m_pLabelFonts[0] ? m_pLabelFonts[0].Get() : dialogFont;
}

void CMultiTextDialog::ShowPage(const multitext::PageLayout& page)
{
    m_nColumn = page.width;
    // For a top-level window this index sets the owner, not a parent. It is written only when the
    // page does not already belong to that window.
    if (m_pParentWnd && m_pParentWnd->m_hWnd && ::GetWindow(m_hWnd, GW_OWNER) != m_pParentWnd->m_hWnd)
        ::SetWindowLongPtrA(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_pParentWnd->m_hWnd));
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, page.width, page.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The call above moved the page to the screen's corner as it sized it; centring depends on the
    // final size, so it comes after.
    CenterWindow();
    ShowWindow(SW_SHOW);
}

bool CMultiTextDialog::CreateControls(const multitext::PageLayout& page, HFONT dialogFont)
{
    if (!QI_LOG_IF_FALSE(
            m_stPrompt.CreateEx(0, "Static", m_strPrompt, kStaticStyle, page.prompt, m_hWnd, multitext::kStaticId)))
        return false;
    GiveFont(m_stPrompt, dialogFont);

    const int shown = ShownCount();
    // What screen readers announce for the browse buttons, which paint only
    // their pictures.
    const CString browseName = BrowseButtonName();
    const HFONT labelFont = LabelFont(dialogFont);
    // Tab order follows creation order: each field is followed by its own browse button, and the
    // button row made last comes at the end.
    for (int i = 0; i < shown; ++i) {
        const multitext::FieldLayout& place = page.fields[static_cast<size_t>(i)];
        const size_t at = static_cast<size_t>(i);
        if (const char* label = m_pFields[i].label) {
            if (!QI_LOG_IF_FALSE(m_pLabels[at].CreateEx(0, "Static", label, kStaticStyle, place.label, m_hWnd,
                                                        multitext::kStaticId)))
                return false;
            GiveFont(m_pLabels[at], labelFont);
        }
        if (!CreateField(i, place.field, dialogFont)) return false;
        // The object and its pictures exist since measuring; only its window is made here.
        if (auto& button = m_pBrowseButtons[at]) {
            // A field with a browse button holds a path.
            KeepLeftToRight(FieldWindow(i).m_hWnd);
            if (!QI_LOG_IF_FALSE(button->Create(browseName, kBrowseStyle, place.browse, m_hWnd,
                                                static_cast<UINT>(multitext::kFirstBrowseId + i))))
                return false;
        }
    }

    m_strShownDescription = shown > 0 ? Text(m_pFields[0].label) : "";
    if (!QI_LOG_IF_FALSE(m_stDescription.CreateEx(0, "Static", m_strShownDescription, kStaticStyle, page.description,
                                                  m_hWnd, multitext::kStaticId)))
        return false;
    GiveFont(m_stDescription, dialogFont);
    return CreateButtons(page, dialogFont);
}

bool CMultiTextDialog::CreateField(int i, const RECT& rect, HFONT dialogFont)
{
    const qidlmt& record = m_pFields[i];
    const size_t at = static_cast<size_t>(i);
    const UINT id = static_cast<UINT>(multitext::kFirstFieldId + i);
    if (!record.itemCount) {
        CEdit& edit = m_pEdits[at];
        // An edit without ES_AUTOHSCROLL accepts only as much text as fits its width, which is how
        // a password field behaves here.
        const DWORD style = kFieldStyle | (record.password ? ES_PASSWORD : ES_AUTOHSCROLL);
        if (!QI_LOG_IF_FALSE(edit.CreateEx(WS_EX_CLIENTEDGE, "Edit", Text(record.value), style, rect, m_hWnd, id)))
            return false;
        GiveFont(edit, dialogFont);
        return true;
    }
    CComboBox& combo = m_pComboBoxes[at];
    if (!QI_LOG_IF_FALSE(combo.CreateEx(WS_EX_CLIENTEDGE, "ComboBox", "", kDropDownStyle, rect, m_hWnd, id)))
        return false;
    GiveFont(combo, dialogFont);
    // A list missing an entry would hand back a choice the user never saw.
    for (unsigned n = 0; record.items && n < record.itemCount; ++n)
        if (combo.AddString(record.items[n]) < 0) return false;
    // Searches from the top, ignoring case, for the first entry that begins with the value: "ger"
    // would select "German". If none matches, the list opens with nothing selected.
    combo.SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Text(record.value)));
    return true;
}

bool CMultiTextDialog::CreateButtons(const multitext::PageLayout& page, HFONT dialogFont)
{
    // Here `text` is the identifier of a string resource, and `kind` separates the default button,
    // which Enter presses, from the plain ones.
    auto button = [&](CButton& control, const RECT& rect, UINT text, UINT id, DWORD kind) {
        if (!QI_LOG_IF_FALSE(
                control.CreateEx(0, "Button", CString::FromResource(text), kFieldStyle | kind, rect, m_hWnd, id)))
            return false;
        GiveFont(control, dialogFont);
        return true;
    };
    // Made in this order, and the first that cannot be made ends the row.
    return button(m_btnHelp, page.help, IDS_BUTTON_HELP, IDC_HELP_BUTTON, BS_PUSHBUTTON) &&
           (!m_bShowBack || button(m_btnBack, page.back, IDS_BUTTON_BACK, IDC_BACK_BUTTON, BS_PUSHBUTTON)) &&
           button(m_btnOK, page.ok, IDS_BUTTON_OK, IDOK, BS_DEFPUSHBUTTON) &&
           (m_bHideCancel || button(m_btnCancel, page.cancel, IDS_BUTTON_CANCEL, IDCANCEL, BS_PUSHBUTTON));
}

// Ending

void CMultiTextDialog::OnOK()
{
    // Wipes passwords kept from an earlier read before ReadValues replaces the strings that hold
    // them.
    ClearSecrets();
    try {
        // Has to happen while the field windows still exist, so before the base class handles OK.
        ReadValues();
    } catch (const std::bad_alloc&) {
        // The texts could not all be kept: nothing is handed back as if the
        // user's answer had been read.
        ClearSecrets();
        m_pValues.clear();
        EndDialog(-1);
        return;
    }
    CDialog::OnOK();
}

void CMultiTextDialog::ReadValues()
{
    // One entry per record, beyond the shown ones too, so that indexes match the caller's array.
    // With a null array the entries all stay empty.
    m_pValues.assign(static_cast<size_t>(std::max(m_nCount, 0)), CString());
    const int shown = ShownCount();
    for (int i = 0; i < m_nCount; ++i) {
        CString& value = m_pValues[static_cast<size_t>(i)];
        // With 205 records, for example, 0 to 200 are read from their windows and 201 to 204 keep
        // the texts they came with.
        if (i >= shown) {
            // Never shown, so never changed.
            if (m_pFields) value = Text(m_pFields[i].value);
        } else if (m_pFields[i].password && !m_pFields[i].itemCount) {
            // Filled in place instead of being returned as a string. The condition for a secret
            // must stay the same as in ClearSecrets, or a password read here would not be wiped
            // there.
            FieldWindow(i).GetSecretText(value);
        } else {
            value = FieldWindow(i).GetWindowText();
        }
    }
}
