/* Identifiers shared by the dialog library and every resource library.
   Included by C++ sources and by .rc files, so: plain #defines only. */
#ifndef QIDLG_RESOURCE_IDS_H
#define QIDLG_RESOURCE_IDS_H

/* Dialog templates */
#define IDD_INFORMATION         132
#define IDD_HELP                133
#define IDD_YESNO               134
#define IDD_TEXT                135
#define IDD_SINGLE_SELECTION    138
#define IDD_MULTIPLE_SELECTION  139
#define IDD_PROGRESS            141
#define IDD_GRAPHIC             142
#define IDD_MULTI_TEXT          144
#define IDD_NOTICE              149
#define IDD_LIST_CONFIRM        150
#define IDD_VALUE               151
#define IDD_ABOUT               152
#define IDD_ERROR               153
#define IDD_DISPLAY_FILE        156
#define IDD_CONFIRMATION        157
#define IDD_CHOOSE_DIRECTORY    159
#define IDD_RETRY               160
#define IDD_CUSTOM              161
#define IDD_PASSWORD            162
#define IDD_HOME                163
#define IDD_DIRECTORY_PICKER    1536

/* Strings */
#define IDS_HELP_TOPIC_TEXT_FIRST   32781
#define IDS_HELP_TOPIC_TITLE_FIRST  32802
#define IDS_BROWSE_FOLDER           32823
#define IDS_BUTTON_OK               57346
#define IDS_BUTTON_CANCEL           57347
#define IDS_BUTTON_HELP             57348
#define IDS_BUTTON_BACK             57349
#define IDS_FILE_MISSING            57354
#define IDS_HELPFILE_MARK           57610
#define IDS_ABOUT_LABEL             57611
#define IDS_ABOUT_CAPTION_PREFIX    57612
#define IDS_PASSWORDS_DIFFER        57613
#define IDS_LIST_CONFIRM_PROMPT     57614
#define IDS_ABORT_QUESTION          57615
#define IDS_CURRENT_DIRECTORY       57616
#define IDS_RETRY_HELP_CAPTION      57617
#define IDS_RETRY_HELP_TEXT         57619
#define IDS_BROWSE_BUTTON           57620
#define IDS_PROGRESS_FROM           57621
#define IDS_PROGRESS_TO             57622

/* Icons */
#define IDI_DIALOG_INFORMATION  146
#define IDI_DIALOG_QUESTION     149

/* Control identifiers shared by the templates */
#define IDC_HELP_BUTTON         1000
#define IDC_BACK_BUTTON         1001
#define IDC_PROMPT              1009
#undef IDC_ICON /* the system's cursor of that name is not used */
#define IDC_ICON                1015
#define IDC_INFO_BACK_BUTTON    1022

#endif
