include_guard(GLOBAL)

# qi_add_test_resource_library(code rc test...): builds bin/qidrs<code>.dll
# from `rc`, a resource library made to be wrong or different in one way,
# and makes the tests depend on it.
function(qi_add_test_resource_library code rc)
  set(obj ${CMAKE_BINARY_DIR}/tests/qidrs${code}.o)
  set(dll ${CMAKE_BINARY_DIR}/bin/qidrs${code}.dll)
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_RC_COMPILER} -I${CMAKE_SOURCE_DIR}/resources -i ${rc} -O coff -o ${obj}
    DEPENDS ${rc} ${CMAKE_SOURCE_DIR}/resources/ids.h ${CMAKE_SOURCE_DIR}/resources/selection_ids.h
            ${CMAKE_SOURCE_DIR}/resources/locations_ids.h
    VERBATIM)
  add_custom_command(OUTPUT ${dll}
    COMMAND ${CMAKE_C_COMPILER} -shared -nostdlib -Wl,-e,0 ${obj} -o ${dll}
    DEPENDS ${obj} VERBATIM)
  add_custom_target(qidrs${code} DEPENDS ${dll})
  foreach(test ${ARGN})
    add_dependencies(${test} qidrs${code})
  endforeach()
endfunction()
