// CBrowseFolder: the shell's folder browser (SHBrowseForFolderA) over the
// whole name space. No entry point uses it; other modules of the installer
// run it directly.
#pragma once
#include "classlayer/String.h"
#include "frame/Export.h"

class QIDLG_CLASS CBrowseFolder {
public:
    CBrowseFolder();
    CBrowseFolder(const CBrowseFolder& other);
    CBrowseFolder& operator=(const CBrowseFolder& other);
    ~CBrowseFolder();

    // Shows the browser with string 32823 as its instruction: 1 when a
    // folder was chosen (its path is then m_strPath, empty when the item
    // has no file-system path), 2 when the user cancelled (m_strPath kept),
    // -1 with nothing shown when the system refused the instruction's load.
    int DoModal();

    CString m_strPath;
};
