/*
 * Reads one file whole into memory and shows it in an edit field on the button-face colour. The
 * work happens during initialisation: title, read, conversion for display, then hiding of unwanted
 * buttons. A failed read or a shortage of memory leads to one message and ends the dialog with
 * IDCANCEL, so the caller gets the same result as for a cancelled viewer. Colour and brush are
 * made once, in the constructor that takes a file, and then serve each colour request.
 */
#include "locations/DisplayFileDialog.h"
#include "classlayer/File.h"
#include "frame/Report.h"
#include "frame/FaceColour.h"
#include "locations/FileText.h"
#include "resources/locations_files_ids.h"
#include <new>
#include <string>

namespace {

enum class FileRead { Read, Missing, Unreadable, TooLarge };

// Larger files cannot be held with their terminator in a 32-bit process.
const ULONGLONG kLargestFile = 0x7ffffffe;

// The whole file in one piece; `contents` is empty unless it was read.
FileRead ReadWholeFile(const char* path, std::string& contents)
{
    contents.clear();
    if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return FileRead::Missing;
    CFile file;
    ULONGLONG length = 0;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone) || !file.GetLength(length)) return FileRead::Unreadable;
    // This also keeps the cast to int below in range: the limit is one less than the largest
    // 32-bit int.
    if (length > kLargestFile) return FileRead::TooLarge;
    try {
        contents.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        return FileRead::TooLarge;
    }
    const int got = file.Read(&contents[0], static_cast<int>(length));
    if (got < 0) {
        // Swapping with a new string gives the buffer back, where clear() could keep it allocated.
        std::string().swap(contents);
        return FileRead::Unreadable;
    }
    contents.resize(static_cast<size_t>(got));  // the file may have shrunk meanwhile
    return FileRead::Read;
}

} // namespace

CDisplayFileDialog::CDisplayFileDialog(CWnd* parent) : CDialog(IDD, parent) {}

CDisplayFileDialog::CDisplayFileDialog(const char* file, int hideCancel, int showBack, CWnd* parent)
    : CDialog(IDD, parent),
      m_strFile(file),
      m_bHideCancel(hideCancel),
      m_bShowBack(showBack)
{
    MakeFaceBrush(m_crFace, m_hFaceBrush);
}

CDisplayFileDialog::~CDisplayFileDialog() = default;

const MessageMap* CDisplayFileDialog::GetMessageMap() const
{
    // The leading :: reaches the map helper; inside this class the plain name would find the
    // member handler.
    static const MessageEntry entries[] = {
        ::OnCtlColor(&CDisplayFileDialog::OnCtlColor),
        OnClicked(IDC_BACK_BUTTON, &CDisplayFileDialog::OnBack),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return &map;
}

// Windows does not delete a brush returned for a colour message, so m_hFaceBrush keeps ownership
// and must last as long as the window.
HBRUSH CDisplayFileDialog::OnCtlColor(HDC dc, HWND control, UINT kind)
{
    return FaceCtlColor(m_hWnd, dc, control, kind, CTLCOLOR_EDIT, m_crFace, m_hFaceBrush.Get());
}

void CDisplayFileDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CDisplayFileDialog::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, IDC_FILE_TEXT, m_edText);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_BACK_BUTTON, m_btnBack);
}

BOOL CDisplayFileDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog()) return FALSE;
    SetWindowText(FileViewerTitle(m_strFile).c_str());

    std::string contents;
    if (ReadWholeFile(m_strFile, contents) != FileRead::Read) {
        ReportUnreadable();
        return FALSE;
    }
    try {
        // The copy with carriage returns added, when one is needed, is made
        // before the file's own bytes are let go.
        const std::string shown = DisplayedText(std::move(contents));
        m_edText.SetWindowText(shown.c_str());
    } catch (const std::bad_alloc&) {
        ReportUnreadable();
        return FALSE;
    }

    // The remaining buttons keep their template places; nothing closes the gap.
    if (m_bHideCancel) m_btnCancel.ShowWindow(SW_HIDE);
    if (!m_bShowBack) m_btnBack.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDisplayFileDialog::ReportUnreadable()
{
    const CString message = FormatPlain(CString::FromResource(IDS_FILE_MISSING), {m_strFile.c_str()});
    ReportToUser(nullptr, message, ReportLook::Plain);
    EndDialog(IDCANCEL);
}
