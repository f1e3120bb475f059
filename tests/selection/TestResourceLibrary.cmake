include_guard(GLOBAL)

# qi_add_test_resource_library(code rc test...): builds bin/qidrs<code>.dll
# from `rc`, a resource library made to be wrong or different in one way,
# and makes the tests depend on it.
function(qi_add_test_resource_library code rc)
  qi_add_resource_dll(qidrs${code} ${CMAKE_BINARY_DIR}/bin/qidrs${code}.dll ${rc} INCLUDES ${CMAKE_SOURCE_DIR}/resources
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/ids.h ${CMAKE_SOURCE_DIR}/resources/selection_ids.h
            ${CMAKE_SOURCE_DIR}/resources/locations_ids.h)
  foreach(test ${ARGN})
    add_dependencies(${test} qidrs${code})
  endforeach()
endfunction()
