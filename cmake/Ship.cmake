# tessaro_ship(FILE... [DESTINATION SUBDIR]): copies data files into the program folder at build
# time and installs them with the program, so the build tree runs like an installed copy.
set(TESSARO_INSTALL_PROGRAM_DIR lib/tessaro)
function(tessaro_ship)
  cmake_parse_arguments(SHIP "" "DESTINATION" "" ${ARGN})
  set(dest ${TESSARO_PROGRAM_DIR})
  set(idest ${TESSARO_INSTALL_PROGRAM_DIR})
  if(SHIP_DESTINATION)
    set(dest ${dest}/${SHIP_DESTINATION})
    set(idest ${idest}/${SHIP_DESTINATION})
  endif()
  set(outputs)
  foreach(f ${SHIP_UNPARSED_ARGUMENTS})
    get_filename_component(abs ${f} ABSOLUTE)
    get_filename_component(name ${f} NAME)
    add_custom_command(OUTPUT ${dest}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dest}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${abs} ${dest}/${name}
      DEPENDS ${abs} VERBATIM)
    list(APPEND outputs ${dest}/${name})
    install(FILES ${abs} DESTINATION ${idest})
  endforeach()
  string(MD5 id "${outputs}")
  add_custom_target(ship_${id} ALL DEPENDS ${outputs})
endfunction()
