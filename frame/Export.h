// Export macro for the dialog classes, the library's second face.
#pragma once

#ifdef QIDLG_BUILD
#define QIDLG_CLASS __declspec(dllexport)
#else
#define QIDLG_CLASS __declspec(dllimport)
#endif
