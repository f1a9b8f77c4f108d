# Installs into PREFIX and checks the folder's contents and that the headless
# command there finds its catalogue beside itself.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(name taper-gcode taper-gcode-cli Tapers.csv ExternalTaperInstructions.pdf taper-gcode.png taper-gcode.desktop)
  if(NOT EXISTS "${PREFIX}/${name}")
    message(FATAL_ERROR "${name} is missing from the installed folder")
  endif()
endforeach()
execute_process(COMMAND "${PREFIX}/taper-gcode-cli" WORKING_DIRECTORY /
                RESULT_VARIABLE status OUTPUT_VARIABLE program)
if(NOT status EQUAL 0 OR NOT program MATCHES "\\(Taper to be Machined = MT 0 \\)")
  message(FATAL_ERROR "the installed command did not use the catalogue beside it:\n${program}")
endif()
file(READ "${PREFIX}/taper-gcode.desktop" entry)
if(NOT entry MATCHES "Exec=\"${PREFIX}/taper-gcode\"")
  message(FATAL_ERROR "the desktop entry does not start the installed window:\n${entry}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
