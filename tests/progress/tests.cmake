qi_add_test(progress_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/ProgressLayoutTest.cpp
  ${CMAKE_SOURCE_DIR}/progress/ProgressLayout.cpp
)
qi_add_test(progress_dialog_test ${CMAKE_CURRENT_LIST_DIR}/ProgressDialogTest.cpp)
qi_add_test(progress_repaint_test ${CMAKE_CURRENT_LIST_DIR}/ProgressRepaintTest.cpp)
add_dependencies(progress_dialog_test qidrsde)
