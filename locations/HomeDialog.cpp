/*
 * Runs a dialog over four linked values: comp, name, path and language. Each has a working member
 * that the handlers update from the controls. A name that matches a known home brings that home's
 * path and language with it and locks the path field and Browse; typing a name that matches none
 * unlocks them. OK returns the working members without reading the controls again, so a new field
 * needs a handler that updates its member.
 */
#include "locations/HomeDialog.h"
#include "frame/HelpButton.h"
#include "frame/ResourceLibrary.h"
#include "locations/Browse.h"
#include "locations/ButtonChain.h"
#include "locations/HomeRules.h"
#include "resources/locations_files_ids.h"

namespace {

// The array, when given, must hold four entries: the constructor reads indexes 0 to 3.
const char* ValueAt(unsigned char** values, int index)
{
    return values ? reinterpret_cast<const char*>(values[index]) : nullptr;
}

// Selects the line that `text` starts (CB_SELECTSTRING from the top); an
// empty text shows no line rather than the first.
void SelectByPrefix(CComboBox& box, const CString& text)
{
    // CB_SELECTSTRING ignores case, and when no line matches it leaves the selection as it was.
    if (text.IsEmpty())
        box.SetCurSel(-1);
    else
        box.SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace

CHomeDialog::CHomeDialog(CWnd* parent) : CDialog(IDD, parent) {}

// The homes and languages stay in the caller's arrays, which must outlive the dialog. Members are
// initialised in declaration order, so the class must declare the m_strInit members before the
// working copies made from them.
CHomeDialog::CHomeDialog(const char* title, const char* help, qidlhm* homes, qidllg* languages,
                         unsigned char** values, unsigned int homeCount, unsigned int languageCount, int hideCancel,
                         int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strTitle(title),
      m_strHelp(help),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack),
      m_pHomes(homes),
      m_pLanguages(languages),
      // Counts without their arrays mean nothing to read.
      m_nHomes(homes ? homeCount : 0),
      m_nLanguages(languages ? languageCount : 0),
      m_strInitComp(ValueAt(values, 0)),
      m_strInitName(ValueAt(values, 1)),
      m_strInitPath(ValueAt(values, 2)),
      m_strInitLang(ValueAt(values, 3)),
      m_strComp(m_strInitComp),
      m_strName(m_strInitName),
      m_strPath(m_strInitPath),
      m_strLang(m_strInitLang)
{
}

CHomeDialog::~CHomeDialog() = default;

const MessageMap* CHomeDialog::GetMessageMap() const
{
    // Closing a list counts as well as changing its selection, and leaving the name field gives
    // typed text a last look-up.
    static const MessageEntry entries[] = {
        OnClicked(IDC_BACK_BUTTON, &CHomeDialog::OnBack),
        OnClicked(IDC_HELP_BUTTON, &CHomeDialog::OnHelp),
        OnClicked(IDC_HOME_BROWSE, &CHomeDialog::OnBrowse),
        OnCommand(EN_CHANGE, IDC_HOME_COMP, &CHomeDialog::OnComp),
        OnCommand(EN_CHANGE, IDC_HOME_PATH, &CHomeDialog::OnPath),
        OnCommand(CBN_SELCHANGE, IDC_HOME_LANGUAGE, &CHomeDialog::OnLang),
        OnCommand(CBN_CLOSEUP, IDC_HOME_LANGUAGE, &CHomeDialog::OnLang),
        OnCommand(CBN_SELCHANGE, IDC_HOME_NAME, &CHomeDialog::OnName),
        OnCommand(CBN_KILLFOCUS, IDC_HOME_NAME, &CHomeDialog::OnName),
        OnCommand(CBN_CLOSEUP, IDC_HOME_NAME, &CHomeDialog::OnName),
        OnCommand(CBN_EDITCHANGE, IDC_HOME_NAME, &CHomeDialog::OnEdit),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

void CHomeDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CHomeDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

void CHomeDialog::OnBrowse()
{
    const KeptCurrentDirectory kept(this);
    if (!kept || !PickDirectory(this, m_strPath, m_strPath)) return;
    m_edPath.SetWindowText(m_strPath);
    m_btnOK.EnableWindow(TRUE);
}

void CHomeDialog::OnComp() { m_strComp = m_edComp.GetWindowText(); }

void CHomeDialog::OnPath()
{
    m_btnOK.EnableWindow(TRUE);
    m_strPath = m_edPath.GetWindowText();
}

void CHomeDialog::OnLang()
{
    const int selected = m_cbLang.GetCurSel();
    // With no line selected, the language kept so far stands.
    if (selected >= 0) m_strLang = m_cbLang.GetLBText(selected);
}

void CHomeDialog::OnName()
{
    const int selected = m_cbName.GetCurSel();
    // On CBN_SELCHANGE the edit part still holds the old text, so a selected line is read from the
    // list; the edit text serves only when no line is selected.
    m_strName = selected >= 0 ? m_cbName.GetLBText(selected) : m_cbName.GetWindowText();
    const int home = FindHome(m_pHomes, m_nHomes, m_strName, NameMatch::Exact);
    if (home >= 0) {
        TakeHome(home);
        SelectByPrefix(m_cbName, m_strName);
    }
    ShowPathAndLanguage();
}

void CHomeDialog::OnEdit()
{
    m_strName = m_cbName.GetWindowText();
    // Case is ignored while typing, so "home1" finds "Home1". The list line is not selected here,
    // as OnName does, because that would replace the text being typed.
    const int home = FindHome(m_pHomes, m_nHomes, m_strName, NameMatch::IgnoringCase);
    if (home >= 0) {
        TakeHome(home);
    } else {
        m_btnOK.EnableWindow(FALSE);
        EnableLocation(TRUE);
    }
    ShowPathAndLanguage();
}

// Path and language change only in the members here; the caller follows with ShowPathAndLanguage
// to fill the controls. The index must be valid, so callers first rule out a negative result from
// FindHome.
void CHomeDialog::TakeHome(int home)
{
    m_btnOK.EnableWindow(TRUE);
    EnableLocation(FALSE);
    m_strPath = HomePath(m_pHomes[home]);
    m_strLang = LanguageName(m_pLanguages, m_nLanguages, m_pHomes[home].nLanguage);
}

void CHomeDialog::ShowPathAndLanguage()
{
    m_edPath.SetWindowText(m_strPath);
    SelectByPrefix(m_cbLang, m_strLang);
}

void CHomeDialog::EnableLocation(BOOL enable)
{
    m_edPath.EnableWindow(enable);
    m_btnBrowse.EnableWindow(enable);
}

void CHomeDialog::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kHomeDialogControls);
}

BOOL CHomeDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    if (m_bHideCancel || !m_bShowBack) {
        CWnd* const row[kChainButtons] = {nullptr, &m_btnBack, &m_btnOK, &m_btnCancel};
        MoveChainButtons(*this, row, PlaceHomeButtons, m_bHideCancel != 0, m_bShowBack != 0);
    }
    ApplyButtonRules(*this, kHomeDialogControls, {m_strHelp.IsEmpty(), m_bShowBack != 0, m_bHideCancel != 0});

    m_btnBrowse.Attach(m_btnBrowse.m_hWnd);
    LoadBrowsePictures(m_btnBrowse, DpiScale::OfWindow(m_hWnd));
    // The template's text (with its access key) is what screen readers
    // announce; a template without one gets the library's name.
    if (::GetWindowTextLengthA(m_btnBrowse.m_hWnd) == 0) m_btnBrowse.SetWindowText(BrowseButtonName());
    KeepLeftToRight(m_edPath.m_hWnd);

    m_edComp.SetWindowText(m_strComp);
    m_edComp.SetSel(0, -1);
    m_edComp.SendMessage(EM_SCROLLCARET);

    if (m_nHomes > 0) {
        for (unsigned int i = 0; i < m_nHomes; ++i) m_cbName.AddString(HomeName(m_pHomes[i]));
        // Selecting from code sends no CBN_SELCHANGE, so OnName does not run and the initial path
        // is shown as given, even if the home has another.
        SelectByPrefix(m_cbName, m_strInitName);
        m_edPath.SetWindowText(m_strInitPath);
        EnableLocation(FALSE);
    } else {
        // With no homes the initial name is the only line, and nothing here locks the path.
        m_cbName.AddString(m_strInitName);
        m_cbName.SetCurSel(0);
        m_edPath.SetWindowText(m_strInitPath);
    }
    for (unsigned int i = 0; i < m_nLanguages; ++i)
        m_cbLang.AddString(LanguageName(m_pLanguages, m_nLanguages, i));
    SelectByPrefix(m_cbLang, m_strInitLang);

    CenterWindow(m_pParentWnd);
    return TRUE;
}

void CHomeDialog::OnOK()
{
    // Same order as the values passed in: index 2 is the path both ways. Built only on OK, so Back
    // leaves no new result.
    m_pResult.reset(new CString[4]{m_strComp, m_strName, m_strPath, m_strLang});
    CDialog::OnOK();
}
