#include "help/HelpDialog.h"
#include "classlayer/Failure.h"
#include "classlayer/Module.h"
#include "frame/FaceColour.h"
#include "frame/ResourceLibrary.h"
#include "help/HelpText.h"
#include "help/InstallAbout.h"
#include "resources/help_ids.h"

const int CHelpDialog::TEXT_COUNT = 14;

CHelpDialog::CHelpDialog(CWnd* parent) : CDialog(IDD, parent) {}

CHelpDialog::CHelpDialog(const char* title, const char* helpText, CWnd* parent)
    : CDialog(IDD, parent), m_strTitle(title), m_strHelp(helpText)
{
    m_bCallerTopic = FALSE;
    MakeFaceBrush(m_crFace, m_hFaceBrush);
}

CHelpDialog::~CHelpDialog() = default;

const MessageMap* CHelpDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_HELP_ABOUT, &CHelpDialog::OnAbout),
        OnCommand(LBN_SELCHANGE, IDC_HELP_TOPICS, &CHelpDialog::OnSelchangeList1),
        ::OnCtlColor(&CHelpDialog::OnCtlColor),
        OnScroll(WM_VSCROLL, &CHelpDialog::OnVScroll),
        OnCommand(EN_SETFOCUS, IDC_HELP_TEXT, &CHelpDialog::OnSetfocusEdit1),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CHelpDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kHelpDialogControls);
}

BOOL CHelpDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;

    LPCSTR icon = MAKEINTRESOURCEA(IDI_DIALOG_QUESTION);
    if (HMODULE module = FindResourceModule(icon, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */))
        m_stIcon.SetIcon(QI_LOG_IF_NULL(::LoadIconA(module, icon)));

    // The dialog is not shown yet, so the list does not repaint per entry.
    for (int i = 0; i < TEXT_COUNT; ++i) m_lbTopics.AddString(GetResourceString(IDS_HELP_TOPIC_TITLE_FIRST + i));

    if (m_strTitle.IsEmpty()) {
        m_bCallerTopic = FALSE;
        m_lbTopics.SetCurSel(0);
    } else if (!m_strHelp.IsEmpty()) {
        m_lbTopics.InsertString(0, m_strTitle);
        m_lbTopics.SetCurSel(0);
        m_bCallerTopic = TRUE;
    } else {
        // A title without text names a built-in topic by its beginning.
        const int found = m_lbTopics.FindString(-1, m_strTitle);
        // FindString ignores case, and starting from -1 searches from the top, so the first title
        // that begins with m_strTitle is taken.
        if (found != LB_ERR) {
            m_lbTopics.SetTopIndex(found);
            m_lbTopics.SetCurSel(found);
            m_bCallerTopic = FALSE;
        } else {
            m_lbTopics.InsertString(0, m_strTitle);
            m_bCallerTopic = TRUE;
        }
    }
    // SetCurSel sends no LBN_SELCHANGE, so the first text is filled in by a direct call, after
    // m_bCallerTopic has its final value.
    OnSelchangeList1();
    return TRUE;
}

void CHelpDialog::OnSelchangeList1()
{
    const int selected = m_lbTopics.GetCurSel();
    // LB_ERR is negative: with nothing selected the pane keeps its text.
    if (selected < 0) return;
    // With a caller's topic on top, entry 3 reads string 32781 - 1 + 3 = 32783, the third built-in
    // text; without one, entry 2 reads the same string.
    CString text;
    if (m_bCallerTopic)
        text = selected == 0 ? m_strHelp : GetResourceString(IDS_HELP_TOPIC_TEXT_FIRST - 1 + selected);
    else
        text = GetResourceString(IDS_HELP_TOPIC_TEXT_FIRST + selected);
    m_edHelp.SetWindowText(ExpandLineFeeds(text));
}

HBRUSH CHelpDialog::OnCtlColor(HDC dc, HWND control, UINT kind)
{
    return FaceCtlColor(m_hWnd, dc, control, kind, CTLCOLOR_EDIT, m_crFace, m_hFaceBrush.Get());
}

void CHelpDialog::OnVScroll(UINT code, UINT position, HWND bar)
{
    ::DefWindowProcA(m_hWnd, WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar));
}

// The text can be scrolled with the mouse but never typed into.
void CHelpDialog::OnSetfocusEdit1() { m_lbTopics.SetFocus(); }

void CHelpDialog::OnAbout()
{
    CInstallAbout about(nullptr);
    about.DoModal();
}

CString CHelpDialog::GetResourceString(UINT id)
{
    const CString& name = GetResourceLibraryName();
    HMODULE module = name.IsEmpty() ? nullptr : ::GetModuleHandleA(name);
    if (!module) return CString();
    HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(id / 16 + 1), MAKEINTRESOURCEA(6) /* RT_STRING */);
    // A block the library has but the system refused to find, load or
    // measure would leave a topic without its text: the viewer ends as one
    // that failed, as when memory runs out. A library without the block
    // shows the topic empty.
    if (!resource) {
        boundary::ThrowIfFailed(!IsRefusal(::GetLastError()));
        return CString();
    }
    HGLOBAL loaded = ::LoadResource(module, resource);
    const void* block = loaded ? ::LockResource(loaded) : nullptr;
    const DWORD size = block ? ::SizeofResource(module, resource) : 0;
    boundary::ThrowIfFailed(size != 0);
    StringTableEntry entry;
    if (!FindStringTableEntry(block, size, id % 16, entry)) return CString();
    return ToAnsi(entry);
}
