/* Control identifiers of the locations templates. Included by C++ sources
   and by locations.rc: plain #defines only. */
#ifndef QIDLG_LOCATIONS_IDS_H
#define QIDLG_LOCATIONS_IDS_H

/* List confirmation (template 150). */
#define IDC_CONFIRM_LIST        1003

#endif
