# Runs the scenario runner on files that must fail. The runner's output is shown only when it
# failed as a runner fails (exit code 1), so the test's pass pattern cannot match anything else.
string(REPLACE "|" ";" files "${SCENARIOS}")
execute_process(COMMAND ${RUNNER} ${files}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc STREQUAL "1")
  message(FATAL_ERROR "the runner ended with ${rc}, not with a failure")
endif()
message("${out}")
