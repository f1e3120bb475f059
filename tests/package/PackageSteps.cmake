# The package as an integrator meets it, one step per run:
#   cmake -DSTEP=install -DBINARY=<build tree> -DPREFIX=<folder> -P PackageSteps.cmake
#     installs the build into an empty PREFIX and checks its layout;
#   cmake -DSTEP=consumer -DPREFIX=<package> -DBUILD=<folder> -DTOOLCHAIN=<file>
#         [-DGENERATOR=<generator>] [-DSOURCE=<engine's folder>] -P PackageSteps.cmake
#     configures and builds the engine (consumer/ unless SOURCE names the
#     copy in a package) against the package.
cmake_minimum_required(VERSION 3.20)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " line "${ARGN}")
    message(FATAL_ERROR "failed (${result}): ${line}")
  endif()
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${PREFIX})
  run(${CMAKE_COMMAND} --install ${BINARY} --prefix ${PREFIX})
  foreach(file bin/DEROZAR.dll bin/qiclass.dll bin/qidrsus.dll bin/qidrscheck.exe include/qidlg.h include/derozar.nsh
               include/qidlgver.h lib/libDEROZAR.dll.a lib/DEROZAR.lib lib/cmake/DEROZAR/DEROZARConfig.cmake
               lib/cmake/DEROZAR/DEROZARConfigVersion.cmake README.md LICENSE demo/engine/CMakeLists.txt)
    if(NOT EXISTS ${PREFIX}/${file})
      message(FATAL_ERROR "the installed package lacks ${file}")
    endif()
  endforeach()
elseif(STEP STREQUAL "consumer")
  if(NOT GENERATOR)
    set(GENERATOR "Unix Makefiles")
  endif()
  if(NOT SOURCE)
    set(SOURCE ${CMAKE_CURRENT_LIST_DIR}/consumer)
  endif()
  file(REMOVE_RECURSE ${BUILD})
  run(${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
      -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${BUILD})
else()
  message(FATAL_ERROR "STEP must be install or consumer")
endif()
