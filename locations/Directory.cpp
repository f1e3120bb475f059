#include "locations/Directory.h"
#include "classlayer/Gdi.h"
#include "frame/HelpButton.h"
#include "frame/ResourceLibrary.h"

namespace {
// Overwrite prompt, hide read-only, show help, use template.
const DWORD kPickerFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_ENABLETEMPLATE;
}

CDirectory::CDirectory(int, const char*, const char*, unsigned long, const char*, CWnd* parent, const char* prompt,
                       const char* title, const char* help, const char* initialDir, int hideCancel, int showBack)
    : CFileDialog(TRUE, nullptr, nullptr, kPickerFlags, nullptr, parent),
      m_strPrompt(prompt),
      m_strHelp(help),
      m_strTitle(title),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack)
{
    m_ofn.hInstance = reinterpret_cast<HINSTANCE>(GetModuleHandleA(GetResourceLibraryName()));
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD);
    m_ofn.Flags &= ~static_cast<DWORD>(OFN_EXPLORER);
    SetInitialDir(initialDir);
    if (title) SetTitle(title);
}

CDirectory::~CDirectory() = default;

const MessageMap* CDirectory::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_PAINT, &CDirectory::OnPaint),
        OnCommand(LBN_DBLCLK, kPickerDirectoryList, &CDirectory::OnDblclklst2),
        OnClicked(IDC_HELP_BUTTON, &CDirectory::OnHelp),
        OnClicked(IDC_BACK_BUTTON, &CDirectory::OnBack),
    };
    static const MessageMap map(entries, CFileDialog::GetMessageMap());
    return &map;
}

LRESULT CDirectory::OnPaint(WPARAM, LPARAM)
{
    PaintDC paint(m_hWnd);
    if (m_bFirstPaint) {
        m_bFirstPaint = 0;
        GetDlgItem(kPickerDirectoryList).SendMessage(LB_SETCURSEL, 0);
    }
    return 0;
}

void CDirectory::OnDblclklst2() { SendMessage(WM_COMMAND, IDOK); }

void CDirectory::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CDirectory::OnBack() { EndFileDialog(IDC_BACK_BUTTON); }

void CDirectory::DoDataExchange(CDataExchange&) {}

BOOL CDirectory::OnInitDialog()
{
    for (int id : {kPickerFileTypeLabel, kPickerFileNameLabel, kPickerFileName, kPickerFileList, kPickerFileTypes})
        GetDlgItem(id).ShowWindow(SW_HIDE);
    SetDlgItemText(kPickerFileName, "Junk");
    GetDlgItem(kPickerDirectoryList).SetFocus();
    m_bFirstPaint = 1;
    if (m_bHideCancel) GetDlgItem(IDCANCEL).ShowWindow(SW_HIDE);
    if (!m_bShowBack) GetDlgItem(IDC_BACK_BUTTON).ShowWindow(SW_HIDE);
    CWnd parent(GetSafeOwner(m_pParentWnd));
    CenterWindow(&parent);
    CFileDialog::OnInitDialog();
    return TRUE;
}
