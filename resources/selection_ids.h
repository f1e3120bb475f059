/* Control identifiers of the selection and value entry templates (138, 139,
   151). Included by C++ sources and by selection.rc: plain #defines only. */
#ifndef QIDLG_SELECTION_IDS_H
#define QIDLG_SELECTION_IDS_H

#define IDC_ITEM_LIST           1003
#define IDC_VALUE_PROMPT        1005
#define IDC_VALUE_EDIT          1010

/* Five radio buttons of the single selection, one group in this order. */
#define IDC_RADIO_FIRST         1018
#define IDC_RADIO_LAST          1022

/* Five check boxes of the multiple selection. */
#define IDC_CHECK_FIRST         1026
#define IDC_CHECK_LAST          1030

#endif
