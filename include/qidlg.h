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

/** Status numbers returned by the entry points. */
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

/** The context's table of modeless windows. */
typedef struct qidlgwnd {
    void* graphicWnd;  /* background picture window */
    void* progressWnd; /* progress window */
    void* waitCursor;  /* the engine's wait-cursor marker */
} qidlgwnd;

/** The context record, created by qidlggc and released by qidlgdc. */
typedef struct qidlgctx {
    int reserved;
    void* mainWnd;     /* the thread's main window object at creation; for the caller */
    char* textArea;    /* 5120 bytes of scratch space for the caller */
    qidlgwnd* windows;
} qidlgctx;

#define QIDLG_TEXT_AREA_SIZE 5120

/* How deep the descriptions of a custom page (qidlgct) may hang from one
   another: far above any real page, far below what overflows a stack. */
#define QIDLG_MAX_NESTING 64

/* Lets the custom page's record hold its kind-specific parts side by side
   under their own names; GCC's C mode treats the unnamed union as an
   extension, which this marks as intended. */
#if defined(__GNUC__) && !defined(__cplusplus)
#define QIDLG_ANONYMOUS __extension__
#else
#define QIDLG_ANONYMOUS
#endif

/** One item of a multiple choice (qidlgms); callers pass an array of them. */
typedef struct qidlts {
    const char* pszText; /* item text */
    int bDefault;        /* nonzero: chosen when the dialog opens */
    int bSelected;       /* out at OK: 1 chosen, 0 not */
} qidlts;

/* Custom pages (qidlgct): the engine describes the page as a tree of
   control descriptions. Fields named unusedN are neither read nor written;
   only the fields marked "out" are written, and only when OK ends the page. */

/** Kinds of control description (qicu.type). */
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

/** What a behaviour does to its dependents in one state of its owner; any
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

/** Font of a static text. */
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

/** Shared by totals and alternates lines. */
typedef struct qicutotals {
    qicuti* items;     /* the contributing buttons, in order */
    int value;         /* out: the line's value at OK */
    const char* label; /* shown after the number */
    unsigned char unused44[4];
} qicutotals;

/** One control description. */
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

/** An element of a list of controls; a null next ends it, a null head is an
   empty list. */
struct qicule {
    unsigned char unused0[4];
    int id;         /* first element of a radio group only: the button that starts the group */
    qicu* control;
    qicule* next;
};

/** A behaviour of a check box or radio button: what happens to a list of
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

/** One contributor to a totals or alternates line. */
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

/** One field of the multi-field entry page (qidlgmt); callers pass an array. */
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

/** An existing installation home offered by qidlghm; arrays have no gaps. */
typedef struct qidlhm {
    char szName[1024];
    char szPath[1024];        /* the home's directory */
    unsigned short nLanguage; /* index into the qidllg array */
} qidlhm;

/** A language offered by qidlghm. */
typedef struct qidllg {
    char szLanguage[2048]; /* as shown in the list */
} qidllg;

/** What the about box shows; the library only reads it, and keeps the last
   record it was given for later about boxes, so it must outlive them. */
typedef struct qiuiabdlg {
    char caption[1024];  /* appended to the caption line's label */
    char location[1024]; /* shown lower-cased and shortened */
    char detail1[2048];  /* first value of the details line */
    char detail2[2048];  /* second value; read up to its terminator only */
} qiuiabdlg;

/** Called with the engine's value when the user confirms the progress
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

/** @addtogroup context
    @{ */

/** Creates the context that every entry point takes first.

    The context (a #qidlgctx) carries a text area of #QIDLG_TEXT_AREA_SIZE
    bytes for the caller, with empty strings at offsets 0, 1024 and 3072,
    and the table of modeless windows (#qidlgwnd), all three slots empty.
    @param app ignored; pass null.
    @return the new context; release it with qidlgdc(). The library's
    allocator does not return on exhaustion, so no half-made context is
    ever returned.
    @exported `?qidlggc@@YAPAXPAVCWinApp@@@Z`, and plainly as `qidlggc` */
void* __cdecl qidlggc(CWinApp* app) QIDLG_DECORATED("?qidlggc@@YAPAXPAVCWinApp@@@Z");
/** Releases a context made by qidlggc().

    Close its windows first (qidlggr() with no file, qidlgpse()) and end its
    wait cursor (qidlgwcd()): windows and the marker still in the table are
    neither closed nor freed.
    @param context the context, or null (then nothing happens).
    @exported `?qidlgdc@@YAXPAX@Z`, and plainly as `qidlgdc` */
void __cdecl qidlgdc(void* context) QIDLG_DECORATED("?qidlgdc@@YAXPAX@Z");
/** @} */

/** @addtogroup resourcelib
    @{ */

/** Loads the resource library that every dialog's templates, texts, icons
    and bitmaps come from.

    The file name is "qidrs", the code and ".dll", with nothing between
    them; it is searched for in the application's folder, the folder of
    DEROZAR.dll and the system folders, never in the current directory. A
    library loaded before stays in the process; only the new one is used.
    @param code the library's code, such as "us" (`qidrsus.dll`); null
    counts as empty. A code holding a backslash, a slash or a colon would
    make a path of its own and is refused.
    @retval 0 loaded.
    @retval -1 not found or not loadable, or the code refused (then nothing
    is loaded and nothing changes); nothing is shown to the user.
    @exported `?LoadDerozarRes@@YAHPAE@Z`, and plainly as `LoadDerozarRes` */
int __cdecl LoadDerozarRes(unsigned char* code) QIDLG_DECORATED("?LoadDerozarRes@@YAHPAE@Z");
/** Unloads the current resource library, then loads another as
    LoadDerozarRes() does.
    @param code the new library's code; null counts as empty.
    @retval 0 loaded.
    @retval -1 not loaded; no resource library is loaded now. A code that
    LoadDerozarRes() refuses is refused before anything is unloaded: the
    current library stays loaded.
    @exported `?ReloadDerozarRes@@YAHPAE@Z`, and plainly as `ReloadDerozarRes` */
int __cdecl ReloadDerozarRes(unsigned char* code) QIDLG_DECORATED("?ReloadDerozarRes@@YAHPAE@Z");
/** Unloads the current resource library; a second call does nothing. Call
    it before the engine unloads DEROZAR.dll, which does not unload the
    resource library by itself.
    @exported `?FreeDerozarRes@@YAXXZ`, and plainly as `FreeDerozarRes` */
void __cdecl FreeDerozarRes(void) QIDLG_DECORATED("?FreeDerozarRes@@YAXXZ");
/** @} */

/** @addtogroup help
    @{ */

/** The help viewer: a list of topics with their texts, the first topic
    being the caller's, and an About button that opens the about box. The
    Help buttons of the dialogs open it for a help reference that is not a
    help file.
    @param reserved not read.
    @param title the caption's text; null counts as empty.
    @param helpText the text of the caller's topic; null counts as empty.
    @param parent the owner as a class-layer window object (a `CWnd*` of a
    module built on the class layer), or null; never a window handle. With
    null the viewer is owned by the main window named with qidlgmainwnd().
    @return the viewer's end code unchanged: 1 OK, 2 Cancel, -1 when it
    could not be created.
    @resources template 133, icon 149, the topics' texts (strings 32781 to
    32794) and titles (32802 to 32815) read from the library by its module
    name; the about box: template 152, strings 57611 and 57612.
    @exported `?DoHelpModal@@YAHPAXPAE10@Z`, and plainly as `DoHelpModal` */
int __cdecl DoHelpModal(void* reserved, unsigned char* title, unsigned char* helpText, void* parent)
    QIDLG_DECORATED("?DoHelpModal@@YAHPAXPAE10@Z");
/** @} */

/** @addtogroup context
    @{ */

/** Releases a string or array that an entry point handed back. An array of
    strings is released after each of its strings, each with its own call.
    @param block the block, or null (then nothing happens).
    @return always 1. */
int __cdecl qidlgfm(void* block);

/** Names the calling thread's main window, the parent of the dialogs, for
    engines that do not run on the class layer's thread object. What the
    library keeps for the thread is released when the thread ends or the
    library is unloaded, whichever comes first; neither keeps the library
    loaded. Script engines run their code on threads of their own: call it
    on the thread that shows the dialogs. The window is kept even when the
    memory for the thread's record cannot be had; the record is then made
    by the next entry point, which fails with its failure status, showing
    nothing, while memory is still short.
    @param mainWindow the engine's main window; null forgets it. */
void __cdecl qidlgmainwnd(HWND mainWindow);
/** @} */

/** @addtogroup desktop
    @{ */

/** Dispatches the messages waiting in the calling thread's queue, up to
    and including the first timer message, so that modeless windows repaint
    and react during long work. It stops when the queue is empty or at
    the first timer message; a 100 ms timer of its own ends the pass. A
    WM_QUIT met on the way ends the pass too and is put back, with its exit
    code, for the engine's own loop.
    @param context not read.
    @return nonzero when the timer it started could be stopped, else 0. */
int __cdecl qidlgbk(void* context);
/** Shows the engine's wait cursor again after a dialog or an update
    replaced it, when the context's table holds a wait-cursor marker.
    @param context the context.
    @return always 0. */
int __cdecl qidlgwc(void* context);
/** Ends the engine's wait cursor: the level its marker stands for and one
    more, then frees the marker and empties its slot of the window table.
    With no marker nothing happens.
    @param context the context.
    @return always 0. */
int __cdecl qidlgwcd(void* context);
/** Width of a full-screen window's client area on the primary display.
    @param context not read.
    @param[out] width receives the width in pixels, low 16 bits.
    @return always 0. */
int __cdecl qidlgwwd(void* context, short* width);
/** Height of a full-screen window's client area on the primary display.
    @param context not read.
    @param[out] height receives the height in pixels, low 16 bits.
    @return always 0. */
int __cdecl qidlgwht(void* context, short* height);
/** Number of colours of the display.
    @param context not read.
    @param[out] colours receives the number, 256 for anything deeper; when
    no device context of the desktop can be had, the number that the
    display's current mode gives, and nothing when that cannot be read
    either.
    @return always 0. */
int __cdecl qidlgwnc(void* context, int* colours);
/** Whether a value fits a 16-bit signed dimension.
    @param value the value.
    @retval 1 at most 32767 (every negative value included).
    @retval 0 larger. */
int __cdecl qidlgdz(int value);
/** @} */

/** @addtogroup questions
    @{ */

/** A yes/no question with Cancel, Help and Back, fitted to its prompt. The
    only dialog without a parent: the modal loop picks its owner.
    @param context not read.
    @param prompt the question; a line feed starts a new line.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param defaultYes nonzero: Yes is the default button; 0: No.
    @param hideCancel nonzero hides Cancel.
    @param showBack nonzero shows Back.
    @param[out] answer receives 1 for Yes, 0 for No, with #DLG_OK only.
    @retval DLG_OK Yes or No answered.
    @retval DLG_CANCEL Cancel (or the close box).
    @retval DLG_BACK Back.
    @retval DLG_RETRY the dialog ended with code 4.
    @retval DLG_FAILED any other end, such as a dialog that could not be
    created.
    @resources template 157 (prompt 1009, Yes 6, No 7, Cancel 2, Help 1000,
    Back 1001); @helpbutton. */
int __cdecl qidlgyn(void* context, const char* prompt, const char* title, const char* help, int defaultYes,
                    int hideCancel, int showBack, int* answer);
/** A bare confirmation: Yes or No, no Cancel, Help or Back, No the
    default.
    @param context not read.
    @param prompt the question.
    @param ignored not read.
    @param[out] answer receives 1 for Yes, 0 for No, with #DLG_YES or
    #DLG_NO only.
    @retval DLG_YES Yes.
    @retval DLG_NO No.
    @retval DLG_BACK the dialog ended with Back's code 1001.
    @retval DLG_FAILED any other end, Cancel and a dialog that could not be
    created included.
    @resources template 157. */
int __cdecl qidlgcf(void* context, const char* prompt, const char* ignored, int* answer);
/** A message with OK, and Cancel, Help and Back as asked, fitted to its
    text.
    @param context not read.
    @param message the message; a line feed starts a new line.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param hideCancel nonzero hides Cancel.
    @param showBack nonzero shows Back (1022 in this template).
    @retval DLG_OK OK.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @return any other end code unchanged (-1: the dialog could not be
    created, or the tree was refused).
    @resources template 132, icon 146; @helpbutton. */
int __cdecl qidlgin(void* context, const char* message, const char* title, const char* help, int hideCancel,
                    int showBack);
/** An error message with OK, fitted to its text; returns when the user
    closes it.
    @param context not read.
    @param message the message; null counts as empty.
    @resources template 153 (message 1005). */
void __cdecl qidlger(void* context, const char* message);
/** A notice with OK, fitted to its text.
    @param context not read.
    @param message the notice, or a string identifier of the resource
    library below 65536 cast to a pointer, whose text is shown instead.
    @return always 1.
    @resources template 149 (message 1005), and the string named by
    message when it is an identifier. */
int __cdecl qidlgnf(void* context, const char* message);
/** A line of text typed by the user.
    @param context not read.
    @param prompt the prompt above the field; a line feed starts a new line.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param initialText the field's text when the dialog opens.
    @param hideCancel nonzero hides Cancel.
    @param showBack nonzero shows Back.
    @param[out] result receives the text with #DLG_OK only.
    @retval DLG_OK OK; *result holds the text.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @return any other end code unchanged (-1: the dialog could not be
    created).
    @handedback *result: a new string, empty when the field was, released
    with qidlgfm().
    @resources template 135; @helpbutton. */
int __cdecl qidlgtx(void* context, const char* prompt, const char* title, const char* help, const char* initialText,
                    int hideCancel, int showBack, char** result);
/** A password typed twice; OK is accepted only when both entries agree.
    @param context not read.
    @param prompt the prompt; a line feed starts a new line.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param hideCancel nonzero hides Cancel.
    @param showBack nonzero shows Back.
    @param[out] password receives the password with #DLG_OK only.
    @retval DLG_OK OK; *password holds the password.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @return any other end code unchanged (-1: the dialog could not be
    created).
    @handedback *password: a new string, released with qidlgfm().
    @resources template 162, string 57613 (the two entries differ);
    @helpbutton. */
int __cdecl qidlgpw(void* context, const char* prompt, const char* title, const char* help, int hideCancel,
                    int showBack, char** password);
/** Retry, Process, Ignore or Cancel after a failure.
    @param context not read.
    @param message the message; a line feed starts a new line.
    @param defaultStatus the default button by its status: #DLG_RETRY,
    #DLG_PROCESS or #DLG_IGNORE.
    @param hideCancel nonzero hides Cancel.
    @param hideIgnore nonzero hides Ignore.
    @param hideProcess nonzero hides Process.
    @retval DLG_CANCEL Cancel.
    @retval DLG_RETRY Retry.
    @retval DLG_PROCESS Process.
    @retval DLG_IGNORE Ignore.
    @retval DLG_FAILED any other end, OK and a dialog that could not be
    created included.
    @resources template 160; its Help button shows strings 57617 (caption)
    and 57619 (text) in the help viewer. */
int __cdecl qidlgrt(void* context, const char* message, unsigned short defaultStatus, int hideCancel,
                    int hideIgnore, int hideProcess);
/** @} */

/** @addtogroup selections
    @{ */

/** One item out of count, as radio buttons (five or fewer) or a list.
    Note the order of the three flags.
    @param context not read.
    @param prompt the prompt; a line feed starts a new line.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param items count item texts.
    @param count the number of items.
    @param defaultIndex the item chosen when the dialog opens, -1 for none.
    @param hideCancel nonzero hides Cancel.
    @param useList nonzero shows a list even for five items or fewer.
    @param showBack nonzero shows Back.
    @param[out] selection receives the chosen index (-1 for none) with
    #DLG_OK only.
    @retval DLG_OK OK.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @return any other end code unchanged (-1: the dialog could not be
    created).
    @resources template 138; @helpbutton. */
int __cdecl qidlgss(void* context, const char* prompt, const char* title, const char* help, const char** items,
                    int count, int defaultIndex, int hideCancel, int useList, int showBack, short* selection);
/** Any number of items, as check boxes (five or fewer) or a list of
    several selections.
    @param context not read.
    @param prompt the prompt; a line feed starts a new line.
    @param title the caption; empty gives an empty caption.
    @param help the help reference; empty hides Help.
    @param[in,out] items count records: bDefault chooses an item when the
    dialog opens; bSelected receives the answer with #DLG_OK only.
    @param count the number of records.
    @param hideCancel nonzero hides Cancel.
    @param useList nonzero shows a list even for five items or fewer.
    @param showBack nonzero shows Back.
    @retval DLG_OK OK; every bSelected is 1 or 0.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @return any other end code unchanged (-1: the dialog could not be
    created).
    @resources template 139; @helpbutton. */
int __cdecl qidlgms(void* context, const char* prompt, const char* title, const char* help, qidlts* items,
                    unsigned short count, int hideCancel, int useList, int showBack);
/** A single value typed by the user.
    @param context not read.
    @param prompt the prompt.
    @param text not used.
    @param hideCancel nonzero hides Cancel.
    @param[out] value receives the value with #DLG_OK when it is not
    empty; an empty value writes nothing.
    @retval DLG_OK OK.
    @retval DLG_CANCEL Cancel.
    @retval DLG_FAILED any other end, such as a dialog that could not be
    created.
    @handedback *value: a new string, released with qidlgfm().
    @resources template 151. */
int __cdecl qidlgvl(void* context, const char* prompt, const char* text, int hideCancel, char** value);
/** @} */

/** @addtogroup custom
    @{ */

/** A page built from the engine's tree of control descriptions (#qicule,
    #qicu): static texts, pictures, edit fields, check boxes and radio
    buttons with behaviours, radio groups, combo and list boxes, totals and
    alternates lines, browse buttons. Note: showBack before hideCancel.
    @param context not read.
    @param[in,out] controls the head of the list; null gives a page with the
    button row only. With #DLG_OK the records marked "out" hold the values.
    Each description, list element and behaviour must stand once in the
    tree, and descriptions may hang from one another at most
    #QIDLG_MAX_NESTING levels deep (the list is level 1, a behaviour's
    dependents or a group's members one level below their owner). A tree
    with a ring in a #qicule or #qiculr chain, a control among its own
    dependents or members, a record standing twice, a ring of #qicuti
    entries, or deeper nesting is refused before anything is created:
    nothing is shown and the result is -1.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param showBack nonzero shows Back.
    @param hideCancel nonzero hides Cancel.
    @param hidePicture nonzero hides the template's picture (1048).
    @retval DLG_OK OK; the values are in the records.
    @retval DLG_CANCEL Cancel; the records are as they were.
    @retval DLG_BACK Back; the records are as they were.
    @return any other end code unchanged (-1: the dialog could not be
    created, or a control it needs, the button row or the memory for its
    answer could not be had; nothing was shown).
    @handedback the selected array of each list box (#qiculist) once its
    allocated is 1: a new array of new strings; release each string, then
    the array, with qidlgfm().
    @resources template 161, the captions of the buttons made at run time
    (strings 57346 to 57349: OK, Cancel, Help, Back), the browse button's
    bitmaps "FOPENU", "FOPEND", "FOPENF", "FOPENX", string 57616 (the
    current directory cannot be read or restored), the directory picker
    (see qidlgcd()); @helpbutton. */
int __cdecl qidlgct(void* context, qicule* controls, const char* title, const char* help, int showBack,
                    int hideCancel, int hidePicture);
/** Several fields on one page: edit fields, password fields and drop-down
    lists, each with its label, hint and optional browse button.
    Only the first 201 fields are shown (their window identifiers run out);
    the entries of any further field hand back its value unchanged.
    @param context not read.
    @param prompt the prompt; line feeds break it into lines.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param fields count field records.
    @param count the number of fields.
    @param showBack nonzero shows Back.
    @param hideCancel nonzero hides Cancel.
    @param[out] values receives an array of count strings with #DLG_OK, and
    an array of count nulls when the page could not be shown.
    @retval DLG_OK OK; (*values)[i] is field i's text.
    @retval DLG_CANCEL Cancel; *values is not written.
    @retval DLG_BACK Back; *values is not written.
    @return any other end code unchanged (-1: the page could not be
    created, or a field, label, button or the memory for the texts could
    not be had; nothing was shown).
    @handedback *values: a new array of count new strings; release each
    string, then the array, with qidlgfm().
    @resources template 144, strings 57346 to 57349 (button captions),
    string 57616, the browse button's bitmaps "FOPENU", "FOPEND", "FOPENF",
    "FOPENX", the directory picker (see qidlgcd()); @helpbutton. */
int __cdecl qidlgmt(void* context, const char* prompt, const char* title, const char* help, qidlmt* fields,
                    unsigned short count, int showBack, int hideCancel, char*** values);
/** @} */

/** @addtogroup locations
    @{ */

/** The installation home: a new or existing home, its name, its location
    and a language.
    @param context not read.
    @param title the caption; empty keeps the template's.
    @param help the help reference; empty hides Help.
    @param homes homeCount existing homes.
    @param languages languageCount languages.
    @param values four initial texts: comp, name, location, language.
    @param homeCount the number of homes.
    @param languageCount the number of languages.
    @param hideCancel nonzero hides Cancel; OK takes its place and Back
    OK's.
    @param showBack zero hides Back.
    @param[out] result receives the answer with #DLG_OK only.
    @retval DLG_OK OK; *result holds comp, name, location and language in
    that order.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @return any other end code unchanged (-1: the dialog could not be
    created).
    @handedback *result: a new array of four new strings; release each
    string, then the array, with qidlgfm().
    @resources template 163, string 57616, the browse button's bitmaps
    "FOPENU", "FOPEND", "FOPENF", "FOPENX", the directory picker (see
    qidlgcd()); @helpbutton. */
int __cdecl qidlghm(void* context, const char* title, const char* help, qidlhm* homes, qidllg* languages,
                    unsigned char** values, unsigned short homeCount, unsigned short languageCount, int hideCancel,
                    int showBack, char*** result);
/** A directory, typed or chosen with Browse.
    @param context not read.
    @param prompt the prompt.
    @param title the caption and the picker's title; empty keeps the
    template's.
    @param help the help reference; empty hides Help.
    @param initialDir the directory shown first, where Browse starts.
    @param hideCancel nonzero hides Cancel.
    @param showBack zero hides Back.
    @param[out] directory set to null once the dialog has ended, then
    receives the directory with #DLG_OK.
    @retval DLG_OK OK; *directory holds the directory.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @retval DLG_FAILED any other end, or a system of a family the dialog
    does not know (then nothing is shown).
    @return 0 without showing anything when the system's version cannot be
    read.
    @handedback *directory: a new string, released with qidlgfm().
    @resources template 159; the directory picker's template 1536 (found
    by the library's module name); string 32823 (the folder browser's
    instruction); @helpbutton. */
int __cdecl qidlgcd(void* context, const char* prompt, const char* title, const char* help, const char* initialDir,
                    int hideCancel, int showBack, char** directory);
/** Shows a text file, such as a licence, to read and accept.
    @param context not read.
    @param file the file's path.
    @param hideCancel nonzero hides Cancel.
    @param showBack zero hides Back.
    @retval DLG_OK OK.
    @retval DLG_CANCEL Cancel.
    @retval DLG_BACK Back.
    @return any other end code unchanged (-1: the dialog could not be
    created).
    @resources template 156, string 57354 (the file is missing; its
    argument is the path). */
int __cdecl qidlgdf(void* context, const char* file, int hideCancel, int showBack);
/** Asks to confirm a list of items.
    @param context not read.
    @param items count item texts.
    @param count the number of items (low 16 bits).
    @param[out] result receives 1 with #DLG_OK, 0 with #DLG_CANCEL.
    @retval DLG_OK OK.
    @retval DLG_CANCEL Cancel.
    @retval DLG_FAILED any other end, such as a dialog that could not be
    created.
    @resources template 150, string 57614 (the prompt). */
int __cdecl qidlgfs(void* context, const char** items, unsigned short count, int* result);
/** @} */

/** @addtogroup unattended
    @{ */

/** Answers every modal dialog from an answer file, or records the answers
    the user gives into one, or stops either; restarts the count of dialogs
    of each identity and reports, for the file it puts away, every section
    no dialog asked for. The settings belong to the process.

    <b>The environment.</b> Without this call, `QIDLG_ANSWERS` (or else
    `QIDLG_RECORD`) and `QIDLG_TRANSCRIPT` name the files, read once when
    the first dialog runs. An engine that calls qidlgan() or qidlgtr()
    before its first dialog refuses the environment: it is never read and
    no file it names is opened, e.g. `qidlgan(ctx, NULL, 0); qidlgtr(ctx,
    NULL);`. A transcript named by the environment is appended to.

    <b>Which dialog is which.</b> The name given by qidlgid(), else
    `entry|caption|first prompt line` as passed (`qidlgtx|Setup|Name:`;
    `#<id>` for a string identifier). The n-th dialog of one identity is
    section `identity #n` (the first `identity`). Sections and keys are
    matched as the profile functions match them: ignoring case, character
    by character, never by the user's collation.

    <b>The file.</b> An INI file, ANSI or UTF-16 with its byte-order mark, at
    most 16 MB. One section a dialog: `ending` and the outputs below; keys
    absent keep the dialog's initial values unless *required*. A value in
    double quotes takes C escapes (backslash, quote, n, r, t and xHH); any
    other is taken as it stands. `[defaults]` holds `unknown=fail` (the rule
    also when absent: a dialog the file does not answer returns
    #DLG_FAILED), `unknown=default` (it is run unseen and ended as Enter
    would) or `unknown=show` (it is shown), and `modeless=hidden` (the
    progress and background windows work unseen).

    <b>Problems.</b> Every problem (a file that cannot be used, a missing
    section under `unknown=fail`, an unknown ending or key, a line without
    `=`, a value the dialog cannot take, a list count without its lines, a
    missing secret, a blank qidlgid() name) is one transcript line naming
    file, section and key, goes to the debugger output, and the dialog it
    concerns returns #DLG_FAILED with nothing written.

    <b>Recording</b> writes after each dialog the whole file anew beside it
    and moves it over the old one in one step: the file is always the whole
    record of the dialogs so far. Secrets are never written.

    | Entry point | `ending` (status) | other keys |
    |---|---|---|
    | qidlgyn() | `yes` (0, answer 1), `no` (0, answer 0), `cancel` (1), `retry` (3), `back` (2) | |
    | qidlgcf() | `yes` (6), `no` (7), `back` (2) | |
    | qidlgin() | `ok` (0), `cancel` (1), `back` (2) | |
    | qidlger(), qidlgnf() | `ok`, `cancel` | |
    | qidlgtx() | `ok`, `cancel`, `back` | `text` |
    | qidlgpw() | `ok`, `cancel`, `back` | `password`, *required*, never recorded |
    | qidlgrt() | `retry` (3), `process` (4), `ignore` (5), `cancel` (1) | |
    | qidlgss() | `ok`, `cancel`, `back` | `selection`, *required*: item number, -1 for none |
    | qidlgms() | `ok`, `cancel`, `back` | `selected`, *required*: `0,2`, empty for none |
    | qidlgvl() | `ok`, `cancel` | `value` |
    | qidlgct() | `ok`, `cancel`, `back` | by each control's place N in the walk: `N.text` (edit, combo box; a list-only box takes one of its lines; cut at a whole character at 1024 bytes), `N.checked` (0 or 1), `N.selcount` with one `N.selected.K` for each K below it (lines of the list), `N.value` (totals, alternates) |
    | qidlgmt() | `ok`, `cancel`, `back` | `value.N`; a drop-down list's is one of its entries; a password field's is *required* |
    | qidlghm() | `ok`, `cancel`, `back` | `comp`, `name`, `location`, `language` (one the list offers) |
    | qidlgcd() | `ok`, `cancel`, `back` | `directory`, *required* |
    | qidlgdf() | `ok`, `cancel`, `back` | |
    | qidlgfs() | `ok` (flag 1), `cancel` (flag 0) | |

    @param context not read.
    @param file the INI file; read whole now for mode 1, started anew for
    mode 2; a relative name is resolved now. Never a folder or a device.
    @param mode 0 off, 1 answer the dialogs from `file`, 2 record the
    answers given into `file`.
    @retval 0 done.
    @retval -1 the file cannot be used (1: every dialog then fails until
    the next call) or written (2), or the mode is none of these. */
int __cdecl qidlgan(void* context, const char* file, int mode);
/** Writes a transcript of every modal dialog shown or answered, one JSON
    object a line, and of every problem met (with `file`, `section`, `key`
    and `problem`); each line is appended in one write. Called before the
    first dialog, it also refuses the environment (see qidlgan()).
    @param context not read.
    @param file the transcript, started anew; a relative name is resolved
    now; never a folder or a device; null or empty stops it.
    @retval 0 done.
    @retval -1 the file cannot be written. */
int __cdecl qidlgtr(void* context, const char* file);
/** Names the next modal dialog in the answer file, the record and the
    transcript, whatever the language of its texts.
    @param context not read.
    @param name the name; null or empty lets the dialog be named by its
    entry point, caption and first prompt line.
    @retval 0 done.
    @retval -1 the name is only blanks: the dialog it names fails when
    answered and is not recorded. */
int __cdecl qidlgid(void* context, const char* name);
/** @} */

/** @addtogroup pictures
    @{ */

/** Shows a picture file in the background window, replacing any window
    shown before, or closes the window. The window is kept in slot 0 of the
    context's window table. The window belongs to the thread that opened
    it: only that thread replaces or closes it.
    @param context the context.
    @param file a Windows bitmap or a plain or placeable Windows metafile;
    null closes the window.
    @retval 1 shown: the window is up.
    @retval 0 shown: the window could not be created, the system refused
    what the picture needs (the file, memory, a GDI object; nothing is
    shown), or the slot holds a window of another thread (left as it is);
    closed: the window is gone. A file that is missing or not a picture
    still shows the window, empty, with 1.
    @retval DLG_FAILED closed: there was no window (a window destroyed some
    other way, with its owner or by DestroyWindow, counts as none), or the
    window belongs to another thread (left open, the slot unchanged).
    @resources template 142. */
int __cdecl qidlggr(void* context, const char* file);
/** @} */

/** @addtogroup progress
    @{ */

/** Opens the progress window (heading, description, action, source and
    target lines, a bar and Cancel), replacing one already open in slot 1
    of the context's window table. The window belongs to the calling
    thread: only that thread reaches, replaces or closes it; the abort
    callback runs on it, once per confirmed question, never inside itself
    and never for a window already closed.

    The mode decides what the later calls show. The heading, description
    and action lines show in every mode; the modes an engine uses:

    | mode | qidlgprf() | qidlgpss() | Cancel | qidlgpsf() makes it |
    |---|---|---|---|---|
    | 0 | the source line only | nothing (returns 0): no bar | never | 8 |
    | 1 | the source line only | shows and moves the bar | hidden by every move | 16 |
    | 8 | the source and the target line; shows the bar and Cancel | shows and moves the bar, shows Cancel | shown with the bar | 2048, which acts as 0 |
    | 9 (10 to 15 alike) | the source and the target line; shows the bar | shows and moves the bar | never | 4096 (9), which acts as 0 |
    | 16 (and 2 to 7, and any other) | the source line only | nothing (returns 0) | never | 2 to the power m + 3 |

    So an engine that sets the target line and moves the bar opens the
    window in mode 8 (with Cancel) or 9 (without). What a call has shown
    stays shown: a later mode does not hide the bar or Cancel again, except
    that each move in mode 1 hides Cancel.
    @param context the context.
    @param heading the heading line.
    @param description the description line.
    @param abort called with abortData when the user answers Yes to the
    abort question that Cancel asks. May be null: then that Yes is ignored,
    the window stays and the installation carries on, so an engine whose
    mode shows Cancel (8) passes a callback that stops its work.
    @param abortData handed to abort.
    @param mode what the bar, the target line and Cancel do (the table
    above): 1 the bar without Cancel; with bit 3 (8) set the target line
    and the bar, and Cancel too when bits 0 to 2 are clear; anything else
    the source line only. qidlgpsf() moves it on.
    @retval DLG_OK the window is up.
    @retval DLG_FAILED it could not be created or could not show its
    heading and description (nothing is left open), or slot 1 holds a
    window of another thread (left open, the slot unchanged).
    @resources template 141, string 57615 (the abort question; a built-in
    text when it is empty), and for the question template 157. */
int __cdecl qidlgps(void* context, const char* heading, const char* description, qidlgabortproc abort,
                    unsigned long abortData, int mode);
/** Sets the heading line.
    @param context the context.
    @param text the text; null sets an empty line.
    @retval 0 done.
    @retval DLG_FAILED no progress window. */
int __cdecl qidlgph(void* context, const char* text);
/** Sets the description line.
    @param context the context.
    @param text the text; null sets an empty line.
    @retval 0 done.
    @retval DLG_FAILED no progress window. */
int __cdecl qidlgpd(void* context, const char* text);
/** Sets the action line and repaints it at once.
    @param context the context.
    @param text the text; null sets an empty line.
    @retval 0 done.
    @retval DLG_FAILED no progress window, or the line could not take the
    text now (the window shows it as soon as it can). */
int __cdecl qidlgac(void* context, const char* text);
/** Sets the source line ("From: ") or the target line ("To   : "), the
    path shortened to fit.
    @param context the context.
    @param selector nonzero: the source line; zero: the target line, which
    only modes with bit 3 show.
    @param path the path.
    @retval 1 done.
    @retval 0 path was null.
    @retval DLG_FAILED no progress window. */
int __cdecl qidlgprf(void* context, int selector, const char* path);
/** Moves the bar, as the mode says.
    @param context the context.
    @param position the new position.
    @return the bar's previous position (0 to 65535), 0 when the mode has
    no bar, #DLG_FAILED when there is no progress window. */
int __cdecl qidlgpss(void* context, int position);
/** Sets the bar's range.
    @param context the context.
    @param maximum the range is 0 through its low 16 bits.
    @retval 0 done.
    @retval DLG_FAILED no progress window. */
int __cdecl qidlgpsr(void* context, int maximum);
/** Moves the mode on to its next stage: mode m becomes the single bit
    2^(m + 3) (the exponent taken modulo 32), so 0 becomes 8 (the bar,
    the target line and Cancel), 1 becomes 16 (no bar: qidlgpss() does
    nothing), 8 becomes 2048 and 9 becomes 4096 (both act as 0: the source
    line only; what was shown stays shown). The table on qidlgps() gives
    each mode. With no progress window nothing happens.
    @param context the context. */
void __cdecl qidlgpsf(void* context);
/** Closes the progress window and empties its slot.
    @param context the context.
    @retval 0 closed, or there was no window.
    @retval DLG_FAILED the window belongs to another thread: it stays open
    and the slot unchanged. */
int __cdecl qidlgpse(void* context);
/** @} */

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
