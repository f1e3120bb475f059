# The pages and modeless windows with each call of a group of system
# functions refused in turn.
qi_add_test(refused_resources_test ${CMAKE_CURRENT_LIST_DIR}/RefusedResourcesTest.cpp)
set_tests_properties(refused_resources_test PROPERTIES TIMEOUT 300)
qi_add_test(refused_texts_test ${CMAKE_CURRENT_LIST_DIR}/RefusedTextsTest.cpp)
set_tests_properties(refused_texts_test PROPERTIES TIMEOUT 300)
