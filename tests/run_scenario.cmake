# Runs one scenario and compares its output with the expected file; on a
# difference prints both, so the failing test says what changed.
execute_process(COMMAND ${RUNNER} ${SCRIPT} OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pos-script exited with ${rc}\n${errors}\n--- output ---\n${actual}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${SCRIPT}.actual "${actual}")
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected ---\n${expected}\n--- actual (also in ${SCRIPT}.actual) ---\n${actual}\n${errors}")
endif()
