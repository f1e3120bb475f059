# The checker on small libraries made to be wrong in one way each, and on
# every library the project ships.

# qi_add_checked_library(code [FAULT]): bin/qidrs<code>.dll from
# CheckedLibrary.rc, spoilt by FAULT (a FAULT_ name) when it is given.
function(qi_add_checked_library code)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  qi_add_resource_dll(qidrs${code} ${CMAKE_BINARY_DIR}/bin/qidrs${code}.dll ${here}/CheckedLibrary.rc DEFINES ${ARGN}
    INCLUDES ${CMAKE_SOURCE_DIR}/resources ${CMAKE_SOURCE_DIR}/resources/common ${here}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/ids.h ${here}/browse16.bmp ${here}/browse18.bmp)
  add_dependencies(resource_check_test qidrs${code})
endfunction()

qi_add_test(resource_check_test
  ${CMAKE_CURRENT_LIST_DIR}/ResourceCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckerPartsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveAuditTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveInkTest.cpp
)
target_link_libraries(resource_check_test PRIVATE qirscheck)

qi_add_checked_library(ck0)
qi_add_checked_library(ck1 FAULT_NO_TEMPLATE)
qi_add_checked_library(ck2 FAULT_NO_CONTROL)
qi_add_checked_library(ck3 FAULT_WRONG_KIND)
qi_add_checked_library(ck4 FAULT_NO_STRING)
qi_add_checked_library(ck5 FAULT_SECOND_PLACEHOLDER)
qi_add_checked_library(ck6 FAULT_STRAY_PERCENT)
qi_add_checked_library(ck7 FAULT_LONG_CAPTION)
qi_add_checked_library(ck8 FAULT_LONG_BUTTON)
qi_add_checked_library(ck9 FAULT_LONG_PROMPT)
qi_add_checked_library(cka FAULT_SHOWN_RADIO)
qi_add_checked_library(ckb FAULT_BITMAP_SIZE)
qi_add_checked_library(ckc FAULT_SHARED_KEY)
qi_add_checked_library(ckd FAULT_SHARED_RUNTIME_KEY)
qi_add_checked_library(cke FAULT_UNLABELLED_LIST)
qi_add_checked_library(ckf FAULT_PICTURE_TABSTOP)
qi_add_checked_library(ckg FAULT_MESSAGE_AFTER_BUTTON)
qi_add_checked_library(ckh FAULT_UTF8_AS_1252)

# The shipped libraries pass the checker. The pseudo-locales' texts are made
# longer than any language's on purpose: there, texts that do not fit are
# warnings, and everything else must hold as in a real language.
foreach(code ${QI_LANGUAGES} ${QI_PSEUDO_LANGUAGES})
  set(options)
  if(code MATCHES "^qp")
    set(options --fit-warnings)
  endif()
  add_test(NAME check_resources_${code} COMMAND qidrscheck ${options} qidrs${code}.dll
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(check_resources_${code} PROPERTIES TIMEOUT 120)
endforeach()

# Libraries that cannot be checked are told apart in words.
file(WRITE ${CMAKE_BINARY_DIR}/bin/not_a_library.dll "plain text, not a library\n")
foreach(case "not_a_library.dll|cannot load: not a DLL"
             "qidrsnone.dll|file not found; a bare name is looked up in"
             "qiclass.dll|holds no dialog templates: not a resource library")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 said)
  string(REPLACE "." "_" name "${file}")
  add_test(NAME check_resources_fails_${name} COMMAND qidrscheck ${file} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(check_resources_fails_${name} PROPERTIES TIMEOUT 60 PASS_REGULAR_EXPRESSION "${said}")
endforeach()
