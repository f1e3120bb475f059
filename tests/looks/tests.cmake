# How the dialogs look whatever the host: version-6 controls from the
# library's own activation context.
qi_add_test(themed_controls_test ${CMAKE_CURRENT_LIST_DIR}/ThemedControlsTest.cpp)
target_link_libraries(themed_controls_test PRIVATE qigallery qirscheck)
