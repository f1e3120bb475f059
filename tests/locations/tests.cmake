include(${CMAKE_CURRENT_LIST_DIR}/../selection/TestResourceLibrary.cmake)

qi_add_test(list_confirm_test ${CMAKE_CURRENT_LIST_DIR}/ListConfirmDialogTest.cpp)

# A list confirmation without its list; one whose template makes OK the
# default and the first tab stop, which the dialog must overrule.
qi_add_test_resource_library(xl ${CMAKE_CURRENT_LIST_DIR}/BrokenTemplates.rc list_confirm_test)
qi_add_test_resource_library(xd ${CMAKE_CURRENT_LIST_DIR}/OKDefaultTemplate.rc list_confirm_test)

# The directory chooser and picker, the home dialog and the file viewer.
# qi_add_locations_test(name test source...): a test program with the
# locations tests' shared support.
function(qi_add_locations_test name test)
  qi_add_test(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${test} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LocationsTestSupport.cpp
              ${ARGN})
  target_link_libraries(${name} PRIVATE shell32)
endfunction()
qi_add_locations_test(directory_test DirectoryTest.cpp ${CMAKE_SOURCE_DIR}/locations/PickedDirectory.cpp
  ${CMAKE_SOURCE_DIR}/locations/TemplateCaption.cpp)
qi_add_locations_test(choose_directory_test ChooseDirectoryDialogTest.cpp ${CMAKE_SOURCE_DIR}/locations/ButtonChain.cpp
  ${CMAKE_SOURCE_DIR}/frame/ControlParts.cpp)
qi_add_locations_test(home_test HomeDialogTest.cpp ${CMAKE_SOURCE_DIR}/locations/ButtonChain.cpp ${CMAKE_SOURCE_DIR}/frame/ControlParts.cpp
  ${CMAKE_SOURCE_DIR}/locations/HomeRules.cpp)
qi_add_locations_test(display_file_test DisplayFileDialogTest.cpp ${CMAKE_SOURCE_DIR}/locations/FileText.cpp)
qi_add_locations_test(browse_folder_test BrowseFolderTest.cpp)
