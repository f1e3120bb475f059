# The package as an integrator meets it, one step per run:
#   cmake -DSTEP=install -DBINARY=<build tree> -DPREFIX=<folder> -P PackageSteps.cmake
#     installs the build into an empty PREFIX and checks its layout;
#   cmake -DSTEP=readme -DPREFIX=<unpacked package> -DBUILD=<folder> [-DSOURCE=<engine>]
#         [-DPACKAGE=<installed package>]
#     runs the README's command line that builds an engine against the
#     package, in the package's parent folder (PREFIX made a link to
#     PACKAGE first when given);
#   cmake -DSTEP=consumer -DPREFIX=<package> -DBUILD=<folder> [-DTOOLCHAIN=<file>]
#         [-DGENERATOR=<generator>] [-DSOURCE=<engine's folder>] -P PackageSteps.cmake
#     configures and builds the engine (consumer/ unless SOURCE names another
#     one) against the package, with the package's own toolchain file
#     unless TOOLCHAIN names another.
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
               include/qidlgver.h lib/libDEROZAR.dll.a lib/libDEROZAR.a lib/platform/DEROZAR.lib lib/cmake/DEROZAR/DEROZARConfig.cmake
               lib/cmake/DEROZAR/mingw-i686.cmake demo/licence.txt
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
  if(NOT TOOLCHAIN)
    set(TOOLCHAIN ${PREFIX}/lib/cmake/DEROZAR/mingw-i686.cmake)
  endif()
  file(REMOVE_RECURSE ${BUILD})
  run(${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
      -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_BUILD_TYPE=Release)
  run(${CMAKE_COMMAND} --build ${BUILD})
elseif(STEP STREQUAL "readme")
  # The README's one command line, run in the folder where the archive was
  # unpacked, as a new user would; SOURCE replaces the package's
  # demo/engine and BUILD (a folder there) the line's build folder.
  if(PACKAGE)
    # An installed package under the archive's folder name.
    get_filename_component(parent ${PREFIX} DIRECTORY)
    file(REMOVE_RECURSE ${PREFIX})
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PACKAGE} ${PREFIX} SYMBOLIC)
  endif()
  file(STRINGS ${PREFIX}/README.md line REGEX "^ *pkg=")
  if(NOT line)
    message(FATAL_ERROR "${PREFIX}/README.md has no command line that starts with pkg=")
  endif()
  string(STRIP "${line}" line)
  get_filename_component(folder ${PREFIX} DIRECTORY)
  get_filename_component(build ${BUILD} NAME)
  if(SOURCE)
    string(REPLACE "\"$pkg/demo/engine\"" "\"${SOURCE}\"" line "${line}")
  endif()
  string(REGEX REPLACE " -B [^ ]+ " " -B ${build} " line "${line}")
  string(REGEX REPLACE "--build [^ ]+$" "--build ${build}" line "${line}")
  file(REMOVE_RECURSE ${folder}/${build})
  message(STATUS "in ${folder}: ${line}")
  execute_process(COMMAND bash -c "${line}" WORKING_DIRECTORY ${folder} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the README's command line failed (${result}): ${line}")
  endif()
else()
  message(FATAL_ERROR "STEP must be install, consumer or readme")
endif()
