; derozar.nsh: DEROZAR.dll for installer scripts, through the System plug-in.
;
; One macro per entry point, named after it (DEROZAR_qidlgyn for qidlgyn);
; each takes the entry point's arguments after the context, in the same
; order, and the names of the variables that receive its status and
; outputs. The macros
;   - call with the caller-pops (cdecl) convention, by the plain names;
;   - hand the library 8-bit text in the system's code page (the System
;     plug-in's "m" type) from ANSI and Unicode installers alike;
;   - copy every string the library hands back into a variable and release
;     the library's block (qidlgfm) in the same step;
;   - widen the 16-bit index of qidlgss and the 16-bit sizes of qidlgwwd and
;     qidlgwht to signed numbers (-1 for no selection);
;   - name the installer's window as the main window (qidlgmainwnd) on the
;     thread that shows each dialog: sections run on a thread of their own;
;   - keep the registers $0 to $9 and $R0 to $R9 as they were.
; Lists (items of qidlgss, qidlgms and qidlgfs) are one text whose items are
; separated by "|". The records of qidlgct, qidlgmt and qidlghm are built by
; the script (System::Call "*(...) p .r0") and passed by address.
;
;   InitPluginsDir
;   SetOutPath $PLUGINSDIR
;   File DEROZAR.dll
;   File qiclass.dll
;   File qidrsus.dll
;   !insertmacro DEROZAR_Load "$PLUGINSDIR" "us" $0     ; $0: 0 loaded, -1 not
;   !insertmacro DEROZAR_qidlgyn "Install now?" "Setup" "" 1 0 0 $1 $2
;   !insertmacro DEROZAR_Unload                          ; then the files can go
;
; DEROZAR_Load loads DEROZAR.dll with LoadLibraryExA(path, NULL,
; LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS), so
; that qiclass.dll beside it is found although the installer limits the DLL
; search, then the resource library and the context. DEROZAR_Unload closes
; what the context holds open and frees all three, after which both DLLs
; have left the process.

!ifndef DEROZAR_NSH
!define DEROZAR_NSH

!include LogicLib.nsh

Var DEROZAR_Module      ; DEROZAR.dll, 0 when not loaded
Var DEROZAR_Context     ; the context every entry point takes
Var _DEROZAR_Status
Var _DEROZAR_Out1
Var _DEROZAR_Out2
Var _DEROZAR_Out3
Var _DEROZAR_Out4
Var _DEROZAR_List

!define _DEROZAR_LOAD_FLAGS 0x1100

; Saves the registers the calls use.
!macro _DEROZAR_Enter
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
!macroend

; Restores them.
!macro _DEROZAR_Leave
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
!macroend

; $0: the address of the entry point NAME.
!macro _DEROZAR_Proc NAME
  System::Call "kernel32::GetProcAddress(p $DEROZAR_Module, m '${NAME}') p .r0"
!macroend

; The installer's window becomes the main window of the calling thread.
!macro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgmainwnd
  System::Call "::$0(p $HWNDPARENT) ?c"
!macroend

; OUT: the string at the address in register REG (a char* the library
; handed back), or "" for none; the block is released.
!macro _DEROZAR_TakeString REG OUT
  StrCpy ${OUT} ""
  ${If} ${REG} P<> 0
    System::Call "kernel32::lstrcpynA(m .r4, p ${REG}, i ${NSIS_MAX_STRLEN})"
    StrCpy ${OUT} $4
    !insertmacro _DEROZAR_Proc qidlgfm
    System::Call "::$0(p ${REG}) ?c"
  ${EndIf}
!macroend

; A 16-bit value read from the address in REG, widened with its sign.
!macro _DEROZAR_ReadShort REG OUT
  System::Call "*${REG}(&i2 .r4)"
  IntOp $4 $4 & 0xFFFF
  ${If} $4 > 32767
    IntOp $4 $4 - 65536
  ${EndIf}
  StrCpy ${OUT} $4
!macroend

; Builds, for the "|"-separated list on the stack, an array of pointers to
; 8-bit copies of its items: $1 the array, $2 the count ("" gives none).
; Uses $3 and $4; free it with _DEROZAR_FreeList.
Function _DEROZAR_MakeList
  Exch $R0      ; the list
  Push $R1
  Push $R2
  Push $R3
  StrCpy $2 0
  StrLen $R3 $R0
  IntOp $R3 $R3 + 1
  IntOp $R3 $R3 * 4
  System::Alloc $R3
  Pop $1
  StrCpy $R1 0  ; where the current item starts
  StrCpy $R2 0  ; position
  ${If} $R0 != ""
    ${Do}
      StrCpy $R3 $R0 1 $R2
      ${If} $R3 == "|"
      ${OrIf} $R3 == ""
        IntOp $3 $R2 - $R1
        StrCpy $3 $R0 $3 $R1
        Push $3
        System::Call "*(&m${NSIS_MAX_STRLEN} s) p .r3"
        IntOp $4 $2 * 4
        IntOp $4 $1 + $4
        System::Call "*$4(p r3)"
        IntOp $2 $2 + 1
        ${If} $R3 == ""
          ${ExitDo}
        ${EndIf}
        IntOp $R1 $R2 + 1
      ${EndIf}
      IntOp $R2 $R2 + 1
    ${Loop}
  ${EndIf}
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

!macro _DEROZAR_MakeList LIST
  Push `${LIST}`
  Call _DEROZAR_MakeList
!macroend

; Frees the array in $1 of $2 items; uses $3 and $4.
!macro _DEROZAR_FreeList
  StrCpy $3 0
  ${DoWhile} $3 < $2
    IntOp $4 $3 * 4
    IntOp $4 $1 + $4
    System::Call "*$4(p .r4)"
    System::Free $4
    IntOp $3 $3 + 1
  ${Loop}
  System::Free $1
!macroend

; ---------------------------------------------------------------------------
; Loading and the context

; Loads DEROZAR.dll from FOLDER, the resource library qidrs<CODE>.dll, and
; makes the context. STATUS: 0 loaded, -1 not (then nothing stays loaded).
!macro DEROZAR_Load FOLDER CODE STATUS
  !insertmacro _DEROZAR_Enter
  Push `${CODE}`
  Push `${FOLDER}\DEROZAR.dll`
  System::Call "kernel32::LoadLibraryExA(m s, p 0, i ${_DEROZAR_LOAD_FLAGS}) p .r1"
  StrCpy $DEROZAR_Module $1
  StrCpy $_DEROZAR_Status -1
  ${If} $DEROZAR_Module P<> 0
    !insertmacro _DEROZAR_Proc LoadDerozarRes
    System::Call "::$0(m s) i .r1 ?c"
    StrCpy $_DEROZAR_Status $1
    Push 0  ; in place of the code, which the call took
  ${EndIf}
  Pop $1
  ${If} $_DEROZAR_Status == 0
    !insertmacro _DEROZAR_Proc qidlggc
    System::Call "::$0(p 0) p .r1 ?c"
    StrCpy $DEROZAR_Context $1
  ${ElseIf} $DEROZAR_Module P<> 0
    System::Call "kernel32::FreeLibrary(p $DEROZAR_Module)"
    StrCpy $DEROZAR_Module 0
  ${EndIf}
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; Closes the context's windows, releases it, unloads the resource library
; and DEROZAR.dll.
!macro DEROZAR_Unload
  ${If} $DEROZAR_Module P<> 0
    !insertmacro _DEROZAR_Enter
    !insertmacro _DEROZAR_Proc qidlgpse
    System::Call "::$0(p $DEROZAR_Context) ?c"
    !insertmacro _DEROZAR_Proc qidlggr
    System::Call "::$0(p $DEROZAR_Context, p 0) ?c"
    !insertmacro _DEROZAR_Proc qidlgdc
    System::Call "::$0(p $DEROZAR_Context) ?c"
    !insertmacro _DEROZAR_Proc FreeDerozarRes
    System::Call "::$0() ?c"
    System::Call "kernel32::FreeLibrary(p $DEROZAR_Module)"
    StrCpy $DEROZAR_Module 0
    StrCpy $DEROZAR_Context 0
    !insertmacro _DEROZAR_Leave
  ${EndIf}
!macroend

!macro DEROZAR_qidlggc CONTEXT
  !insertmacro _DEROZAR_Enter
  !insertmacro _DEROZAR_Proc qidlggc
  System::Call "::$0(p 0) p .r1 ?c"
  StrCpy $_DEROZAR_Out1 $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${CONTEXT} $_DEROZAR_Out1
!macroend

!macro DEROZAR_qidlgdc CONTEXT
  !insertmacro _DEROZAR_Enter
  Push `${CONTEXT}`
  !insertmacro _DEROZAR_Proc qidlgdc
  System::Call "::$0(p s) ?c"
  !insertmacro _DEROZAR_Leave
!macroend

!macro DEROZAR_qidlgfm BLOCK
  !insertmacro _DEROZAR_Enter
  Push `${BLOCK}`
  !insertmacro _DEROZAR_Proc qidlgfm
  System::Call "::$0(p s) ?c"
  !insertmacro _DEROZAR_Leave
!macroend

!macro DEROZAR_qidlgmainwnd WINDOW
  !insertmacro _DEROZAR_Enter
  Push `${WINDOW}`
  !insertmacro _DEROZAR_Proc qidlgmainwnd
  System::Call "::$0(p s) ?c"
  !insertmacro _DEROZAR_Leave
!macroend

; The resource library alone: STATUS 0 loaded, -1 not.
!macro _DEROZAR_ResourceCall NAME CODE STATUS
  !insertmacro _DEROZAR_Enter
  Push `${CODE}`
  !insertmacro _DEROZAR_Proc ${NAME}
  System::Call "::$0(m s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend
!macro DEROZAR_LoadDerozarRes CODE STATUS
  !insertmacro _DEROZAR_ResourceCall LoadDerozarRes `${CODE}` ${STATUS}
!macroend
!macro DEROZAR_ReloadDerozarRes CODE STATUS
  !insertmacro _DEROZAR_ResourceCall ReloadDerozarRes `${CODE}` ${STATUS}
!macroend
!macro DEROZAR_FreeDerozarRes
  !insertmacro _DEROZAR_Enter
  !insertmacro _DEROZAR_Proc FreeDerozarRes
  System::Call "::$0() ?c"
  !insertmacro _DEROZAR_Leave
!macroend

; ---------------------------------------------------------------------------
; Desktop services

; Entry points that take the context alone and return a number.
!macro _DEROZAR_ContextCall NAME STATUS
  !insertmacro _DEROZAR_Enter
  !insertmacro _DEROZAR_Proc ${NAME}
  System::Call "::$0(p $DEROZAR_Context) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend
!macro DEROZAR_qidlgbk STATUS
  !insertmacro _DEROZAR_ContextCall qidlgbk ${STATUS}
!macroend
!macro DEROZAR_qidlgwc STATUS
  !insertmacro _DEROZAR_ContextCall qidlgwc ${STATUS}
!macroend
!macro DEROZAR_qidlgwcd STATUS
  !insertmacro _DEROZAR_ContextCall qidlgwcd ${STATUS}
!macroend

; qidlgwwd and qidlgwht: the 16-bit size, widened.
!macro _DEROZAR_ShortQuery NAME STATUS SIZE
  !insertmacro _DEROZAR_Enter
  System::Alloc 4
  Pop $2
  !insertmacro _DEROZAR_Proc ${NAME}
  System::Call "::$0(p $DEROZAR_Context, p r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_ReadShort $2 $_DEROZAR_Out1
  System::Free $2
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${SIZE} $_DEROZAR_Out1
!macroend
!macro DEROZAR_qidlgwwd STATUS WIDTH
  !insertmacro _DEROZAR_ShortQuery qidlgwwd ${STATUS} ${WIDTH}
!macroend
!macro DEROZAR_qidlgwht STATUS HEIGHT
  !insertmacro _DEROZAR_ShortQuery qidlgwht ${STATUS} ${HEIGHT}
!macroend

!macro DEROZAR_qidlgwnc STATUS COLOURS
  !insertmacro _DEROZAR_Enter
  !insertmacro _DEROZAR_Proc qidlgwnc
  System::Call "::$0(p $DEROZAR_Context, *i 0 r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  StrCpy $_DEROZAR_Out1 $2
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${COLOURS} $_DEROZAR_Out1
!macroend

!macro DEROZAR_qidlgdz VALUE STATUS
  !insertmacro _DEROZAR_Enter
  Push `${VALUE}`
  !insertmacro _DEROZAR_Proc qidlgdz
  System::Call "::$0(i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; ---------------------------------------------------------------------------
; Questions and messages

; ANSWER keeps its value unless the question is answered.
!macro DEROZAR_qidlgyn PROMPT TITLE HELP DEFAULTYES HIDECANCEL SHOWBACK STATUS ANSWER
  !insertmacro _DEROZAR_Enter
  Push `${ANSWER}`
  Push `${SHOWBACK}`
  Push `${HIDECANCEL}`
  Push `${DEFAULTYES}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${PROMPT}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgyn
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, i s, i s, i s, *i s r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  StrCpy $_DEROZAR_Out1 $2
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${ANSWER} $_DEROZAR_Out1
!macroend

!macro DEROZAR_qidlgcf PROMPT IGNORED STATUS ANSWER
  !insertmacro _DEROZAR_Enter
  Push `${ANSWER}`
  Push `${IGNORED}`
  Push `${PROMPT}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgcf
  System::Call "::$0(p $DEROZAR_Context, m s, m s, *i s r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  StrCpy $_DEROZAR_Out1 $2
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${ANSWER} $_DEROZAR_Out1
!macroend

!macro DEROZAR_qidlgin MESSAGE TITLE HELP HIDECANCEL SHOWBACK STATUS
  !insertmacro _DEROZAR_Enter
  Push `${SHOWBACK}`
  Push `${HIDECANCEL}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${MESSAGE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgin
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, i s, i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; qidlger returns nothing.
!macro DEROZAR_qidlger MESSAGE
  !insertmacro _DEROZAR_Enter
  Push `${MESSAGE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlger
  System::Call "::$0(p $DEROZAR_Context, m s) ?c"
  !insertmacro _DEROZAR_Leave
!macroend

!macro DEROZAR_qidlgnf MESSAGE STATUS
  !insertmacro _DEROZAR_Enter
  Push `${MESSAGE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgnf
  System::Call "::$0(p $DEROZAR_Context, m s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; TEXT: the text handed back at OK; it keeps its value otherwise.
!macro DEROZAR_qidlgtx PROMPT TITLE HELP INITIAL HIDECANCEL SHOWBACK STATUS TEXT
  !insertmacro _DEROZAR_Enter
  StrCpy $_DEROZAR_Out1 ${TEXT}
  Push `${SHOWBACK}`
  Push `${HIDECANCEL}`
  Push `${INITIAL}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${PROMPT}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgtx
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, m s, i s, i s, *p 0 r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  ${If} $2 P<> 0
    !insertmacro _DEROZAR_TakeString $2 $_DEROZAR_Out1
  ${EndIf}
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${TEXT} $_DEROZAR_Out1
!macroend

!macro DEROZAR_qidlgpw PROMPT TITLE HELP HIDECANCEL SHOWBACK STATUS PASSWORD
  !insertmacro _DEROZAR_Enter
  StrCpy $_DEROZAR_Out1 ${PASSWORD}
  Push `${SHOWBACK}`
  Push `${HIDECANCEL}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${PROMPT}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgpw
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, i s, i s, *p 0 r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  ${If} $2 P<> 0
    !insertmacro _DEROZAR_TakeString $2 $_DEROZAR_Out1
  ${EndIf}
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${PASSWORD} $_DEROZAR_Out1
!macroend

!macro DEROZAR_qidlgrt MESSAGE DEFAULTSTATUS HIDECANCEL HIDEIGNORE HIDEPROCESS STATUS
  !insertmacro _DEROZAR_Enter
  Push `${HIDEPROCESS}`
  Push `${HIDEIGNORE}`
  Push `${HIDECANCEL}`
  Push `${DEFAULTSTATUS}`
  Push `${MESSAGE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgrt
  System::Call "::$0(p $DEROZAR_Context, m s, i s, i s, i s, i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; ---------------------------------------------------------------------------
; Selections

; ITEMS: "|"-separated. SELECTION: the chosen item's number at OK (-1 for
; none); it keeps its value otherwise.
!macro DEROZAR_qidlgss PROMPT TITLE HELP ITEMS DEFAULTINDEX HIDECANCEL USELIST SHOWBACK STATUS SELECTION
  !insertmacro _DEROZAR_Enter
  Push `${SHOWBACK}`
  Push `${USELIST}`
  Push `${HIDECANCEL}`
  Push `${DEFAULTINDEX}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${PROMPT}`
  StrCpy $_DEROZAR_Out1 ${SELECTION}
  !insertmacro _DEROZAR_MakeList `${ITEMS}`
  ; the 16-bit selection, in a block of its own, starts as the variable was
  System::Call "*(&i2 $_DEROZAR_Out1) p .r3"
  StrCpy $_DEROZAR_List $3
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgss
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, p r1, i r2, i s, i s, i s, i s, p $_DEROZAR_List) i .r3 ?c"
  StrCpy $_DEROZAR_Status $3
  !insertmacro _DEROZAR_ReadShort $_DEROZAR_List $_DEROZAR_Out1
  System::Free $_DEROZAR_List
  !insertmacro _DEROZAR_FreeList
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${SELECTION} $_DEROZAR_Out1
!macroend

; ITEMS and DEFAULTS: "|"-separated, DEFAULTS 1 for an item chosen when the
; dialog opens. CHOSEN: at OK, the chosen items' numbers ("0,2"); it keeps
; its value otherwise.
!macro DEROZAR_qidlgms PROMPT TITLE HELP ITEMS DEFAULTS HIDECANCEL USELIST SHOWBACK STATUS CHOSEN
  !insertmacro _DEROZAR_Enter
  Push `${SHOWBACK}`
  Push `${USELIST}`
  Push `${HIDECANCEL}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${PROMPT}`
  StrCpy $_DEROZAR_Out1 ${CHOSEN}
  StrCpy $_DEROZAR_Out2 `${DEFAULTS}`
  !insertmacro _DEROZAR_MakeList `${ITEMS}`
  Push $1
  Push $2
  Call _DEROZAR_ChoiceRecords
  Pop $_DEROZAR_List
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgms
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, p $_DEROZAR_List, i r2, i s, i s, i s) i .r3 ?c"
  StrCpy $_DEROZAR_Status $3
  ${If} $_DEROZAR_Status == 0
    Push $_DEROZAR_List
    Push $2
    Call _DEROZAR_ChosenNumbers
    Pop $_DEROZAR_Out1
  ${EndIf}
  System::Free $_DEROZAR_List
  !insertmacro _DEROZAR_FreeList
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${CHOSEN} $_DEROZAR_Out1
!macroend

; Stack: array, count (top) -> the 12-byte item records (text, default,
; chosen) for the list, defaults from $_DEROZAR_Out2.
Function _DEROZAR_ChoiceRecords
  Exch $R1      ; count
  Exch
  Exch $R0      ; array
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  IntOp $R2 $R1 * 12
  IntOp $R2 $R2 + 12
  System::Alloc $R2
  Pop $R2
  StrCpy $R3 0
  StrCpy $R5 $_DEROZAR_Out2
  ${DoWhile} $R3 < $R1
    IntOp $R4 $R3 * 4
    IntOp $R4 $R0 + $R4
    System::Call "*$R4(p .R4)"
    ; this item's default: the text up to the next "|"
    StrCpy $3 ""
    ${Do}
      StrCpy $4 $R5 1
      StrCpy $R5 $R5 "" 1
      ${If} $4 == "|"
      ${OrIf} $4 == ""
        ${ExitDo}
      ${EndIf}
      StrCpy $3 "$3$4"
    ${Loop}
    ${If} $3 == ""
      StrCpy $3 0
    ${EndIf}
    IntOp $4 $R3 * 12
    IntOp $4 $R2 + $4
    System::Call "*$4(p R4, i r3, i 0)"
    IntOp $R3 $R3 + 1
  ${Loop}
  StrCpy $R0 $R2
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd

; Stack: records, count (top) -> the numbers of the chosen items ("0,2").
Function _DEROZAR_ChosenNumbers
  Exch $R1      ; count
  Exch
  Exch $R0      ; records
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R2 0
  StrCpy $R3 ""
  ${DoWhile} $R2 < $R1
    IntOp $R4 $R2 * 12
    IntOp $R4 $R0 + $R4
    System::Call "*$R4(p, i, i .R4)"
    ${If} $R4 <> 0
      ${If} $R3 == ""
        StrCpy $R3 $R2
      ${Else}
        StrCpy $R3 "$R3,$R2"
      ${EndIf}
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
  StrCpy $R0 $R3
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd

!macro DEROZAR_qidlgvl PROMPT TEXT HIDECANCEL STATUS VALUE
  !insertmacro _DEROZAR_Enter
  StrCpy $_DEROZAR_Out1 ${VALUE}
  Push `${HIDECANCEL}`
  Push `${TEXT}`
  Push `${PROMPT}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgvl
  System::Call "::$0(p $DEROZAR_Context, m s, m s, i s, *p 0 r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  ${If} $2 P<> 0
    !insertmacro _DEROZAR_TakeString $2 $_DEROZAR_Out1
  ${EndIf}
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${VALUE} $_DEROZAR_Out1
!macroend

; ---------------------------------------------------------------------------
; Custom pages: the records are the script's, passed by address.

!macro DEROZAR_qidlgct CONTROLS TITLE HELP SHOWBACK HIDECANCEL HIDEPICTURE STATUS
  !insertmacro _DEROZAR_Enter
  Push `${HIDEPICTURE}`
  Push `${HIDECANCEL}`
  Push `${SHOWBACK}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${CONTROLS}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgct
  System::Call "::$0(p $DEROZAR_Context, p s, m s, m s, i s, i s, i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; VALUES: at OK, the fields' texts separated by "|"; the library's blocks
; are released.
!macro DEROZAR_qidlgmt PROMPT TITLE HELP FIELDS COUNT SHOWBACK HIDECANCEL STATUS VALUES
  !insertmacro _DEROZAR_Enter
  StrCpy $_DEROZAR_Out1 ${VALUES}
  Push `${HIDECANCEL}`
  Push `${SHOWBACK}`
  Push `${COUNT}`
  Push `${FIELDS}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${PROMPT}`
  StrCpy $_DEROZAR_Out2 `${COUNT}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgmt
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, p s, i s, i s, i s, *p 0 r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  ${If} $2 P<> 0
    Push $2
    Push $_DEROZAR_Out2
    Call _DEROZAR_TakeStrings
    Pop $_DEROZAR_Out1
  ${EndIf}
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${VALUES} $_DEROZAR_Out1
!macroend

; Stack: array, count (top) -> its strings joined by "|"; every string and
; the array are released.
Function _DEROZAR_TakeStrings
  Exch $R1      ; count
  Exch
  Exch $R0      ; array
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R2 0
  StrCpy $R3 ""
  ${DoWhile} $R2 < $R1
    IntOp $2 $R2 * 4
    IntOp $2 $R0 + $2
    System::Call "*$2(p .r2)"
    !insertmacro _DEROZAR_TakeString $2 $R4
    ${If} $R2 == 0
      StrCpy $R3 $R4
    ${Else}
      StrCpy $R3 "$R3|$R4"
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
  !insertmacro _DEROZAR_Proc qidlgfm
  System::Call "::$0(p R0) ?c"
  StrCpy $R0 $R3
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd

; ---------------------------------------------------------------------------
; Locations and files

; HOMES, LANGUAGES and VALUES are the script's arrays, passed by address.
; COMPONENT, NAME, LOCATION, LANGUAGE: the four texts handed back at OK.
!macro DEROZAR_qidlghm TITLE HELP HOMES LANGUAGES VALUES HOMECOUNT LANGUAGECOUNT HIDECANCEL SHOWBACK STATUS COMPONENT NAME LOCATION LANGUAGE
  !insertmacro _DEROZAR_Enter
  Push `${SHOWBACK}`
  Push `${HIDECANCEL}`
  Push `${LANGUAGECOUNT}`
  Push `${HOMECOUNT}`
  Push `${VALUES}`
  Push `${LANGUAGES}`
  Push `${HOMES}`
  Push `${HELP}`
  Push `${TITLE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlghm
  System::Call "::$0(p $DEROZAR_Context, m s, m s, p s, p s, p s, i s, i s, i s, i s, *p 0 r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  StrCpy $_DEROZAR_List ""
  ${If} $2 P<> 0
    Push $2
    Push 4
    Call _DEROZAR_TakeStrings
    Pop $_DEROZAR_List
  ${EndIf}
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  ${If} $_DEROZAR_Status == 0
    !insertmacro _DEROZAR_Field 0 ${COMPONENT}
    !insertmacro _DEROZAR_Field 1 ${NAME}
    !insertmacro _DEROZAR_Field 2 ${LOCATION}
    !insertmacro _DEROZAR_Field 3 ${LANGUAGE}
  ${EndIf}
!macroend

; OUT: field N of $_DEROZAR_List ("|"-separated).
!macro _DEROZAR_Field N OUT
  Push $_DEROZAR_List
  Push ${N}
  Call _DEROZAR_Field
  Pop ${OUT}
!macroend

Function _DEROZAR_Field
  Exch $R1      ; N
  Exch
  Exch $R0      ; the list
  Push $R2
  Push $R3
  Push $R4
  StrCpy $R2 0  ; fields passed
  StrCpy $R3 ""
  ${Do}
    StrCpy $R4 $R0 1
    StrCpy $R0 $R0 "" 1
    ${If} $R4 == ""
      ${ExitDo}
    ${ElseIf} $R4 == "|"
      IntOp $R2 $R2 + 1
      ${If} $R2 > $R1
        ${ExitDo}
      ${EndIf}
    ${ElseIf} $R2 == $R1
      StrCpy $R3 "$R3$R4"
    ${EndIf}
  ${Loop}
  StrCpy $R0 $R3
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd

!macro DEROZAR_qidlgcd PROMPT TITLE HELP INITIALDIR HIDECANCEL SHOWBACK STATUS DIRECTORY
  !insertmacro _DEROZAR_Enter
  StrCpy $_DEROZAR_Out1 ${DIRECTORY}
  Push `${SHOWBACK}`
  Push `${HIDECANCEL}`
  Push `${INITIALDIR}`
  Push `${HELP}`
  Push `${TITLE}`
  Push `${PROMPT}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgcd
  System::Call "::$0(p $DEROZAR_Context, m s, m s, m s, m s, i s, i s, *p 0 r2) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  ${If} $2 P<> 0
    !insertmacro _DEROZAR_TakeString $2 $_DEROZAR_Out1
  ${EndIf}
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${DIRECTORY} $_DEROZAR_Out1
!macroend

!macro DEROZAR_qidlgdf FILE HIDECANCEL SHOWBACK STATUS
  !insertmacro _DEROZAR_Enter
  Push `${SHOWBACK}`
  Push `${HIDECANCEL}`
  Push `${FILE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgdf
  System::Call "::$0(p $DEROZAR_Context, m s, i s, i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; ITEMS: "|"-separated. FLAG: 1 confirmed, 0 cancelled; it keeps its value
; otherwise.
!macro DEROZAR_qidlgfs ITEMS STATUS FLAG
  !insertmacro _DEROZAR_Enter
  StrCpy $_DEROZAR_Out1 ${FLAG}
  !insertmacro _DEROZAR_MakeList `${ITEMS}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgfs
  Push $_DEROZAR_Out1
  System::Call "::$0(p $DEROZAR_Context, p r1, i r2, *i s r3) i .r4 ?c"
  StrCpy $_DEROZAR_Status $4
  StrCpy $_DEROZAR_Out1 $3
  !insertmacro _DEROZAR_FreeList
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
  StrCpy ${FLAG} $_DEROZAR_Out1
!macroend

; ---------------------------------------------------------------------------
; Help

; The viewer's owner is the installer's window named by qidlgmainwnd: the
; library's last argument is one of its own window objects, not a window
; handle, so the macro passes null there. STATUS: 1 OK, 2 Cancel, -1 not shown.
!macro DEROZAR_DoHelpModal TITLE HELPTEXT STATUS
  !insertmacro _DEROZAR_Enter
  Push `${HELPTEXT}`
  Push `${TITLE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc DoHelpModal
  System::Call "::$0(p 0, m s, m s, p 0) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; ---------------------------------------------------------------------------
; Unattended runs

!macro DEROZAR_qidlgan FILE MODE STATUS
  !insertmacro _DEROZAR_Enter
  Push `${MODE}`
  Push `${FILE}`
  !insertmacro _DEROZAR_Proc qidlgan
  System::Call "::$0(p $DEROZAR_Context, m s, i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; Entry points that take the context and one text.
!macro _DEROZAR_TextCall NAME TEXT STATUS
  !insertmacro _DEROZAR_Enter
  Push `${TEXT}`
  !insertmacro _DEROZAR_Proc ${NAME}
  System::Call "::$0(p $DEROZAR_Context, m s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend
!macro DEROZAR_qidlgtr FILE STATUS
  !insertmacro _DEROZAR_TextCall qidlgtr `${FILE}` ${STATUS}
!macroend
!macro DEROZAR_qidlgid NAME STATUS
  !insertmacro _DEROZAR_TextCall qidlgid `${NAME}` ${STATUS}
!macroend

; ---------------------------------------------------------------------------
; The background picture: FILE "" closes the window. STATUS: 1 shown, 0 not;
; closed 0, or 8 when no window was open.
!macro DEROZAR_qidlggr FILE STATUS
  !insertmacro _DEROZAR_Enter
  StrCpy $_DEROZAR_Out1 `${FILE}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlggr
  ${If} $_DEROZAR_Out1 == ""
    System::Call "::$0(p $DEROZAR_Context, p 0) i .r1 ?c"
  ${Else}
    Push $_DEROZAR_Out1
    System::Call "::$0(p $DEROZAR_Context, m s) i .r1 ?c"
  ${EndIf}
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; ---------------------------------------------------------------------------
; The progress window. ABORT: the address of a cdecl callback taking one
; 32-bit value, or 0.

!macro DEROZAR_qidlgps HEADING DESCRIPTION ABORT ABORTDATA MODE STATUS
  !insertmacro _DEROZAR_Enter
  Push `${MODE}`
  Push `${ABORTDATA}`
  Push `${ABORT}`
  Push `${DESCRIPTION}`
  Push `${HEADING}`
  !insertmacro _DEROZAR_MainWindow
  !insertmacro _DEROZAR_Proc qidlgps
  System::Call "::$0(p $DEROZAR_Context, m s, m s, p s, i s, i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend
!macro DEROZAR_qidlgph TEXT STATUS
  !insertmacro _DEROZAR_TextCall qidlgph `${TEXT}` ${STATUS}
!macroend
!macro DEROZAR_qidlgpd TEXT STATUS
  !insertmacro _DEROZAR_TextCall qidlgpd `${TEXT}` ${STATUS}
!macroend
!macro DEROZAR_qidlgac TEXT STATUS
  !insertmacro _DEROZAR_TextCall qidlgac `${TEXT}` ${STATUS}
!macroend

!macro DEROZAR_qidlgprf SELECTOR PATH STATUS
  !insertmacro _DEROZAR_Enter
  Push `${PATH}`
  Push `${SELECTOR}`
  !insertmacro _DEROZAR_Proc qidlgprf
  System::Call "::$0(p $DEROZAR_Context, i s, m s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend

; Entry points that take the context and one number.
!macro _DEROZAR_NumberCall NAME NUMBER STATUS
  !insertmacro _DEROZAR_Enter
  Push `${NUMBER}`
  !insertmacro _DEROZAR_Proc ${NAME}
  System::Call "::$0(p $DEROZAR_Context, i s) i .r1 ?c"
  StrCpy $_DEROZAR_Status $1
  !insertmacro _DEROZAR_Leave
  StrCpy ${STATUS} $_DEROZAR_Status
!macroend
!macro DEROZAR_qidlgpss POSITION STATUS
  !insertmacro _DEROZAR_NumberCall qidlgpss `${POSITION}` ${STATUS}
!macroend
!macro DEROZAR_qidlgpsr MAXIMUM STATUS
  !insertmacro _DEROZAR_NumberCall qidlgpsr `${MAXIMUM}` ${STATUS}
!macroend

; qidlgpsf returns nothing.
!macro DEROZAR_qidlgpsf
  !insertmacro _DEROZAR_Enter
  !insertmacro _DEROZAR_Proc qidlgpsf
  System::Call "::$0(p $DEROZAR_Context) ?c"
  !insertmacro _DEROZAR_Leave
!macroend
!macro DEROZAR_qidlgpse STATUS
  !insertmacro _DEROZAR_ContextCall qidlgpse ${STATUS}
!macroend

!endif ; DEROZAR_NSH
