// Message maps: a flat, per-class table of which message, notification and
// control reach which handler, chained to the base class's table.
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>
#include <cstddef>

class CWnd;
class CDataExchange;

// How a handler is called (and what it answers). The BOOL answers stay BOOL:
// they are the shapes of the exported dialog classes' handlers (OnInitDialog
// answers WM_INITDIALOG as a dialog procedure does).
enum class HandlerKind {
    Command,        // void ()                                WM_COMMAND code/id
    CommandRange,   // BOOL (UINT id)  TRUE: handled           WM_COMMAND code/id range
    CtlColor,       // HBRUSH (HDC, HWND control, UINT kind)  WM_CTLCOLOR*
    Scroll,         // void (UINT code, UINT pos, HWND bar)   WM_HSCROLL / WM_VSCROLL
    Message,        // LRESULT (WPARAM, LPARAM)               any message
    InitDialog,     // BOOL ()                                WM_INITDIALOG
    DataExchange,   // void (CDataExchange&)                  CDialog::UpdateData, lParam the exchange
};

using GenericHandler = void (CWnd::*)();

struct MessageEntry {
    UINT message;
    UINT code;       // notification code (WM_COMMAND only)
    UINT firstId;    // control identifier range (WM_COMMAND only)
    UINT lastId;
    HandlerKind kind;
    GenericHandler handler;
};

enum class Invoked { NotHandled, Handled, Faulted };

// Calls the handler of a matching entry. An exception cannot unwind from one
// module into another with this toolchain (every DLL carries its own
// unwinder), so the call and its catch must sit in the module that defines
// the handler: each map carries the invoker of the module that built it,
// and a window calls every handler through its most derived map's invoker.
using HandlerInvoker = Invoked (*)(CWnd& self, const MessageEntry& entry, UINT message, WPARAM wParam,
                                   LPARAM lParam, LRESULT& result);

// Counts an exception that an invoker stopped (StoppedExceptionCount).
QICLASS_API void RecordStoppedException();

namespace message_map_detail {
// Internal linkage on purpose: one copy per module.
static inline Invoked InvokeHandler(CWnd& self, const MessageEntry& e, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT& result);
}

struct MessageMap {
    template <size_t N>
    MessageMap(const MessageEntry (&table)[N], const MessageMap* baseMap)
        : entries(table), count(N), base(baseMap), invoke(&message_map_detail::InvokeHandler) {}
    MessageMap(const MessageMap* baseMap)
        : entries(nullptr), count(0), base(baseMap), invoke(&message_map_detail::InvokeHandler) {}

    const MessageEntry* entries;
    size_t count;
    const MessageMap* base;
    HandlerInvoker invoke;
};

// Entry builders. The handler's class is the map's class; its member pointer
// is stored in the generic form and called back in its own form.
template <class T>
MessageEntry OnCommand(UINT code, UINT id, void (T::*fn)())
{
    return {WM_COMMAND, code, id, id, HandlerKind::Command, static_cast<GenericHandler>(fn)};
}

template <class T>
MessageEntry OnClicked(UINT id, void (T::*fn)())
{
    return OnCommand(BN_CLICKED, id, fn);
}

template <class T>
MessageEntry OnCommandRange(UINT code, UINT firstId, UINT lastId, BOOL (T::*fn)(UINT))
{
    using Base = BOOL (CWnd::*)(UINT);
    return {WM_COMMAND, code, firstId, lastId, HandlerKind::CommandRange,
            reinterpret_cast<GenericHandler>(static_cast<Base>(fn))};
}

template <class T>
MessageEntry OnClickedRange(UINT firstId, UINT lastId, BOOL (T::*fn)(UINT))
{
    return OnCommandRange(BN_CLICKED, firstId, lastId, fn);
}

// Answers every WM_CTLCOLOR* message; `kind` is the CTLCOLOR_* value.
template <class T>
MessageEntry OnCtlColor(HBRUSH (T::*fn)(HDC, HWND, UINT))
{
    using Base = HBRUSH (CWnd::*)(HDC, HWND, UINT);
    return {WM_CTLCOLORMSGBOX, 0, 0, 0, HandlerKind::CtlColor,
            reinterpret_cast<GenericHandler>(static_cast<Base>(fn))};
}

template <class T>
MessageEntry OnScroll(UINT message, void (T::*fn)(UINT, UINT, HWND))
{
    using Base = void (CWnd::*)(UINT, UINT, HWND);
    return {message, 0, 0, 0, HandlerKind::Scroll,
            reinterpret_cast<GenericHandler>(static_cast<Base>(fn))};
}

// The dialog's initialisation, so that it too runs through the invoker.
template <class T>
MessageEntry OnInitDialogEntry(BOOL (T::*fn)())
{
    using Base = BOOL (CWnd::*)();
    return {WM_INITDIALOG, 0, 0, 0, HandlerKind::InitDialog,
            reinterpret_cast<GenericHandler>(static_cast<Base>(fn))};
}

template <class T>
MessageEntry OnMessage(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM))
{
    using Base = LRESULT (CWnd::*)(WPARAM, LPARAM);
    return {message, 0, 0, 0, HandlerKind::Message,
            reinterpret_cast<GenericHandler>(static_cast<Base>(fn))};
}

namespace message_map_detail {

static inline Invoked InvokeHandler(CWnd& self, const MessageEntry& e, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT& result)
{
    try {
        result = 0;
        switch (e.kind) {
        case HandlerKind::Command:
            (self.*e.handler)();
            return Invoked::Handled;
        case HandlerKind::CommandRange: {
            auto fn = reinterpret_cast<BOOL (CWnd::*)(UINT)>(e.handler);
            return (self.*fn)(LOWORD(wParam)) ? Invoked::Handled : Invoked::NotHandled;
        }
        case HandlerKind::CtlColor: {
            auto fn = reinterpret_cast<HBRUSH (CWnd::*)(HDC, HWND, UINT)>(e.handler);
            result = reinterpret_cast<LRESULT>((self.*fn)(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                                          message - WM_CTLCOLORMSGBOX));
            return Invoked::Handled;
        }
        case HandlerKind::Scroll: {
            auto fn = reinterpret_cast<void (CWnd::*)(UINT, UINT, HWND)>(e.handler);
            (self.*fn)(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return Invoked::Handled;
        }
        case HandlerKind::Message: {
            auto fn = reinterpret_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(e.handler);
            result = (self.*fn)(wParam, lParam);
            return Invoked::Handled;
        }
        case HandlerKind::InitDialog: {
            auto fn = reinterpret_cast<BOOL (CWnd::*)()>(e.handler);
            result = (self.*fn)();
            return Invoked::Handled;
        }
        case HandlerKind::DataExchange: {
            auto fn = reinterpret_cast<void (CWnd::*)(CDataExchange&)>(e.handler);
            (self.*fn)(*reinterpret_cast<CDataExchange*>(lParam));
            return Invoked::Handled;
        }
        }
    } catch (...) {
        // Nothing may unwind through the system's dispatch code.
        RecordStoppedException();
        return Invoked::Faulted;
    }
    return Invoked::NotHandled;
}

} // namespace message_map_detail
