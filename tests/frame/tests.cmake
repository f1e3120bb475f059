qi_add_test(frame_test
  ${CMAKE_CURRENT_LIST_DIR}/ContextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceLibraryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ClassLayerTest.cpp
)
qi_add_test(control_parts_test
  ${CMAKE_CURRENT_LIST_DIR}/ControlPartsTest.cpp
  ${CMAKE_SOURCE_DIR}/frame/ControlParts.cpp
  ${CMAKE_SOURCE_DIR}/frame/ControlTable.cpp
)
qi_add_test(desktop_services_test ${CMAKE_CURRENT_LIST_DIR}/DesktopServicesTest.cpp)
