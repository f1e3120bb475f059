# Version resources: every file the package ships carries the project's
# version and the language of its texts, so that installers can compare
# file versions before they replace one and Explorer shows them.

# qi_version_rc(out file description langid): writes the version resource
# of `file` (a .dll or .exe) into the build tree and sets `out` to its path.
function(qi_version_rc out file description langid)
  set(QI_VERSION_FILE ${file})
  set(QI_VERSION_DESCRIPTION ${description})
  set(QI_VERSION_LANGID ${langid})
  if(file MATCHES "\\.exe$")
    set(QI_VERSION_TYPE VFT_APP)
  else()
    set(QI_VERSION_TYPE VFT_DLL)
  endif()
  # A LANGID is the primary language in its low ten bits and the
  # sublanguage above them; the string block is named by it and code page
  # 1200 (04b0) in hexadecimal.
  math(EXPR QI_VERSION_PRIMARY "${langid} & 0x3ff" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR QI_VERSION_SUB "${langid} >> 10" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR digits "0x10000 + ${langid}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING ${digits} 3 4 digits)
  string(TOUPPER "${digits}04B0" QI_VERSION_BLOCK)
  set(rc ${CMAKE_BINARY_DIR}/version/${file}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/VersionInfo.rc.in ${rc} @ONLY)
  set(${out} ${rc} PARENT_SCOPE)
endfunction()

# qi_add_version_resource(target file description): the version resource
# of a program or code library, in English (United States).
function(qi_add_version_resource target file description)
  qi_version_rc(rc ${file} ${description} 0x0409)
  target_sources(${target} PRIVATE ${rc})
endfunction()
