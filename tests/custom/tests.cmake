# Pure rules of the custom pages, tested without windows.
qi_add_test(custom_rules_test
  ${CMAKE_CURRENT_LIST_DIR}/RecordWalkTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TreeCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BehaviorRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroupRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureFileTest.cpp
  ${CMAKE_SOURCE_DIR}/custom/RecordWalk.cpp
  ${CMAKE_SOURCE_DIR}/custom/CustomLayout.cpp
  ${CMAKE_SOURCE_DIR}/custom/BehaviorRules.cpp
  ${CMAKE_SOURCE_DIR}/custom/GroupRules.cpp
  ${CMAKE_SOURCE_DIR}/custom/PictureFile.cpp
  ${CMAKE_SOURCE_DIR}/pictures/DibCore.cpp
)

# The dialog itself, modeless on the test thread and through qidlgct with
# the robot.
qi_add_test(custom_dialog_test
  ${CMAKE_CURRENT_LIST_DIR}/CustomDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitmapButtonTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomTreeRefusalTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomSecretsTest.cpp
)
