# The program's command line: --help and --version print and exit 0 without a display;
# an unknown option or a second file is refused with one line and exit code 2 before any
# window shows. Run with -DPROGRAM=<path to colvane>.
function(run_program case_name expected_code stdout_pattern stderr_pattern)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${PROGRAM} ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code STREQUAL "${expected_code}")
    message(SEND_ERROR "${case_name}: exit code ${code}, expected ${expected_code}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${stdout_pattern}")
    message(SEND_ERROR "${case_name}: stdout does not match ${stdout_pattern}:\n${out}")
  endif()
  if(NOT err MATCHES "${stderr_pattern}")
    message(SEND_ERROR "${case_name}: stderr does not match ${stderr_pattern}:\n${err}")
  endif()
endfunction()

run_program("--help" 0 "^Usage: colvane \\[FILE\\]\n.*--version" "^$" --help)
run_program("-h after a file" 0 "^Usage: colvane" "^$" some.csv -h)
run_program("--version" 0 "^colvane [0-9]+\\.[0-9]+\n$" "^$" --version)
# Qt's options are taken out by Qt itself, so these need the offscreen platform.
run_program("unknown option" 2 "^$"
            "colvane: unknown option --bogus \\(colvane --help lists the options\\)\n$"
            -platform offscreen --bogus)
run_program("two files" 2 "^$" "colvane: one file at a time" -platform offscreen a.csv b.csv)
