# The real program in its screenshot mode: it starts, opens a sample file and a broken one
# through the open dialog, shows the Beta Test Information dialog with F9 and the About
# dialog, saves a picture of each and ends with 0. Run with -DPROGRAM=<path to colvane>
# -DFOLDER=<folder for the pictures>, in the source folder (the samples are found from there).
# The program's start-up check refuses a current folder on a RAM disk or a CD, so from a
# checkout there the tour has nothing to show.
execute_process(COMMAND stat -f -c %T . OUTPUT_VARIABLE filesystem OUTPUT_STRIP_TRAILING_WHITESPACE)
if(filesystem MATCHES "^(tmpfs|ramfs|isofs|udf)$")
  message("SKIPPED: the source folder is on ${filesystem}, where the program does not start")
  return()
endif()
file(REMOVE_RECURSE ${FOLDER})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen COLVANE_SCREENSHOTS=${FOLDER} ${PROGRAM}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the program ended with ${code}:\n${out}\n${err}")
endif()
foreach(picture empty-window screenshot broken-file beta-dialog about-dialog)
  if(NOT EXISTS ${FOLDER}/${picture}.png)
    message(SEND_ERROR "no picture ${picture}.png:\n${out}\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${FOLDER})
