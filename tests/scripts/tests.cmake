# The scripts a user runs first: a mistake in their arguments is named in
# one line before anything is built or started; a second run reuses the
# Wine prefix the first prepared.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME script_arguments
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/script_arguments.py ${CMAKE_SOURCE_DIR})
set_tests_properties(script_arguments PROPERTIES TIMEOUT 120)

add_test(NAME script_prefix_reuse COMMAND ${CMAKE_CURRENT_LIST_DIR}/prefix_reuse.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(script_prefix_reuse PROPERTIES TIMEOUT 120)
