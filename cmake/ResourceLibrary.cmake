# Resource-only libraries: one recipe for every DLL made from an .rc file,
# the shipped languages and the tests' spoilt or overlay libraries alike.
# Texts are read in code page 1252 and the link writes no timestamp, so the
# same sources always make the same bytes.

# qi_rc_object(obj rc [INCLUDES dir...] [DEFINES name...] [DEPENDS file...]):
# compiles `rc` into the object file `obj`.
function(qi_rc_object obj rc)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "INCLUDES;DEFINES;DEPENDS")
  set(flags)
  foreach(define ${arg_DEFINES})
    list(APPEND flags -D${define})
  endforeach()
  foreach(folder ${arg_INCLUDES})
    list(APPEND flags -I${folder})
  endforeach()
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_RC_COMPILER} -c 1252 ${flags} -i ${rc} -O coff -o ${obj}
    DEPENDS ${rc} ${arg_DEPENDS} VERBATIM)
endfunction()

# qi_add_resource_dll(target dll rc [ALL] [INCLUDES dir...] [DEFINES name...]
#                     [DEPENDS file...] [VERSION_RC rc]): builds `dll` (a full
# path) from `rc` and, when given, a version resource, as the target `target`.
# INCLUDES are searched for the fragments and pictures `rc` names; DEPENDS
# lists them so that a change rebuilds the library.
function(qi_add_resource_dll target dll rc)
  cmake_parse_arguments(PARSE_ARGV 3 arg "ALL" "VERSION_RC" "INCLUDES;DEFINES;DEPENDS")
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${target}.o)
  qi_rc_object(${obj} ${rc} INCLUDES ${arg_INCLUDES} DEFINES ${arg_DEFINES} DEPENDS ${arg_DEPENDS})
  set(objects ${obj})
  if(arg_VERSION_RC)
    set(version_obj ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.o)
    qi_rc_object(${version_obj} ${arg_VERSION_RC})
    list(APPEND objects ${version_obj})
  endif()
  add_custom_command(OUTPUT ${dll}
    COMMAND ${CMAKE_C_COMPILER} -shared -nostdlib -Wl,-e,0 -Wl,--no-insert-timestamp ${objects} -o ${dll}
    DEPENDS ${objects} VERBATIM)
  if(arg_ALL)
    add_custom_target(${target} ALL DEPENDS ${dll})
  else()
    add_custom_target(${target} DEPENDS ${dll})
  endif()
endfunction()
