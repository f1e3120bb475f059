// CDirectory: the system's open dialog turned into a directory picker. Its
// file list and file-name field are hidden, a dummy file name is filled
// in, and the directory the user moves to is what comes back (cut the
// full file name with CutBeforeFileName). Serves the directory chooser,
// the home dialog and the browse buttons of the custom pages.
//
// The user moves with the drive list, or by picking a folder in the folder
// list and pressing Enter; OK and a double-click accept the folder the
// dialog is in.
#pragma once
#include "classlayer/FileDialog.h"
#include "frame/ControlTable.h"
#include "frame/Export.h"
#include "resources/ids.h"

// What a directory picker shows, by name; what is left out is not shown:
//     DirectoryPickerSetup setup;
//     setup.parent = this;
//     setup.initialDir = path;
//     CDirectory picker(setup);
struct DirectoryPickerSetup {
    CWnd* parent = nullptr;
    const char* prompt = nullptr;
    // Empty keeps the template's caption.
    const char* title = nullptr;
    // The Help button's text; empty shows none.
    const char* help = nullptr;
    const char* initialDir = nullptr;
    bool hideCancel = false;
    bool showBack = false;
};

class QIDLG_CLASS CDirectory : public CFileDialog {
public:
    enum { IDD = IDD_DIRECTORY_PICKER };

    // The first five arguments are accepted and ignored: the picker is
    // always an open dialog on the resource library's template 1536.
    CDirectory(int openFileDialog = 0, const char* defaultExt = nullptr, const char* fileName = nullptr,
               unsigned long flags = 70, const char* filter = nullptr, CWnd* parent = nullptr,
               const char* prompt = nullptr, const char* title = nullptr, const char* help = nullptr,
               const char* initialDir = nullptr, int hideCancel = 0, int showBack = 0);
    // The same picker, set up by name.
    explicit CDirectory(const DirectoryPickerSetup& setup);
    ~CDirectory() override;

    const MessageMap* GetMessageMap() const override;

protected:
    // Handlers. Those returning BOOL hand the message on to the system
    // dialog when they return FALSE.
    LRESULT OnPaint(WPARAM, LPARAM);
    BOOL OnDblclklst2(UINT id);
    BOOL OnSelchangelst2(UINT id);
    void OnHelp();
    void OnBack();

    void DoDataExchange(CDataExchange& dx) override;
    BOOL OnInitDialog() override;

public:
    CString m_strPrompt;
    CString m_strHelp;
    CString m_strTitle;
    int m_bHideCancel;
    int m_bShowBack;
    int m_bFirstPaint = 0;

private:
    // The folder list, whose Enter key opens the folder the user picked.
    class FolderList : public CListBox {
    public:
        explicit FolderList(CDirectory& picker) : m_picker(picker) {}
        const MessageMap* GetMessageMap() const override;

    private:
        LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
        LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
        CDirectory& m_picker;
    };

    // True when Enter in the folder list opens a folder rather than accepts.
    bool OpensOnEnter() const;
    // Moves into the picked folder through the system dialog's own handling
    // of a double-click.
    void OpenPicked();

    FolderList m_lbFolders{*this};
    // A folder line picked by the user since the list was last filled.
    bool m_bPicked = false;
    // Set while a double-click is passed on to the system dialog.
    bool m_bOpening = false;
};

// Control identifiers of the system's older file dialogs, which template
// 1536 must hold.
enum FileDialogControl {
    kPickerFileTypeLabel = 1089,
    kPickerFileNameLabel = 1090,
    kPickerFileList = 1120,
    kPickerDirectoryList = 1121,
    kPickerFileTypes = 1136,
    kPickerDrives = 1137,
    kPickerFileName = 1152,
};

// The directory picker's controls: the system's older open dialog runs on
// its template, so the system's own controls must be there beside the
// picker's buttons.
inline constexpr ControlDeclaration kDirectoryPickerControls[] = {
    Of(kPickerDirectoryList, ControlKind::ListBox),
    Of(kPickerFileName, ControlKind::Edit),
    Of(kPickerFileList, ControlKind::ListBox),
    Of(kPickerFileTypes, ControlKind::ComboBox),
    Of(kPickerFileTypeLabel, ControlKind::Static),
    Of(kPickerFileNameLabel, ControlKind::Static),
    Push(IDOK),
    Push(IDCANCEL).As(ControlRole::Cancel),
    Push(IDC_HELP_BUTTON).As(ControlRole::Help),
    Push(IDC_BACK_BUTTON).As(ControlRole::Back),
};
