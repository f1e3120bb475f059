// What a template looks like before any dialog code touches it: the test
// creates it hidden with a dialog procedure that does nothing, and measures
// texts the way the dialogs' layout does (a window's DC, no font selected).
#pragma once
#include "qidlg.h"
#include "support/DrawnExtent.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdlib>
#include <map>
#include <string>

namespace pristine {

inline INT_PTR CALLBACK Inert(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The loaded resource library's module (the code the fixtures load).
inline HMODULE ResourceModule() { return GetModuleHandleA("qidrsus.dll"); }

struct Template {
    HWND window = nullptr;
    std::string caption;
    SIZE size = {0, 0};                 // window size
    std::map<int, RECT> rects;          // children, client coordinates
    std::map<int, bool> visible;        // WS_VISIBLE of each child

    explicit Template(int id)
    {
        window = CreateDialogParamA(ResourceModule(), MAKEINTRESOURCEA(id), nullptr, Inert, 0);
        if (!window) return;
        char text[256] = "";
        GetWindowTextA(window, text, sizeof text);
        caption = text;
        RECT w;
        GetWindowRect(window, &w);
        size = {w.right - w.left, w.bottom - w.top};
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(child, &r);
            MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
            rects[GetDlgCtrlID(child)] = r;
            visible[GetDlgCtrlID(child)] = (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0;
        }
    }
    ~Template()
    {
        if (window) DestroyWindow(window);
    }
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    RECT Rect(int id) const
    {
        auto it = rects.find(id);
        return it == rects.end() ? RECT{0, 0, 0, 0} : it->second;
    }
    int Width(int id) const { return Rect(id).right - Rect(id).left; }
    int Height(int id) const { return Rect(id).bottom - Rect(id).top; }

    // One-line width of `text` in control `id`'s DC (0: the dialog's), with
    // no font selected.
    int TextWidth(const std::string& text, int id = 0) const
    {
        HWND target = id ? GetDlgItem(window, id) : window;
        HDC dc = GetDC(target);
        SIZE extent = {0, 0};
        if (!text.empty()) extent = testtext::DrawnExtent(dc, text);
        ReleaseDC(target, dc);
        return extent.cx;
    }

    // |lfHeight| of control `id`'s font.
    int LineHeight(int id) const
    {
        HFONT font = reinterpret_cast<HFONT>(SendDlgItemMessageA(window, id, WM_GETFONT, 0, 0));
        LOGFONTA description = {};
        GetObjectA(font, sizeof description, &description);
        return std::abs(static_cast<int>(description.lfHeight));
    }

    // A text of repeated `unit` that measures more than `width` plus `extra`
    // in the dialog's DC.
    std::string WiderThan(int width, int extra, const char* unit = "W") const
    {
        std::string text;
        while (TextWidth(text) <= width + extra) text += unit;
        return text;
    }
};

} // namespace pristine

// Every test of these dialogs runs with the English resource library.
class ResourceFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us")))); }
    void TearDown() override { FreeDerozarRes(); }
};
