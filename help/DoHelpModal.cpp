// DoHelpModal: the help viewer for a Help button whose reference is a text.
#include "frame/EntryPoint.h"
#include "help/HelpDialog.h"
#include "qidlg.h"

int DoHelpModal(void*, unsigned char* title, unsigned char* helpText, void* parent)
{
    return GuardEntry(-1, [&] {
        CHelpDialog dialog(reinterpret_cast<const char*>(title), reinterpret_cast<const char*>(helpText),
                           static_cast<CWnd*>(parent));
        return static_cast<int>(dialog.DoModal());
    });
}
