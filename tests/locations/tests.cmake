include(${CMAKE_CURRENT_LIST_DIR}/../selection/TestResourceLibrary.cmake)

qi_add_test(list_confirm_test ${CMAKE_CURRENT_LIST_DIR}/ListConfirmDialogTest.cpp)

# A list confirmation without its list; one whose template makes OK the
# default and the first tab stop, which the dialog must overrule.
qi_add_test_resource_library(xl ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc list_confirm_test)
qi_add_test_resource_library(xd ${CMAKE_CURRENT_LIST_DIR}/OKDefaultTemplate.rc list_confirm_test)
