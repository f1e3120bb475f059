# The pictures subsystem: CDib and the background picture window.
set(QI_PICTURE_TEST_SUPPORT
  ${CMAKE_CURRENT_LIST_DIR}/PictureFiles.cpp
  ${CMAKE_SOURCE_DIR}/pictures/PictureFormat.cpp
  ${CMAKE_SOURCE_DIR}/pictures/DibCore.cpp
  ${CMAKE_SOURCE_DIR}/pictures/MetaRecords.cpp
  ${CMAKE_SOURCE_DIR}/pictures/GraphicPlacement.cpp
)
qi_add_test(dib_test ${CMAKE_CURRENT_LIST_DIR}/DibTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MetaRecordTest.cpp
  ${QI_PICTURE_TEST_SUPPORT})
qi_add_test(graphic_dialog_test ${CMAKE_CURRENT_LIST_DIR}/GraphicDialogTest.cpp ${QI_PICTURE_TEST_SUPPORT})

# The tests read the sample pictures from beside themselves.
file(COPY ${CMAKE_SOURCE_DIR}/resources/samples/ DESTINATION ${CMAKE_BINARY_DIR}/bin/samples
     FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wmf")
