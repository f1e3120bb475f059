# The fault kit: a child program that runs one entry point with one call
# refused, and the runner that starts it for every injection point.
add_executable(fault_kit_child
  ${CMAKE_CURRENT_LIST_DIR}/KitChild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitEntries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitModeless.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitAnswer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitProbe.cpp
)
target_include_directories(fault_kit_child PRIVATE ${CMAKE_SOURCE_DIR}/resources)
target_link_libraries(fault_kit_child PRIVATE qitestsupport DEROZAR qiclass comctl32 gdi32 user32)
add_dependencies(fault_kit_child qidrsus qidrsde)

qi_add_test(fault_kit
  ${CMAKE_CURRENT_LIST_DIR}/KitRunnerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitJudge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitJudgeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitSymbols.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitEntries.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitModeless.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitAnswer.cpp
)
add_dependencies(fault_kit fault_kit_child)
set_tests_properties(fault_kit PROPERTIES TIMEOUT 600)
