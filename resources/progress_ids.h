/* Controls of the progress window (template 141). */
#ifndef QIDLG_PROGRESS_IDS_H
#define QIDLG_PROGRESS_IDS_H

/* DoDataExchange binds these seven and IDCANCEL to members, so each number must match its control
   in the template. */
#define IDC_PROGRESS_DESCRIPTION  1006
#define IDC_PROGRESS_HEADING      1007
#define IDC_PROGRESS_ACTION       1008
#define IDC_PROGRESS_BAR          1009
#define IDC_PROGRESS_FROM         1023
#define IDC_PROGRESS_TO           1024
#define IDC_PROGRESS_SEPARATOR    5000

#endif
