# The include for script-driven engines, driven by a real one: an installer
# built with makensis (ANSI and Unicode) runs under Wine, once answered from
# an answer file and once with its dialogs shown, and every status and
# output it logs is checked. In both runs a robot program starts it and
# answers from outside every dialog it shows (the help viewer in the
# answered run; all of them in the shown run). The script is named by its
# path, not as a target, so that it runs as it is, not through the cross
# build's emulator (which would lose its exit code).
find_program(QI_MAKENSIS makensis)
if(QI_MAKENSIS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_executable(nsis_installer_robot ${CMAKE_CURRENT_LIST_DIR}/InstallerRobot.cpp)
  target_link_libraries(nsis_installer_robot PRIVATE qitestsupport qiclass)
  foreach(flavour ansi unicode)
    foreach(run answered shown)
      if(run STREQUAL "answered")
        set(name nsis_installer_${flavour})
      else()
        set(name nsis_installer_${flavour}_shown)
      endif()
      add_test(NAME ${name}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/run_installer.py ${QI_MAKENSIS}
                ${CMAKE_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR}/include
                ${CMAKE_BINARY_DIR}/nsis-${flavour}-${run} ${flavour} ${run}
                $<TARGET_FILE:nsis_installer_robot>)
      set_tests_properties(${name} PROPERTIES TIMEOUT 150)
    endforeach()
  endforeach()
else()
  message(WARNING "makensis not found: the installer-script tests are left out (scripts/install-deps installs nsis)")
endif()
