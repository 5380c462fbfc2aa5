# cmake -DCOMMAND=<command^arg^...> -P quiet_check.cmake ("^" parts the words): runs the command and fails when it fails or
# says anything on standard error, or prints a line that starts with "E:" or "W:" (the form of
# errors and warnings of appstreamcli and lintian). A checker's warnings fail a test this way even
# where the checker itself exits with success.
string(REPLACE "^" ";" COMMAND "${COMMAND}")
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "${COMMAND} exited with ${status}:\n${out}\n${err}")
endif()
