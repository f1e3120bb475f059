// CGraphicDialog: the modeless background picture window, near the top of
// the screen and sized to its picture. It lives on the heap, is held in the
// context's window table by qidlggr, and deletes itself with its window.
#pragma once
#include "classlayer/Dialog.h"
#include "classlayer/DpiFollow.h"
#include "frame/LiveWindow.h"
#include "pictures/PictureStatic.h"
#include "resources/ids.h"
#include "resources/pictures_ids.h"

class CGraphicDialog : public CDialog {
public:
    enum { IDD = IDD_GRAPHIC };

    explicit CGraphicDialog(CWnd* parent);
    ~CGraphicDialog() override;

    const MessageMap* GetMessageMap() const override;

    // The object in a table slot, or null when the slot holds no live
    // picture window of this thread: its window may have gone with its
    // owner, or through a DestroyWindow of the engine's, taking the object,
    // or it belongs to another thread.
    static CGraphicDialog* FromSlot(void* slot);
    // What the slot names (LiveWindow).
    static LiveWindow::Slot Examine(void* slot) { return LiveWindow::Find(LiveWindow::Kind::Picture, slot); }

    // True once initialisation has loaded the picture and shown the window;
    // a window that is not ready is destroyed by its creator.
    bool IsReady() const { return m_bReady; }

protected:
    // Handlers
    // The window follows its DPI while it is open.
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);

    void DoDataExchange(CDataExchange& dx) override;
    // The window is gone: the object goes with it.
    void PostNcDestroy() override;
    // Loads the picture, places the window around it and shows it; FALSE,
    // showing nothing, when the picture control cannot be bound or the
    // system refused what the picture needs.
    BOOL OnInitDialog() override;

public:
    CString m_strPicture;
    CPictureStatic m_wndPicture;

private:
    CDpiFollower m_dpiFollower;
    bool m_bReady = false;
    // Last, so that the object leaves the list before its parts go.
    LiveWindow m_live{LiveWindow::Kind::Picture, this};
};
