qi_add_test(confirmation_test
  ${CMAKE_CURRENT_LIST_DIR}/QuestionFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfirmationDialogTest.cpp
)
qi_add_test(yesno_test
  ${CMAKE_CURRENT_LIST_DIR}/QuestionFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YesNoDialogTest.cpp
)
