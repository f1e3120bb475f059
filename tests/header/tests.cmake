qi_add_test(header_test ${CMAKE_CURRENT_LIST_DIR}/HeaderTest.cpp ${CMAKE_CURRENT_LIST_DIR}/HeaderLayoutC.c)
# The C half is held to ISO C99 without GNU extensions, as an engine's C
# compiler would see the header.
set_target_properties(header_test PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/HeaderLayoutC.c PROPERTIES COMPILE_OPTIONS "-Wpedantic;-Werror")
qi_add_test(exported_classes_test ${CMAKE_CURRENT_LIST_DIR}/ExportedClassesTest.cpp)
