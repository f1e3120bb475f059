/* Control identifiers of the multi-field entry page's template (144). */
#ifndef QIDLG_MULTITEXT_IDS_H
#define QIDLG_MULTITEXT_IDS_H

/* The side picture; its right edge is the page's left margin. */
#define IDC_MULTITEXT_PICTURE 1048

#endif
