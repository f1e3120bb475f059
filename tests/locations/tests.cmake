qi_add_test(list_confirm_test ${CMAKE_CURRENT_LIST_DIR}/ListConfirmDialogTest.cpp)

# qidrsxl.dll: a resource library whose list confirmation lacks its list.
set(QI_BROKEN_LOCATIONS_OBJ ${CMAKE_BINARY_DIR}/tests/qidrsxl.o)
add_custom_command(OUTPUT ${QI_BROKEN_LOCATIONS_OBJ}
  COMMAND ${CMAKE_RC_COMPILER} -I${CMAKE_SOURCE_DIR}/resources -i ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc
          -O coff -o ${QI_BROKEN_LOCATIONS_OBJ}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bin/qidrsxl.dll
  COMMAND ${CMAKE_C_COMPILER} -shared -nostdlib -Wl,-e,0 ${QI_BROKEN_LOCATIONS_OBJ} -o ${CMAKE_BINARY_DIR}/bin/qidrsxl.dll
  DEPENDS ${QI_BROKEN_LOCATIONS_OBJ} VERBATIM)
add_custom_target(qidrsxl DEPENDS ${CMAKE_BINARY_DIR}/bin/qidrsxl.dll)
add_dependencies(list_confirm_test qidrsxl)
