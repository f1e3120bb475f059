/*
 * Opens help in one of two ways: a reference containing the mark from the resources goes to
 * WinHelp, and any other goes to the modal viewer.
 */
#include "frame/HelpButton.h"
#include "qidlg.h"
#include "resources/ids.h"

bool IsHelpFileReference(const CString& helpReference, const CString& mark)
{
    // Find counts from zero, so a mark at the very start also matches.
    return helpReference.Find(mark) >= 0;
}

void ShowHelp(CWnd& dialog, const CString& caption, const CString& helpReference)
{
    const CString mark = CString::FromResource(IDS_HELPFILE_MARK);
    if (IsHelpFileReference(helpReference, mark)) {
        ::WinHelpA(dialog.m_hWnd, helpReference, HELP_INDEX, 0);
        return;
    }
    DoHelpModal(nullptr, reinterpret_cast<unsigned char*>(const_cast<char*>(caption.c_str())),
                reinterpret_cast<unsigned char*>(const_cast<char*>(helpReference.c_str())), &dialog);
}
