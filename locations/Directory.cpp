#include "locations/Directory.h"
#include "classlayer/Failure.h"
#include "classlayer/Gdi.h"
#include "frame/ControlParts.h"
#include "frame/HelpButton.h"
#include "frame/ResourceLibrary.h"
#include "locations/TemplateCaption.h"
#include <commctrl.h>

namespace {
// Overwrite prompt, hide read-only, show help, use template.
const DWORD kPickerFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_ENABLETEMPLATE;

// The caption of template `id` of `module`; empty when there is none.
// A template the library has but the system refused to find or load
// raises std::bad_alloc, as running out of memory does: the picker would
// otherwise come up under the system's own caption.
std::string CaptionOf(HINSTANCE module, LPCSTR id)
{
    if (!module) return std::string();
    HRSRC found = ::FindResourceA(module, id, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    if (!found) {
        boundary::ThrowIfFailed(!IsRefusal(::GetLastError()));
        return std::string();
    }
    HGLOBAL loaded = ::LoadResource(module, found);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    const DWORD size = bytes ? ::SizeofResource(module, found) : 0;
    boundary::ThrowIfFailed(size != 0);
    return DialogTemplateCaption(bytes, size);
}

} // namespace

// The five unnamed parameters have no effect; the delegated constructor gives the base class fixed
// values instead.
CDirectory::CDirectory(int, const char*, const char*, unsigned long, const char*, CWnd* parent, const char* prompt,
                       const char* title, const char* help, const char* initialDir, int hideCancel, int showBack)
    : CDirectory(DirectoryPickerSetup{parent, prompt, title, help, initialDir, hideCancel != 0, showBack != 0})
{
    // The public flags keep the values the caller gave.
    m_bHideCancel = hideCancel;
    m_bShowBack = showBack;
}

CDirectory::CDirectory(const DirectoryPickerSetup& setup)
    : CFileDialog(TRUE, nullptr, nullptr, kPickerFlags, nullptr, setup.parent),
      m_strPrompt(setup.prompt),
      m_strHelp(setup.help),
      m_strTitle(setup.title),
      m_bHideCancel(setup.hideCancel),
      m_bShowBack(setup.showBack)
{
    m_ofn.hInstance = reinterpret_cast<HINSTANCE>(GetModuleHandleA(GetResourceLibraryName()));
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD);
    // Without OFN_EXPLORER the system shows its old-style dialog, where the template stands for
    // the whole dialog rather than a child pane. The list-box handlers here depend on that.
    m_ofn.Flags &= ~static_cast<DWORD>(OFN_EXPLORER);
    SetInitialDir(setup.initialDir);
    // An empty title keeps the template's caption, which the system dialog
    // would otherwise replace with its own.
    if (setup.title && *setup.title) {
        SetTitle(setup.title);
    } else {
        // Reads the module and template name, so both must be set first. If the library is not
        // loaded the caption comes back empty and no title is set.
        const std::string caption = CaptionOf(m_ofn.hInstance, m_ofn.lpTemplateName);
        if (!caption.empty()) SetTitle(caption.c_str());
    }
}

CDirectory::~CDirectory() = default;

const MessageMap* CDirectory::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_PAINT, &CDirectory::OnPaint),
        OnCommandRange(LBN_DBLCLK, kPickerDirectoryList, kPickerDirectoryList, &CDirectory::OnDblclklst2),
        OnCommandRange(LBN_SELCHANGE, kPickerDirectoryList, kPickerDirectoryList, &CDirectory::OnSelchangelst2),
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
        // LB_SETCURSEL sends no LBN_SELCHANGE, so this initial selection leaves m_bPicked false
        // and Enter is not yet taken as a request to open a folder.
        GetDlgItem(kPickerDirectoryList).SendMessage(LB_SETCURSEL, 0);
    }
    return 0;
}

BOOL CDirectory::OnDblclklst2(UINT)
{
    // The double-click sent by OpenPicked arrives here too. FALSE passes it on so that the folder
    // is opened rather than accepted.
    if (m_bOpening) return FALSE;
    // A double-click accepts the folder the dialog is in, whatever line it
    // hit.
    SendMessage(WM_COMMAND, IDOK);
    return TRUE;
}

BOOL CDirectory::OnSelchangelst2(UINT)
{
    m_bPicked = true;
    return FALSE;
}

bool CDirectory::OpensOnEnter() const
{
    // GetCurSel gives -1 when nothing is selected, and then there is no folder to open.
    return m_bPicked && m_lbFolders.GetCurSel() >= 0;
}

void CDirectory::OpenPicked()
{
    // Cleared so that one pick opens one folder: select, Enter opens it, and a second Enter goes
    // to the dialog unless the selection has changed again. m_bOpening has to stay set across
    // SendMessage, which returns only after OnDblclklst2 has run.
    m_bPicked = false;
    m_bOpening = true;
    SendMessage(WM_COMMAND, MAKEWPARAM(kPickerDirectoryList, LBN_DBLCLK), reinterpret_cast<LPARAM>(m_lbFolders.m_hWnd));
    m_bOpening = false;
}

const MessageMap* CDirectory::FolderList::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        OnMessage(WM_GETDLGCODE, &FolderList::OnGetDlgCode),
        OnMessage(WM_KEYDOWN, &FolderList::OnKeyDown),
    };
    static const MessageMap map(entries, CListBox::GetMessageMap());
    return &map;
}

LRESULT CDirectory::FolderList::OnGetDlgCode(WPARAM wParam, LPARAM lParam)
{
    LRESULT code = ::DefSubclassProc(m_hWnd, WM_GETDLGCODE, wParam, lParam);
    // The dialog manager hands the list its Enter only when it asks for it.
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    // lParam is null when the query is not about a particular message. Other keys keep the list's
    // default answer, so the dialog still handles Tab and Escape.
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN && m_picker.OpensOnEnter())
        code |= DLGC_WANTMESSAGE;
    return code;
}

LRESULT CDirectory::FolderList::OnKeyDown(WPARAM wParam, LPARAM lParam)
{
    if (wParam == VK_RETURN && m_picker.OpensOnEnter()) {
        m_picker.OpenPicked();
        return 0;
    }
    return ::DefSubclassProc(m_hWnd, WM_KEYDOWN, wParam, lParam);
}

void CDirectory::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CDirectory::OnBack() { EndFileDialog(IDC_BACK_BUTTON); }

void CDirectory::DoDataExchange(CDataExchange&) {}

BOOL CDirectory::OnInitDialog()
{
    for (int id : {kPickerFileTypeLabel, kPickerFileNameLabel, kPickerFileName, kPickerFileList, kPickerFileTypes})
        HideControl(*this, id);
    SetDlgItemText(kPickerFileName, "Junk");
    // The folder line is a path.
    KeepLeftToRight(GetDlgItem(1088).m_hWnd);
    QI_LOG_IF_FALSE(m_lbFolders.SubclassWindow(GetDlgItem(kPickerDirectoryList).m_hWnd));
    m_bPicked = false;
    GetDlgItem(kPickerDirectoryList).SetFocus();
    m_bFirstPaint = 1;
    // Help stays: the system's dialog is made with a Help button.
    ApplyButtonRules(*this, kDirectoryPickerControls, {false, m_bShowBack != 0, m_bHideCancel != 0});
    CWnd parent(GetSafeOwner(m_pParentWnd));
    CenterWindow(&parent);
    CFileDialog::OnInitDialog();
    return TRUE;
}
