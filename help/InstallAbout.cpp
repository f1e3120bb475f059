#include "help/InstallAbout.h"
#include "classlayer/CodePage.h"
#include "classlayer/Gdi.h"
#include "help/ShortenPath.h"
#include "resources/help_ids.h"
#include <cstring>
#include <string>

qiuiabdlg* CInstallAbout::m_aboutInfo = nullptr;

namespace {

// A field of the record, never read past its room.
CString Field(const char* field, size_t room) { return CString(field, static_cast<int>(strnlen(field, room))); }

// Caption, location and label of a record; the details are the caller's.
void TakeTexts(CInstallAbout& about, const qiuiabdlg& info)
{
    about.m_strCaption = CString::FromResource(IDS_ABOUT_CAPTION_PREFIX) + Field(info.caption, sizeof info.caption);
    about.m_strLocation = Field(info.location, sizeof info.location);
    about.m_strLabel = CString::FromResource(IDS_ABOUT_LABEL);
}

} // namespace

CInstallAbout::CInstallAbout(CWnd* parent) : CDialog(IDD, parent)
{
    if (!m_aboutInfo) return;
    TakeTexts(*this, *m_aboutInfo);
    m_strDetail1 = Field(m_aboutInfo->detail1, sizeof m_aboutInfo->detail1);
    m_strDetail2 = CString(m_aboutInfo->detail2);
}

// The record constructor leaves the details empty, also when it falls back
// on the remembered record.
CInstallAbout::CInstallAbout(qiuiabdlg* info, CWnd* parent) : CDialog(IDD, parent)
{
    if (info) m_aboutInfo = info;
    if (m_aboutInfo) TakeTexts(*this, *m_aboutInfo);
}

CInstallAbout::~CInstallAbout() = default;

const MessageMap* CInstallAbout::GetMessageMap() const
{
    static const MessageMap map(CDialog::GetMessageMap());
    return &map;
}

void CInstallAbout::DoDataExchange(CDataExchange& dx)
{
    ExchangeControls(dx, kAboutControls);
}

BOOL CInstallAbout::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;

    // The template's text is the format; a resource text must never be able
    // to make the formatter read or write stray memory.
    const CString format = m_stDetails.GetWindowText();
    const CString details = FormatPlain(format, {m_strDetail1, m_strDetail2});
    if (details != format) m_stDetails.SetWindowText(details);

    if (!m_strCaption.IsEmpty()) m_stCaption.SetWindowText(m_strCaption);

    // The caption line's DC keeps its stock font: the budget is counted in
    // that font's average characters over the caption line's width.
    int averageWidth = 0;
    {
        WindowDC dc(m_stCaption.m_hWnd);
        TEXTMETRICA metrics;
        if (::GetTextMetricsA(dc, &metrics)) averageWidth = metrics.tmAveCharWidth;
    }
    const RECT caption = m_stCaption.GetWindowRect();

    m_strLocation = LowerCased(m_strLocation);
    const CString location = ShortenPath(m_strLocation, caption.right - caption.left, averageWidth);
    if (!location.IsEmpty()) m_stLocation.SetWindowText(location);
    return TRUE;
}
