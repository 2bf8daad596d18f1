# cmake --install into a fresh prefix puts the program, its help file where the help viewer
# looks beside an installed program, the desktop entry and its icon, and the command-line
# checker with its manual page in place. Run with
# -DBUILD_DIR=<build tree> -DPREFIX=<folder to install into>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${err}")
endif()

foreach(file bin/colvane share/colvane/COLVANE.HLP share/applications/colvane.desktop
             share/icons/hicolor/32x32/apps/colvane.png bin/colvane-check share/man/man1/colvane-check.1)
  if(NOT EXISTS ${PREFIX}/${file})
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

# The program takes no arguments, so the entry's command line has none (and no field codes).
file(STRINGS ${PREFIX}/share/applications/colvane.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=colvane" "Icon=colvane")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
