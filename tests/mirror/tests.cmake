# The mirrored pseudo-locale against the left-to-right one.
qi_add_test(mirror_test ${CMAKE_CURRENT_LIST_DIR}/MirrorTest.cpp)
add_dependencies(mirror_test qidrsqps qidrsqpm)
set_tests_properties(mirror_test PROPERTIES RUN_SERIAL TRUE)
