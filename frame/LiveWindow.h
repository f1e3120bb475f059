// Which modeless window objects are alive, and on which thread. A slot of
// the context's window table may still name an object whose window went
// with its owner, or through the engine's own DestroyWindow, taking the
// object: the slot is trusted only for an object this list holds. A window
// belongs to the thread that made it; another thread may neither reach
// nor close it.
//
// Each window object carries its entry (a LockedList member), so joining
// the list can neither allocate nor fail.
#pragma once
#include "classlayer/LockedList.h"
#include <windows.h>
#include <cstddef>

class LiveWindow : public LockedList<LiveWindow>::Member {
public:
    enum class Kind { Picture, Progress };

    // Joins the list for `object`, owned by the calling thread.
    LiveWindow(Kind kind, const void* object);
    ~LiveWindow();
    LiveWindow(const LiveWindow&) = delete;
    LiveWindow& operator=(const LiveWindow&) = delete;

    // What a slot names.
    enum class Slot {
        Empty,         // null
        Gone,          // no live object of this kind
        OtherThread,   // a live window of another thread
        Mine,          // a live window of the calling thread
    };
    static Slot Find(Kind kind, const void* slot);
    static bool IsLive(Kind kind, const void* object) { return Find(kind, object) == Slot::Mine; }

    // Fills `objects` with up to `room` live objects of this kind on the
    // calling thread; how many it wrote.
    static size_t OfThisThread(Kind kind, const void** objects, size_t room);

private:
    Kind m_kind;
    const void* m_object;
    DWORD m_thread;
};
