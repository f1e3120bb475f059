# The installed package, tested in this build tree: `cmake --install` into
# package/, the import library for the platform's own linker, an engine
# configured with find_package and run to its question, and the version
# resource of every file in package/bin.
set(QI_PACKAGE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(QI_PACKAGE_STEPS ${CMAKE_CURRENT_LIST_DIR}/PackageSteps.cmake)

add_test(NAME package_install
  COMMAND ${CMAKE_COMMAND} -DSTEP=install -DBINARY=${CMAKE_BINARY_DIR} -DPREFIX=${QI_PACKAGE_PREFIX} -P ${QI_PACKAGE_STEPS})
set_tests_properties(package_install PROPERTIES TIMEOUT 120 FIXTURES_SETUP qi_package)

find_program(QI_READOBJ NAMES llvm-readobj llvm-readobj-14 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The tests run the interpreter by its path: as a target it would be
# started through the cross-compiling emulator (Wine), which runs a Linux
# program but loses its exit status, so a failing check would pass.
add_test(NAME package_import_library
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_import_library.py ${QI_READOBJ}
          ${QI_PACKAGE_PREFIX}/lib/platform/DEROZAR.lib ${CMAKE_SOURCE_DIR}/exports/DEROZAR.def)
set_tests_properties(package_import_library PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package)

# Built with the toolchain file the package ships, as an engine would be.
add_test(NAME package_consumer_build
  COMMAND ${CMAKE_COMMAND} -DSTEP=consumer -DPREFIX=${QI_PACKAGE_PREFIX} -DBUILD=${CMAKE_BINARY_DIR}/consumer
          -DGENERATOR=${CMAKE_GENERATOR} -P ${QI_PACKAGE_STEPS})
set_tests_properties(package_consumer_build PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package
                     FIXTURES_SETUP qi_consumer)

add_test(NAME package_consumer_run
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR}/consumer/qiengine.exe --answer yes)
set_tests_properties(package_consumer_run PROPERTIES TIMEOUT 60 FIXTURES_REQUIRED qi_consumer)

# The README's command line, as written, beside the installed package
# under the archive's folder name.
add_test(NAME package_readme_line
  COMMAND ${CMAKE_COMMAND} -DSTEP=readme -DPACKAGE=${QI_PACKAGE_PREFIX}
          -DPREFIX=${CMAKE_BINARY_DIR}/readme-line/${QI_ARCHIVE_NAME} -DBUILD=${CMAKE_BINARY_DIR}/readme-line/engine-build
          -P ${QI_PACKAGE_STEPS})
set_tests_properties(package_readme_line PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package)

# -lDEROZAR against the package's lib/, with and without -static: both
# take the GNU import library and run.
add_test(NAME package_link_build
  COMMAND ${CMAKE_COMMAND} -DSTEP=consumer -DPREFIX=${QI_PACKAGE_PREFIX} -DBUILD=${CMAKE_BINARY_DIR}/link-engine
          -DSOURCE=${CMAKE_CURRENT_LIST_DIR}/link-engine -DGENERATOR=${CMAKE_GENERATOR} -P ${QI_PACKAGE_STEPS})
set_tests_properties(package_link_build PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package FIXTURES_SETUP qi_link)
foreach(kind plain static)
  add_test(NAME package_link_run_${kind}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR}/link-engine/qiengine-${kind}.exe --answer yes)
  set_tests_properties(package_link_run_${kind} PROPERTIES TIMEOUT 60 FIXTURES_REQUIRED qi_link)
endforeach()

# Without the i686 toolchain the package is not found, and says why.
add_test(NAME package_wrong_toolchain
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/wrong-toolchain -B ${CMAKE_BINARY_DIR}/wrong-toolchain
          -DCMAKE_PREFIX_PATH=${QI_PACKAGE_PREFIX})
set_tests_properties(package_wrong_toolchain PROPERTIES TIMEOUT 60 FIXTURES_REQUIRED qi_package
  PASS_REGULAR_EXPRESSION "needs a 32-bit Windows[ \n]+\\(i686\\)[ \n]+toolchain.*-DCMAKE_TOOLCHAIN_FILE=[^ ]*/lib/cmake/DEROZAR/mingw-i686.cmake")

# The package's sample engine runs its installation with every dialog
# shown, answered by the robot from outside (run in the package's bin/).
add_executable(demo_shown_test ${CMAKE_CURRENT_LIST_DIR}/DemoShownTest.cpp)
target_link_libraries(demo_shown_test PRIVATE qitestsupport qiclass)
add_test(NAME demo_shown_test COMMAND demo_shown_test WORKING_DIRECTORY ${QI_PACKAGE_PREFIX}/bin)
set_tests_properties(demo_shown_test PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package)

# Built with the tests, run in the package's bin folder.
add_executable(version_info_test ${CMAKE_CURRENT_LIST_DIR}/VersionInfoTest.cpp)
target_link_libraries(version_info_test PRIVATE qitestsupport qiclass version)
add_test(NAME version_info_test COMMAND version_info_test WORKING_DIRECTORY ${QI_PACKAGE_PREFIX}/bin)
set_tests_properties(version_info_test PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package)

# The reference: a page for every exported entry point, nothing left out.
if(QI_DOXYGEN)
  add_test(NAME reference_check
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_reference.py ${QI_DOXYGEN}
            ${CMAKE_BINARY_DIR}/Doxyfile ${QI_REFERENCE_DIR} ${CMAKE_SOURCE_DIR}/exports/DEROZAR.def)
  set_tests_properties(reference_check PROPERTIES TIMEOUT 120)
endif()

# A program linked by the platform's own kind of linker against DEROZAR.lib
# loads and calls into DEROZAR.dll.
find_program(QI_LLD_LINK NAMES lld-link lld-link-14 REQUIRED)
add_test(NAME package_ms_linker
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/ms_link_probe.py ${CMAKE_C_COMPILER} ${QI_LLD_LINK}
          ${CMAKE_SOURCE_DIR}/scripts/wine-run ${QI_PACKAGE_PREFIX} ${CMAKE_SOURCE_DIR}/exports/DEROZAR.def
          ${CMAKE_BINARY_DIR}/ms-link-probe)
set_tests_properties(package_ms_linker PROPERTIES TIMEOUT 60 FIXTURES_REQUIRED qi_package)
