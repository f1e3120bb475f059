/* The browse button's four pictures: bitmaps by name, defined in
   resources/common/browse.rc, all four of one size. */
#ifndef QIDLG_BROWSE_IDS_H
#define QIDLG_BROWSE_IDS_H

#define IDB_BROWSE_NORMAL   "FOPENU"
#define IDB_BROWSE_PRESSED  "FOPEND"
#define IDB_BROWSE_FOCUSED  "FOPENF"
#define IDB_BROWSE_DISABLED "FOPENX"

#endif
