# Dialogs at other DPIs. The scale helper and the layouts at 96, 144 and
# 192 DPI are pure tables; the gallery's dialogs are audited live once at
# the plain run's DPI and once more on a display at 144 DPI.
#
# Tests labelled dpi<N> need a display at N DPI: scripts/test runs them in
# a Wine prefix of their own (QI_DPI=N) after the plain run, which leaves
# them out; anywhere else they skip.
qi_add_test(dpi_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/DpiLayoutTest.cpp
  ${CMAKE_SOURCE_DIR}/custom/CustomLayout.cpp
  ${CMAKE_SOURCE_DIR}/custom/MultiTextLayout.cpp
  ${CMAKE_SOURCE_DIR}/messages/MessageLayout.cpp
  ${CMAKE_SOURCE_DIR}/selection/SelectionLayout.cpp
  ${CMAKE_SOURCE_DIR}/pictures/SmoothScale.cpp
)

qi_add_test(dpi_change_test ${CMAKE_CURRENT_LIST_DIR}/DpiChangeTest.cpp)
target_link_libraries(dpi_change_test PRIVATE qirscheck)

qi_add_test(gallery_audit_test ${CMAKE_CURRENT_LIST_DIR}/GalleryAuditTest.cpp)
target_link_libraries(gallery_audit_test PRIVATE qigallery qirscheck)
# Every language written by hand, as resources/ holds them.
string(REPLACE ";" "," QI_AUDITED_LANGUAGES "${QI_LANGUAGES}")
set_tests_properties(gallery_audit_test PROPERTIES ENVIRONMENT QI_LANGUAGES=${QI_AUDITED_LANGUAGES})
foreach(code ${QI_LANGUAGES})
  add_dependencies(gallery_audit_test qidrs${code})
endforeach()

# qi_add_dpi_run(test dpi): `test` once more on a display at `dpi`.
function(qi_add_dpi_run test dpi)
  add_test(NAME ${test}_dpi${dpi} COMMAND ${test} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${test}_dpi${dpi} PROPERTIES TIMEOUT 120 LABELS dpi${dpi}
                       ENVIRONMENT "QI_EXPECT_DPI=${dpi};QI_LANGUAGES=${QI_AUDITED_LANGUAGES}")
endfunction()
qi_add_dpi_run(gallery_audit_test 144)

qi_add_test(dpi_relayout_test ${CMAKE_CURRENT_LIST_DIR}/DpiRelayoutTest.cpp)
target_link_libraries(dpi_relayout_test PRIVATE qirscheck)
qi_add_dpi_run(dpi_relayout_test 144)

qi_add_test(check_label_test ${CMAKE_CURRENT_LIST_DIR}/CheckLabelTest.cpp)
target_link_libraries(check_label_test PRIVATE qigallery qirscheck)
foreach(dpi 120 144 192)
  qi_add_dpi_run(check_label_test ${dpi})
endforeach()

# The shipped libraries pass the checker at 144 and 192 DPI; on a display
# at another DPI the checker declines (exit 3) and the test is skipped.
foreach(dpi 144 192)
  foreach(code ${QI_LANGUAGES})
    add_test(NAME check_resources_${code}_dpi${dpi} COMMAND qidrscheck --dpi ${dpi} qidrs${code}.dll
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(check_resources_${code}_dpi${dpi} PROPERTIES TIMEOUT 120 LABELS dpi${dpi}
                         SKIP_RETURN_CODE 3)
  endforeach()
endforeach()
