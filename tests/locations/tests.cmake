include(${CMAKE_CURRENT_LIST_DIR}/../selection/TestResourceLibrary.cmake)

qi_add_test(list_confirm_test ${CMAKE_CURRENT_LIST_DIR}/ListConfirmDialogTest.cpp)

# A list confirmation without its list; one whose template makes OK the
# default and the first tab stop, which the dialog must overrule.
qi_add_test_resource_library(xl ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc list_confirm_test)
qi_add_test_resource_library(xd ${CMAKE_CURRENT_LIST_DIR}/OKDefaultTemplate.rc list_confirm_test)

# The directory chooser and picker, the home dialog and the file viewer.
qi_add_test(directory_test ${CMAKE_CURRENT_LIST_DIR}/DirectoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationsTestSupport.cpp ${CMAKE_SOURCE_DIR}/locations/PickedDirectory.cpp
  ${CMAKE_SOURCE_DIR}/locations/TemplateCaption.cpp)
target_link_libraries(directory_test PRIVATE shell32)
qi_add_test(choose_directory_test ${CMAKE_CURRENT_LIST_DIR}/ChooseDirectoryDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationsTestSupport.cpp ${CMAKE_SOURCE_DIR}/locations/ButtonChain.cpp)
target_link_libraries(choose_directory_test PRIVATE shell32)
qi_add_test(home_test ${CMAKE_CURRENT_LIST_DIR}/HomeDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationsTestSupport.cpp ${CMAKE_SOURCE_DIR}/locations/ButtonChain.cpp
  ${CMAKE_SOURCE_DIR}/locations/HomeRules.cpp)
target_link_libraries(home_test PRIVATE shell32)
qi_add_test(display_file_test ${CMAKE_CURRENT_LIST_DIR}/DisplayFileDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationsTestSupport.cpp ${CMAKE_SOURCE_DIR}/locations/FileText.cpp)
target_link_libraries(display_file_test PRIVATE shell32)
qi_add_test(browse_folder_test ${CMAKE_CURRENT_LIST_DIR}/BrowseFolderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationsTestSupport.cpp)
target_link_libraries(browse_folder_test PRIVATE shell32)
