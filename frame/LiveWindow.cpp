#include "frame/LiveWindow.h"

namespace {

SRWLOCK g_lock = SRWLOCK_INIT;
LiveWindow* g_first = nullptr;

class Exclusive {
public:
    Exclusive() { ::AcquireSRWLockExclusive(&g_lock); }
    ~Exclusive() { ::ReleaseSRWLockExclusive(&g_lock); }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;
};

class Shared {
public:
    Shared() { ::AcquireSRWLockShared(&g_lock); }
    ~Shared() { ::ReleaseSRWLockShared(&g_lock); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
};

} // namespace

LiveWindow::LiveWindow(Kind kind, const void* object)
    : m_kind(kind), m_object(object), m_thread(::GetCurrentThreadId())
{
    Exclusive lock;
    m_next = g_first;
    if (g_first) g_first->m_previous = this;
    g_first = this;
}

LiveWindow::~LiveWindow()
{
    Exclusive lock;
    if (m_previous) m_previous->m_next = m_next;
    else g_first = m_next;
    if (m_next) m_next->m_previous = m_previous;
}

LiveWindow::Slot LiveWindow::Find(Kind kind, const void* slot)
{
    if (!slot) return Slot::Empty;
    const DWORD thread = ::GetCurrentThreadId();
    Shared lock;
    for (const LiveWindow* entry = g_first; entry; entry = entry->m_next) {
        if (entry->m_kind == kind && entry->m_object == slot)
            return entry->m_thread == thread ? Slot::Mine : Slot::OtherThread;
    }
    return Slot::Gone;
}

size_t LiveWindow::OfThisThread(Kind kind, const void** objects, size_t room)
{
    const DWORD thread = ::GetCurrentThreadId();
    size_t count = 0;
    Shared lock;
    for (const LiveWindow* entry = g_first; entry && count < room; entry = entry->m_next)
        if (entry->m_kind == kind && entry->m_thread == thread) objects[count++] = entry->m_object;
    return count;
}
