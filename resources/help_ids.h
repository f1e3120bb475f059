/* Control identifiers of the help viewer and the about box. */
#ifndef QIDLG_HELP_IDS_H
#define QIDLG_HELP_IDS_H

/* Help viewer (template 133) */
#define IDC_HELP_ABOUT          1002
#define IDC_HELP_TOPICS         1003
#define IDC_HELP_TEXT           1010

/* About box (template 152) */
#define IDC_ABOUT_DETAILS       1031
#define IDC_ABOUT_LOCATION      1032
#define IDC_ABOUT_CAPTION       1034

#endif
