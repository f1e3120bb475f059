# Cross build for 32-bit Windows with the posix-thread MinGW-w64 compilers.
# The package ships this file as lib/cmake/DEROZAR/mingw-i686.cmake, for
# engines built against it (-DCMAKE_TOOLCHAIN_FILE=...).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

find_program(QI_CC  i686-w64-mingw32-gcc-posix)
find_program(QI_CXX i686-w64-mingw32-g++-posix)
find_program(QI_RC  i686-w64-mingw32-windres)
if(NOT QI_CC OR NOT QI_CXX OR NOT QI_RC)
  message(FATAL_ERROR "MinGW-w64 i686 posix compilers not found: install g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 (scripts/test does)")
endif()

set(CMAKE_C_COMPILER   ${QI_CC})
set(CMAKE_CXX_COMPILER ${QI_CXX})
set(CMAKE_RC_COMPILER  ${QI_RC})
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# In the source tree, ctest runs the Windows test programs through Wine.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
endif()
