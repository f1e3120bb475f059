// Until the help viewer lands, a text help reference opens nothing.
#include "qidlg.h"

int DoHelpModal(void*, unsigned char*, unsigned char*, void*) { return -1; }
