#include "MessageTestSupport.h"
#include "classlayer/Module.h"
#include "support/DrawnExtent.h"
#include <malloc.h>
#include <vector>

namespace msgtest {

RECT Offset(RECT r, int dx, int dy)
{
    OffsetRect(&r, dx, dy);
    return r;
}

std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

bool CentredInWorkArea(const RECT& window)
{
    RECT work = {0, 0, 0, 0};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return window.left == (work.left + work.right) / 2 - Width(window) / 2 &&
           window.top == (work.top + work.bottom) / 2 - Height(window) / 2;
}

void MessageTest::SetUp() { ASSERT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us"))), 0); }

void MessageTest::TearDown() { FreeDerozarRes(); }

namespace {
INT_PTR CALLBACK Untouched(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
}

PristineDialog::PristineDialog(int templateId)
{
    LPCSTR name = MAKEINTRESOURCEA(templateId);
    HMODULE module = FindResourceModule(name, MAKEINTRESOURCEA(5));
    HRSRC resource = module ? FindResourceA(module, name, MAKEINTRESOURCEA(5)) : nullptr;
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    auto* dialogTemplate = loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
    if (dialogTemplate) m_dialog = CreateDialogIndirectParamA(module, dialogTemplate, nullptr, Untouched, 0);
    EXPECT_NE(m_dialog, nullptr) << "template " << templateId;
}

PristineDialog::~PristineDialog()
{
    if (m_dialog) DestroyWindow(m_dialog);
}

RECT PristineDialog::Control(int id) const
{
    RECT rect = {0, 0, 0, 0};
    HWND control = GetDlgItem(m_dialog, id);
    EXPECT_NE(control, nullptr) << "control " << id;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, m_dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT PristineDialog::Window() const
{
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(m_dialog, &rect);
    return rect;
}

int PristineDialog::FontHeight(int id) const
{
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(m_dialog, id), WM_GETFONT, 0, 0));
    LOGFONTA description = {};
    if (!font || !GetObjectA(font, sizeof description, &description)) return 0;
    return description.lfHeight < 0 ? -description.lfHeight : description.lfHeight;
}

int PristineDialog::DialogFontTextHeight() const
{
    HDC dc = GetDC(m_dialog);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(m_dialog, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    if (old) SelectObject(dc, old);
    ReleaseDC(m_dialog, dc);
    return metrics.tmHeight;
}

SIZE PristineDialog::Measure(int id, const std::string& text) const
{
    HWND window = id ? GetDlgItem(m_dialog, id) : m_dialog;
    HDC dc = GetDC(window);
    SIZE size = {0, 0};
    if (!text.empty()) size = testtext::DrawnExtent(dc, text);
    ReleaseDC(window, dc);
    return size;
}

std::string PristineDialog::TextOfWidth(int measureIn, int widthOf, double widths) const
{
    const double target = widths * Width(Control(widthOf));
    static const char* const words[] = {"files", "are", "being", "copied", "to", "the", "target", "folder"};
    std::string text;
    for (int i = 0; Measure(measureIn, text).cx < target; ++i) {
        if (!text.empty()) text += ' ';
        text += words[i % 8];
    }
    return text;
}

Overlay::Overlay(const char* file)
{
    m_module = LoadTrackedLibrary((ModuleDirectory(GetModuleHandleA(nullptr)) + file).c_str());
    EXPECT_NE(m_module, nullptr) << file;
}

Overlay::~Overlay()
{
    if (m_module) FreeTrackedLibrary(m_module);
}

const robot::Control& Seen::operator[](int id) const
{
    static const robot::Control none;
    auto found = controls.find(id);
    return found == controls.end() ? none : found->second;
}

Seen Look(robot::Robot& r, HWND dialog, std::initializer_list<int> ids)
{
    Seen seen;
    seen.dialog = dialog;
    if (!dialog) return seen;
    seen.title = r.Text(dialog);
    seen.window = r.WindowRectOf(dialog);
    for (int id : ids) seen.controls[id] = r.Read(dialog, id);
    seen.defaultButton = r.DefaultButton(dialog);
    seen.active = GetForegroundWindow() == dialog;
    seen.focus = r.FocusId();
    return seen;
}

std::string MessageBoxText(robot::Robot& r, HWND box)
{
    // A message box shows its text in static 0xFFFF.
    return r.Read(box, 0xFFFF).text;
}

const char* Name(Ending ending)
{
    switch (ending) {
    case Ending::Click: return "click";
    case Ending::Escape: return "Escape";
    case Ending::Enter: return "Enter";
    case Ending::CloseBox: return "close box";
    case Ending::Command: return "command";
    }
    return "?";
}

void End(robot::Robot& r, HWND dialog, Ending ending, int id)
{
    switch (ending) {
    case Ending::Click: r.Click(dialog, id); break;
    case Ending::Escape: r.PressEscape(); break;
    case Ending::Enter: r.PressEnter(); break;
    case Ending::CloseBox: r.CloseBox(dialog); break;
    case Ending::Command: PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); break;
    }
}

size_t BlockSize(const void* block) { return _msize(const_cast<void*>(block)); }

std::string EnglishString(UINT id)
{
    HMODULE english = GetModuleHandleA("qidrsus.dll");
    char buffer[1024] = {};
    const int length = english ? LoadStringA(english, id, buffer, sizeof buffer) : 0;
    return std::string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

} // namespace msgtest
