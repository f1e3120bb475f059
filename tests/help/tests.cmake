qi_add_test(help_text_test
  ${CMAKE_CURRENT_LIST_DIR}/ShortenPathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpTextTest.cpp
)
