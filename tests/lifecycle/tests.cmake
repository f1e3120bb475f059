# Loading and unloading DEROZAR.dll as an engine does: this program links
# neither library, so that it can watch both leave the process.
add_executable(lifecycle_unload_test ${CMAKE_CURRENT_LIST_DIR}/UnloadTest.cpp)
target_include_directories(lifecycle_unload_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include
                           ${CMAKE_BINARY_DIR}/include)
target_link_libraries(lifecycle_unload_test PRIVATE gtest gtest_main user32 gdi32)
add_dependencies(lifecycle_unload_test DEROZAR qiclass qidrsus)
add_test(NAME lifecycle_unload_test COMMAND lifecycle_unload_test WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(lifecycle_unload_test PROPERTIES TIMEOUT 120)

qi_add_test(lifecycle_activation_test ${CMAKE_CURRENT_LIST_DIR}/ActivationTest.cpp)
