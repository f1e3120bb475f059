// The class layer's boundary when memory runs out: every export that
// allocates, with its first memory call refused, reports the failure by its
// result (false, its output empty), and its inline face throws
// std::bad_alloc here, in the caller's module, where it can be caught. Once
// memory is given again the same call works.
#include "classlayer/CodePage.h"
#include "classlayer/DataExchange.h"
#include "classlayer/Gdi.h"
#include "classlayer/Module.h"
#include "classlayer/String.h"
#include "classlayer/Wnd.h"
#include "resources/ids.h"
#include "support/EnglishResources.h"
#include "support/FaultInjection.h"
#include "support/TestBench.h"
#include "classlayer/Dialog.h"
#include <gtest/gtest.h>
#include <functional>
#include <new>
#include <string>

namespace {

// Texts longer than any string's own small buffer, so that each read allocates.
const char kLong[] = "A text long enough to need a block of its own";
const wchar_t kLongWide[] = L"A text long enough to need a block of its own";

class Boundary : public testkit::EnglishResources {
protected:
    void SetUp() override
    {
        testkit::EnglishResources::SetUp();
        ASSERT_TRUE(faults::Install());
        m_parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        m_edit = CreateWindowExA(0, "EDIT", kLong, WS_CHILD, 0, 0, 200, 20, m_parent,
                                 reinterpret_cast<HMENU>(100), nullptr, nullptr);
        m_list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 30, 200, 80, m_parent, nullptr, nullptr, nullptr);
        m_combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 120, 200, 80, m_parent, nullptr,
                                  nullptr, nullptr);
        SendMessageA(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kLong));
        SendMessageA(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kLong));
    }
    void TearDown() override
    {
        DestroyWindow(m_parent);
        testkit::EnglishResources::TearDown();
    }

    HWND m_parent = nullptr, m_edit = nullptr, m_list = nullptr, m_combo = nullptr;
};

TEST_F(Boundary, EveryAllocatingExportReportsExhaustionByItsResult)
{
    CWnd edit(m_edit), parent(m_parent);
    CListBox list;
    list.m_hWnd = m_list;
    CComboBox combo;
    combo.m_hWnd = m_combo;
    HDC screen = GetDC(nullptr);
    const struct {
        const char* what;
        std::function<bool()> report;  // the export: false when refused
        std::function<void()> face;    // its inline face, which throws here
    } cases[] = {
        {"window text", [&] { CString t; return edit.ReadWindowText(t) || !t.IsEmpty(); }, [&] { edit.GetWindowText(); }},
        {"secret text", [&] { CString t; return edit.ReadSecretText(t) || !t.IsEmpty(); },
         [&] { CString t; edit.GetSecretText(t); }},
        {"list line", [&] { CString t; return list.ReadText(0, t) || !t.IsEmpty(); }, [&] { list.GetText(0); }},
        {"drop-down line", [&] { CString t; return combo.ReadLBText(0, t) || !t.IsEmpty(); }, [&] { combo.GetLBText(0); }},
        {"widening", [] { std::wstring w; return WidenInto(kLong, sizeof kLong - 1, w) || !w.empty(); },
         [] { Widen(kLong, sizeof kLong - 1); }},
        {"narrowing", [] { CString t; return NarrowInto(kLongWide, lstrlenW(kLongWide), t) || !t.IsEmpty(); },
         [] { Narrow(kLongWide, lstrlenW(kLongWide)); }},
        {"case mapping", [] { CString t; return MapCaseInto(kLong, LCMAP_UPPERCASE, t) || !t.IsEmpty(); },
         [] { UpperCased(kLong); }},
        {"measuring", [&] { SIZE s; return MeasureTextInto(screen, kLong, sizeof kLong - 1, s) || s.cx != 0; },
         [&] { MeasureText(screen, kLong, sizeof kLong - 1); }},
        {"module folder", [] { std::string f; return ModuleDirectoryInto(GetModuleHandleA(nullptr), f) || !f.empty(); },
         [] { ModuleDirectory(GetModuleHandleA(nullptr)); }},
        {"resource string", [] { CString t; return t.LoadResourceText(IDS_FILE_MISSING) >= 0 || !t.IsEmpty(); },
         [] { CString::FromResource(IDS_FILE_MISSING); }},
        {"data exchange", [&] { CDataExchange dx(parent, true); CString v; DDX_Text(dx, 100, v); return !dx.Failed(); },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            faults::Refusal refuse(faults::Group::Memory, 1);
            EXPECT_FALSE(c.report());
            EXPECT_GE(faults::Refused(), 1);
        }
        if (c.face) {
            faults::Refusal refuse(faults::Group::Memory, 1);
            EXPECT_THROW(c.face(), std::bad_alloc);
        }
        EXPECT_TRUE(c.report()) << "once memory is given again";
    }
    // A case-blind comparison needs no answer of "failed": it compares the
    // 8-bit texts instead.
    faults::Refusal refuse(faults::Group::Memory, 1);
    EXPECT_EQ(CompareIgnoringCase(kLong, CString(kLong).str().c_str()), 0);
    EXPECT_LT(CompareIgnoringCase("alpha", "BETA"), 0);
    ReleaseDC(nullptr, screen);
}

} // namespace

namespace {

// A dialog of this module whose data exchange runs out of memory: the
// exception is thrown here and must be caught here, though the class
// layer's UpdateData asked for the exchange.
class ExhaustedExchange : public CDialog {
public:
    ExhaustedExchange() : CDialog(132, nullptr) {}
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(CDialog::GetMessageMap());
        return &map;
    }

protected:
    void DoDataExchange(CDataExchange&) override { throw std::bad_alloc(); }
};

TEST_F(Boundary, ADerivedDialogsExchangeThatThrowsFailsTheDialogInItsOwnModule)
{
    const long stopped = StoppedExceptionCount();
    ExhaustedExchange dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(StoppedExceptionCount(), stopped + 1);
    testbench::AcceptStoppedExceptions();
}

} // namespace
