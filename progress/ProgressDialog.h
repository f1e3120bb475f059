// CProgressDialog: the modeless progress window that the engine keeps up
// while it works. It lives on the heap, in slot 1 of the context's window
// table, and deletes itself when its window is destroyed.
//
// Repainting is slow on some systems (a bar ~6 ms, a line ~0.1 ms) while an
// engine may update thousands of times a second, so the updates only keep
// the latest texts and position; the window shows them on a schedule (the
// bar at most every kBarRepaintMs, the lines every kLineRepaintMs), driven
// by a timer of its own, by qidlgbk and by the engine going idle. It shows
// everything at once before it is hidden, changes mode or is destroyed, and
// whenever a line or the bar is read.
#pragma once
#include "classlayer/Dialog.h"
#include "classlayer/DpiFollow.h"
#include "classlayer/TemplatePlaces.h"
#include "classlayer/Gdi.h"
#include "frame/ControlTable.h"
#include "frame/LiveWindow.h"
#include "help/ShortenPath.h"
#include "progress/ProgressControls.h"
#include "qidlg.h"
#include "resources/ids.h"
#include "resources/progress_ids.h"

class CProgressDialog : public CDialog {
public:
    enum { IDD = IDD_PROGRESS };

    // Texts are copied; `parent` is the main window the window is placed by.
    CProgressDialog(const char* title, const char* text, qidlgabortproc abort, unsigned long abortData, int mode,
                    CWnd* parent);
    ~CProgressDialog() override;

    const MessageMap* GetMessageMap() const override;

    // Creates the modeless window; false when it could not be created or
    // initialised, in which case the caller still owns the object unless
    // the window existed (then destroying it deletes the object).
    bool Create();
    // True once initialisation has run to its end.
    bool IsReady() const { return m_bReady; }
    // The object in a table slot, or null when the slot holds no live
    // progress window of this thread (its window may have gone with its
    // owner, or it belongs to another thread).
    static CProgressDialog* FromSlot(void* slot);
    // What the slot names (LiveWindow).
    static LiveWindow::Slot Examine(void* slot) { return LiveWindow::Find(LiveWindow::Kind::Progress, slot); }

    // Updates made by the entry points
    void SetHeading(const char* text);
    void SetDescription(const char* text);
    // Sets the action line and paints it at once; false when the line
    // could not take the text (it is tried again at the next repaint).
    bool SetAction(const char* text);
    // Source (selector non-zero) or target line; 0 for a null path, else 1.
    int SetPath(int selector, const char* path);
    // Moves the bar as the mode says; the previous position, or 0.
    int SetPosition(int position);
    // Range 0 through the low 16 bits of `maximum`.
    void SetRange(int maximum);
    // qidlgpsf's change of the mode word.
    void AdvanceMode();

    // Repainting
    // Shows every line whose latest text it does not show yet.
    void RepaintLines();
    // Moves the bar to the latest position: `exact`, or only when its filled
    // part changes.
    void RepaintBar(bool exact);
    // Everything pending, whatever the schedule, the bar to the exact
    // position.
    void RepaintAll();
    // qidlgbk has run the thread's waiting messages: repaint what is due,
    // or everything when nothing changed since its last run (the engine is
    // idle). For every progress window of the calling thread.
    static void OnThreadPumped();

protected:
    // Handlers
    LRESULT OnMenuChar(WPARAM wParam, LPARAM lParam);
    // The window follows its DPI while it is open.
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);

    void DoDataExchange(CDataExchange& dx) override;
    void PostNcDestroy() override;
    // FALSE, with nothing shown, when a control cannot be bound or the
    // heading and description cannot be set: qidlgps then destroys the
    // window and reports its failure.
    BOOL OnInitDialog() override;
    // Enter must not end a modeless window that only the engine removes.
    void OnOK() override;
    // The abort question; the window stays up whatever the answer.
    void OnCancel() override;
    // Asks it and calls the abort callback on Yes.
    void AskToAbort();
    // Follows activation, and repaints before the window is hidden or
    // destroyed, on their way to the dialog manager.
    INT_PTR DefaultMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The work of OnInitDialog, up to showing the window.
    bool Initialise();
    void PlaceBelowCentre();
    // Keeps `text` as the line's latest and schedules a repaint of the lines.
    void SetPendingLine(CProgressLine& line, const char* text);
    // The path budget; false when the line's DC could not be had.
    bool MeasurePathLines();
    // `prefix` and `path` into `line`, built in place; `changed` is set
    // only once the line is whole. The room to shorten and show it is made
    // first, so that a line taken is shown even when memory has run out.
    void BuildPathLine(CString& line, bool& changed, CProgressLine& shownIn, const char* prefix, const char* path);
    // The changed path lines, shortened to the measured budget.
    void ShortenPaths();
    // Every line's latest text, paths shortened; false when something
    // could not be shown yet.
    bool ShowLatestLines();
    // Keeps the position; the previous one, low 16 bits.
    int MoveBar(int position);
    // Shows or hides the bar; shown, it has the latest position first.
    void ShowBar();
    // Something to repaint: the timer runs until nothing is pending.
    void Changed();
    // Repaints what the schedule allows now.
    void RepaintOnSchedule();
    bool BarPending() const;
    void Pumped();

public:
    CString m_strTitle;
    CString m_strText;
    CString m_strFrom;
    CString m_strTo;
    int m_nRange;
    int m_nMode;
    qidlgabortproc m_pfnAbort;
    unsigned long m_nAbortData;
    Font m_fontBold;

    CStatic m_stSeparator;
    CProgressLine m_stHeading{*this};
    CProgressLine m_stDescription{*this};
    CProgressLine m_stAction{*this};
    CProgressLine m_stFrom{*this};
    CProgressLine m_stTo{*this};
    CProgressBar m_progress{*this};
    CButton m_btnCancel;

private:
    // "From: " and "To   : " in the resource library's language.
    CString m_strFromPrefix;
    CString m_strToPrefix;
    bool m_bReady = false;
    // Whether this is the thread's active window, kept from WM_ACTIVATE so
    // that a position update need not ask the server.
    bool m_bActive = false;
    // The abort question is open, or its answer's callback runs: Cancel
    // asks once at a time, and never while the callback runs.
    bool m_bAsking = false;
    // Repainting: what waits to be shown, when each part was last shown
    // (milliseconds), whether the timer runs, and whether an update came
    // since qidlgbk last ran.
    bool m_bLinesPending = false;
    bool m_bFromChanged = false;
    bool m_bToChanged = false;
    DWORD m_nBarShownAt = 0;
    DWORD m_nLinesShownAt = 0;
    bool m_bTimer = false;
    bool m_bChangedSincePump = false;
    // The path budget, measured once: the width of the source line and the
    // average character width of its DC.
    bool m_bMeasured = false;
    // A path line shortened, and the shortening's scratch.
    CString m_strShortened;
    std::vector<PathBackslash> m_backslashes;
    int m_nPathWidth = 0;
    int m_nAverageCharWidth = 0;
    // The bar's range, the position the engine last gave and the one the
    // bar shows; the schedule moves the bar only when its filled part would
    // change by a pixel.
    int m_nBarMaximum = 100;
    int m_nPosition = 0;
    int m_nBarPosition = 0;
    int m_nBarWidth = 0;

private:
    CDpiFollower m_dpiFollower;
    // The template's places, laid out again at a new DPI.
    CTemplatePlaces m_templatePlaces;
    // Last, so that the object leaves the list before its parts go.
    LiveWindow m_live{LiveWindow::Kind::Progress, this};
};

// The progress window's controls; the bar and Cancel are hidden until the
// mode uses them.
inline constexpr ControlDeclaration kProgressControls[] = {
    Of(IDC_PROGRESS_SEPARATOR, ControlKind::Static).Into<&CProgressDialog::m_stSeparator>(),
    Of(IDC_PROGRESS_HEADING, ControlKind::Static).SubclassedInto<&CProgressDialog::m_stHeading>(),
    Of(IDC_PROGRESS_DESCRIPTION, ControlKind::Static).SubclassedInto<&CProgressDialog::m_stDescription>(),
    Of(IDC_PROGRESS_ACTION, ControlKind::Static).SubclassedInto<&CProgressDialog::m_stAction>(),
    Of(IDC_PROGRESS_FROM, ControlKind::Static).SubclassedInto<&CProgressDialog::m_stFrom>(),
    Of(IDC_PROGRESS_TO, ControlKind::Static).SubclassedInto<&CProgressDialog::m_stTo>(),
    Of(IDC_PROGRESS_BAR, ControlKind::ProgressBar, kHidden).SubclassedInto<&CProgressDialog::m_progress>(),
    Push(IDCANCEL, kHidden).As(ControlRole::Cancel).Into<&CProgressDialog::m_btnCancel>(),
};
