#include "custom/CustomDialog.h"
#include "classlayer/Failure.h"
#include "custom/CustomCreation.h"
#include "custom/CustomLayout.h"
#include "custom/SidePicture.h"
#include "frame/HelpButton.h"
#include "resources/custom_ids.h"
#include <new>

using custom::kBaseStyle;

// Modules built on the exported class lay it out from its header: its size
// is part of the library's boundary (i686, this toolchain).
static_assert(sizeof(CCustomDialog) == 680, "the exported class's shape changed");

// The in-class initialisers only declare these constants; the definitions here give them storage
// for code that takes an address or binds a reference.
const int CCustomDialog::m_nButtonWidth;
const int CCustomDialog::m_nButtonHeight;
const int CCustomDialog::m_nButtonSpace;
const int CCustomDialog::m_nOffset;
const int CCustomDialog::m_nMaxComboHeight;
// Repeats the six values of custom::kFontSizes, which FontHeight reads, so a change to one table
// has to be made in the other too.
const int CCustomDialog::m_FontSize[custom::kFontSizeCount] = {6, 8, 12, 16, 24, 36};

CCustomDialog::CCustomDialog(CWnd* parent) : CDialog(IDD, parent) {}

// A page that never opened passes counts of 0 here. After a run, m_nCount still matches the group
// tables, because CreateControls sized them from it.
CCustomDialog::~CCustomDialog()
{
    DeleteChildren(CheckBoxBehavior);
    DeleteChildren(RadioButtonBehavior);
    DeleteChildren(RadioGroupBehavior);
    DeleteGroup(m_pTotalGroups, m_nCount[CU_TOTALS]);
    DeleteGroup(m_pAlternateGroups, m_nCount[CU_ALTERNATES]);
}

const MessageMap* CCustomDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_PAINT, &CCustomDialog::OnPaint),
        OnMessage(WM_DPICHANGED, &CCustomDialog::OnDpiChanged),
        OnClicked(IDC_HELP_BUTTON, &CCustomDialog::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CCustomDialog::OnBack),
        OnClickedRange(custom::kFirstBrowseId, custom::kLastBrowseId, &CCustomDialog::OnBitmapButton),
        OnClickedRange(custom::kFirstButtonId, custom::kLastButtonId, &CCustomDialog::OnButton),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

// Nothing passes through data exchange: OnOK calls RetrieveControls to write the values back.
void CCustomDialog::DoDataExchange(CDataExchange&) {}

// Initialisation

BOOL CCustomDialog::OnInitDialog() { return OpenPage(TreeCheck::Run); }

BOOL CCustomDialog::OpenPage(TreeCheck check)
{
    if (!CDialog::OnInitDialog()) return FALSE;
    m_scale = DpiScale::OfWindow(m_hWnd);
    m_dpiFollower.Start(m_scale);
    CWnd picture = GetDlgItem(IDC_CUSTOM_PICTURE);
    m_sidePicture = AdoptSidePicture(picture.m_hWnd, m_scale);
    if (m_bHidePicture && picture) picture.ShowWindow(SW_HIDE);
    const RECT pictureRect = picture ? picture.GetWindowRect() : RECT{0, 0, 0, 0};
    m_nLeft = custom::LeftOrigin(pictureRect.right - pictureRect.left, m_scale);

    // An object that runs a second time starts again from nothing.
    m_nWidth = 0;
    m_nHeight = 0;
    m_Behavior = {};
    m_bGroupRegistered = false;
    m_nLastGroupFirstId = 0;
    // A tree no walk could finish ends the page before any control is made.
    if (check == TreeCheck::Run && custom::CheckTree(m_pControls) != custom::TreeFault::None) {
        EndDialog(-1);
        return FALSE;
    }
    bool built = false;
    try {
        built = BuildPage();
    } catch (const std::bad_alloc&) {
        // The tables could not grow: the page ends like one that could not
        // make a control, and nothing unwinds into the dialog procedure.
    }
    if (!built) {
        // Ended before it was ever shown: the dialog manager destroys the
        // window with every control made so far, and the object frees
        // the fonts and pictures when qidlgct is done with it.
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

bool CCustomDialog::BuildPage()
{
    CountControls();
    CreateControls();
    if (!ParseControls()) return false;
    FindGroupButtons();
    PostScanChildren();
    ProcessAllRadioGroups();
    if (!SetControlButtons()) return false;
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_nWidth, m_nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    RunScanLoop();
    CenterWindow();
    if (IsWindowVisible()) ::UpdateWindow(m_hWnd);
    return true;
}

void CCustomDialog::CountControls() { custom::CountRecords(m_pControls, m_nCount); }

namespace {

// Empties each table and gives it `count` fresh entries.
template <class... Tables>
void Fresh(size_t count, Tables&... tables)
{
    ((tables.clear(), tables.resize(count)), ...);
}

} // namespace

// Makes the tables and no windows. Each table gets its final length here, so an index found during
// a walk stays valid: three edit records give three entries in m_pEdits and three in
// m_windowIds[CU_EDIT].
void CCustomDialog::CreateControls()
{
    auto count = [&](int kind) { return static_cast<size_t>(m_nCount[kind]); };
    // Every table starts empty, also when the object runs a second time.
    Fresh(count(custom::kBrowseKind), m_pBrowseButtons, m_pBrowseInfo);
    // Resizing leaves null pointers, so each entry is given its button object here.
    for (auto& button : m_pBrowseButtons) button.reset(new CBitmapButton);
    Fresh(count(CU_STATIC), m_pStatics, m_pStaticFonts);
    Fresh(count(CU_PICTURE), m_pBitmaps, m_pPalettes, m_pPictureRects);
    Fresh(count(CU_EDIT), m_pEdits);
    // These tables run in parallel: one index finds the owner, its dependents and its mark in
    // m_applying.
    Fresh(count(CU_CHECKBOX), m_pCheckBoxes, m_pChildren[CheckBoxBehavior], m_applying[CheckBoxBehavior]);
    Fresh(count(CU_RADIOBUTTON), m_pRadioButtons, m_pChildren[RadioButtonBehavior], m_applying[RadioButtonBehavior]);
    Fresh(count(CU_RADIOGROUP), m_pRadioGroups, m_pChildren[RadioGroupBehavior], m_applying[RadioGroupBehavior]);
    Fresh(count(CU_COMBOBOX), m_pComboBoxes);
    Fresh(count(CU_LISTBOX), m_pListBoxes);
    Fresh(count(CU_TOTALS), m_pTotalStatics, m_pTotalGroups);
    Fresh(count(CU_ALTERNATES), m_pAlternateStatics, m_pAlternateGroups);
    for (int kind = 0; kind < custom::kKindCount; ++kind) Fresh(count(kind), m_windowIds[kind]);
}

// The button row

int CCustomDialog::NumControlButtons() const
{
    // The count follows from the three flags alone, so it is the same before and after
    // SetControlButtons changes the width and height.
    return custom::LayButtonRow(m_nWidth, m_nHeight, m_bHideCancel != 0, m_bShowBack != 0, !m_strHelp.IsEmpty(),
                                m_scale)
        .count;
}

bool CCustomDialog::SetControlButtons()
{
    const custom::ButtonRow row = custom::LayButtonRow(m_nWidth, m_nHeight, m_bHideCancel != 0, m_bShowBack != 0,
                                                       !m_strHelp.IsEmpty(), m_scale);
    m_nWidth = row.width;
    m_nHeight = row.height;
    return PlaceButtonRow(row, true);
}

bool CCustomDialog::PlaceButtonRow(const custom::ButtonRow& row, bool make)
{
    HFONT font = GetFont();
    auto place = [&](CButton& button, UINT text, int left, UINT id, unsigned long style) {
        const RECT rect = {left, row.top, left + row.buttonWidth, row.top + row.buttonHeight};
        if (!make) {
            if (button.m_hWnd) button.MoveWindow(rect, FALSE);
            return true;
        }
        if (!QI_LOG_IF_FALSE(button.CreateEx(0, "Button", CString::FromResource(text), style, rect, m_hWnd, id)))
            return false;
        button.SetFont(font, false);
        return true;
    };
    // Made in this order, and the first that cannot be made ends the row.
    return (row.helpLeft < 0 || place(m_btnHelp, IDS_BUTTON_HELP, row.helpLeft, IDC_HELP_BUTTON, kBaseStyle)) &&
           (row.backLeft < 0 || place(m_btnBack, IDS_BUTTON_BACK, row.backLeft, IDC_BACK_BUTTON, kBaseStyle)) &&
           place(m_btnOK, IDS_BUTTON_OK, row.okLeft, IDOK, kBaseStyle | BS_DEFPUSHBUTTON) &&
           (row.cancelLeft < 0 || place(m_btnCancel, IDS_BUTTON_CANCEL, row.cancelLeft, IDCANCEL, kBaseStyle));
}

LRESULT CCustomDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    const DpiScale before = m_dpiFollower.Follow(m_hWnd, wParam, lParam);
    m_scale = m_dpiFollower.Scale();
    if (before.Dpi() == m_scale.Dpi()) return 0;
    // The follower gave every window its font at the new DPI; what the
    // page draws itself follows, and the page is laid out again as opening
    // lays it out at that DPI.
    for (auto& button : m_pBrowseButtons)
        if (button) button->SetScale(m_scale);
    RescaleSidePicture(GetDlgItem(IDC_CUSTOM_PICTURE).m_hWnd, m_sidePicture, before, m_scale);
    LayOutAgain();
    return 0;
}

// The buttons and the results

void CCustomDialog::OnOK()
{
    for (int& n : m_nIndex) n = 0;
    try {
        RetrieveControls();
    } catch (const std::bad_alloc&) {
        // The answer could not be read whole: the page ends as one that
        // failed, and nothing unwinds into the dialog procedure.
        EndDialog(-1);
        return;
    }
    CDialog::OnOK();
}

void CCustomDialog::OnCancel() { CDialog::OnCancel(); }

// The button's identifier becomes the dialog's result, which qidlgct maps to DLG_BACK.
void CCustomDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CCustomDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

