/* Control identifiers of the pictures subsystem's templates. */
#ifndef QIDLG_PICTURES_IDS_H
#define QIDLG_PICTURES_IDS_H

#define IDC_PICTURE 5000

#endif
