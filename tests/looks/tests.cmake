# How the dialogs look whatever the host: version-6 controls from the
# library's own activation context, and text readable in every colour
# scheme. The program runs in the plain prefix and, labelled "contrast", in
# a high-contrast one (QI_CONTRAST=1 in scripts/wine-session), which the
# plain run of scripts/test leaves out.
qi_add_test(looks_test
  ${CMAKE_CURRENT_LIST_DIR}/ThemedControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColourContractTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SchemePictureTest.cpp
  ${CMAKE_SOURCE_DIR}/locations/SchemePicture.cpp
  ${CMAKE_SOURCE_DIR}/pictures/SmoothScale.cpp
)
target_link_libraries(looks_test PRIVATE qigallery qirscheck)
add_dependencies(looks_test qidrsde)
add_test(NAME looks_test_contrast COMMAND looks_test WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(looks_test_contrast PROPERTIES TIMEOUT 120 LABELS contrast)
