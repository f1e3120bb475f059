include(${CMAKE_CURRENT_LIST_DIR}/TestResourceLibrary.cmake)

qi_add_test(selection_layout_test ${CMAKE_CURRENT_LIST_DIR}/SelectionLayoutTest.cpp ${CMAKE_SOURCE_DIR}/selection/SelectionLayout.cpp)
qi_add_test(single_selection_test ${CMAKE_CURRENT_LIST_DIR}/SingleSelectionDialogTest.cpp)
qi_add_test(multiple_selection_test ${CMAKE_CURRENT_LIST_DIR}/MultipleSelectionDialogTest.cpp)
qi_add_test(value_dialog_test ${CMAKE_CURRENT_LIST_DIR}/ValueDialogTest.cpp)

# Templates that each lack one control their dialog binds.
qi_add_test_resource_library(xs ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc
  single_selection_test multiple_selection_test value_dialog_test)
