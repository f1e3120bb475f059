# The multi-field entry page: its pure layout arithmetic, and the page
# driven through qidlgmt.
qi_add_test(multitext_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/MultiTextLayoutTest.cpp
  ${CMAKE_SOURCE_DIR}/custom/MultiTextLayout.cpp
)
