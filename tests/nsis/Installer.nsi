; A small installer that drives DEROZAR.dll through derozar.nsh, answered
; from answers.ini beside it, and logs every status and output to
; derozar.log beside it. makensis -DBIN=<the libraries> -DINCLUDE=<derozar.nsh's
; folder> -DWORK=<picture.bmp's folder> -DOUT=<installer> [-DUNICODE] [-DSHOWN].
; With SHOWN no answer file is named: every dialog shows and a robot from
; outside answers it. The help viewer shows in both runs (an answer file
; does not answer it).
!ifdef UNICODE
  Unicode true
!else
  Unicode false
!endif
!addincludedir "${INCLUDE}"
!include derozar.nsh

Name "Sample"
OutFile "${OUT}"
RequestExecutionLevel user
AutoCloseWindow true
ShowInstDetails nevershow
Page instfiles

Var Log

!macro Log TEXT
  FileWrite $Log "${TEXT}$\r$\n"
!macroend

; Kinds of custom-page record (qicu.type).
!define CU_STATIC 1
!define CU_EDIT 3
!define CU_CHECKBOX 4
!define CU_TOTALS 9

; Puts FIELDS (System plug-in struct syntax) into the record at ADDR, from
; byte OFFSET on.
!macro Record ADDR OFFSET FIELDS
  IntOp $R9 ${ADDR} + ${OFFSET}
  System::Call "*$R9(${FIELDS})"
!macroend

; Frees a chain of list elements (next at byte 12) from HEAD on.
!macro FreeChain HEAD
  StrCpy $R8 ${HEAD}
  ${DoWhile} $R8 P<> 0
    IntOp $R9 $R8 + 12
    System::Call "*$R9(p .R7)"
    System::Free $R8
    StrCpy $R8 $R7
  ${Loop}
!macroend

Section
  FileOpen $Log "$EXEDIR\derozar.log" w
  InitPluginsDir
  SetOutPath $PLUGINSDIR
  File "${BIN}/DEROZAR.dll"
  File "${BIN}/qiclass.dll"
  File "${BIN}/qidrsus.dll"
  File "${WORK}/picture.bmp"
  FileOpen $0 "$PLUGINSDIR\readme.txt" w
  FileWrite $0 "Read me.$\r$\n"
  FileClose $0

  !insertmacro DEROZAR_Load "$PLUGINSDIR" "us" $0
  !insertmacro Log "load $0"
!ifndef SHOWN
  !insertmacro DEROZAR_qidlgan "$EXEDIR\answers.ini" 1 $0
  !insertmacro Log "qidlgan $0"
!endif

  ; Each output starts as "unset", so that an output not written shows.
  !insertmacro DEROZAR_qidlgid "question" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgyn "Install the components now?" "Setup" "" 1 0 0 $0 $1
  !insertmacro Log "qidlgyn $0 $1"

  !insertmacro DEROZAR_qidlgid "confirm" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgcf "Overwrite the older files?" "" $0 $1
  !insertmacro Log "qidlgcf $0 $1"

  !insertmacro DEROZAR_qidlgid "info" $0
  !insertmacro DEROZAR_qidlgin "Setup will now copy the files." "Setup" "" 0 1 $0
  !insertmacro Log "qidlgin $0"

  !insertmacro DEROZAR_qidlgid "error" $0
  !insertmacro DEROZAR_qidlger "A file could not be read."
  !insertmacro Log "qidlger"

  !insertmacro DEROZAR_qidlgid "notice" $0
  !insertmacro DEROZAR_qidlgnf "Setup has finished copying." $0
  !insertmacro Log "qidlgnf $0"

  !insertmacro DEROZAR_qidlgid "text" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgtx "Name of the program group:" "Setup" "" "Samples" 0 1 $0 $1
  !insertmacro Log "qidlgtx $0 [$1]"

  !insertmacro DEROZAR_qidlgid "password" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgpw "Password:" "Setup" "" 0 0 $0 $1
  !insertmacro Log "qidlgpw $0 [$1]"

  !insertmacro DEROZAR_qidlgid "retry" $0
  !insertmacro DEROZAR_qidlgrt "The disk is full." 3 0 0 0 $0
  !insertmacro Log "qidlgrt $0"

  !insertmacro DEROZAR_qidlgid "single" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgss "Choose the set-up type:" "Setup" "" "Typical|Compact|Custom" 0 0 0 0 $0 $1
  !insertmacro Log "qidlgss $0 $1"

  !insertmacro DEROZAR_qidlgid "none" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgss "Choose the set-up type:" "Setup" "" "Typical|Compact|Custom" 0 0 1 0 $0 $1
  !insertmacro Log "qidlgss $0 $1"

  !insertmacro DEROZAR_qidlgid "multiple" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgms "Choose the components:" "Setup" "" "Program|Help|Samples|Tools" "1|1|0|0" 0 0 0 $0 $1
  !insertmacro Log "qidlgms $0 $1"

  !insertmacro DEROZAR_qidlgid "value" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgvl "Serial number:" "" 0 $0 $1
  !insertmacro Log "qidlgvl $0 [$1]"

  !insertmacro DEROZAR_qidlgid "directory" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgcd "Install into:" "Setup" "" "C:\Program Files" 0 0 $0 $1
  !insertmacro Log "qidlgcd $0 [$1]"

  !insertmacro DEROZAR_qidlgid "viewer" $0
  !insertmacro DEROZAR_qidlgdf "$PLUGINSDIR\readme.txt" 0 1 $0
  !insertmacro Log "qidlgdf $0"

  !insertmacro DEROZAR_qidlgid "list" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgfs "Program|Help" $0 $1
  !insertmacro Log "qidlgfs $0 $1"

  ; A multi-field page of two edit fields, its records built here.
  System::Call "*(&m64 'Name:') p .r5"
  System::Call "*(&m64 'Company:') p .r6"
  System::Call "*(&m64 'Ann') p .r7"
  System::Call "*(&m64 'Qendix') p .r8"
  System::Call "*(p r5, p 0, p r7, i 0, i 0, i 0, p 0, &i2 0, &i2 0, p r6, p 0, p r8, i 0, i 0, i 0, p 0, &i2 0, &i2 0) p .r9"
  !insertmacro DEROZAR_qidlgid "fields" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgmt "Your details:" "Setup" "" $9 2 0 0 $0 $1
  !insertmacro Log "qidlgmt $0 [$1]"
  System::Free $9
  System::Free $8
  System::Free $7
  System::Free $6
  System::Free $5

  ; The home dialog: no earlier homes, one language, four initial texts.
  System::Call "*(&m2048 'English') p .r5"
  System::Call "*(&m64 'Full') p .r6"
  System::Call "*(&m64 'Sample') p .r7"
  System::Call "*(&m260 'C:\Sample') p .r8"
  System::Call "*(&m64 'English') p .r9"
  System::Call "*(p r6, p r7, p r8, p r9) p .R0"
  !insertmacro DEROZAR_qidlgid "home" $0
  !insertmacro DEROZAR_qidlghm "Setup" "" 0 $5 $R0 0 1 0 0 $0 $1 $2 $3 $4
  !insertmacro Log "qidlghm $0 [$1] [$2] [$3] [$4]"
  System::Free $R0
  System::Free $9
  System::Free $8
  System::Free $7
  System::Free $6
  System::Free $5

  ; A custom page: a static text, an edit field, a check box (checked) and
  ; a totals line counting 5 while the box is checked, its value -1 until
  ; the page writes it. Each record is made zeroed
  ; (System::Alloc) and its fields put at their offsets.
  System::Call "*(&m64 'Your details:') p .r5"
  System::Call "*(&m64 'Ann') p .r6"
  System::Call "*(&m64 'Send me news') p .r7"
  System::Call "*(&m64 'points') p .r8"
  System::Alloc 1080
  Pop $R1
  !insertmacro Record $R1 0 "&i2 ${CU_STATIC}, &i2 0, i 10"
  !insertmacro Record $R1 20 "&i2 0, &i2 0, &i2 300, &i2 16"
  !insertmacro Record $R1 32 "p r5"
  System::Alloc 1080
  Pop $R2
  !insertmacro Record $R2 0 "&i2 ${CU_EDIT}, &i2 0, i 11"
  !insertmacro Record $R2 20 "&i2 0, &i2 24, &i2 200, &i2 21"
  !insertmacro Record $R2 32 "&m1028 'Ann'"
  System::Alloc 1080
  Pop $R3
  !insertmacro Record $R3 0 "&i2 ${CU_CHECKBOX}, &i2 0, i 1"
  !insertmacro Record $R3 20 "&i2 0, &i2 54, &i2 200, &i2 17"
  !insertmacro Record $R3 32 "p r7, i 1"
  System::Call "*(i 0, i 1, i 0, i 1, i 5, i 0, i 0, p 0) p .R4"
  System::Alloc 1080
  Pop $R5
  !insertmacro Record $R5 0 "&i2 ${CU_TOTALS}, &i2 0, i 12"
  !insertmacro Record $R5 20 "&i2 0, &i2 80, &i2 150, &i2 16"
  !insertmacro Record $R5 32 "p R4, i -1, p r8"
  System::Call "*(i 0, i 0, p R5, p 0) p .R6"
  System::Call "*(i 0, i 0, p R3, p R6) p .R6"
  System::Call "*(i 0, i 0, p R2, p R6) p .R6"
  System::Call "*(i 0, i 0, p R1, p R6) p .R6"
  !insertmacro DEROZAR_qidlgid "custom" $0
  !insertmacro DEROZAR_qidlgct $R6 "Setup" "" 0 0 1 $0
  IntOp $R9 $R2 + 32
  System::Call "*$R9(&m1028 .r1)"
  IntOp $R9 $R3 + 36
  System::Call "*$R9(i .r2)"
  IntOp $R9 $R5 + 36
  System::Call "*$R9(i .r3)"
  !insertmacro Log "qidlgct $0 [$1] $2 $3"
  !insertmacro FreeChain $R6
  System::Free $R4
  System::Free $R5
  System::Free $R3
  System::Free $R2
  System::Free $R1
  System::Free $8
  System::Free $7
  System::Free $6
  System::Free $5

  ; The help viewer, answered by the robot in both runs.
  !insertmacro DEROZAR_DoHelpModal "Setup" "Choose where the program goes." $0
  !insertmacro Log "DoHelpModal $0"

  !insertmacro DEROZAR_qidlgid "cancelled" $0
  StrCpy $1 unset
  !insertmacro DEROZAR_qidlgtx "Name of the program group:" "Setup" "" "Samples" 0 0 $0 $1
  !insertmacro Log "qidlgtx $0 [$1]"

  ; The modeless windows, hidden by the answer file, and the desktop.
  !insertmacro DEROZAR_qidlgps "Installing" "Copying the files" 0 0 8 $0
  !insertmacro Log "qidlgps $0"
  !insertmacro DEROZAR_qidlgph "Installing Sample" $0
  !insertmacro DEROZAR_qidlgpd "Copying" $1
  !insertmacro DEROZAR_qidlgac "data1.cab" $2
  !insertmacro DEROZAR_qidlgprf 1 "D:\disk1\data1.cab" $3
  !insertmacro DEROZAR_qidlgpsr 200 $4
  !insertmacro Log "progress lines $0 $1 $2 $3 $4"
  !insertmacro DEROZAR_qidlgpss 50 $0
  !insertmacro DEROZAR_qidlgpss 70 $1
  !insertmacro DEROZAR_qidlgbk $2
  !insertmacro DEROZAR_qidlgpsf
  !insertmacro DEROZAR_qidlgpse $3
  !insertmacro DEROZAR_qidlgpse $4
  !insertmacro Log "progress bar $0 $1 closed $3 $4"
  !insertmacro DEROZAR_qidlggr "$PLUGINSDIR\picture.bmp" $0
  !insertmacro DEROZAR_qidlggr "" $1
  !insertmacro DEROZAR_qidlggr "" $2
  !insertmacro Log "qidlggr $0 $1 $2"
  !insertmacro DEROZAR_qidlgdz 32767 $0
  !insertmacro DEROZAR_qidlgdz 32768 $1
  !insertmacro DEROZAR_qidlgwnc $2 $3
  !insertmacro Log "qidlgdz $0 $1 qidlgwnc $2 $3"
  !insertmacro DEROZAR_qidlgwwd $0 $1
  !insertmacro DEROZAR_qidlgwht $2 $3
  ${If} $1 > 0
  ${AndIf} $3 > 0
    !insertmacro Log "qidlgwwd $0 qidlgwht $2 sizes positive"
  ${Else}
    !insertmacro Log "qidlgwwd $0 $1 qidlgwht $2 $3"
  ${EndIf}

  ; The registers the macros used are as they were.
  StrCpy $5 five
  StrCpy $R5 R-five
  !insertmacro DEROZAR_qidlgid "question" $0
  !insertmacro DEROZAR_qidlgyn "Install the components now?" "Setup" "" 1 0 0 $0 $1
  !insertmacro Log "registers $5 $R5"

  !insertmacro DEROZAR_Unload
  System::Call "kernel32::GetModuleHandleA(m 'DEROZAR.dll') p .r0"
  System::Call "kernel32::GetModuleHandleA(m 'qiclass.dll') p .r1"
  System::Call "kernel32::GetModuleHandleA(m 'qidrsus.dll') p .r2"
  !insertmacro Log "unloaded $0 $1 $2"
  Delete "$PLUGINSDIR\DEROZAR.dll"
  Delete "$PLUGINSDIR\qiclass.dll"
  ${If} ${FileExists} "$PLUGINSDIR\DEROZAR.dll"
    !insertmacro Log "files kept"
  ${Else}
    !insertmacro Log "files deleted"
  ${EndIf}
  FileClose $Log
SectionEnd

; Never called: the macros the run above does not reach still compile.
Function CompileTheRest
  !insertmacro DEROZAR_LoadDerozarRes "us" $0
  !insertmacro DEROZAR_ReloadDerozarRes "de" $0
  !insertmacro DEROZAR_FreeDerozarRes
  !insertmacro DEROZAR_qidlggc $0
  !insertmacro DEROZAR_qidlgdc $0
  !insertmacro DEROZAR_qidlgfm 0
  !insertmacro DEROZAR_qidlgmainwnd $HWNDPARENT
  !insertmacro DEROZAR_qidlgwc $0
  !insertmacro DEROZAR_qidlgwcd $0
  !insertmacro DEROZAR_qidlgtr "$EXEDIR\dialogs.jsonl" $0
FunctionEnd
