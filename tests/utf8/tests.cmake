# The dialogs that measure, count, cut or compare texts, run by a program
# whose manifest makes UTF-8 its code page, with Greek, Japanese, Cyrillic
# and mixed texts. Expectations come from the wide measuring calls.
qi_add_test(utf8_test
  ${CMAKE_CURRENT_LIST_DIR}/Utf8Manifest.rc
  ${CMAKE_CURRENT_LIST_DIR}/CodePageTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocationsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/messages/MessageTestSupport.cpp
  ${CMAKE_SOURCE_DIR}/messages/MessageLayout.cpp
  ${CMAKE_SOURCE_DIR}/selection/SelectionLayout.cpp
  ${CMAKE_SOURCE_DIR}/locations/FileText.cpp
  ${CMAKE_SOURCE_DIR}/locations/HomeRules.cpp
  INCLUDES ${CMAKE_SOURCE_DIR}/tests/messages ${CMAKE_SOURCE_DIR}/tests/selection ${CMAKE_SOURCE_DIR}/tests/custom
)

# The UTF-8 gallery's pages, audited live in a UTF-8 program.
qi_add_test(utf8_gallery_audit_test ${CMAKE_CURRENT_LIST_DIR}/Utf8Manifest.rc
  ${CMAKE_CURRENT_LIST_DIR}/GalleryAuditTest.cpp)
target_link_libraries(utf8_gallery_audit_test PRIVATE qigallery8 qirscheck)
