#include "frame/LiveWindow.h"
#include "classlayer/LockedList.h"

namespace {

LockedList<LiveWindow> g_live;

} // namespace

LiveWindow::LiveWindow(Kind kind, const void* object)
    : m_kind(kind), m_object(object), m_thread(::GetCurrentThreadId())
{
    g_live.Add(*this);
}

LiveWindow::~LiveWindow() { g_live.Remove(*this); }

LiveWindow::Slot LiveWindow::Find(Kind kind, const void* slot)
{
    if (!slot) return Slot::Empty;
    const DWORD thread = ::GetCurrentThreadId();
    Slot found = Slot::Gone;
    g_live.Read([&](const LiveWindow& entry) {
        if (entry.m_kind != kind || entry.m_object != slot) return true;
        found = entry.m_thread == thread ? Slot::Mine : Slot::OtherThread;
        return false;
    });
    return found;
}

size_t LiveWindow::OfThisThread(Kind kind, const void** objects, size_t room)
{
    const DWORD thread = ::GetCurrentThreadId();
    size_t count = 0;
    g_live.Read([&](const LiveWindow& entry) {
        if (entry.m_kind == kind && entry.m_thread == thread) objects[count++] = entry.m_object;
        return count < room;
    });
    return count;
}
