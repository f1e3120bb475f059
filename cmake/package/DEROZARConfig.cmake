# The CMake package of DEROZAR: find_package(DEROZAR 1.0 REQUIRED) gives
#   DEROZAR::DEROZAR     DEROZAR.dll with its import library and qidlg.h
#   DEROZAR::qiclass     qiclass.dll, which DEROZAR.dll needs at run time
#   DEROZAR_RESOURCE_LIBRARIES  every qidrs<code>.dll of the package
#   DEROZAR_RUNTIME_FILES       the DLLs to ship beside the engine
#   DEROZAR_TOOLCHAIN_FILE      the MinGW-w64 i686 toolchain file beside
#                               this one
# The package is a 32-bit Windows build: with a toolchain for anything else
# it is not found, and the message says which toolchain to use.
get_filename_component(_DEROZAR_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(DEROZAR_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake")

if(NOT WIN32 OR NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
  if(CMAKE_SIZEOF_VOID_P)
    math(EXPR _DEROZAR_BITS "${CMAKE_SIZEOF_VOID_P} * 8")
    set(_DEROZAR_BITS "${_DEROZAR_BITS}-bit ")
  endif()
  set(DEROZAR_FOUND FALSE)
  string(CONCAT DEROZAR_NOT_FOUND_MESSAGE
      "DEROZAR is a 32-bit Windows (i686) library and needs a 32-bit Windows (i686) toolchain, but the toolchain "
      "in use builds for ${_DEROZAR_BITS}${CMAKE_SYSTEM_NAME}. Configure a new build folder with "
      "-DCMAKE_TOOLCHAIN_FILE=${DEROZAR_TOOLCHAIN_FILE} (the package's MinGW-w64 i686 toolchain file).")
  unset(_DEROZAR_BITS)
  unset(_DEROZAR_PREFIX)
  return()
endif()

# Linkers of the platform's own kind read lib/platform/DEROZAR.lib; GNU ld
# the libDEROZAR.dll.a that MinGW-w64 made with the DLL.
if(MSVC OR CMAKE_C_SIMULATE_ID STREQUAL "MSVC" OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
  set(_DEROZAR_IMPLIB "${_DEROZAR_PREFIX}/lib/platform/DEROZAR.lib")
else()
  set(_DEROZAR_IMPLIB "${_DEROZAR_PREFIX}/lib/libDEROZAR.dll.a")
endif()

if(NOT TARGET DEROZAR::qiclass)
  add_library(DEROZAR::qiclass SHARED IMPORTED)
  set_target_properties(DEROZAR::qiclass PROPERTIES
    IMPORTED_LOCATION "${_DEROZAR_PREFIX}/bin/qiclass.dll"
    IMPORTED_IMPLIB "${_DEROZAR_PREFIX}/lib/libqiclass.dll.a")
endif()

if(NOT TARGET DEROZAR::DEROZAR)
  add_library(DEROZAR::DEROZAR SHARED IMPORTED)
  set_target_properties(DEROZAR::DEROZAR PROPERTIES
    IMPORTED_LOCATION "${_DEROZAR_PREFIX}/bin/DEROZAR.dll"
    IMPORTED_IMPLIB "${_DEROZAR_IMPLIB}"
    IMPORTED_LINK_DEPENDENT_LIBRARIES DEROZAR::qiclass
    INTERFACE_INCLUDE_DIRECTORIES "${_DEROZAR_PREFIX}/include")
endif()

file(GLOB DEROZAR_RESOURCE_LIBRARIES "${_DEROZAR_PREFIX}/bin/qidrs*.dll")
set(DEROZAR_RUNTIME_FILES
  "${_DEROZAR_PREFIX}/bin/DEROZAR.dll"
  "${_DEROZAR_PREFIX}/bin/qiclass.dll"
  ${DEROZAR_RESOURCE_LIBRARIES})

foreach(_DEROZAR_FILE IN LISTS DEROZAR_RUNTIME_FILES ITEMS "${_DEROZAR_IMPLIB}" "${_DEROZAR_PREFIX}/include/qidlg.h")
  if(NOT EXISTS "${_DEROZAR_FILE}")
    set(DEROZAR_FOUND FALSE)
    set(DEROZAR_NOT_FOUND_MESSAGE "the package in ${_DEROZAR_PREFIX} lacks ${_DEROZAR_FILE}")
  endif()
endforeach()
unset(_DEROZAR_FILE)
unset(_DEROZAR_IMPLIB)
unset(_DEROZAR_PREFIX)
