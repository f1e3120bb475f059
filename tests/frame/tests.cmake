qi_add_test(desktop_services_test ${CMAKE_CURRENT_LIST_DIR}/DesktopServicesTest.cpp)
