# The include for script-driven engines, driven by a real one: an installer
# built with makensis (ANSI and Unicode) runs under Wine, answered from an
# answer file, and every status and output it logs is checked. The script
# is named by its path, not as a target, so that it runs as it is, not
# through the cross build's emulator (which would lose its exit code).
find_program(QI_MAKENSIS makensis)
if(QI_MAKENSIS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  foreach(flavour ansi unicode)
    add_test(NAME nsis_installer_${flavour}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/run_installer.py ${QI_MAKENSIS}
              ${CMAKE_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR}/include
              ${CMAKE_BINARY_DIR}/nsis-${flavour} ${flavour})
    set_tests_properties(nsis_installer_${flavour} PROPERTIES TIMEOUT 120)
  endforeach()
else()
  message(WARNING "makensis not found: the installer-script tests are left out (scripts/install-deps installs nsis)")
endif()
