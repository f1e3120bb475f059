qi_add_test(robot_selftest ${CMAKE_CURRENT_LIST_DIR}/RobotSelfTest.cpp)
qi_add_test(fault_injection_test ${CMAKE_CURRENT_LIST_DIR}/FaultInjectionTest.cpp)
