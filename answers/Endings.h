// How the user can end each entry point's dialog, as the answer file
// spells it: the ending's name, the value the dialog's run gives for it and
// whether the entry point then hands back outputs. One table an entry
// point; the README has the same tables for the author of an answer file.
#pragma once
#include "answers/Modal.h"
#include "resources/ids.h"
#include "resources/messages_ids.h"

namespace answers {

// OK, Cancel and Back, OK handing back the outputs: the wizard pages.
inline const Endings kPageEndings = {{"ok", IDOK, true}, {"cancel", IDCANCEL, false}, {"back", IDC_BACK_BUTTON, false}};
// The same without Back (the value dialog and the list confirmation).
inline const Endings kOkCancelEndings = {{"ok", IDOK, true}, {"cancel", IDCANCEL, false}};

// qidlgyn: the answer follows the ending (yes 1, no 0).
inline const Endings kYesNoEndings = {{"yes", IDYES, true},
                                      {"no", IDNO, true},
                                      {"cancel", IDCANCEL, false},
                                      {"retry", 4, false},
                                      {"back", IDC_BACK_BUTTON, false}};
// qidlgcf.
inline const Endings kConfirmEndings = {{"yes", IDYES, true}, {"no", IDNO, true}, {"back", IDC_BACK_BUTTON, false}};
// qidlgin: its dialog's run gives the status itself.
inline const Endings kInformationEndings = {{"ok", DLG_OK, false}, {"cancel", DLG_CANCEL, false}, {"back", DLG_BACK, false}};
// qidlger and qidlgnf.
inline const Endings kMessageEndings = {{"ok", IDOK, false}, {"cancel", IDCANCEL, false}};
// qidlgrt.
inline const Endings kRetryEndings = {{"retry", IDC_RETRY_BUTTON, false},
                                      {"process", IDC_PROCESS_BUTTON, false},
                                      {"ignore", IDC_IGNORE_BUTTON, false},
                                      {"cancel", IDCANCEL, false}};

} // namespace answers
