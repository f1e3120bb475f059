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
add_test(NAME package_import_library
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_import_library.py ${QI_READOBJ}
          ${QI_PACKAGE_PREFIX}/lib/DEROZAR.lib ${CMAKE_SOURCE_DIR}/exports/DEROZAR.def)
set_tests_properties(package_import_library PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package)

add_test(NAME package_consumer_build
  COMMAND ${CMAKE_COMMAND} -DSTEP=consumer -DPREFIX=${QI_PACKAGE_PREFIX} -DBUILD=${CMAKE_BINARY_DIR}/consumer
          -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE} -DGENERATOR=${CMAKE_GENERATOR} -P ${QI_PACKAGE_STEPS})
set_tests_properties(package_consumer_build PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED qi_package
                     FIXTURES_SETUP qi_consumer)

add_test(NAME package_consumer_run
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR}/consumer/qiengine.exe --answer yes)
set_tests_properties(package_consumer_run PROPERTIES TIMEOUT 60 FIXTURES_REQUIRED qi_consumer)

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
