/*
 * Runs a dialog in which the user chooses one item, on radio buttons or in a list box. The choice
 * lives in two indices, m_nRadio and m_nListSel, which DoDataExchange ties to their controls. Both
 * start from the caller's default, and once OnInitDialog knows which control is in use it sets the
 * other index to -1, so at most one of them carries the choice. Sizing comes before filling and
 * works from the item texts, not from the controls.
 */
#include "selection/SingleSelectionDialog.h"
#include "frame/HelpButton.h"
#include "frame/Report.h"
#include "frame/ControlParts.h"
#include "selection/SelectionControls.h"
#include "selection/SelectionLayout.h"
#include "selection/SelectionSizing.h"
#include <algorithm>

namespace {
SelectionParts PartsOf(CSingleSelectionDialog& d)
{
    return {d, d.m_stPrompt, d.m_lbItems, d.m_btnCancel, d.m_btnHelp, d.m_btnBack, d.m_btnRadio};
}
} // namespace

CSingleSelectionDialog::CSingleSelectionDialog(CWnd* parent) : CDialog(IDD, parent) {}

// The default goes into both indices, since the choice between buttons and list is made only in
// OnInitDialog.
CSingleSelectionDialog::CSingleSelectionDialog(const char* prompt, const char** items, int count, int defaultIndex,
                                               const char* title, const char* help, int useList, int showBack,
                                               int hideCancel, CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(prompt),
      m_ppszItems(items),
      m_nCount(count),
      m_strTitle(title),
      m_strHelp(help),
      m_bUseList(useList),
      m_bShowBack(showBack),
      m_bHideCancel(hideCancel),
      m_nRadio(defaultIndex),
      m_nListSel(defaultIndex)
{
}

CSingleSelectionDialog::~CSingleSelectionDialog() = default;

const MessageMap* CSingleSelectionDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_BACK_BUTTON, &CSingleSelectionDialog::OnBack),
        OnClicked(IDC_HELP_BUTTON, &CSingleSelectionDialog::OnHelp),
        OnCommand(LBN_DBLCLK, IDC_ITEM_LIST, &CSingleSelectionDialog::OnDblclkList1),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CSingleSelectionDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CSingleSelectionDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

// A double click counts as choosing the line and pressing OK.
void CSingleSelectionDialog::OnDblclkList1() { OnOK(); }

void CSingleSelectionDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kSingleSelectionControls);
    // The index counts from the group's first button, so 0 is item 0 and -1 means that no button
    // is checked.
    DDX_Radio(dx, IDC_RADIO_FIRST, m_nRadio);
    DDX_LBIndex(dx, IDC_ITEM_LIST, m_nListSel);
}

const char* CSingleSelectionDialog::ItemText(int i) const
{
    // A null array and a null entry both give an empty text, so the item still takes its place and
    // later indices do not shift.
    const char* text = m_ppszItems ? m_ppszItems[i] : nullptr;
    return text ? text : "";
}

BOOL CSingleSelectionDialog::OnInitDialog()
{
    // A default that names no item chooses nothing; in radio mode it would
    // otherwise check a hidden button.
    m_nRadio = ValidChoice(m_nRadio, m_nCount);
    // Must precede the base call, whose data exchange passes the indices to the controls.
    m_nListSel = ValidChoice(m_nListSel, m_nCount);
    if (!CDialog::OnInitDialog()) return FALSE;

    MoveChildren(SetNewSize());

    if (UsesList(m_nCount, m_bUseList)) {
        m_lbItems.SetRedraw(FALSE);
        m_lbItems.InitStorage(m_nCount, 0);
        for (int i = 0; i < m_nCount; ++i) m_lbItems.AddString(ItemText(i));
        // Set here because the list was still empty when the base class exchanged the data, so the
        // index had no line to select then.
        if (m_nListSel >= 0) m_lbItems.SetCurSel(m_nListSel);
        m_lbItems.SetRedraw(TRUE);
        ShowControl(m_lbItems, true);
        m_nRadio = -1;
    } else {
        // Relies on UsesList for the upper limit of five; a negative count simply runs no pass.
        for (int i = 0; i < m_nCount; ++i) {
            ShowControl(m_btnRadio[i], true);
            m_btnRadio[i].SetWindowText(ItemText(i));
        }
        // m_nRadio stays as it is: the exchange has already checked its button.
        m_nListSel = -1;
    }

    // An empty title leaves the caption the window already has.
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    m_stPrompt.SetWindowText(m_strPrompt);
    ApplyButtonRules(*this, kSingleSelectionControls, {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});
    return TRUE;
}

// The exported sizing members, each a step of SelectionSizing.h.
void CSingleSelectionDialog::SetNewWidth()
{
    WidenToWidest(PartsOf(*this), WidestText(m_hWnd, std::max(m_nCount, 0), [this](int i) { return ItemText(i); }));
}

void CSingleSelectionDialog::InflateDialogWidth(int d) { WidenItems(PartsOf(*this), d); }

void CSingleSelectionDialog::InflateWindow(CWnd* control, int dw, int dh)
{
    if (control) InflateControl(*this, *control, dw, dh);
}

void CSingleSelectionDialog::MoveDialogControl(CWnd* control, int mh, int mv)
{
    if (control) ShiftControl(*this, *control, mh, mv);
}

int CSingleSelectionDialog::SetNewSize()
{
    SetNewWidth();
    const PromptFont font = ReadPromptFont(m_stPrompt);
    // Only a notice: the layout goes on, because ReadPromptFont then takes the line height from
    // the text metrics, or 16 if those fail too.
    if (!font.described) ReportToUser(this, kFontUnreadableReport, ReportLook::Plain);

    const RECT prompt = m_stPrompt.GetWindowRect();
    // Measures the prompt as one line; the line feeds are counted separately and passed along with
    // this width.
    const SIZE text = MeasureInWindowDC(m_stPrompt.m_hWnd, m_strPrompt);
    const int dy = SinglePromptGrowth(prompt, text.cx, m_strPrompt.Count('\n'), font.lineHeight);
    // Old height plus growth: with top 40, bottom 60 and a growth of 48, the prompt becomes 68
    // pixels high.
    FitControlHeight(*this, m_stPrompt, prompt.bottom + dy - prompt.top);
    return dy;
}

void CSingleSelectionDialog::MoveChildren(int dy) { MoveBelowPrompt(PartsOf(*this), m_nCount, m_bUseList, dy); }
