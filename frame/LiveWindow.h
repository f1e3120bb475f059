// Which modeless window objects are alive, and on which thread. A slot of
// the context's window table may still name an object whose window went
// with its owner, or through the engine's own DestroyWindow, taking the
// object: the slot is trusted only for an object this list holds. A window
// belongs to the thread that made it; another thread may neither reach
// nor close it.
//
// The list is intrusive (each window object carries its entry) and locked
// with a slim reader/writer lock that needs no set-up, so joining it can
// neither allocate nor fail.
#pragma once
#include <windows.h>
#include <cstddef>

class LiveWindow {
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
    LiveWindow* m_next = nullptr;
    LiveWindow* m_previous = nullptr;
};
