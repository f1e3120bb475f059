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
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_import_library.py ${QI_READOBJ}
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
