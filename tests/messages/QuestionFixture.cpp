#include "QuestionFixture.h"
#include "support/DrawnExtent.h"
#include <vector>

namespace {

INT_PTR CALLBACK Untouched(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

BOOL CALLBACK ReadChild(HWND child, LPARAM param)
{
    auto* out = reinterpret_cast<std::pair<HWND, PristineDialog*>*>(param);
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, out->first, reinterpret_cast<POINT*>(&rect), 2);
    out->second->controls[GetDlgCtrlID(child)] = rect;
    return TRUE;
}

} // namespace

PristineDialog ReadPristine(UINT id, const std::string& prompt)
{
    PristineDialog pristine;
    HMODULE resources = GetModuleHandleA("qidrsus.dll");
    HWND dialog = CreateDialogParamA(resources, MAKEINTRESOURCEA(id), nullptr, Untouched, 0);
    EXPECT_NE(dialog, nullptr) << "template " << id;
    if (!dialog) return pristine;
    RECT window;
    GetWindowRect(dialog, &window);
    pristine.window = {window.right - window.left, window.bottom - window.top};
    std::pair<HWND, PristineDialog*> param(dialog, &pristine);
    EnumChildWindows(dialog, ReadChild, reinterpret_cast<LPARAM>(&param));
    HDC dc = GetDC(dialog);
    if (!prompt.empty()) pristine.text = testtext::DrawnExtent(dc, prompt);
    ReleaseDC(dialog, dc);
    RECT promptRect;
    GetWindowRect(GetDlgItem(dialog, IDC_PROMPT), &promptRect);
    pristine.promptWidth = promptRect.right - promptRect.left;
    char caption[256] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    pristine.caption = caption;
    DestroyWindow(dialog);
    return pristine;
}

void QuestionTest::SetUp() { ASSERT_EQ(LoadDerozarRes(reinterpret_cast<unsigned char*>(const_cast<char*>("us"))), 0); }

void QuestionTest::TearDown() { FreeDerozarRes(); }

int Height(const RECT& r) { return r.bottom - r.top; }
int Width(const RECT& r) { return r.right - r.left; }

RECT Offset(RECT r, int dy)
{
    OffsetRect(&r, 0, dy);
    return r;
}

::testing::AssertionResult SameRect(const RECT& a, const RECT& e)
{
    if (EqualRect(&a, &e)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom
                                         << "), expected (" << e.left << "," << e.top << ")-(" << e.right << ","
                                         << e.bottom << ")";
}

SIZE MeasureInTemplateDC(UINT id, const std::string& text)
{
    return ReadPristine(id, text).text;
}

std::string TextOfPromptWidths(UINT id, double times)
{
    const std::string unit = "Install files ";
    const PristineDialog pristine = ReadPristine(id, unit);
    const int count = static_cast<int>(times * pristine.promptWidth / (pristine.text.cx ? pristine.text.cx : 1)) + 1;
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}
