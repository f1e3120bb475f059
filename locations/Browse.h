// What every browse button shares (the home dialog's, the multi-field and
// custom pages'): its pictures, the current directory kept around a
// browse, and the directory picker as a browse button opens it.
#pragma once
#include "classlayer/BitmapButton.h"
#include "classlayer/Dpi.h"
#include "classlayer/String.h"
#include "classlayer/Wnd.h"
#include <string>

// Keeps the process's current directory while it lives, since the system's
// file dialogs move it. A directory that cannot be read or put back is
// reported to the user (string IDS_CURRENT_DIRECTORY, owned by `owner`):
//     const KeptCurrentDirectory kept(this);
//     if (!kept) return;
//     ... browse ...
class KeptCurrentDirectory {
public:
    explicit KeptCurrentDirectory(const CWnd* owner);
    ~KeptCurrentDirectory();
    KeptCurrentDirectory(const KeptCurrentDirectory&) = delete;
    KeptCurrentDirectory& operator=(const KeptCurrentDirectory&) = delete;

    // False when the directory could not be read: nothing is to be browsed.
    explicit operator bool() const { return m_kept; }

private:
    const CWnd* m_owner;
    // Read whole through the wide call, however long (frame/SystemText.h):
    // the 8-bit calls know no directory longer than MAX_PATH.
    std::wstring m_saved;
    bool m_kept;
};

// Runs the directory picker owned by `owner`, starting in `start`, with
// no prompt, title or help of its own: true with the picked directory in
// `chosen` when the user accepted, false with `chosen` untouched.
bool PickDirectory(CWnd* owner, const char* start, CString& chosen);

// Loads the four browse pictures into `button`, drawn at `scale`: false
// (and the failure recorded) when the normal one is missing.
bool LoadBrowsePictures(CBitmapButton& button, DpiScale scale);
