// A list of objects that join it when they are made and leave it when they
// are destroyed, from any thread. The list is intrusive (each member
// carries its links) and locked with a slim reader/writer lock that needs
// no set-up, so joining and leaving neither allocate nor fail, and a list
// at namespace scope is ready before the module's first call.
#pragma once
#include <windows.h>

template <class T>
class LockedList {
public:
    // What a member carries; T derives from it.
    class Member {
        friend class LockedList;
        T* m_next = nullptr;
        T* m_previous = nullptr;
    };

    constexpr LockedList() = default;
    LockedList(const LockedList&) = delete;
    LockedList& operator=(const LockedList&) = delete;

    void Add(T& item)
    {
        Exclusive lock(m_lock);
        Member& links = item;
        links.m_next = m_first;
        if (m_first) static_cast<Member&>(*m_first).m_previous = &item;
        m_first = &item;
    }

    void Remove(T& item)
    {
        Exclusive lock(m_lock);
        Member& links = item;
        if (links.m_previous) static_cast<Member&>(*links.m_previous).m_next = links.m_next;
        else if (m_first == &item) m_first = links.m_next;
        if (links.m_next) static_cast<Member&>(*links.m_next).m_previous = links.m_previous;
        links.m_next = links.m_previous = nullptr;
    }

    // Calls `visit(const T&)` for each member, newest first, under the
    // shared lock, until it returns false. It must not join or leave.
    template <class Visit>
    void Read(Visit visit) const
    {
        ::AcquireSRWLockShared(&m_lock);
        for (const T* item = m_first; item; item = static_cast<const Member&>(*item).m_next)
            if (!visit(*item)) break;
        ::ReleaseSRWLockShared(&m_lock);
    }

    // The newest member, or null.
    T* First() const
    {
        ::AcquireSRWLockShared(&m_lock);
        T* first = m_first;
        ::ReleaseSRWLockShared(&m_lock);
        return first;
    }

private:
    class Exclusive {
    public:
        explicit Exclusive(SRWLOCK& lock) : m_lock(lock) { ::AcquireSRWLockExclusive(&m_lock); }
        ~Exclusive() { ::ReleaseSRWLockExclusive(&m_lock); }
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;

    private:
        SRWLOCK& m_lock;
    };

    mutable SRWLOCK m_lock = SRWLOCK_INIT;
    T* m_first = nullptr;
};
