/* Control identifiers of the message and entry dialogs' templates.
   Included by C++ sources and by .rc files, so: plain #defines only. */
#ifndef QIDLG_MESSAGES_IDS_H
#define QIDLG_MESSAGES_IDS_H

/* Information dialog (132): the message text; Back there is 1022. */
#define IDC_INFO_MESSAGE        1001

/* Error (153) and notice (149) dialogs: the message text. */
#define IDC_NOTICE_MESSAGE      1005

/* Text (135) and password (162) dialogs: the entry, and the password's
   confirmation. */
#define IDC_ENTRY               1010
#define IDC_CONFIRM_ENTRY       1052

/* Retry dialog (160): its own buttons, whose identifiers are its end codes. */
#define IDC_RETRY_BUTTON        1003
#define IDC_PROCESS_BUTTON      1005
#define IDC_IGNORE_BUTTON       1045

#endif
