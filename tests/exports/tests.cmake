qi_add_test(exports_test ${CMAKE_CURRENT_LIST_DIR}/ExportTableTest.cpp)
