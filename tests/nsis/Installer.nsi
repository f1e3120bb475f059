; A small installer that drives DEROZAR.dll through derozar.nsh, answered
; from answers.ini beside it, and logs every status and output to
; derozar.log beside it. makensis -DBIN=<the libraries> -DINCLUDE=<derozar.nsh's
; folder> -DWORK=<picture.bmp's folder> -DOUT=<installer> [-DUNICODE].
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
  !insertmacro DEROZAR_qidlgan "$EXEDIR\answers.ini" 1 $0
  !insertmacro Log "qidlgan $0"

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
  !insertmacro DEROZAR_qidlgct 0 "Setup" "" 0 0 0 $0
  !insertmacro DEROZAR_DoHelpModal "Setup" "Help text" $0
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
