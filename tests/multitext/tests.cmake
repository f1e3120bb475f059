# The multi-field entry page: its pure layout arithmetic, and the page
# driven through qidlgmt.
qi_add_test(multitext_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/MultiTextLayoutTest.cpp
  ${CMAKE_SOURCE_DIR}/custom/MultiTextLayout.cpp
)

# A library of one degenerate template 144, put in front of the English one
# by a single case: no font, and a side picture as wide as the columns.
set(QI_MT_FONTLESS_OBJ ${CMAKE_CURRENT_BINARY_DIR}/qimtfontless.o)
set(QI_MT_FONTLESS_DLL ${CMAKE_BINARY_DIR}/bin/qimtfontless.dll)
add_custom_command(OUTPUT ${QI_MT_FONTLESS_OBJ}
  COMMAND ${CMAKE_RC_COMPILER} -c 1252 -I${CMAKE_SOURCE_DIR}/resources -i ${CMAKE_CURRENT_LIST_DIR}/Fontless.rc
          -O coff -o ${QI_MT_FONTLESS_OBJ}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Fontless.rc ${CMAKE_SOURCE_DIR}/resources/ids.h
          ${CMAKE_SOURCE_DIR}/resources/multitext_ids.h VERBATIM)
add_custom_command(OUTPUT ${QI_MT_FONTLESS_DLL}
  COMMAND ${CMAKE_C_COMPILER} -shared -nostdlib -Wl,-e,0 -Wl,--no-insert-timestamp ${QI_MT_FONTLESS_OBJ}
          -o ${QI_MT_FONTLESS_DLL}
  DEPENDS ${QI_MT_FONTLESS_OBJ} VERBATIM)
add_custom_target(qimtfontless ALL DEPENDS ${QI_MT_FONTLESS_DLL})

qi_add_test(multitext_dialog_test ${CMAKE_CURRENT_LIST_DIR}/MultiTextDialogTest.cpp)
add_dependencies(multitext_dialog_test qimtfontless)
