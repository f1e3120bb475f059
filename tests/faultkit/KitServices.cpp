#include "KitAnswer.h"
#include "KitServices.h"
#include "classlayer/Thread.h"
#include "qidlg.h"
#include <atomic>
#include <cstdlib>

namespace faultkit {
namespace {

// The engine's wait cursor as the engine runs it: its application object
// begins a level and a marker block stands for it in slot 2; the cursor a
// dialog would have put in its place is the arrow.
class EngineWaitCursor {
public:
    explicit EngineWaitCursor(void* context)
        : m_windows(static_cast<qidlgctx*>(context)->windows),
          m_arrow(LoadCursor(nullptr, IDC_ARROW)),
          m_wait(LoadCursor(nullptr, IDC_WAIT))
    {
        SetCursor(m_arrow);
        m_app.DoWaitCursor(1);
        m_windows->waitCursor = std::malloc(8);
        SetCursor(m_arrow);
    }
    ~EngineWaitCursor()
    {
        std::free(m_windows->waitCursor);
        m_windows->waitCursor = nullptr;
        while (m_app.WaitCursorCount() > 0) m_app.DoWaitCursor(-1);
        SetCursor(m_arrow);
    }
    EngineWaitCursor(const EngineWaitCursor&) = delete;
    EngineWaitCursor& operator=(const EngineWaitCursor&) = delete;

    // The count, the marker's slot and the cursor shown, as text.
    std::string State() const
    {
        const HCURSOR shown = GetCursor();
        return "count=" + std::to_string(m_app.WaitCursorCount()) +
               (m_windows->waitCursor ? " marker" : " empty") +
               (shown == m_wait ? " cursor=wait" : shown == m_arrow ? " cursor=arrow" : " cursor=other");
    }

private:
    CWinApp m_app;
    qidlgwnd* m_windows;
    HCURSOR m_arrow;
    HCURSOR m_wait;
};

} // namespace

// A string handed back by the text question, and null, released.
Outcome Release(void*)
{
    char* text = nullptr;
    Outcome o = Answered([&] { return qidlgtx(nullptr, "Program group:", "Setup", "", "Sample", 0, 0, &text); },
                         Click(IDOK));
    o.outputs = std::string("text=") + (text ? text : "null");
    o.outputs += " released=" + std::to_string(qidlgfm(text)) + " null=" + std::to_string(qidlgfm(nullptr));
    return o;
}

// The engine names its main window; the next dialog must be owned by it.
Outcome MainWindow(void*)
{
    HWND main = CreateWindowExA(0, "STATIC", "Engine", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    qidlgmainwnd(main);
    std::atomic<HWND> owner{nullptr};
    Outcome o = Answered([] { return qidlgin(nullptr, "The files were copied.", "Setup", "", 0, 0); },
                         [&](testkit::Robot& r, HWND dialog) {
                             owner = GetWindow(dialog, GW_OWNER);
                             Click(IDOK)(r, dialog);
                         });
    qidlgmainwnd(nullptr);
    const HWND seen = owner;
    o.outputs = std::string("owner=") + (seen == main ? "main" : seen ? "other" : "none");
    DestroyWindow(main);
    return o;
}

Outcome WaitCursorAgain(void* context)
{
    EngineWaitCursor engine(context);
    Outcome o;
    o.status = qidlgwc(context);
    o.outputs = engine.State();
    return o;
}

Outcome WaitCursorEnd(void* context)
{
    EngineWaitCursor engine(context);
    Outcome o;
    o.status = qidlgwcd(context);
    o.outputs = engine.State();
    return o;
}

// A message waiting for the engine's thread, run by the pump.
Outcome Pump(void*)
{
    PostThreadMessageA(GetCurrentThreadId(), WM_APP + 7, 0, 0);
    Outcome o;
    o.status = qidlgbk(nullptr);
    MSG message;
    o.outputs = PeekMessageA(&message, nullptr, WM_APP + 7, WM_APP + 7, PM_REMOVE) ? "waiting" : "dispatched";
    return o;
}

namespace {

// A display query answered through its pointer.
template <class T>
Outcome Answer(const char* what, int (*query)(void*, T*))
{
    T value = -5;
    Outcome o;
    o.status = query(nullptr, &value);
    o.outputs = std::string(what) + "=" + std::to_string(value);
    return o;
}

} // namespace

Outcome ScreenWidth(void*) { return Answer<short>("width", qidlgwwd); }
Outcome ScreenHeight(void*) { return Answer<short>("height", qidlgwht); }
Outcome Colours(void*) { return Answer<int>("colours", qidlgwnc); }

Outcome SizeCheck(void*)
{
    Outcome o;
    for (int value : {32767, 32768, -5}) o.outputs += std::to_string(qidlgdz(value));
    o.status = 0;
    return o;
}

} // namespace faultkit
