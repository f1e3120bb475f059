# The class layer's owners, scope guards and failure records.
qi_add_test(classlayer_test
  ${CMAKE_CURRENT_LIST_DIR}/OwnerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FailureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoundaryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RefusedSystemTest.cpp
)
