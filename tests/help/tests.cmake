qi_add_test(help_text_test
  ${CMAKE_CURRENT_LIST_DIR}/ShortenPathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpTextTest.cpp
)
qi_add_test(help_dialog_test
  ${CMAKE_CURRENT_LIST_DIR}/HelpDialogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpButtonTest.cpp
)
qi_add_test(install_about_test ${CMAKE_CURRENT_LIST_DIR}/InstallAboutTest.cpp)
