# The entry points' reference: doxygen over the doc comments of qidlg.h,
# one page per entry point, into build/<preset>/reference/html.
find_program(QI_DOXYGEN doxygen)
set(QI_REFERENCE_DIR ${CMAKE_BINARY_DIR}/reference)
configure_file(${CMAKE_SOURCE_DIR}/doc/Doxyfile.in ${CMAKE_BINARY_DIR}/Doxyfile @ONLY)
if(QI_DOXYGEN)
  add_custom_target(reference
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QI_REFERENCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QI_REFERENCE_DIR}
    COMMAND ${QI_DOXYGEN} ${CMAKE_BINARY_DIR}/Doxyfile
    COMMAND ${CMAKE_COMMAND} -E echo "reference: ${QI_REFERENCE_DIR}/html/index.html"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
else()
  add_custom_target(reference
    COMMAND ${CMAKE_COMMAND} -E echo "doxygen is missing: scripts/install-deps installs it"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
