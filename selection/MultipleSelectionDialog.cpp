/*
 * Runs a dialog in which the user may choose any number of items from the caller's array. Opening
 * it first sizes the dialog from the record texts, then puts the items either in the list box or
 * on the check boxes, and keeps that decision in m_nMode so that OnOK reads the controls that were
 * filled. The array is shared with the caller: this code takes texts and defaults from it at the
 * start and writes bSelected only in OnOK. A record's index is also its line in the list and its
 * check box, and everything here relies on that match.
 */
#include "selection/MultipleSelectionDialog.h"
#include "frame/HelpButton.h"
#include "frame/ControlParts.h"
#include "selection/SelectionControls.h"
#include "selection/SelectionLayout.h"
#include "selection/SelectionSizing.h"
#include <algorithm>
#include <vector>

namespace {
// The order must follow the fields of SelectionParts. Several of them are plain CWnd references,
// so two swapped controls would still compile and the wrong one would be moved.
SelectionParts PartsOf(CMultipleSelectionDialog& d)
{
    return {d, d.m_stPrompt, d.m_lbItems, d.m_btnCancel, d.m_btnHelp, d.m_btnBack, d.m_btnCheck};
}
} // namespace

CMultipleSelectionDialog::CMultipleSelectionDialog(CWnd* parent) : CDialog(IDD, parent) {}

CMultipleSelectionDialog::CMultipleSelectionDialog(const char* prompt, qidlts* items, int count, const char* title,
                                                   const char* help, int useList, int showBack, int hideCancel,
                                                   CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(prompt),
      m_pItems(items),
      m_nCount(count),
      m_strTitle(title),
      m_strHelp(help),
      m_bUseList(useList),
      m_bShowBack(showBack),
      m_bHideCancel(hideCancel)
{
}

CMultipleSelectionDialog::~CMultipleSelectionDialog() = default;

const MessageMap* CMultipleSelectionDialog::GetMessageMap() const
{
    // Both tables are static because the caller receives a pointer into them. Messages without an
    // entry here are left to CDialog's map.
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_BUTTON, &CMultipleSelectionDialog::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CMultipleSelectionDialog::OnBack),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CMultipleSelectionDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

// Ends with the button's identifier as the result and skips OnOK, so bSelected is not written.
void CMultipleSelectionDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CMultipleSelectionDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kMultipleSelectionControls);
}

// A null array or a negative count becomes 0, which keeps the loops and the measuring from
// touching the array.
int CMultipleSelectionDialog::ItemCount() const { return m_pItems ? std::max(m_nCount, 0) : 0; }

const char* CMultipleSelectionDialog::ItemText(int i) const
{
    const char* text = m_pItems[i].pszText;
    return text ? text : "";
}

BOOL CMultipleSelectionDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;

    // The inner call runs first and returns the prompt's growth, which is the distance the item
    // controls then move.
    MoveChildren(SetNewSize());

    const int count = ItemCount();
    if (UsesList(count, m_bUseList)) {
        m_nMode = 1;
        m_lbItems.SetRedraw(FALSE);
        // Reserves room for the lines only; the 0 sets aside no bytes for their texts.
        m_lbItems.InitStorage(count, 0);
        int firstSelected = -1;
        for (int i = 0; i < count; ++i) {
            m_lbItems.AddString(ItemText(i));
            if (!m_pItems[i].bDefault) continue;
            // Uses the record index as the line number, which holds only while the list box does
            // not sort its lines.
            m_lbItems.SetSel(i, TRUE);
            if (firstSelected < 0) firstSelected = i;
        }
        // Each selection scrolls the list to itself; open it on the first.
        if (firstSelected >= 0) m_lbItems.SetTopIndex(firstSelected);
        m_lbItems.SetRedraw(TRUE);
        ShowControl(m_lbItems, true);
    } else {
        m_nMode = 0;
        // No bound of its own: UsesList must already have sent more than five items to the list,
        // as there are five boxes.
        for (int i = 0; i < count; ++i) {
            ShowControl(m_btnCheck[i], true);
            m_btnCheck[i].SetWindowText(ItemText(i));
            // The boxes start unchecked.
            if (m_pItems[i].bDefault) m_btnCheck[i].SetCheck(BST_CHECKED);
        }
    }

    // Unlike the single selection, an empty title empties the caption.
    if (GetWindowText() != m_strTitle) SetWindowText(m_strTitle);
    m_stPrompt.SetWindowText(m_strPrompt);
    ApplyButtonRules(*this, kMultipleSelectionControls, {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});
    return TRUE;
}

void CMultipleSelectionDialog::OnOK()
{
    const int count = ItemCount();
    if (m_nMode == 0) {
        m_nSelected = 0;
        // With three items and the first and third checked, bSelected becomes 1, 0, 1 and
        // m_nSelected 2.
        for (int i = 0; i < count && i < kSelectionButtons; ++i) {
            const bool chosen = m_btnCheck[i].GetCheck() != 0;
            if (chosen) ++m_nSelected;
            m_pItems[i].bSelected = chosen ? 1 : 0;
        }
    } else {
        m_nSelected = m_lbItems.GetSelCount();
        // With no line selected the records keep the caller's values.
        if (m_nSelected != -1 && m_nSelected != 0) {
            // One request for every selected line instead of one per line.
            std::vector<int> selected(static_cast<size_t>(m_nSelected));
            const int got = m_lbItems.GetSelItems(m_nSelected, selected.data());
            for (int i = 0; i < count; ++i) m_pItems[i].bSelected = 0;
            for (int k = 0; k < got; ++k)
                if (selected[k] >= 0 && selected[k] < count) m_pItems[selected[k]].bSelected = 1;
        }
    }
    CDialog::OnOK();
}

// The exported sizing members, each a step of SelectionSizing.h.
void CMultipleSelectionDialog::SetNewWidth()
{
    WidenToWidest(PartsOf(*this), WidestText(m_hWnd, ItemCount(), [this](int i) { return ItemText(i); }));
}

void CMultipleSelectionDialog::InflateDialogWidth(int d) { WidenItems(PartsOf(*this), d); }

void CMultipleSelectionDialog::InflateWindow(CWnd* control, int dw, int dh)
{
    if (control) InflateControl(*this, *control, dw, dh);
}

void CMultipleSelectionDialog::MoveDialogControl(CWnd* control, int mh, int mv)
{
    if (control) ShiftControl(*this, *control, mh, mv);
}

int CMultipleSelectionDialog::SetNewSize()
{
    SetNewWidth();
    // No message here when the font cannot be described.
    const PromptFont font = ReadPromptFont(m_stPrompt);
    // Read after SetNewWidth, because the number of lines estimated for the prompt depends on its
    // widened width.
    const RECT prompt = m_stPrompt.GetWindowRect();
    const int dy = MultiplePromptGrowth(prompt, m_strPrompt, m_strPrompt.GetLength(), font.lineHeight,
                                        DpiScale::OfWindow(m_hWnd));
    // Passes a height, not an edge: with top 100, bottom 130 and a growth of 26 it is 56.
    FitControlHeight(*this, m_stPrompt, prompt.bottom + dy - prompt.top);
    return dy;
}

void CMultipleSelectionDialog::MoveChildren(int dy) { MoveBelowPrompt(PartsOf(*this), ItemCount(), m_bUseList, dy); }
