# cmake --install into a fresh prefix puts the program, its help file where the help viewer
# looks beside an installed program, the desktop entry, the MIME type of .bcsv files, the
# AppStream metainfo, the icon in each size of the icon theme, and the command-line checker
# with its manual page in place. Run with
# -DBUILD_DIR=<build tree> -DPREFIX=<folder to install into>.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${err}")
endif()

set(icons)
foreach(size 16 32 48 64 128 256)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/colvane.png)
endforeach()
foreach(file bin/colvane share/colvane/COLVANE.HLP share/applications/colvane.desktop
             share/mime/packages/colvane.xml share/metainfo/io.github.colvane.Colvane.metainfo.xml
             bin/colvane-check share/man/man1/colvane-check.1 ${icons})
  if(NOT EXISTS ${PREFIX}/${file})
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()

# The entry opens the file it is given and offers itself for comma files.
file(STRINGS ${PREFIX}/share/applications/colvane.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=colvane %f" "Icon=colvane"
             "MimeType=text/csv;text/x-bcsv;")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(SEND_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

# The desktop's own checkers accept the entry and the metainfo, and the MIME package
# compiles into a type for .bcsv files.
function(check_with)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(SEND_ERROR "${ARGN} failed (${code}):\n${out}${err}")
  endif()
endfunction()
check_with(desktop-file-validate ${PREFIX}/share/applications/colvane.desktop)
check_with(appstreamcli validate --no-net ${PREFIX}/share/metainfo/io.github.colvane.Colvane.metainfo.xml)
check_with(update-mime-database ${PREFIX}/share/mime)
if(NOT EXISTS ${PREFIX}/share/mime/text/x-bcsv.xml)
  message(SEND_ERROR "the MIME package gives no type text/x-bcsv")
endif()
file(REMOVE_RECURSE ${PREFIX})
