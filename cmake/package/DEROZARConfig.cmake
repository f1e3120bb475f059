# The CMake package of DEROZAR: find_package(DEROZAR 1.0 REQUIRED) gives
#   DEROZAR::DEROZAR     DEROZAR.dll with its import library and qidlg.h
#   DEROZAR::qiclass     qiclass.dll, which DEROZAR.dll needs at run time
#   DEROZAR_RESOURCE_LIBRARIES  every qidrs<code>.dll of the package
#   DEROZAR_RUNTIME_FILES       the DLLs to ship beside the engine
# The package is a 32-bit Windows build; DEROZARConfigVersion.cmake turns
# it down for other pointer sizes.
get_filename_component(_DEROZAR_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)

# Linkers of the platform's own kind read DEROZAR.lib; GNU ld the
# libDEROZAR.dll.a that MinGW-w64 made with the DLL.
if(MSVC OR CMAKE_C_SIMULATE_ID STREQUAL "MSVC" OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
  set(_DEROZAR_IMPLIB "${_DEROZAR_PREFIX}/lib/DEROZAR.lib")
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
