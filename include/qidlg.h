/* qidlg.h: the interface of DEROZAR.dll for installer engines.
   Compiles as C and as C++. Link with libDEROZAR.dll.a; load a resource
   library with LoadDerozarRes before the first dialog. */
#ifndef QIDLG_H
#define QIDLG_H

#include <windows.h>

#ifdef __cplusplus
class CWinApp;
extern "C" {
#else
typedef struct CWinApp CWinApp;
#endif

/* Status numbers returned by the entry points. */
enum {
    DLG_OK = 0,
    DLG_CANCEL = 1,
    DLG_BACK = 2,
    DLG_RETRY = 3,
    DLG_PROCESS = 4,
    DLG_IGNORE = 5,
    DLG_YES = 6,
    DLG_NO = 7,
    DLG_FAILED = 8
};

/* The context's table of modeless windows. */
typedef struct qidlgwnd {
    void* graphicWnd;  /* background picture window */
    void* progressWnd; /* progress window */
    void* waitCursor;  /* the engine's wait-cursor marker */
} qidlgwnd;

/* The context record, created by qidlggc and released by qidlgdc. */
typedef struct qidlgctx {
    int reserved;
    void* mainWnd;     /* the thread's main window object at creation; for the caller */
    char* textArea;    /* 5120 bytes of scratch space for the caller */
    qidlgwnd* windows;
} qidlgctx;

#define QIDLG_TEXT_AREA_SIZE 5120

/* The six names that carry the platform compiler's decorations. With GCC
   the declarations name the decorated symbols directly; inside the library
   they are plain C symbols that the export list renames. */
#if defined(__GNUC__) && !defined(QIDLG_BUILD)
#define QIDLG_DECORATED(name) __asm__("\"_" name "\"")
#else
#define QIDLG_DECORATED(name)
#endif

void* __cdecl qidlggc(CWinApp* app) QIDLG_DECORATED("?qidlggc@@YAPAXPAVCWinApp@@@Z");
void __cdecl qidlgdc(void* context) QIDLG_DECORATED("?qidlgdc@@YAXPAX@Z");
int __cdecl LoadDerozarRes(unsigned char* code) QIDLG_DECORATED("?LoadDerozarRes@@YAHPAE@Z");
int __cdecl ReloadDerozarRes(unsigned char* code) QIDLG_DECORATED("?ReloadDerozarRes@@YAHPAE@Z");
void __cdecl FreeDerozarRes(void) QIDLG_DECORATED("?FreeDerozarRes@@YAXXZ");
int __cdecl DoHelpModal(void* reserved, unsigned char* title, unsigned char* helpText, void* parent)
    QIDLG_DECORATED("?DoHelpModal@@YAHPAXPAE10@Z");

/* Context and memory */
int __cdecl qidlgfm(void* block);

/* For engines without the class layer: names the calling thread's main
   window, the parent of the dialogs (null forgets it). */
void __cdecl qidlgmainwnd(HWND mainWindow);

/* Desktop services */
int __cdecl qidlgbk(void* context);
int __cdecl qidlgwc(void* context);
int __cdecl qidlgwcd(void* context);
int __cdecl qidlgwwd(void* context, short* width);
int __cdecl qidlgwht(void* context, short* height);
int __cdecl qidlgwnc(void* context, int* colours);
int __cdecl qidlgdz(int value);

/* Questions */
int __cdecl qidlgyn(void* context, const char* prompt, const char* title, const char* help, int defaultYes,
                    int hideCancel, int showBack, int* answer);
int __cdecl qidlgcf(void* context, const char* prompt, const char* ignored, int* answer);

/* Progress window. The abort callback is called with the abort value when
   the user confirms the abort question; its result is ignored. */
typedef int(__cdecl* qidlgabort)(int abortData);
int __cdecl qidlgps(void* context, const char* heading, const char* text, qidlgabort abort, int abortData, int mode);
int __cdecl qidlgph(void* context, const char* text);
int __cdecl qidlgpd(void* context, const char* text);
int __cdecl qidlgac(void* context, const char* text);
int __cdecl qidlgprf(void* context, int selector, const char* path);
int __cdecl qidlgpss(void* context, int position);
int __cdecl qidlgpsr(void* context, int maximum);
void __cdecl qidlgpsf(void* context);
int __cdecl qidlgpse(void* context);

#ifdef __cplusplus
}
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
#define QIDLG_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#elif defined(__GNUC__) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L)
#define QIDLG_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#else
#define QIDLG_STATIC_ASSERT(cond, msg)
#endif

#if defined(_WIN32) && !defined(_WIN64)
#include <stddef.h>
QIDLG_STATIC_ASSERT(sizeof(qidlgwnd) == 12, "qidlgwnd is 12 bytes");
QIDLG_STATIC_ASSERT(offsetof(qidlgwnd, progressWnd) == 4, "qidlgwnd.progressWnd");
QIDLG_STATIC_ASSERT(offsetof(qidlgwnd, waitCursor) == 8, "qidlgwnd.waitCursor");
QIDLG_STATIC_ASSERT(sizeof(qidlgctx) == 16, "qidlgctx is 16 bytes");
QIDLG_STATIC_ASSERT(offsetof(qidlgctx, mainWnd) == 4, "qidlgctx.mainWnd");
QIDLG_STATIC_ASSERT(offsetof(qidlgctx, textArea) == 8, "qidlgctx.textArea");
QIDLG_STATIC_ASSERT(offsetof(qidlgctx, windows) == 12, "qidlgctx.windows");
#endif

#endif /* QIDLG_H */
