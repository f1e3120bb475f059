# Every dialog driven by the keyboard alone to each of its endings, with the
# Tab round, the access keys and the live access audit checked on the way.
target_sources(qitestsupport PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support/Keyboard.cpp)
target_link_libraries(qitestsupport PUBLIC qirscheck)

foreach(area Messages Selection Locations Custom Help Progress)
  string(TOLOWER ${area} lower)
  qi_add_test(${lower}_keyboard_test
    ${CMAKE_CURRENT_LIST_DIR}/KeyboardFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/${area}KeyboardTest.cpp
  )
  # Keys go to the thread's focus, which another test process activating
  # its own dialog on the same display would take away.
  set_tests_properties(${lower}_keyboard_test PROPERTIES RUN_SERIAL TRUE)
endforeach()
target_sources(locations_keyboard_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../locations/LocationsTestSupport.cpp)
