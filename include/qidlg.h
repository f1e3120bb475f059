/* qidlg.h: the interface of DEROZAR.dll for installer engines.
   Compiles as C and as C++. Link with libDEROZAR.dll.a; load a resource
   library with LoadDerozarRes before the first dialog. */
#ifndef QIDLG_H
#define QIDLG_H

#include <windows.h>
/* QIDLG_VERSION_MAJOR, _MINOR, _PATCH, _STRING: the version of this header
   and of the DLL it comes with. */
#include "qidlgver.h"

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

/* Lets the custom page's record hold its kind-specific parts side by side
   under their own names; GCC's C mode treats the unnamed union as an
   extension, which this marks as intended. */
#if defined(__GNUC__) && !defined(__cplusplus)
#define QIDLG_ANONYMOUS __extension__
#else
#define QIDLG_ANONYMOUS
#endif

/* One item of a multiple choice (qidlgms); callers pass an array of them. */
typedef struct qidlts {
    const char* pszText; /* item text */
    int bDefault;        /* nonzero: chosen when the dialog opens */
    int bSelected;       /* out at OK: 1 chosen, 0 not */
} qidlts;

/* Custom pages (qidlgct): the engine describes the page as a tree of
   control descriptions. Fields named unusedN are neither read nor written;
   only the fields marked "out" are written, and only when OK ends the page. */

/* Kinds of control description (qicu.type). */
enum {
    CU_STATIC = 1,      /* static text */
    CU_PICTURE = 2,     /* bitmap file painted on the page, no window */
    CU_EDIT = 3,        /* edit field, optionally with a browse button */
    CU_CHECKBOX = 4,    /* check box with behaviours */
    CU_RADIOBUTTON = 5, /* radio button with behaviours */
    CU_RADIOGROUP = 6,  /* groups the radio buttons listed in it, no window */
    CU_COMBOBOX = 7,    /* combo box, optionally with a browse button */
    CU_LISTBOX = 8,     /* list box, single or multiple selection */
    CU_TOTALS = 9,      /* line showing the sum of the checked buttons' values */
    CU_ALTERNATES = 10  /* line showing the value of the first checked button */
};

/* What a behaviour does to its dependents in one state of its owner; any
   other value leaves them alone. */
enum {
    BF_SHOW = 0,    /* enable and show */
    BF_DISABLE = 1, /* disable */
    BF_HIDE = 2     /* hide */
};

typedef struct qicufont qicufont;
typedef struct qicu qicu;
typedef struct qicule qicule;
typedef struct qiculr qiculr;
typedef struct qicuti qicuti;

/* Font of a static text. */
struct qicufont {
    char face[100];       /* typeface name */
    unsigned short size;  /* index 0 to 5 into the page's table of heights */
    unsigned char unused102[2];
    int bold;             /* weight is bold * 700: 0 default, 1 bold */
    unsigned char italic; /* nonzero: italic */
};

/* The kind-specific parts of qicu; each starts at offset 32 of the record. */
typedef struct qicustatic {
    const char* text;
    qicufont* font;       /* null: the page's own font */
    unsigned short align; /* 2: right-aligned; otherwise left-aligned */
    unsigned char unused42[6];
} qicustatic;

typedef struct qicupicture {
    const char* path; /* bitmap file to show */
} qicupicture;

typedef struct qicuedit {
    char text[1028];  /* in: initial text, "\n" between lines; out: at most 1024 bytes and a zero */
    int multiline;    /* nonzero: several lines, Return starts a new one */
    int browse;       /* nonzero: browse button right of the field */
    int browseKind;   /* what browsing chooses: 0 a directory, nonzero a file */
    int password;     /* nonzero: typed characters are masked */
} qicuedit;

typedef struct qicucheck {
    const char* text;
    int checked;      /* in: 0 unchecked, 1 checked; out: the state at OK */
    unsigned char unused40[4];
    qiculr* behaviors;
} qicucheck;

typedef struct qicuradio {
    const char* text;
    unsigned char unused36[4];
    int checked;      /* in: nonzero checks it at start; out: 0 or 1 */
    unsigned char unused44[8];
    qiculr* behaviors;
} qicuradio;

typedef struct qicugroup {
    qicule* members; /* the group's radio buttons, created where the group stands */
} qicugroup;

typedef struct qicucombo {
    const char** items;       /* drop-down entries, in order */
    unsigned short itemCount;
    unsigned char unused38[2];
    int editable;             /* nonzero: can be typed into; 0: list choice only */
    int browse;               /* nonzero: browse button right of the box */
    int browseKind;           /* 0 a directory, nonzero a file */
    char text[1028];          /* in: initial text; out: the box's text at OK */
} qicucombo;

typedef struct qiculist {
    const char** items;      /* lines of the list, in order */
    unsigned short itemCount;
    unsigned char unused38[2];
    char** selected;         /* in: texts selected at start; out: a new array of new strings,
                                each and the array released through qidlgfm */
    unsigned short selCount; /* in: entries in selected; out: number of selected lines */
    unsigned char unused46[2];
    int multiple;            /* nonzero: several lines can be selected */
    int allocated;           /* out: 1 once selected holds an array made by the library */
} qiculist;

/* Shared by totals and alternates lines. */
typedef struct qicutotals {
    qicuti* items;     /* the contributing buttons, in order */
    int value;         /* out: the line's value at OK */
    const char* label; /* shown after the number */
    unsigned char unused44[4];
} qicutotals;

/* One control description. */
struct qicu {
    unsigned short type; /* CU_ kind */
    unsigned char unused2[2];
    int id;              /* check boxes and radio buttons 0 to 200, so their clicks count */
    unsigned char unused8[12];
    unsigned short x;    /* pixels right of the page's left picture */
    unsigned short y;
    unsigned short width;
    unsigned short height;
    unsigned char unused28[4];
    QIDLG_ANONYMOUS union {
        qicustatic staticText;   /* CU_STATIC */
        qicupicture picture;     /* CU_PICTURE */
        qicuedit edit;           /* CU_EDIT */
        qicucheck checkBox;      /* CU_CHECKBOX */
        qicuradio radioButton;   /* CU_RADIOBUTTON */
        qicugroup radioGroup;    /* CU_RADIOGROUP */
        qicucombo comboBox;      /* CU_COMBOBOX */
        qiculist listBox;        /* CU_LISTBOX */
        qicutotals totals;       /* CU_TOTALS */
        qicutotals alternates;   /* CU_ALTERNATES */
    };
};

/* An element of a list of controls; a null next ends it, a null head is an
   empty list. */
struct qicule {
    unsigned char unused0[4];
    int id;         /* first element of a radio group only: the button that starts the group */
    qicu* control;
    qicule* next;
};

/* A behaviour of a check box or radio button: what happens to a list of
   dependent controls in each state of the owner (BF_ codes). */
struct qiculr {
    unsigned short unused0;
    short onChecked;
    short onUnchecked;
    short onDisabled;
    short onHidden;
    unsigned char unused10[2];
    qicule* controls; /* the dependents, created as part of the page */
    int cascade;      /* nonzero: dependent buttons and groups pass the change on */
    qiculr* next;
};

/* One contributor to a totals or alternates line. */
struct qicuti {
    unsigned char unused0[4];
    int button;    /* id of a check box or radio button of the page */
    unsigned char unused8[4];
    int isLiteral; /* nonzero: contributes value; 0: the current value of line ref */
    int value;     /* contributed while the button is checked */
    int ref;       /* id of a totals or alternates line */
    unsigned char unused24[4];
    qicuti* next;
};

/* One field of the multi-field entry page (qidlgmt); callers pass an array. */
typedef struct qidlmt {
    const char* label;       /* null: no label */
    const char* description; /* hint shown while the field has the focus */
    const char* value;       /* initial text, or the drop-down entry to select */
    int password;            /* edit field only: nonzero masks the characters */
    unsigned char unused16[4];
    int browse;              /* nonzero: browse button that chooses a directory */
    const char** items;      /* drop-down entries */
    unsigned short itemCount; /* nonzero: a drop-down list of that many entries; 0: an edit field */
    unsigned char unused30[2];
} qidlmt;

/* An existing installation home offered by qidlghm; arrays have no gaps. */
typedef struct qidlhm {
    char szName[1024];
    char szPath[1024];        /* the home's directory */
    unsigned short nLanguage; /* index into the qidllg array */
} qidlhm;

/* A language offered by qidlghm. */
typedef struct qidllg {
    char szLanguage[2048]; /* as shown in the list */
} qidllg;

/* What the about box shows; the library only reads it, and keeps the last
   record it was given for later about boxes, so it must outlive them. */
typedef struct qiuiabdlg {
    char caption[1024];  /* appended to the caption line's label */
    char location[1024]; /* shown lower-cased and shortened */
    char detail1[2048];  /* first value of the details line */
    char detail2[2048];  /* second value; read up to its terminator only */
} qiuiabdlg;

/* Called with the engine's value when the user confirms the progress
   window's abort question; the result is ignored. */
typedef int(__cdecl* qidlgabortproc)(unsigned long data);

/* The six names that carry the platform compiler's decorations. With GCC
   the declarations name the decorated symbols directly; inside the library
   they are plain C symbols that the export list renames. */
#if defined(__GNUC__) && !defined(QIDLG_BUILD)
#define QIDLG_DECORATED(name) __asm__("\"_" name "\"")
#else
#define QIDLG_DECORATED(name)
#endif

/* Creates the context passed first to every entry point; app is ignored. */
void* __cdecl qidlggc(CWinApp* app) QIDLG_DECORATED("?qidlggc@@YAPAXPAVCWinApp@@@Z");
/* Releases a context (null is accepted) once its windows are closed and its
   wait cursor ended. */
void __cdecl qidlgdc(void* context) QIDLG_DECORATED("?qidlgdc@@YAXPAX@Z");
/* Loads the resource library "qidrs" code ".dll" that every dialog's
   templates and texts come from: 0 when loaded, -1 when not. */
int __cdecl LoadDerozarRes(unsigned char* code) QIDLG_DECORATED("?LoadDerozarRes@@YAHPAE@Z");
/* Unloads the current resource library, then loads as LoadDerozarRes. */
int __cdecl ReloadDerozarRes(unsigned char* code) QIDLG_DECORATED("?ReloadDerozarRes@@YAHPAE@Z");
/* Unloads the current resource library. */
void __cdecl FreeDerozarRes(void) QIDLG_DECORATED("?FreeDerozarRes@@YAXXZ");
/* The help viewer over parent; returns its end code. reserved is not read. */
int __cdecl DoHelpModal(void* reserved, unsigned char* title, unsigned char* helpText, void* parent)
    QIDLG_DECORATED("?DoHelpModal@@YAHPAXPAE10@Z");

/* Context and memory */
/* Releases a string or array an entry point handed back; null is accepted.
   Always 1. */
int __cdecl qidlgfm(void* block);

/* For engines without the class layer: names the calling thread's main
   window, the parent of the dialogs (null forgets it). */
void __cdecl qidlgmainwnd(HWND mainWindow);

/* Desktop services */
/* Dispatches the messages waiting in the thread's queue, up to the first
   timer message; nonzero when its own timer was stopped. */
int __cdecl qidlgbk(void* context);
/* Shows the engine's wait cursor again after a dialog or update replaced
   it. */
int __cdecl qidlgwc(void* context);
/* Ends the engine's wait cursor and frees its marker in the window table. */
int __cdecl qidlgwcd(void* context);
/* Width and height of a full-screen window's client area, low 16 bits. */
int __cdecl qidlgwwd(void* context, short* width);
int __cdecl qidlgwht(void* context, short* height);
/* Number of display colours, 256 for anything deeper. */
int __cdecl qidlgwnc(void* context, int* colours);
/* 1 when the value fits a 16-bit signed dimension (at most 32767). */
int __cdecl qidlgdz(int value);

/* Questions and messages */
/* A yes/no question: 0 with *answer 1 or 0, or Cancel, Back. */
int __cdecl qidlgyn(void* context, const char* prompt, const char* title, const char* help, int defaultYes,
                    int hideCancel, int showBack, int* answer);
/* A bare confirmation: DLG_YES or DLG_NO with *answer 1 or 0. */
int __cdecl qidlgcf(void* context, const char* prompt, const char* ignored, int* answer);
/* A message with OK. */
int __cdecl qidlgin(void* context, const char* message, const char* title, const char* help, int hideCancel,
                    int showBack);
/* An error message. */
void __cdecl qidlger(void* context, const char* message);
/* A notice; the message may also be a string identifier of the resource
   library below 65536. Always 1. */
int __cdecl qidlgnf(void* context, const char* message);
/* A line of text, *result handed back on OK. */
int __cdecl qidlgtx(void* context, const char* prompt, const char* title, const char* help, const char* initialText,
                    int hideCancel, int showBack, char** result);
/* A password typed twice, *password handed back on OK. */
int __cdecl qidlgpw(void* context, const char* prompt, const char* title, const char* help, int hideCancel,
                    int showBack, char** password);
/* Retry, Process, Ignore or Cancel; defaultStatus names the default button
   by its status (DLG_RETRY, DLG_PROCESS, DLG_IGNORE). */
int __cdecl qidlgrt(void* context, const char* message, unsigned short defaultStatus, int hideCancel,
                    int hideIgnore, int hideProcess);

/* Selections */
/* One item out of count; *selection receives its index (-1 for none) on
   OK. Note the order of the three flags. */
int __cdecl qidlgss(void* context, const char* prompt, const char* title, const char* help, const char** items,
                    int count, int defaultIndex, int hideCancel, int useList, int showBack, short* selection);
/* Any number of items; the answer goes into each item's bSelected. */
int __cdecl qidlgms(void* context, const char* prompt, const char* title, const char* help, qidlts* items,
                    unsigned short count, int hideCancel, int useList, int showBack);
/* A single value, *value handed back on OK when it is not empty; text is
   not used. */
int __cdecl qidlgvl(void* context, const char* prompt, const char* text, int hideCancel, char** value);

/* Custom pages */
/* A page built from the engine's tree of descriptions; on OK the values go
   back into the records. Note: showBack before hideCancel. */
int __cdecl qidlgct(void* context, qicule* controls, const char* title, const char* help, int showBack,
                    int hideCancel, int hidePicture);
/* Several fields on one page; *values receives an array of count new
   strings on OK (and of count nulls when the page could not be shown).
   Only the first 201 fields are shown (their window identifiers run out);
   the entries of any further field hand back its value unchanged. */
int __cdecl qidlgmt(void* context, const char* prompt, const char* title, const char* help, qidlmt* fields,
                    unsigned short count, int showBack, int hideCancel, char*** values);

/* Locations and files */
/* The installation home: values holds the initial comp, name, location and
   language texts; *result receives a new array of four new strings in that
   order on OK. */
int __cdecl qidlghm(void* context, const char* title, const char* help, qidlhm* homes, qidllg* languages,
                    unsigned char** values, unsigned short homeCount, unsigned short languageCount, int hideCancel,
                    int showBack, char*** result);
/* A directory, *directory handed back on OK (set to null first). */
int __cdecl qidlgcd(void* context, const char* prompt, const char* title, const char* help, const char* initialDir,
                    int hideCancel, int showBack, char** directory);
/* Shows a text file. */
int __cdecl qidlgdf(void* context, const char* file, int hideCancel, int showBack);
/* Asks to confirm a list of items; *result is 1 on OK, 0 on Cancel. */
int __cdecl qidlgfs(void* context, const char** items, unsigned short count, int* result);

/* Pictures */
/* Shows the picture file in the background window, replacing any shown
   before (1 when up, 0 when not); null closes the window (0, or 8 when none
   was open). */
int __cdecl qidlggr(void* context, const char* file);

/* Progress */
/* Opens the progress window, replacing one already open. abort is called
   with abortData when the user confirms the abort question; mode decides
   what the bar, the target line and Cancel do. */
int __cdecl qidlgps(void* context, const char* heading, const char* description, qidlgabortproc abort,
                    unsigned long abortData, int mode);
/* The heading, description and action lines. */
int __cdecl qidlgph(void* context, const char* text);
int __cdecl qidlgpd(void* context, const char* text);
int __cdecl qidlgac(void* context, const char* text);
/* The source line (nonzero selector) or the target line (zero), shortened
   to fit. */
int __cdecl qidlgprf(void* context, int selector, const char* path);
/* Moves the bar; returns its previous position. */
int __cdecl qidlgpss(void* context, int position);
/* Sets the bar's range to 0 through the low 16 bits of maximum. */
int __cdecl qidlgpsr(void* context, int maximum);
/* Moves the mode on to its next stage. */
void __cdecl qidlgpsf(void* context);
/* Closes the progress window. */
int __cdecl qidlgpse(void* context);

#ifdef __cplusplus
}
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
#define QIDLG_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#elif !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define QIDLG_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#elif !defined(__cplusplus) && defined(__GNUC__)
/* GCC knows the C11 form in C99 too; marked so that its pedantic mode agrees. */
#define QIDLG_STATIC_ASSERT(cond, msg) __extension__ _Static_assert(cond, msg)
#else
/* Older compilers: an array of negative size stops the build instead. */
#define QIDLG_ASSERT_NAME2(line) qidlg_assert_##line
#define QIDLG_ASSERT_NAME(line) QIDLG_ASSERT_NAME2(line)
#define QIDLG_STATIC_ASSERT(cond, msg) typedef char QIDLG_ASSERT_NAME(__LINE__)[(cond) ? 1 : -1]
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

QIDLG_STATIC_ASSERT(sizeof(qidlts) == 12, "qidlts is 12 bytes");
QIDLG_STATIC_ASSERT(offsetof(qidlts, bDefault) == 4, "qidlts.bDefault");
QIDLG_STATIC_ASSERT(offsetof(qidlts, bSelected) == 8, "qidlts.bSelected");

QIDLG_STATIC_ASSERT(sizeof(qicu) == 1080, "qicu is 1080 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicu, type) == 0, "qicu.type");
QIDLG_STATIC_ASSERT(offsetof(qicu, id) == 4, "qicu.id");
QIDLG_STATIC_ASSERT(offsetof(qicu, x) == 20, "qicu.x");
QIDLG_STATIC_ASSERT(offsetof(qicu, y) == 22, "qicu.y");
QIDLG_STATIC_ASSERT(offsetof(qicu, width) == 24, "qicu.width");
QIDLG_STATIC_ASSERT(offsetof(qicu, height) == 26, "qicu.height");
QIDLG_STATIC_ASSERT(offsetof(qicu, staticText.text) == 32, "qicu.staticText.text");
QIDLG_STATIC_ASSERT(offsetof(qicu, staticText.font) == 36, "qicu.staticText.font");
QIDLG_STATIC_ASSERT(offsetof(qicu, staticText.align) == 40, "qicu.staticText.align");
QIDLG_STATIC_ASSERT(sizeof(qicustatic) == 16, "qicustatic is 16 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicu, picture.path) == 32, "qicu.picture.path");
QIDLG_STATIC_ASSERT(offsetof(qicu, edit.text) == 32, "qicu.edit.text");
QIDLG_STATIC_ASSERT(offsetof(qicu, edit.multiline) == 1060, "qicu.edit.multiline");
QIDLG_STATIC_ASSERT(offsetof(qicu, edit.browse) == 1064, "qicu.edit.browse");
QIDLG_STATIC_ASSERT(offsetof(qicu, edit.browseKind) == 1068, "qicu.edit.browseKind");
QIDLG_STATIC_ASSERT(offsetof(qicu, edit.password) == 1072, "qicu.edit.password");
QIDLG_STATIC_ASSERT(sizeof(qicuedit) == 1044, "qicuedit is 1044 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicu, checkBox.text) == 32, "qicu.checkBox.text");
QIDLG_STATIC_ASSERT(offsetof(qicu, checkBox.checked) == 36, "qicu.checkBox.checked");
QIDLG_STATIC_ASSERT(offsetof(qicu, checkBox.behaviors) == 44, "qicu.checkBox.behaviors");
QIDLG_STATIC_ASSERT(sizeof(qicucheck) == 16, "qicucheck is 16 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicu, radioButton.text) == 32, "qicu.radioButton.text");
QIDLG_STATIC_ASSERT(offsetof(qicu, radioButton.checked) == 40, "qicu.radioButton.checked");
QIDLG_STATIC_ASSERT(offsetof(qicu, radioButton.behaviors) == 52, "qicu.radioButton.behaviors");
QIDLG_STATIC_ASSERT(sizeof(qicuradio) == 24, "qicuradio is 24 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicu, radioGroup.members) == 32, "qicu.radioGroup.members");
QIDLG_STATIC_ASSERT(offsetof(qicu, comboBox.items) == 32, "qicu.comboBox.items");
QIDLG_STATIC_ASSERT(offsetof(qicu, comboBox.itemCount) == 36, "qicu.comboBox.itemCount");
QIDLG_STATIC_ASSERT(offsetof(qicu, comboBox.editable) == 40, "qicu.comboBox.editable");
QIDLG_STATIC_ASSERT(offsetof(qicu, comboBox.browse) == 44, "qicu.comboBox.browse");
QIDLG_STATIC_ASSERT(offsetof(qicu, comboBox.browseKind) == 48, "qicu.comboBox.browseKind");
QIDLG_STATIC_ASSERT(offsetof(qicu, comboBox.text) == 52, "qicu.comboBox.text");
QIDLG_STATIC_ASSERT(sizeof(qicucombo) == 1048, "qicucombo is 1048 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicu, listBox.items) == 32, "qicu.listBox.items");
QIDLG_STATIC_ASSERT(offsetof(qicu, listBox.itemCount) == 36, "qicu.listBox.itemCount");
QIDLG_STATIC_ASSERT(offsetof(qicu, listBox.selected) == 40, "qicu.listBox.selected");
QIDLG_STATIC_ASSERT(offsetof(qicu, listBox.selCount) == 44, "qicu.listBox.selCount");
QIDLG_STATIC_ASSERT(offsetof(qicu, listBox.multiple) == 48, "qicu.listBox.multiple");
QIDLG_STATIC_ASSERT(offsetof(qicu, listBox.allocated) == 52, "qicu.listBox.allocated");
QIDLG_STATIC_ASSERT(sizeof(qiculist) == 24, "qiculist is 24 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicu, totals.items) == 32, "qicu.totals.items");
QIDLG_STATIC_ASSERT(offsetof(qicu, totals.value) == 36, "qicu.totals.value");
QIDLG_STATIC_ASSERT(offsetof(qicu, totals.label) == 40, "qicu.totals.label");
QIDLG_STATIC_ASSERT(offsetof(qicu, alternates.items) == 32, "qicu.alternates.items");
QIDLG_STATIC_ASSERT(offsetof(qicu, alternates.value) == 36, "qicu.alternates.value");
QIDLG_STATIC_ASSERT(offsetof(qicu, alternates.label) == 40, "qicu.alternates.label");
QIDLG_STATIC_ASSERT(sizeof(qicutotals) == 16, "qicutotals is 16 bytes");

QIDLG_STATIC_ASSERT(offsetof(qicufont, face) == 0, "qicufont.face");
QIDLG_STATIC_ASSERT(offsetof(qicufont, size) == 100, "qicufont.size");
QIDLG_STATIC_ASSERT(offsetof(qicufont, bold) == 104, "qicufont.bold");
QIDLG_STATIC_ASSERT(offsetof(qicufont, italic) == 108, "qicufont.italic");

QIDLG_STATIC_ASSERT(sizeof(qicule) == 16, "qicule is 16 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicule, id) == 4, "qicule.id");
QIDLG_STATIC_ASSERT(offsetof(qicule, control) == 8, "qicule.control");
QIDLG_STATIC_ASSERT(offsetof(qicule, next) == 12, "qicule.next");

QIDLG_STATIC_ASSERT(sizeof(qiculr) == 24, "qiculr is 24 bytes");
QIDLG_STATIC_ASSERT(offsetof(qiculr, onChecked) == 2, "qiculr.onChecked");
QIDLG_STATIC_ASSERT(offsetof(qiculr, onUnchecked) == 4, "qiculr.onUnchecked");
QIDLG_STATIC_ASSERT(offsetof(qiculr, onDisabled) == 6, "qiculr.onDisabled");
QIDLG_STATIC_ASSERT(offsetof(qiculr, onHidden) == 8, "qiculr.onHidden");
QIDLG_STATIC_ASSERT(offsetof(qiculr, controls) == 12, "qiculr.controls");
QIDLG_STATIC_ASSERT(offsetof(qiculr, cascade) == 16, "qiculr.cascade");
QIDLG_STATIC_ASSERT(offsetof(qiculr, next) == 20, "qiculr.next");

QIDLG_STATIC_ASSERT(sizeof(qicuti) == 32, "qicuti is 32 bytes");
QIDLG_STATIC_ASSERT(offsetof(qicuti, button) == 4, "qicuti.button");
QIDLG_STATIC_ASSERT(offsetof(qicuti, isLiteral) == 12, "qicuti.isLiteral");
QIDLG_STATIC_ASSERT(offsetof(qicuti, value) == 16, "qicuti.value");
QIDLG_STATIC_ASSERT(offsetof(qicuti, ref) == 20, "qicuti.ref");
QIDLG_STATIC_ASSERT(offsetof(qicuti, next) == 28, "qicuti.next");

QIDLG_STATIC_ASSERT(sizeof(qidlmt) == 32, "qidlmt is 32 bytes");
QIDLG_STATIC_ASSERT(offsetof(qidlmt, description) == 4, "qidlmt.description");
QIDLG_STATIC_ASSERT(offsetof(qidlmt, value) == 8, "qidlmt.value");
QIDLG_STATIC_ASSERT(offsetof(qidlmt, password) == 12, "qidlmt.password");
QIDLG_STATIC_ASSERT(offsetof(qidlmt, browse) == 20, "qidlmt.browse");
QIDLG_STATIC_ASSERT(offsetof(qidlmt, items) == 24, "qidlmt.items");
QIDLG_STATIC_ASSERT(offsetof(qidlmt, itemCount) == 28, "qidlmt.itemCount");

QIDLG_STATIC_ASSERT(sizeof(qidlhm) == 2050, "qidlhm is 2050 bytes");
QIDLG_STATIC_ASSERT(offsetof(qidlhm, szPath) == 1024, "qidlhm.szPath");
QIDLG_STATIC_ASSERT(offsetof(qidlhm, nLanguage) == 2048, "qidlhm.nLanguage");
QIDLG_STATIC_ASSERT(sizeof(qidllg) == 2048, "qidllg is 2048 bytes");

QIDLG_STATIC_ASSERT(offsetof(qiuiabdlg, location) == 1024, "qiuiabdlg.location");
QIDLG_STATIC_ASSERT(offsetof(qiuiabdlg, detail1) == 2048, "qiuiabdlg.detail1");
QIDLG_STATIC_ASSERT(offsetof(qiuiabdlg, detail2) == 4096, "qiuiabdlg.detail2");
#endif

#endif /* QIDLG_H */
