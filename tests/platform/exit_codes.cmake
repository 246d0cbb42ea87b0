# Runs the game binary with command lines that must fail before any game
# starts, and checks the exit code and the one line on stderr of each.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/bad.replay" "# a click\n0 10 10 1\n5 10 10 9\n")
file(WRITE "${WORK_DIR}/good.replay" "0 0 0 0\n")

function(expect_exit code stderr_pattern)
  execute_process(COMMAND "${GLOAMBEAST}" ${ARGN}
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result STREQUAL "${code}")
    message(FATAL_ERROR "gloambeast ${ARGN}: exit ${result}, expected ${code}\n${out}${err}")
  endif()
  if(NOT err MATCHES "${stderr_pattern}")
    message(FATAL_ERROR "gloambeast ${ARGN}: stderr '${err}' does not match '${stderr_pattern}'")
  endif()
endfunction()

expect_exit(64 "^gloambeast: [^\n]*\n$" --bogus)
expect_exit(64 "^gloambeast: [^\n]*\n$" --headless)
expect_exit(64 "^gloambeast: [^\n]*\n$" --scale 11 --replay good.replay --headless)
expect_exit(64 "^gloambeast: [^\n]*\n$" --replay bad.replay --headless --data)
expect_exit(65 "^gloambeast: [^\n]*bad.replay:3: [^\n]*\n$" --replay bad.replay --headless)
expect_exit(66 "^gloambeast: [^\n]*missing.replay: No such file or directory\n$" --replay missing.replay --headless)
expect_exit(66 "^gloambeast: [^\n]*: Is a directory\n$" --replay . --headless)
expect_exit(0 "^$" --version)
expect_exit(0 "^$" --help --headless)
expect_exit(0 "^$" -V)

# Help and version that cannot be written (a full disk) are an error.
foreach(ask --help --version)
  execute_process(COMMAND "${GLOAMBEAST}" ${ask} OUTPUT_FILE /dev/full
    RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result STREQUAL "74" OR NOT err MATCHES "^gloambeast: [^\n]*No space left[^\n]*\n$")
    message(FATAL_ERROR "gloambeast ${ask} > /dev/full: exit ${result}, stderr '${err}'")
  endif()
endforeach()
