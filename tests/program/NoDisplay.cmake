# The program started without a display: one line on stderr, nothing on stdout, exit code
# other than 0. Run with -DPROGRAM=<path to colvane>.
function(run_without_display case_name expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${ARGN} ${PROGRAM}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(code EQUAL 0 OR NOT code MATCHES "^[0-9]+$")
    message(SEND_ERROR "${case_name}: exit code ${code}, expected a failure code")
  endif()
  if(NOT out STREQUAL "")
    message(SEND_ERROR "${case_name}: stdout not empty:\n${out}")
  endif()
  if(NOT err MATCHES "^${expected}[^\n]*\n$")
    message(SEND_ERROR "${case_name}: stderr is not the one line expected:\n${err}")
  endif()
endfunction()

run_without_display("no DISPLAY" "colvane: no display to open \\(DISPLAY is not set\\); " --unset=DISPLAY)
# A display number that no server serves.
run_without_display("unreachable DISPLAY" "colvane: cannot open the display \":65001\"; " DISPLAY=:65001)
