# What `cmake --install` lays out under its prefix, and the archive that
# cpack makes of the same tree:
#   bin/      DEROZAR.dll, qiclass.dll, every qidrs<code>.dll, qidrscheck.exe,
#             qidemo.exe (the sample engine)
#   include/  qidlg.h and its version header, derozar.nsh (the include for
#             installer scripts)
#   lib/      libDEROZAR.dll.a and libDEROZAR.a, the same import library
#             (GNU ld looks only for the second under -static),
#             libqiclass.dll.a, cmake/DEROZAR/ (the CMake package and the
#             i686 toolchain file)
#   lib/platform/  DEROZAR.lib (the platform's own linker), in a folder of
#             its own so that GNU ld's -lDEROZAR never takes it
#   demo/     the sample engine's files (its licence text) and an engine
#             built with find_package
#   doc/reference/  the entry points' reference, when it has been built
#   README.md, LICENSE, licences/ (the runtime linked into every file)
# The resource libraries install themselves (resources/CMakeLists.txt).
include(CMakePackageConfigHelpers)

install(TARGETS DEROZAR qiclass qidrscheck qidemo
  RUNTIME DESTINATION bin
  ARCHIVE DESTINATION lib)
install(FILES ${CMAKE_SOURCE_DIR}/include/qidlg.h ${CMAKE_BINARY_DIR}/include/qidlgver.h ${CMAKE_SOURCE_DIR}/include/derozar.nsh
  DESTINATION include)

# DEROZAR.lib: the import library in the platform's own format, made from
# the same export list as the DLL, so that the decorated names stay exact.
find_program(QI_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)
set(QI_MS_IMPLIB ${CMAKE_BINARY_DIR}/lib/platform/DEROZAR.lib)
add_custom_command(OUTPUT ${QI_MS_IMPLIB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lib/platform
  COMMAND ${QI_DLLTOOL} -m i386 -d ${CMAKE_SOURCE_DIR}/exports/DEROZAR.def -l ${QI_MS_IMPLIB}
  DEPENDS ${CMAKE_SOURCE_DIR}/exports/DEROZAR.def VERBATIM)
add_custom_target(DEROZAR_lib ALL DEPENDS ${QI_MS_IMPLIB})
install(FILES ${QI_MS_IMPLIB} DESTINATION lib/platform)
# An import library is an archive: under -static GNU ld searches only for
# lib<name>.a, and finds the same import library under that name too.
install(FILES $<TARGET_LINKER_FILE:DEROZAR> DESTINATION lib RENAME libDEROZAR.a)

# The version file compares versions only; DEROZARConfig.cmake turns down a
# toolchain that does not build for 32-bit Windows and says so in words
# (a version file can only answer "unsuitable").
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake-package/DEROZARConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/DEROZARConfig.cmake
              ${CMAKE_BINARY_DIR}/cmake-package/DEROZARConfigVersion.cmake
              ${CMAKE_SOURCE_DIR}/cmake/mingw-i686.cmake
        DESTINATION lib/cmake/DEROZAR)

install(FILES ${CMAKE_SOURCE_DIR}/demo/licence.txt DESTINATION demo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/tests/package/consumer/ DESTINATION demo/engine)
install(DIRECTORY ${CMAKE_BINARY_DIR}/reference/html/ DESTINATION doc/reference OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
# Every file links the MinGW-w64 runtime and GCC's runtime libraries
# statically: their terms travel with the package.
foreach(notice mingw-w64-i686-dev gcc-mingw-w64-base)
  if(EXISTS /usr/share/doc/${notice}/copyright)
    install(FILES /usr/share/doc/${notice}/copyright DESTINATION licences RENAME ${notice}.txt)
  endif()
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME DEROZAR)
set(CPACK_PACKAGE_VENDOR "DEROZAR authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${QI_ARCHIVE_NAME})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
include(CPack)
