// qidlgss, qidlgms and qidlgvl: one choice, several choices, one value.
#include "answers/Endings.h"
#include "frame/Allocator.h"
#include "frame/EntryPoint.h"
#include "frame/Status.h"
#include "selection/MultipleSelectionDialog.h"
#include "selection/SelectionLayout.h"
#include "selection/SingleSelectionDialog.h"
#include "selection/ValueDialog.h"

namespace {

// Pairs each way the dialog can end with the status the caller receives. Both selection entries
// share it because both dialogs end Back with the button's id.
const StatusRow kSelectionRow = {
    {{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}, {IDC_BACK_BUTTON, DLG_BACK}}, kPassEndCode};

// No pair for Back: qidlgvl takes no showBack flag.
const StatusRow kValueRow = {{{IDOK, DLG_OK}, {IDCANCEL, DLG_CANCEL}}, DLG_FAILED};

} // namespace

int qidlgss(void*, const char* prompt, const char* title, const char* help, const char** items, int count,
            int defaultIndex, int hideCancel, int useList, int showBack, short* selection)
{
    return GuardEntry(DLG_FAILED, [&] {
        // The constructor takes the three flags in another order.
        CSingleSelectionDialog dialog(prompt, items, count, defaultIndex, title, help, useList, showBack, hideCancel,
                                      FrameParent());
        // Binds to the member that will hold the answer, by the same UsesList test the dialog
        // applies. OnInitDialog sets the other member to -1, so the two tests must agree or the
        // caller would get -1. Being a reference, it shows the final value once Modal returns.
        int& chosen = UsesList(count, useList) ? dialog.m_nListSel : dialog.m_nRadio;
        // -1 stands for nothing chosen and is a legal answer, hence the lower bound.
        answers::NumberField field("selection", chosen, -1, count - 1);
        const answers::Call call = {"qidlgss", title, prompt, items, items ? count : 0, answers::ItemOfTexts};
        const int end = answers::Modal(call, answers::kPageEndings, dialog, {&field});
        // After Cancel or Back the caller's variable is left untouched.
        if (end == IDOK) WriteAnswer(selection, chosen);
        return StatusFor(kSelectionRow, end);
    });
}

int qidlgms(void*, const char* prompt, const char* title, const char* help, qidlts* items, unsigned short count,
            int hideCancel, int useList, int showBack)
{
    // Nothing is copied out after the run, so the caller's array is both input and output. count
    // is an unsigned short and cannot be negative.
    return GuardEntry(DLG_FAILED, [&] {
        // The records' bSelected fields carry the answer, written by OK.
        CMultipleSelectionDialog dialog(prompt, items, count, title, help, useList, showBack, hideCancel,
                                        FrameParent());
        answers::ChoiceField field(items, count);
        const answers::Call call = {"qidlgms", title, prompt, items, items ? count : 0, answers::ItemOfChoices};
        return StatusFor(kSelectionRow, answers::Modal(call, answers::kPageEndings, dialog, {&field}));
    });
}

int qidlgvl(void*, const char* prompt, const char* text, int hideCancel, char** value)
{
    return GuardEntry(DLG_FAILED, [&] {
        CValueDialog dialog(text, prompt, hideCancel, FrameParent());
        answers::TextField field("value", dialog.m_strValue);
        const int end = answers::Modal({"qidlgvl", "", prompt}, answers::kOkCancelEndings, dialog, {&field});
        // An empty value is not handed back at all.
        if (end == IDOK && !dialog.m_strValue.IsEmpty()) HandBackString(value, dialog.m_strValue);
        return StatusFor(kValueRow, end);
    });
}
