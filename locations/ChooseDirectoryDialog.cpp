/*
 * Runs a dialog that asks for a folder, typed or picked, and keeps the answer for the caller.
 * Initialisation fills the controls and settles the button row; from then on the edit field holds
 * the working value, which Browse overwrites and OK copies into m_strDirectory. Back ends the
 * dialog with its own button identifier, so the caller can tell it from OK and Cancel.
 */
#include "locations/ChooseDirectoryDialog.h"
#include "frame/HelpButton.h"
#include "locations/ButtonChain.h"
#include "locations/Directory.h"
#include "locations/PickedDirectory.h"
#include "resources/locations_files_ids.h"

CChooseDirectoryDialog::CChooseDirectoryDialog(const char* prompt, const char* title, const char* help,
                                               const char* initialDir, int hideCancel, int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strPrompt(prompt),
      m_strTitle(title),
      m_strHelp(help),
      m_strInitialDir(initialDir),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack)
{
}

CChooseDirectoryDialog::~CChooseDirectoryDialog() = default;

const MessageMap* CChooseDirectoryDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnClicked(IDC_BACK_BUTTON, &CChooseDirectoryDialog::OnBack),
        OnClicked(IDC_CHOOSER_BROWSE, &CChooseDirectoryDialog::OnBrowse),
        OnClicked(IDC_HELP_BUTTON, &CChooseDirectoryDialog::OnHelp),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CChooseDirectoryDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CChooseDirectoryDialog::OnBrowse()
{
    // The picker starts where the chooser started, not in what the field
    // holds now.
    DirectoryPickerSetup setup;
    setup.parent = this;
    setup.prompt = m_strPrompt;
    setup.title = m_strTitle;
    setup.help = m_strHelp;
    setup.initialDir = m_strInitialDir;
    setup.hideCancel = m_bHideCancel != 0;
    setup.showBack = m_bShowBack != 0;
    CDirectory picker(setup);
    // Cancel and Back in the picker both leave here, and the field keeps its text.
    if (picker.DoModal() != IDOK) return;
    // The picker's path ends in a dummy file name, so only the part before the file offset is
    // wanted.
    m_edDirectory.SetWindowText(CutBeforeFileName(picker.GetPathName(), picker.GetFileOffset()));
}

void CChooseDirectoryDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CChooseDirectoryDialog::DoDataExchange(CDataExchange& dx) { ExchangeControls(dx, kChooseDirectoryControls); }

BOOL CChooseDirectoryDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    SetDlgItemText(IDC_PROMPT, m_strPrompt);
    if (!m_strInitialDir.IsEmpty()) m_edDirectory.SetWindowText(m_strInitialDir);
    KeepLeftToRight(m_edDirectory.m_hWnd);
    PlaceButtons();
    ApplyButtonRules(*this, kChooseDirectoryControls, {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});
    return TRUE;
}

void CChooseDirectoryDialog::PlaceButtons()
{
    // With Cancel and Back both shown, the placement equals the template, so there is nothing to
    // move.
    if (!m_bHideCancel && m_bShowBack) return;
    // MoveChainButtons takes pointers, so these wrappers must live until it returns.
    CWnd buttons[kChainButtons] = {GetDlgItem(IDC_CHOOSER_BROWSE), GetDlgItem(IDC_BACK_BUTTON), GetDlgItem(IDOK),
                                   GetDlgItem(IDCANCEL)};
    CWnd* const row[kChainButtons] = {&buttons[0], &buttons[1], &buttons[2], &buttons[3]};
    MoveChainButtons(*this, row, PlaceChooserButtons, m_bHideCancel != 0, m_bShowBack != 0);
}

void CChooseDirectoryDialog::OnOK()
{
    // Copied before the base handler ends the dialog. Back does not come through here, so
    // m_strDirectory then stays as it was.
    m_strDirectory = m_edDirectory.GetWindowText();
    CDialog::OnOK();
}
