/* Control identifiers of the custom page's template (161). */
#ifndef QIDLG_CUSTOM_IDS_H
#define QIDLG_CUSTOM_IDS_H

/* The side picture; its width sets where the described controls start. */
#define IDC_CUSTOM_PICTURE 1048

#endif
