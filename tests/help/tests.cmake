qi_add_test(help_text_test
  ${CMAKE_CURRENT_LIST_DIR}/ShortenPathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpTextTest.cpp
)
qi_add_test(help_dialog_test
  ${CMAKE_CURRENT_LIST_DIR}/HelpDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpButtonTest.cpp
)
qi_add_test(install_about_test ${CMAKE_CURRENT_LIST_DIR}/InstallAboutTest.cpp)
# The focus rule is checked through the thread's focus, which another test
# process activating its own dialog on the same display would take away.
set_tests_properties(help_dialog_test PROPERTIES RUN_SERIAL TRUE)
