/*
 * Builds a dialog straight from its template and reads positions, styles, texts and fonts back
 * from the live windows. Nothing is cached: a reading asks the window at the moment of the call,
 * so whatever a test does to the dialog shows up in later readings. Construction and destruction
 * belong on one thread, because DestroyWindow works only on the thread that created the window.
 */
#include "support/PristineTemplate.h"
#include "classlayer/Module.h"
#include "support/DrawnExtent.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace testkit {

namespace {

// TRUE for WM_INITDIALOG leaves the initial focus to the dialog manager; FALSE for the rest leaves
// the default handling in place.
INT_PTR CALLBACK Untouched(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

RECT ClientRect(HWND dialog, HWND child)
{
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(child, &rect);
    // Mapping two points converts both corners at once: a child at screen (110,220) in a dialog
    // with its client origin at (100,200) gets left 10, top 20.
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HWND Target(HWND dialog, int id) { return id ? GetDlgItem(dialog, id) : dialog; }

} // namespace

HMODULE EnglishLibrary() { return GetModuleHandleA("qidrsus.dll"); }

HMODULE LibraryWithTemplate(UINT id) { return FindResourceModule(MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5)); }

PristineTemplate::PristineTemplate(UINT id, HMODULE module)
{
    // A null module would make Windows look for the template in the test program itself, so the
    // dialog stays null instead.
    if (module) m_dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(id), nullptr, Untouched, 0);
}

PristineTemplate::~PristineTemplate()
{
    if (m_dialog) DestroyWindow(m_dialog);
}

std::string PristineTemplate::Caption() const
{
    char caption[256] = "";
    GetWindowTextA(m_dialog, caption, sizeof caption);
    return caption;
}

RECT PristineTemplate::Window() const
{
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(m_dialog, &rect);
    return rect;
}

SIZE PristineTemplate::Size() const
{
    const RECT rect = Window();
    return {rect.right - rect.left, rect.bottom - rect.top};
}

RECT PristineTemplate::Control(int id) const
{
    HWND child = GetDlgItem(m_dialog, id);
    return child ? ClientRect(m_dialog, child) : RECT{0, 0, 0, 0};
}

std::map<int, RECT> PristineTemplate::Controls() const
{
    std::map<int, RECT> controls;
    for (HWND child = GetWindow(m_dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls[GetDlgCtrlID(child)] = ClientRect(m_dialog, child);
    return controls;
}

std::map<int, bool> PristineTemplate::Visible() const
{
    std::map<int, bool> visible;
    // The style bit is read because IsWindowVisible is false for any child of a hidden dialog.
    for (HWND child = GetWindow(m_dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        visible[GetDlgCtrlID(child)] = (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0;
    return visible;
}

std::string PristineTemplate::Text(int id) const
{
    char text[512] = "";
    GetDlgItemTextA(m_dialog, id, text, sizeof text);
    return text;
}

SIZE PristineTemplate::Measure(const std::string& text, int id) const
{
    HWND window = Target(m_dialog, id);
    HDC dc = GetDC(window);
    SIZE size = {0, 0};
    if (!text.empty()) size = testkit::DrawnExtent(dc, text);
    ReleaseDC(window, dc);
    return size;
}

int PristineTemplate::FontHeight(int id) const
{
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(Target(m_dialog, id), WM_GETFONT, 0, 0));
    LOGFONTA description = {};
    if (!font || !GetObjectA(font, sizeof description, &description)) return 0;
    // GDI stores a character height as a negative number, so -11 is reported as 11.
    return std::abs(static_cast<int>(description.lfHeight));
}

int PristineTemplate::TextHeight(bool inDialogFont) const
{
    HDC dc = GetDC(m_dialog);
    HFONT font = inDialogFont ? reinterpret_cast<HFONT>(SendMessageA(m_dialog, WM_GETFONT, 0, 0)) : nullptr;
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    if (old) SelectObject(dc, old);
    ReleaseDC(m_dialog, dc);
    return metrics.tmHeight;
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

} // namespace testkit
