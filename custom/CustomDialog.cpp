#include "custom/CustomDialog.h"
#include "classlayer/CodePage.h"
#include "classlayer/FileDialog.h"
#include "classlayer/Thread.h"
#include "custom/CustomLayout.h"
#include "custom/PictureFile.h"
#include "custom/SidePicture.h"
#include "frame/Allocator.h"
#include "frame/HelpButton.h"
#include "frame/ResourceLibrary.h"
#include "locations/Directory.h"
#include "locations/PickedDirectory.h"
#include "resources/custom_ids.h"
#include <algorithm>
#include <cstring>
#include <new>

using custom::Children;
using custom::TestBehavior;

const int CCustomDialog::m_nButtonWidth;
const int CCustomDialog::m_nButtonHeight;
const int CCustomDialog::m_nButtonSpace;
const int CCustomDialog::m_nOffset;
const int CCustomDialog::m_nMaxComboHeight;
const int CCustomDialog::m_FontSize[custom::kFontSizeCount] = {6, 8, 12, 16, 24, 36};

namespace {

const unsigned long kBaseStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
const unsigned long kBrowseStyle = kBaseStyle | BS_OWNERDRAW;
// Texts take no tab stop: the dialog manager would give them the focus,
// where a keyboard user sees nothing and a screen reader reads no field.
const unsigned long kTextStyle = WS_CHILD | WS_VISIBLE;
const char kCaption[] = "Qendix Installer";
const char kBrowseBase[] = "FOPEN";
const char kFileFilter[] = "All Files (*.*)|*.*|";
const size_t kTextRoom = 1024;

// A text field of the caller's records, read no further than its room.
CString FieldText(const char* field, size_t room)
{
    return CString(field, static_cast<int>(strnlen(field, room)));
}

// Copies at most 1024 bytes and a zero into a 1028-byte field, never half
// a character of the code page.
void WriteField(char* field, const char* text, size_t length)
{
    const int room = static_cast<int>(kTextRoom);
    length = static_cast<size_t>(WholeCharHead(text, static_cast<int>(std::min(length, 4 * kTextRoom)), room, room));
    std::memcpy(field, text, length);
    field[length] = '\0';
}

void WriteField(char* field, const CString& text)
{
    WriteField(field, text.c_str(), static_cast<size_t>(text.GetLength()));
}

// A record's text with each line feed made a carriage return and line feed,
// in one buffer of its final size, zero-terminated: a password field's
// initial text is expanded in it and nowhere else, and wiped afterwards.
std::vector<char> ExpandedText(const char* text, size_t room)
{
    const size_t length = strnlen(text, room);
    std::vector<char> expanded;
    expanded.reserve(length + static_cast<size_t>(std::count(text, text + length, '\n')) + 1);
    for (const char* c = text; c != text + length; ++c) {
        if (*c == '\n') expanded.push_back('\r');
        expanded.push_back(*c);
    }
    expanded.push_back('\0');
    return expanded;
}

// Bytes that 1024 characters of the process's code page can take: the
// room EM_GETLINE is given (it counts bytes), at most four per character.
size_t LineRoom()
{
    CPINFO info;
    const size_t perChar = ::GetCPInfo(CP_ACP, &info) && info.MaxCharSize > 1 ? info.MaxCharSize : 1;
    return kTextRoom * std::min<size_t>(perChar, 4);
}

// A multi-line field's text as its lines show it, joined by line feeds,
// into `text` (room for 2 x 1024 + 2 bytes); each line is at most 1024
// characters as the 8-bit interfaces count them (CountedLength), cut at a
// whole character, and reading stops once more than 1024 bytes are in.
// Returns the length. Lines pass through one buffer, wiped afterwards,
// since the text may be a secret.
size_t ReadLines(CEdit& edit, char* text)
{
    const size_t textRoom = 2 * kTextRoom + 1;
    const size_t lineRoom = LineRoom();
    char line[4 * kTextRoom + 1];
    size_t length = 0;
    const int lines = static_cast<int>(edit.SendMessage(EM_GETLINECOUNT));
    for (int i = 0; i < lines && length <= kTextRoom; ++i) {
        *reinterpret_cast<WORD*>(line) = static_cast<WORD>(lineRoom);
        LRESULT got = edit.SendMessage(EM_GETLINE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
        if (got < 0) got = 0;
        if (static_cast<size_t>(got) > lineRoom) got = static_cast<LRESULT>(lineRoom);
        if (i > 0) text[length++] = '\n';
        const size_t kept = static_cast<size_t>(WholeCharHead(line, static_cast<int>(got), static_cast<int>(kTextRoom),
                                                              static_cast<int>(textRoom - length)));
        std::memcpy(text + length, line, kept);
        length += kept;
    }
    SecureZeroMemory(line, sizeof line);
    return length;
}

// A check box's or radio button's label width as the layout takes it: in
// the measuring DC's system font brought to the page's scale, and no less
// than in the button's own font for a label that font cannot draw. The few
// pixels the layout adds beside a label count on the system font's wider
// glyphs; measured in the button's own font, the label also takes the
// width of the button's box.
int LabelWidth(HDC measure, const DpiScale& scale, int systemFontHeight, HFONT font, const char* label)
{
    const int length = static_cast<int>(std::strlen(label));
    const int system = scale.FromSystemFont(MeasureText(measure, label, length).cx, systemFontHeight);
    const int drawn = ExtentBeyondSystemFont(measure, font, label, length).cx;
    return drawn > 0 ? std::max(system, drawn + ::GetSystemMetrics(SM_CXMENUCHECK)) : system;
}

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE) CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return m_handle; }
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// Fills a list or combo box without repainting it for every line.
class RedrawOff {
public:
    RedrawOff(HWND window, bool needed) : m_window(needed ? window : nullptr)
    {
        if (m_window) ::SendMessageA(m_window, WM_SETREDRAW, FALSE, 0);
    }
    ~RedrawOff()
    {
        if (m_window) ::SendMessageA(m_window, WM_SETREDRAW, TRUE, 0);
    }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    HWND m_window;
};

} // namespace

// The creation pass: each description becomes its window at its index; a
// check box's or radio button's behaviours are attached once all its
// dependents exist.
class CCustomDialog::Creation : public custom::RecordVisitor {
public:
    explicit Creation(CCustomDialog& dialog) : m_dialog(dialog) {}

    void Enter(const custom::WalkStep& step) override
    {
        CCustomDialog& d = m_dialog;
        qicu* control = step.control;
        RECT rect =
            custom::DescribedRect(control->x, control->y, control->width, control->height, d.m_nLeft, d.m_scale);
        custom::Enclose(d.m_nWidth, d.m_nHeight, rect);
        if (custom::HasWindow(step.kind))
            d.m_windowIds[step.kind][static_cast<size_t>(step.index)] = static_cast<int>(SetId(control->id, step.kind));
        HFONT font = d.m_hPassFont;
        switch (step.kind) {
        case CU_STATIC: d.CreateStatic(control, kTextStyle, step.index, rect, font); break;
        case CU_PICTURE: d.CreateBitmapControl(control, step.index, rect); break;
        case CU_EDIT: d.CreateEdit(control, kBaseStyle, step.index, rect, font, step.browseIndex); break;
        case CU_CHECKBOX: d.CreateCheckBox(control, kBaseStyle, step.index, rect, font); break;
        case CU_RADIOBUTTON: d.CreateRadioButton(control, kBaseStyle, step.index, rect, font); break;
        case CU_RADIOGROUP: d.CreateRadioGroup(control, step.index); break;
        case CU_COMBOBOX: d.CreateComboBox(control, kBaseStyle, step.index, rect, font, step.browseIndex); break;
        case CU_LISTBOX: d.CreateListBox(control, kBaseStyle, step.index, rect, font); break;
        case CU_TOTALS: d.CreateTotalsList(control, kTextStyle, step.index, rect, font); break;
        case CU_ALTERNATES: d.CreateAlternateList(control, kTextStyle, step.index, rect, font); break;
        }
    }

    void Leave(const custom::WalkStep& step) override
    {
        if (step.kind == CU_CHECKBOX) m_dialog.AttachBehaviors(CheckBoxBehavior, step.control, step.index);
        if (step.kind == CU_RADIOBUTTON) m_dialog.AttachBehaviors(RadioButtonBehavior, step.control, step.index);
    }

private:
    CCustomDialog& m_dialog;
};

// The retrieval pass: the same walk meets each description at the window
// made for it.
class CCustomDialog::Retrieval : public custom::RecordVisitor {
public:
    explicit Retrieval(CCustomDialog& dialog) : m_dialog(dialog) {}

    void Enter(const custom::WalkStep& step) override
    {
        CCustomDialog& d = m_dialog;
        switch (step.kind) {
        case CU_EDIT: d.RetrieveEdit(step.control, step.index); break;
        case CU_CHECKBOX: d.RetrieveCheckBox(step.control, step.index); break;
        case CU_RADIOBUTTON: d.RetrieveRadioButton(step.control, step.index); break;
        case CU_COMBOBOX: d.RetrieveComboBox(step.control, step.index); break;
        case CU_LISTBOX: d.RetrieveListBox(step.control, step.index); break;
        case CU_TOTALS: d.RetrieveTotalGroup(step.control, step.index); break;
        case CU_ALTERNATES: d.RetrieveAlternateGroup(step.control, step.index); break;
        }
    }

private:
    CCustomDialog& m_dialog;
};

CCustomDialog::CCustomDialog(CWnd* parent) : CDialog(IDD, parent) {}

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

void CCustomDialog::DoDataExchange(CDataExchange&) {}

// Initialisation

BOOL CCustomDialog::OnInitDialog()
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
    // qidlgct refuses such a tree before the page exists; a page opened by
    // its class is ended here, before any control is made.
    if (custom::CheckTree(m_pControls) != custom::TreeFault::None) {
        EndDialog(-1);
        return FALSE;
    }
    CountControls();
    CreateControls();
    ParseControls();
    FindGroupButtons();
    PostScanChildren();
    ProcessAllRadioGroups();
    SetControlButtons();
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_nWidth, m_nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    RunScanLoop();
    CenterWindow();
    if (IsWindowVisible()) ::UpdateWindow(m_hWnd);
    return TRUE;
}

void CCustomDialog::CountControls() { custom::CountRecords(m_pControls, m_nCount); }

void CCustomDialog::CreateControls()
{
    auto count = [&](int kind) { return static_cast<size_t>(m_nCount[kind]); };
    // Every table starts empty, also when the object runs a second time.
    auto fresh = [](auto& table, size_t n) {
        table.clear();
        table.resize(n);
    };
    fresh(m_pBrowseButtons, count(0));
    for (auto& button : m_pBrowseButtons) button.reset(new CBitmapButton);
    fresh(m_pBrowseInfo, count(0));
    fresh(m_pStatics, count(CU_STATIC));
    fresh(m_pStaticFonts, count(CU_STATIC));
    fresh(m_pBitmaps, count(CU_PICTURE));
    fresh(m_pPalettes, count(CU_PICTURE));
    fresh(m_pPictureRects, count(CU_PICTURE));
    fresh(m_pEdits, count(CU_EDIT));
    fresh(m_pCheckBoxes, count(CU_CHECKBOX));
    fresh(m_pRadioButtons, count(CU_RADIOBUTTON));
    fresh(m_pChildren[CheckBoxBehavior], count(CU_CHECKBOX));
    fresh(m_pChildren[RadioButtonBehavior], count(CU_RADIOBUTTON));
    fresh(m_pChildren[RadioGroupBehavior], count(CU_RADIOGROUP));
    fresh(m_applying[CheckBoxBehavior], count(CU_CHECKBOX));
    fresh(m_applying[RadioButtonBehavior], count(CU_RADIOBUTTON));
    fresh(m_applying[RadioGroupBehavior], count(CU_RADIOGROUP));
    fresh(m_pRadioGroups, count(CU_RADIOGROUP));
    fresh(m_pComboBoxes, count(CU_COMBOBOX));
    fresh(m_pListBoxes, count(CU_LISTBOX));
    fresh(m_pTotalStatics, count(CU_TOTALS));
    fresh(m_pTotalGroups, count(CU_TOTALS));
    fresh(m_pAlternateStatics, count(CU_ALTERNATES));
    fresh(m_pAlternateGroups, count(CU_ALTERNATES));
    for (int kind = 0; kind < custom::kKindCount; ++kind) fresh(m_windowIds[kind], count(kind));
}

void CCustomDialog::ParseControls()
{
    m_hPassFont = GetFont();
    // Labels and combo heights are measured in a DC as a window gives it
    // out, with no font selected: every such DC starts alike, so one serves
    // the whole pass.
    WindowDC measure(m_hWnd);
    m_hMeasureDC = measure.Get();
    TEXTMETRICA metrics;
    m_nMeasureFontHeight = ::GetTextMetricsA(m_hMeasureDC, &metrics) ? metrics.tmHeight : 0;
    Creation creation(*this);
    custom::WalkRecords(m_pControls, m_nIndex, creation);
    m_hMeasureDC = nullptr;
}

void CCustomDialog::CreateStatic(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    if (control->staticText.align == 2) style |= SS_RIGHT;
    CStatic& text = m_pStatics[static_cast<size_t>(index)];
    text.CreateEx(0, "Static", control->staticText.text, style, rect, m_hWnd, static_cast<UINT>(control->id));
    const qicufont* description = control->staticText.font;
    if (!description) {
        text.SetFont(font, FALSE);
        return;
    }
    const int height = custom::FontHeight(description->size, m_scale);
    if (height == 0) {
        // No such size in the table: the page's own font stands in.
        text.SetFont(font, FALSE);
        return;
    }
    char face[sizeof description->face + 1];
    std::memcpy(face, description->face, sizeof description->face);
    face[sizeof description->face] = '\0';
    Font made(::CreateFontA(height, 0, 0, 0, description->bold * 700, description->italic ? TRUE : FALSE, FALSE, FALSE, 0,
                            0, 0, 0, 0, face));
    if (made) text.SetFont(made.Get(), FALSE);
    m_pStaticFonts[static_cast<size_t>(index)] = std::move(made);
}

CString CCustomDialog::ExpandString(const char* text, size_t room)
{
    const std::vector<char> expanded = ExpandedText(text, room);
    return CString(expanded.data(), static_cast<int>(expanded.size() - 1));
}

void CCustomDialog::CreateEdit(qicu* control, unsigned long style, int index, RECT& rect, HFONT font, int browseIndex)
{
    const qicuedit& field = control->edit;
    style |= ES_AUTOVSCROLL;
    if (field.multiline) style |= ES_MULTILINE | ES_WANTRETURN;
    if (field.password) style |= ES_PASSWORD;
    CEdit& edit = m_pEdits[static_cast<size_t>(index)];
    // Made with its text, which saves setting it afterwards.
    std::vector<char> initial = ExpandedText(field.text, sizeof field.text);
    edit.CreateEx(WS_EX_CLIENTEDGE, "Edit", initial.data(), style, rect, m_hWnd, static_cast<UINT>(control->id));
    SecureZeroMemory(initial.data(), initial.size());
    edit.SetFont(font, FALSE);
    if (field.browse) {
        // A field with a browse button holds a path.
        KeepLeftToRight(edit.m_hWnd);
        CreateBitmapButton(field.browseKind, CU_EDIT, index, rect, browseIndex);
    }
}

void CCustomDialog::CreateCheckBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    const char* label = control->checkBox.text ? control->checkBox.text : "";
    // Made at the width its label needs rather than resized afterwards.
    const int labelWidth = LabelWidth(m_hMeasureDC, m_scale, m_nMeasureFontHeight, font, label);
    rect.right = rect.left + custom::LabelledButtonWidth(labelWidth, CU_CHECKBOX, m_scale);
    CButton& button = m_pCheckBoxes[static_cast<size_t>(index)];
    button.CreateEx(0, "Button", label, style | BS_AUTOCHECKBOX, rect, m_hWnd, SetId(control->id, CU_CHECKBOX));
    if (control->checkBox.checked) button.SetCheck(control->checkBox.checked);
    button.SetFont(font, FALSE);
    custom::Enclose(m_nWidth, m_nHeight, rect);
}

void CCustomDialog::CreateRadioButton(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    const char* label = control->radioButton.text ? control->radioButton.text : "";
    style |= BS_AUTORADIOBUTTON;
    if (m_bGroupRegistered && control->id == m_nLastGroupFirstId) style |= WS_GROUP;
    const int labelWidth = LabelWidth(m_hMeasureDC, m_scale, m_nMeasureFontHeight, font, label);
    rect.right = rect.left + custom::LabelledButtonWidth(labelWidth, CU_RADIOBUTTON, m_scale);
    CButton& button = m_pRadioButtons[static_cast<size_t>(index)];
    button.CreateEx(0, "Button", label, style, rect, m_hWnd, SetId(control->id, CU_RADIOBUTTON));
    button.SetFont(font, FALSE);
    if (control->radioButton.checked) button.SetCheck(BST_CHECKED);
    custom::Enclose(m_nWidth, m_nHeight, rect);
}

void CCustomDialog::CreateComboBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font,
                                   int browseIndex)
{
    const qicucombo& box = control->comboBox;
    rect.bottom =
        custom::ComboBottom(rect.top, m_scale.FromSystemFont(m_nMeasureFontHeight, m_nMeasureFontHeight));
    style |= (box.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST) | WS_VSCROLL | CBS_DISABLENOSCROLL;
    CComboBox& combo = m_pComboBoxes[static_cast<size_t>(index)];
    combo.CreateEx(WS_EX_CLIENTEDGE, "ComboBox", "", style, rect, m_hWnd, static_cast<UINT>(control->id));
    combo.SetFont(font, FALSE);
    const CString text = FieldText(box.text, sizeof box.text);
    if (!text.IsEmpty()) combo.SetWindowText(text);
    if (box.items && box.itemCount) {
        RedrawOff quiet(combo.m_hWnd, true);
        for (unsigned i = 0; i < box.itemCount; ++i) combo.AddString(box.items[i]);
    }
    if (box.browse) {
        // A box with a browse button holds a path.
        KeepLeftToRight(combo.m_hWnd);
        CreateBitmapButton(box.browseKind, CU_COMBOBOX, index, rect, browseIndex);
    }
}

void CCustomDialog::CreateListBox(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    const qiculist& list = control->listBox;
    style |= WS_VSCROLL | LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT;
    if (list.multiple) style |= LBS_MULTIPLESEL;
    CListBox& box = m_pListBoxes[static_cast<size_t>(index)];
    box.CreateEx(WS_EX_CLIENTEDGE, "ListBox", "", style, rect, m_hWnd, static_cast<UINT>(control->id));
    box.SetFont(font, FALSE);
    const bool anyItems = list.items && list.itemCount;
    RedrawOff quiet(box.m_hWnd, anyItems);
    if (anyItems)
        for (unsigned i = 0; i < list.itemCount; ++i) box.AddString(list.items[i]);
    if (!list.selected) return;
    if (list.multiple) {
        for (unsigned i = 0; i < list.selCount; ++i) {
            if (!list.selected[i]) continue;
            const int line = box.FindString(-1, list.selected[i]);
            // A text that begins no line selects nothing (the failed search's
            // -1 would select every line).
            if (line == LB_ERR) continue;
            box.SetSel(line, TRUE);
        }
    } else if (list.selected[0]) {
        box.SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(list.selected[0]));
    }
}

void CCustomDialog::CreateTotalsList(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    CStatic& line = m_pTotalStatics[static_cast<size_t>(index)];
    line.CreateEx(0, "Static", "", style | SS_RIGHT, rect, m_hWnd, static_cast<UINT>(control->id));
    line.SetFont(font, FALSE);
    m_pTotalGroups[static_cast<size_t>(index)] = custom::MakeGroup(*control);
}

void CCustomDialog::CreateAlternateList(qicu* control, unsigned long style, int index, RECT& rect, HFONT font)
{
    CStatic& line = m_pAlternateStatics[static_cast<size_t>(index)];
    line.CreateEx(0, "Static", "", style | SS_RIGHT, rect, m_hWnd, static_cast<UINT>(control->id));
    line.SetFont(font, FALSE);
    m_pAlternateGroups[static_cast<size_t>(index)] = custom::MakeGroup(*control);
}

void CCustomDialog::CreateBitmapControl(qicu* control, int index, const RECT& rect)
{
    const size_t i = static_cast<size_t>(index);
    m_pPictureRects[i] = rect;
    Bitmap bitmap;
    Palette palette;
    if (GetBitmapPaletteFromFile(control->picture.path, bitmap, palette)) {
        m_pBitmaps[i] = std::move(bitmap);
        m_pPalettes[i] = std::move(palette);
    }
}

void CCustomDialog::CreateRadioGroup(qicu* control, int index)
{
    custom::RadioGroupInfo& info = m_pRadioGroups[static_cast<size_t>(index)];
    info.groupId = control->id;
    const qicule* members = control->radioGroup.members;
    info.firstId = members ? members->id : 0;
    std::vector<Children>& list = m_pChildren[RadioGroupBehavior][static_cast<size_t>(index)];
    for (const qicule* element = members; element; element = element->next) {
        const qicu* member = element->control;
        if (!member || !custom::IsDescribedKind(member->type)) continue;
        list.push_back(custom::MakeChildren(m_Behavior, member->type, SetId(member->id, member->type)));
    }
    m_bGroupRegistered = true;
    m_nLastGroupFirstId = info.firstId;
}

void CCustomDialog::CreateBitmapButton(int browseKind, unsigned ownerKind, int ownerIndex, const RECT& ownerRect,
                                       int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pBrowseButtons.size()) return;
    CBitmapButton& button = *m_pBrowseButtons[static_cast<size_t>(index)];
    const std::string base = kBrowseBase;
    // The pictures are loaded first, so the normal one gives the size the
    // button is made with.
    button.LoadBitmaps((base + "U").c_str(), (base + "D").c_str(), (base + "F").c_str(), (base + "X").c_str());
    button.SetScale(m_scale);
    const RECT rect = custom::BrowseRect(ownerRect, button.DrawnSize(), m_scale);
    // The window text is what screen readers announce; the button paints
    // only its pictures.
    button.Create(BrowseButtonName(), kBrowseStyle, rect, m_hWnd, SetId(index, 0));
    m_pBrowseInfo[static_cast<size_t>(index)] = {browseKind, static_cast<int>(ownerKind), ownerIndex};
    custom::Enclose(m_nWidth, m_nHeight, rect);
}

void CCustomDialog::AttachBehaviors(BehaviorType type, qicu* control, int index)
{
    std::vector<Children>& list = m_pChildren[type][static_cast<size_t>(index)];
    for (const qiculr* behavior = custom::BehaviorsOf(*control); behavior; behavior = behavior->next) {
        GetBehavior(behavior);
        for (const qicule* element = behavior->controls; element; element = element->next) {
            const qicu* dependent = element->control;
            if (!dependent || !custom::IsDescribedKind(dependent->type)) continue;
            list.push_back(custom::MakeChildren(m_Behavior, dependent->type, SetId(dependent->id, dependent->type)));
        }
    }
}

void CCustomDialog::GetBehavior(const qiculr* behavior) { m_Behavior = custom::FeaturesOf(*behavior); }

int CCustomDialog::FindIndex(int kind, int windowId) const
{
    if (kind == CU_RADIOGROUP) {
        for (size_t i = 0; i < m_pRadioGroups.size(); ++i)
            if (m_pRadioGroups[i].groupId == windowId) return static_cast<int>(i);
        return 0;
    }
    if (kind == 0 || kind == CU_PICTURE || kind < 0 || kind >= custom::kKindCount) return 0;
    const std::vector<int>& ids = m_windowIds[kind];
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == windowId) return static_cast<int>(i);
    return 0;
}

void CCustomDialog::PostScanChildren()
{
    for (auto& table : m_pChildren)
        for (auto& list : table)
            for (Children& dependent : list) dependent.index = FindIndex(dependent.kind, dependent.windowId);
    for (int i = 0; i < m_nCount[CU_CHECKBOX]; ++i) {
        TestBehavior test = {};
        GetTestBehavior(CheckBoxBehavior, i, &test, 1);
        SetControlBehavior(CheckBoxBehavior, i, &test, 1);
    }
    for (int i = 0; i < m_nCount[CU_RADIOBUTTON]; ++i) SetRadioBehavior(i);
}

// The button row

int CCustomDialog::NumControlButtons() const
{
    return custom::LayButtonRow(m_nWidth, m_nHeight, m_bHideCancel != 0, m_bShowBack != 0, !m_strHelp.IsEmpty(),
                                m_scale)
        .count;
}

void CCustomDialog::SetControlButtons()
{
    const custom::ButtonRow row = custom::LayButtonRow(m_nWidth, m_nHeight, m_bHideCancel != 0, m_bShowBack != 0,
                                                       !m_strHelp.IsEmpty(), m_scale);
    m_nWidth = row.width;
    m_nHeight = row.height;
    HFONT font = GetFont();
    auto make = [&](CButton& button, UINT text, int left, UINT id, unsigned long style) {
        const RECT rect = {left, row.top, left + row.buttonWidth, row.top + row.buttonHeight};
        button.CreateEx(0, "Button", CString::FromResource(text), style, rect, m_hWnd, id);
        button.SetFont(font, FALSE);
    };
    if (row.helpLeft >= 0) make(m_btnHelp, IDS_BUTTON_HELP, row.helpLeft, IDC_HELP_BUTTON, kBaseStyle);
    if (row.backLeft >= 0) make(m_btnBack, IDS_BUTTON_BACK, row.backLeft, IDC_BACK_BUTTON, kBaseStyle);
    make(m_btnOK, IDS_BUTTON_OK, row.okLeft, IDOK, kBaseStyle | BS_DEFPUSHBUTTON);
    if (row.cancelLeft >= 0) make(m_btnCancel, IDS_BUTTON_CANCEL, row.cancelLeft, IDCANCEL, kBaseStyle);
}

// Pictures

int CCustomDialog::GetBitmapPaletteFromFile(const char* path, Bitmap& bitmap, Palette& palette)
{
    if (!path || !*path) return 0;
    FileHandle file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!file.Valid()) return 0;
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
        static_cast<unsigned long long>(size.QuadPart) > custom::kMaxPictureFile)
        return 0;
    std::vector<unsigned char> data;
    try {
        data.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    DWORD read = 0;
    if (!::ReadFile(file.Get(), data.data(), static_cast<DWORD>(data.size()), &read, nullptr) || read < data.size())
        return 0;
    custom::DibLayout layout;
    if (!custom::CheckBitmapFile(data.data(), data.size(), layout)) return 0;

    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(data.data() + layout.header);
    palette = MakeDIBPalette(header);
    bitmap = DIBToBitmap(header, data.data() + layout.bits, palette.Get());
    if (!bitmap) palette.Reset();
    return bitmap ? 1 : 0;
}

Palette CCustomDialog::MakeDIBPalette(BITMAPINFOHEADER* header)
{
    const int colours = custom::PaletteColourCount(header->biBitCount, header->biClrUsed);
    if (header->biBitCount != 24) header->biClrUsed = static_cast<DWORD>(colours);
    // No colours: the default palette, which is the system's and not owned.
    if (colours == 0) return Palette();
    std::vector<unsigned char> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(colours));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(colours);
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    for (int i = 0; i < colours; ++i) {
        logical->palPalEntry[i].peRed = table[i].rgbRed;
        logical->palPalEntry[i].peGreen = table[i].rgbGreen;
        logical->palPalEntry[i].peBlue = table[i].rgbBlue;
        logical->palPalEntry[i].peFlags = 0;
    }
    return Palette(::CreatePalette(logical));
}

Bitmap CCustomDialog::DIBToBitmap(BITMAPINFOHEADER* header, const void* bits, HPALETTE palette)
{
    WindowDC dc(m_hWnd);
    HPALETTE use = palette ? palette : static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    PaletteGuard selected(dc, use, FALSE);
    ::RealizePalette(dc);
    return Bitmap(::CreateDIBitmap(dc, header, CBM_INIT, bits, reinterpret_cast<const BITMAPINFO*>(header),
                                   DIB_RGB_COLORS));
}

void CCustomDialog::PutBitmap(HDC paint, HBITMAP bitmap, HPALETTE palette, const RECT& rect)
{
    // The picture's part that its 96-DPI rectangle shows, at the page's scale.
    const SIZE source = {m_scale.Unscale(rect.right - rect.left), m_scale.Unscale(rect.bottom - rect.top)};
    DrawBitmapScaled(paint, bitmap, palette, source, rect);
}

LRESULT CCustomDialog::OnPaint(WPARAM, LPARAM)
{
    PaintDC paint(m_hWnd);
    for (size_t i = 0; i < m_pBitmaps.size(); ++i) {
        if (!m_pBitmaps[i]) continue;
        HPALETTE palette = m_pPalettes[i] ? m_pPalettes[i].Get() : static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
        PutBitmap(paint, m_pBitmaps[i].Get(), palette, m_pPictureRects[i]);
    }
    return 0;
}

LRESULT CCustomDialog::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    const DpiScale before = m_dpiFollower.Follow(m_hWnd, wParam, lParam);
    m_scale = m_dpiFollower.Scale();
    if (before.Dpi() == m_scale.Dpi()) return 0;
    // What the page draws or sizes itself follows the windows.
    for (RECT& rect : m_pPictureRects) rect = CDpiFollower::Rescale(rect, before, m_scale);
    for (auto& button : m_pBrowseButtons)
        if (button) button->SetScale(m_scale);
    RescaleSidePicture(GetDlgItem(IDC_CUSTOM_PICTURE).m_hWnd, m_sidePicture, before, m_scale);
    return 0;
}

void CCustomDialog::SetZOrder(int group)
{
    for (const Children& member : m_pChildren[RadioGroupBehavior][static_cast<size_t>(group)]) {
        if (member.kind != CU_RADIOBUTTON) continue;
        HWND button = WindowAt(CU_RADIOBUTTON, member.index);
        if (button) ::SetWindowPos(button, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    }
}

// Behaviours and radio groups

HWND CCustomDialog::WindowAt(int kind, int index) const
{
    if (index < 0) return nullptr;
    const size_t i = static_cast<size_t>(index);
    auto at = [i](const auto& windows) -> HWND { return i < windows.size() ? windows[i].m_hWnd : nullptr; };
    switch (kind) {
    case 0: return i < m_pBrowseButtons.size() ? m_pBrowseButtons[i]->m_hWnd : nullptr;
    case CU_STATIC: return at(m_pStatics);
    case CU_EDIT: return at(m_pEdits);
    case CU_CHECKBOX: return at(m_pCheckBoxes);
    case CU_RADIOBUTTON: return at(m_pRadioButtons);
    case CU_COMBOBOX: return at(m_pComboBoxes);
    case CU_LISTBOX: return at(m_pListBoxes);
    case CU_TOTALS: return at(m_pTotalStatics);
    case CU_ALTERNATES: return at(m_pAlternateStatics);
    default: return nullptr;
    }
}

const CButton* CCustomDialog::OwnerAt(BehaviorType type, int index) const
{
    const std::vector<CButton>& owners = type == CheckBoxBehavior ? m_pCheckBoxes : m_pRadioButtons;
    if (type == RadioGroupBehavior || index < 0 || static_cast<size_t>(index) >= owners.size()) return nullptr;
    return &owners[static_cast<size_t>(index)];
}

void CCustomDialog::GetTestBehavior(BehaviorType type, int index, TestBehavior* test, int first)
{
    const CButton* button = OwnerAt(type, index);
    if (!button || !button->m_hWnd) return;
    *test = custom::MakeTestBehavior(button->GetCheck(), !button->IsWindowEnabled(), !button->IsWindowVisible(), first);
}

void CCustomDialog::ApplyState(HWND window, const Children& dependent, const TestBehavior& test)
{
    if (!window) return;
    const LONG style = ::GetWindowLongA(window, GWL_STYLE);
    const custom::WindowState now = {(style & WS_DISABLED) == 0, (style & WS_VISIBLE) != 0};
    // The features are folded first, so a window is only told what changes.
    const custom::WindowState next = custom::ApplyDependent(dependent, test, now);
    if (next.enabled != now.enabled) ::EnableWindow(window, next.enabled ? TRUE : FALSE);
    if (next.visible != now.visible) ::ShowWindow(window, next.visible ? SW_SHOW : SW_HIDE);
}

void CCustomDialog::SetBehavior(const Children& dependent, const TestBehavior& test)
{
    if (!custom::HasWindow(dependent.kind)) return;
    ApplyState(WindowAt(dependent.kind, dependent.index), dependent, test);
    if (dependent.kind != CU_EDIT && dependent.kind != CU_COMBOBOX) return;
    for (size_t i = 0; i < m_pBrowseInfo.size(); ++i) {
        const custom::BrowseInfo& info = m_pBrowseInfo[i];
        if (info.ownerKind == dependent.kind && info.ownerIndex == dependent.index)
            ApplyState(m_pBrowseButtons[i]->m_hWnd, dependent, test);
    }
}

void CCustomDialog::SetControlBehavior(BehaviorType type, int index, const TestBehavior* test, int first)
{
    if (index < 0 || static_cast<size_t>(index) >= m_pChildren[type].size()) return;
    char& applying = m_applying[type][static_cast<size_t>(index)];
    if (applying) return;
    applying = 1;
    const TestBehavior owner = *test;
    for (const Children& dependent : m_pChildren[type][static_cast<size_t>(index)]) {
        TestBehavior state = owner;
        if (dependent.kind != CU_RADIOGROUP) SetBehavior(dependent, state);
        if (!dependent.cascade) continue;
        if (dependent.kind == CU_CHECKBOX) {
            GetTestBehavior(CheckBoxBehavior, dependent.index, &state, first);
            SetControlBehavior(CheckBoxBehavior, dependent.index, &state, first);
        } else if (dependent.kind == CU_RADIOBUTTON) {
            GetTestBehavior(RadioButtonBehavior, dependent.index, &state, first);
            SetControlBehavior(RadioButtonBehavior, dependent.index, &state, first);
        } else if (dependent.kind == CU_RADIOGROUP) {
            SetControlBehavior(RadioGroupBehavior, dependent.index, &state, first);
        }
    }
    applying = 0;
}

void CCustomDialog::ProcessRadioGroup(int group)
{
    if (group < 0 || static_cast<size_t>(group) >= m_pChildren[RadioGroupBehavior].size()) return;
    for (const Children& member : m_pChildren[RadioGroupBehavior][static_cast<size_t>(group)]) {
        // Only radio buttons are members; anything else has no state here.
        if (member.kind != CU_RADIOBUTTON) continue;
        TestBehavior test = {};
        GetTestBehavior(RadioButtonBehavior, member.index, &test, 1);
        SetControlBehavior(RadioButtonBehavior, member.index, &test, 1);
    }
}

void CCustomDialog::SetRadioBehavior(int radioIndex)
{
    const auto& groups = m_pChildren[RadioGroupBehavior];
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const Children& member : groups[g]) {
            if (member.index == radioIndex && member.kind == CU_RADIOBUTTON) {
                ProcessRadioGroup(static_cast<int>(g));
                break;
            }
        }
    }
}

void CCustomDialog::ProcessAllRadioGroups()
{
    for (int g = 0; g < m_nCount[CU_RADIOGROUP]; ++g) {
        ProcessRadioGroup(g);
        SetZOrder(g);
    }
}

// Totals and alternates

void CCustomDialog::FindGroupButtons()
{
    for (auto* groups : {&m_pTotalGroups, &m_pAlternateGroups}) {
        for (custom::Group& group : *groups) {
            for (custom::GroupItem& item : group.items) {
                item.button = nullptr;
                for (int kind : {CU_CHECKBOX, CU_RADIOBUTTON}) {
                    const std::vector<int>& ids = m_windowIds[kind];
                    for (size_t i = 0; i < ids.size() && !item.button; ++i)
                        if (ids[i] == item.windowId) item.button = WindowAt(kind, static_cast<int>(i));
                }
            }
        }
    }
}

void CCustomDialog::ShowLine(int kind, int index)
{
    const size_t i = static_cast<size_t>(index);
    const custom::Group& group = kind == CU_TOTALS ? m_pTotalGroups[i] : m_pAlternateGroups[i];
    CStatic& line = kind == CU_TOTALS ? m_pTotalStatics[i] : m_pAlternateStatics[i];
    line.SetWindowText(custom::LineText(group.value, group.label).c_str());
}

namespace {
bool ButtonChecked(const custom::GroupItem& item)
{
    return item.button && ::SendMessageA(item.button, BM_GETCHECK, 0, 0) != 0;
}
} // namespace

int CCustomDialog::ScanTotal()
{
    return custom::ScanTotal(m_pTotalGroups, m_pAlternateGroups, ButtonChecked,
                             [this](int kind, int index) { ShowLine(kind, index); })
               ? 1
               : 0;
}

int CCustomDialog::ScanAlternate()
{
    return custom::ScanAlternate(m_pTotalGroups, m_pAlternateGroups, ButtonChecked,
                                 [this](int kind, int index) { ShowLine(kind, index); })
               ? 1
               : 0;
}

void CCustomDialog::RunScanLoop()
{
    if (m_pTotalGroups.empty() && m_pAlternateGroups.empty()) return;
    custom::RunScanLoop(m_pTotalGroups, m_pAlternateGroups, ButtonChecked,
                        [this](int kind, int index) { ShowLine(kind, index); });
}

unsigned CCustomDialog::GetValue(unsigned id) const
{
    return static_cast<unsigned>(custom::GetValue(m_pTotalGroups, m_pAlternateGroups, static_cast<int>(id)));
}

void CCustomDialog::DeleteChildren(BehaviorType type) { m_pChildren[type].clear(); }

void CCustomDialog::DeleteGroup(std::vector<custom::Group>& groups, int count)
{
    for (int i = 0; i < count && static_cast<size_t>(i) < groups.size(); ++i) groups[static_cast<size_t>(i)].items.clear();
}

BOOL CCustomDialog::OnButton(UINT windowId)
{
    CWnd clicked = GetDlgItem(static_cast<int>(windowId));
    if (!clicked) return TRUE;
    const int kind = custom::ClickedKind(static_cast<unsigned long>(::GetWindowLongA(clicked.m_hWnd, GWL_STYLE)));
    if (kind == CU_CHECKBOX) {
        RunScanLoop();
        const int index = FindIndex(CU_CHECKBOX, static_cast<int>(windowId));
        TestBehavior test = {};
        GetTestBehavior(CheckBoxBehavior, index, &test, 0);
        SetControlBehavior(CheckBoxBehavior, index, &test, 0);
    } else if (kind == CU_RADIOBUTTON) {
        RunScanLoop();
        SetRadioBehavior(FindIndex(CU_RADIOBUTTON, static_cast<int>(windowId)));
    }
    return TRUE;
}

// The buttons and the results

void CCustomDialog::OnOK()
{
    for (int& n : m_nIndex) n = 0;
    RetrieveControls();
    CDialog::OnOK();
}

void CCustomDialog::OnCancel() { CDialog::OnCancel(); }

void CCustomDialog::OnBack() { EndDialog(IDC_BACK_BUTTON); }

void CCustomDialog::OnHelp() { ShowHelp(*this, m_strTitle, m_strHelp); }

BOOL CCustomDialog::OnBitmapButton(UINT windowId)
{
    const size_t b = windowId - custom::kFirstBrowseId;
    if (b >= m_pBrowseInfo.size()) return TRUE;
    const custom::BrowseInfo info = m_pBrowseInfo[b];
    const CString failure = CString::FromResource(IDS_CURRENT_DIRECTORY);

    char saved[MAX_PATH];
    const DWORD length = ::GetCurrentDirectoryA(MAX_PATH, saved);
    if (length == 0 || length >= MAX_PATH) {
        AppMessageBox(this, failure, kCaption, MB_ICONEXCLAMATION | MB_OK);
        return TRUE;
    }
    CWnd owner(WindowAt(info.ownerKind == CU_EDIT ? CU_EDIT : CU_COMBOBOX, info.ownerIndex));
    const CString current = owner.GetWindowText();

    CString chosen;
    bool accepted = false;
    if (info.browseKind) {
        CFileDialog files(TRUE, nullptr, current, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFileFilter, nullptr);
        if (files.DoModal() == IDOK) {
            chosen = files.GetPathName();
            accepted = true;
        }
    } else {
        CDirectory picker(TRUE, nullptr, nullptr, 2, nullptr, this, nullptr, nullptr, nullptr, current, 0, 0);
        if (picker.DoModal() == IDOK) {
            chosen = CutBeforeFileName(picker.GetPathName(), picker.GetFileOffset());
            accepted = true;
        }
    }
    if (accepted) owner.SetWindowText(chosen.Left(MAX_PATH - 1));

    if (!::SetCurrentDirectoryA(saved)) AppMessageBox(this, failure, kCaption, MB_ICONEXCLAMATION | MB_OK);
    return TRUE;
}

void CCustomDialog::RetrieveControls()
{
    Retrieval retrieval(*this);
    custom::WalkRecords(m_pControls, m_nIndex, retrieval);
}

void CCustomDialog::RetrieveEdit(qicu* control, int index)
{
    HWND window = WindowAt(CU_EDIT, index);
    if (!window) return;
    CEdit& edit = m_pEdits[static_cast<size_t>(index)];
    // Any field may be a password: its text goes into the record through
    // one buffer that is wiped afterwards.
    if (control->edit.multiline) {
        char text[2 * kTextRoom + 2];
        WriteField(control->edit.text, text, ReadLines(edit, text));
        SecureZeroMemory(text, sizeof text);
    } else {
        CString text;
        edit.GetSecretText(text);
        WriteField(control->edit.text, text);
        text.SecureEmpty();
    }
}

void CCustomDialog::RetrieveCheckBox(qicu* control, int index)
{
    const CButton* button = OwnerAt(CheckBoxBehavior, index);
    if (button && button->m_hWnd) control->checkBox.checked = button->GetCheck();
}

void CCustomDialog::RetrieveRadioButton(qicu* control, int index)
{
    const CButton* button = OwnerAt(RadioButtonBehavior, index);
    if (button && button->m_hWnd) control->radioButton.checked = button->GetCheck();
}

void CCustomDialog::RetrieveComboBox(qicu* control, int index)
{
    HWND window = WindowAt(CU_COMBOBOX, index);
    if (!window) return;
    WriteField(control->comboBox.text, m_pComboBoxes[static_cast<size_t>(index)].GetWindowText());
}

void CCustomDialog::RetrieveListBox(qicu* control, int index)
{
    HWND window = WindowAt(CU_LISTBOX, index);
    if (!window) return;
    CListBox& box = m_pListBoxes[static_cast<size_t>(index)];
    qiculist& list = control->listBox;
    std::vector<int> lines;
    if (list.multiple) {
        const int count = static_cast<int>(box.SendMessage(LB_GETSELCOUNT));
        list.selCount = static_cast<unsigned short>(count < 0 ? 0 : count);
        lines.resize(list.selCount);
        const LRESULT got = box.SendMessage(LB_GETSELITEMS, list.selCount, reinterpret_cast<LPARAM>(lines.data()));
        if (got == LB_ERR) return;
        lines.resize(static_cast<size_t>(got) < lines.size() ? static_cast<size_t>(got) : lines.size());
    } else {
        list.selCount = 1;
        const int line = box.GetCurSel();
        if (line == LB_ERR) return;
        lines.push_back(line);
    }
    if (list.selCount == 0) return;
    list.allocated = 1;
    auto** array = static_cast<char**>(AllocateBlock(sizeof(char*) * list.selCount));
    for (size_t i = 0; i < list.selCount; ++i) array[i] = nullptr;
    list.selected = array;
    for (size_t i = 0; i < lines.size(); ++i) array[i] = CopyToBlock(box.GetText(lines[i]));
}

void CCustomDialog::RetrieveTotalGroup(qicu* control, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_pTotalGroups.size())
        control->totals.value = m_pTotalGroups[static_cast<size_t>(index)].value;
}

void CCustomDialog::RetrieveAlternateGroup(qicu* control, int index)
{
    if (index >= 0 && static_cast<size_t>(index) < m_pAlternateGroups.size())
        control->alternates.value = m_pAlternateGroups[static_cast<size_t>(index)].value;
}
