// The thread object with its main window, and the application object with
// its wait-cursor service.
#pragma once
#include "classlayer/ClassLayer.h"
#include "classlayer/Wnd.h"
#include <windows.h>

// A thread object belongs to the thread that constructs it; while it lives,
// CWinThread::Current() on that thread returns it.
class QICLASS_API CWinThread {
public:
    CWinThread();
    virtual ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // The calling thread's thread object, or null.
    static CWinThread* Current();

    CWnd* GetMainWnd() const { return m_pMainWnd; }

    CWnd* m_pMainWnd = nullptr;

private:
    DWORD m_threadId;
    CWinThread* m_previous;
};

class QICLASS_API CWinApp : public CWinThread {
public:
    CWinApp();
    ~CWinApp() override;

    // The process's application object, or null.
    static CWinApp* Get();

    // Wait cursor: 1 begins a level, -1 ends one, 0 restores the cursor.
    // While the count is above zero the wait cursor is shown; when it falls
    // to zero the cursor it replaced comes back. A wait cursor the system
    // cannot give leaves the cursor as it is; the next call asks again.
    void DoWaitCursor(int code);
    int WaitCursorCount() const { return m_nWaitCursorCount; }

private:
    int m_nWaitCursorCount = 0;
    HCURSOR m_hcurWaitCursorRestore = nullptr;
};

// For engines that do not use the class layer: gives the calling thread a
// thread object whose main window is `mainWindow` (null removes it). When
// memory runs out the window is still kept, and its thread object is made
// by the thread's next look-up (CWinThread::Current).
QICLASS_API void SetThreadMainWindow(HWND mainWindow) noexcept;
// True when the calling thread named a main window whose thread object
// cannot be made (memory ran out again): a dialog made now would have no
// parent.
QICLASS_API bool ThreadMainWindowMissing() noexcept;

// MessageBoxA owned by `owner` (or the safe owner when null).
QICLASS_API int AppMessageBox(const CWnd* owner, const char* text, const char* caption, UINT style);
