# The multi-field entry page: its pure layout arithmetic, and the page
# driven through qidlgmt.
qi_add_test(multitext_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/MultiTextLayoutTest.cpp
  ${CMAKE_SOURCE_DIR}/custom/MultiTextLayout.cpp
)

# A library of one degenerate template 144, put in front of the English one
# by a single case: no font, and a side picture as wide as the columns.
qi_add_resource_dll(qimtfontless ${CMAKE_BINARY_DIR}/bin/qimtfontless.dll ${CMAKE_CURRENT_LIST_DIR}/Fontless.rc ALL
  INCLUDES ${CMAKE_SOURCE_DIR}/resources
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/ids.h ${CMAKE_SOURCE_DIR}/resources/multitext_ids.h)

qi_add_test(multitext_dialog_test ${CMAKE_CURRENT_LIST_DIR}/MultiTextDialogTest.cpp)
add_dependencies(multitext_dialog_test qimtfontless)
