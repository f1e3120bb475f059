qi_add_test(selection_layout_test ${CMAKE_CURRENT_LIST_DIR}/SelectionLayoutTest.cpp ${CMAKE_SOURCE_DIR}/selection/SelectionLayout.cpp)
qi_add_test(single_selection_test ${CMAKE_CURRENT_LIST_DIR}/SingleSelectionDialogTest.cpp)
qi_add_test(multiple_selection_test ${CMAKE_CURRENT_LIST_DIR}/MultipleSelectionDialogTest.cpp)
qi_add_test(value_dialog_test ${CMAKE_CURRENT_LIST_DIR}/ValueDialogTest.cpp)

# qidrsxs.dll: a resource library whose selection templates each lack one
# control that the dialog binds, so that each dialog must fail to open.
set(QI_BROKEN_SELECTION_OBJ ${CMAKE_BINARY_DIR}/tests/qidrsxs.o)
add_custom_command(OUTPUT ${QI_BROKEN_SELECTION_OBJ}
  COMMAND ${CMAKE_RC_COMPILER} -I${CMAKE_SOURCE_DIR}/resources -i ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc
          -O coff -o ${QI_BROKEN_SELECTION_OBJ}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc ${CMAKE_SOURCE_DIR}/resources/selection_ids.h VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bin/qidrsxs.dll
  COMMAND ${CMAKE_C_COMPILER} -shared -nostdlib -Wl,-e,0 ${QI_BROKEN_SELECTION_OBJ} -o ${CMAKE_BINARY_DIR}/bin/qidrsxs.dll
  DEPENDS ${QI_BROKEN_SELECTION_OBJ} VERBATIM)
add_custom_target(qidrsxs DEPENDS ${CMAKE_BINARY_DIR}/bin/qidrsxs.dll)
foreach(test single_selection_test multiple_selection_test value_dialog_test)
  add_dependencies(${test} qidrsxs)
endforeach()
