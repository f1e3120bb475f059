# Every dialog driven by the keyboard alone to each of its endings, with the
# Tab round, the access keys and the live access audit checked on the way.
target_sources(qitestsupport PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support/Keyboard.cpp)
target_link_libraries(qitestsupport PUBLIC qirscheck)

foreach(area Messages)
  string(TOLOWER ${area} lower)
  qi_add_test(${lower}_keyboard_test
    ${CMAKE_CURRENT_LIST_DIR}/KeyboardFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/${area}KeyboardTest.cpp
  )
endforeach()
