qi_add_test(prompt_layout_test
  ${CMAKE_CURRENT_LIST_DIR}/PromptLayoutTest.cpp
  ${CMAKE_SOURCE_DIR}/messages/PromptLayout.cpp
)
qi_add_test(confirmation_test
  ${CMAKE_CURRENT_LIST_DIR}/QuestionFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConfirmationDialogTest.cpp
)
qi_add_test(yesno_test
  ${CMAKE_CURRENT_LIST_DIR}/QuestionFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/YesNoDialogTest.cpp
)

# Overlay libraries of degenerate templates, loaded over the English one by
# single cases: controls without a font, and message controls too narrow to
# divide by.
function(qi_messages_overlay name rc)
  qi_add_resource_dll(${name} ${CMAKE_BINARY_DIR}/bin/${name}.dll ${rc} ALL INCLUDES ${CMAKE_SOURCE_DIR}/resources
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/ids.h ${CMAKE_SOURCE_DIR}/resources/messages_ids.h)
endfunction()
qi_messages_overlay(qimsgfontless ${CMAKE_CURRENT_LIST_DIR}/Fontless.rc)
qi_messages_overlay(qimsgnarrow ${CMAKE_CURRENT_LIST_DIR}/Narrow.rc)

foreach(dialog Information FittedMessage Text Password Retry)
  string(TOLOWER ${dialog} lower)
  qi_add_test(messages_${lower}_test
    ${CMAKE_CURRENT_LIST_DIR}/${dialog}DialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageTestSupport.cpp
    ${CMAKE_SOURCE_DIR}/messages/MessageLayout.cpp
  )
  add_dependencies(messages_${lower}_test qimsgfontless qimsgnarrow)
endforeach()
