/* Control identifiers of the directory chooser, the home dialog and the
   file viewer. Included by C++ sources and by locations.rc: plain
   #defines only. */
#ifndef QIDLG_LOCATIONS_FILES_IDS_H
#define QIDLG_LOCATIONS_FILES_IDS_H

/* Directory chooser (template 159); the prompt is IDC_PROMPT. */
#define IDC_CHOOSER_DIRECTORY   1010
#define IDC_CHOOSER_BROWSE      1046

/* Home dialog (template 163). */
#define IDC_HOME_BROWSE         1003
#define IDC_HOME_LANGUAGE       1005
#define IDC_HOME_NAME           1006
#define IDC_HOME_COMP           1010
#define IDC_HOME_PATH           1011

/* File viewer (template 156). */
#define IDC_FILE_TEXT           1005

#endif
