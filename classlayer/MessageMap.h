// Message maps: a flat, per-class table of which message, notification and
// control reach which handler, chained to the base class's table.
#pragma once
#include "classlayer/ClassLayer.h"
#include <windows.h>
#include <cstddef>

class CWnd;

// How a handler is called (and what it answers).
enum class HandlerKind {
    Command,        // void ()                                WM_COMMAND code/id
    CommandRange,   // BOOL (UINT id)  TRUE: handled           WM_COMMAND code/id range
    CtlColor,       // HBRUSH (HDC, HWND control, UINT kind)  WM_CTLCOLOR*
    Scroll,         // void (UINT code, UINT pos, HWND bar)   WM_HSCROLL / WM_VSCROLL
    Message,        // LRESULT (WPARAM, LPARAM)               any message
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

struct MessageMap {
    template <size_t N>
    MessageMap(const MessageEntry (&table)[N], const MessageMap* baseMap)
        : entries(table), count(N), base(baseMap) {}
    MessageMap(const MessageMap* baseMap) : entries(nullptr), count(0), base(baseMap) {}

    const MessageEntry* entries;
    size_t count;
    const MessageMap* base;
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

template <class T>
MessageEntry OnMessage(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM))
{
    using Base = LRESULT (CWnd::*)(WPARAM, LPARAM);
    return {message, 0, 0, 0, HandlerKind::Message,
            reinterpret_cast<GenericHandler>(static_cast<Base>(fn))};
}
