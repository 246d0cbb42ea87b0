# Without --data the game finds its pictures: in the current directory, else
# in data/ beside the program, else in the installed data directory; when no
# folder holds them it says which it tried, and the title's report is as ever.
#   -DGLOAMBEAST=... -DWRITE_FIXTURE=... -DDATA_FROM_PROGRAM=... -DWORK_DIR=...
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/here" "${WORK_DIR}/lone" "${WORK_DIR}/tree" "${WORK_DIR}/prefix/games")
file(WRITE "${WORK_DIR}/wait.replay" "0 0 0 0\n")

# A program of its own in each place, so that only that place's folders count.
foreach(place lone tree prefix/games)
  file(COPY "${GLOAMBEAST}" DESTINATION "${WORK_DIR}/${place}")
endforeach()
get_filename_component(name "${GLOAMBEAST}" NAME)

function(play program from code out_pattern err_pattern)
  execute_process(COMMAND "${program}" --headless --replay "${WORK_DIR}/wait.replay"
    WORKING_DIRECTORY "${from}"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result STREQUAL "${code}" OR NOT out MATCHES "${out_pattern}" OR NOT err MATCHES "${err_pattern}")
    message(FATAL_ERROR "${program} from ${from}: exit ${result} (expected ${code})\n"
                        "stdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

# Nowhere: the usual one-line report and exit code 2, and one line naming the
# folders tried and the option to use.
play("${WORK_DIR}/lone/${name}" "${WORK_DIR}/here" 2
     "^gloambeast: cannot open [^\n]*\\(error 2\\)\n$"
     "^gloambeast: the picture files are in none of ${WORK_DIR}/here, ${WORK_DIR}/lone/data, [^\n]*--data DIR\n$")

# Beside the program, as in a build tree; and the installed data directory
# seen from an installed program. A replay that only waits runs out (124)
# once the title has been read.
execute_process(COMMAND "${WRITE_FIXTURE}" "${WORK_DIR}/tree/data" RESULT_VARIABLE code)
execute_process(COMMAND "${WRITE_FIXTURE}" "${WORK_DIR}/prefix/games/${DATA_FROM_PROGRAM}"
                RESULT_VARIABLE code2)
if(NOT code EQUAL 0 OR NOT code2 EQUAL 0)
  message(FATAL_ERROR "writing the fixture pictures failed: ${code} ${code2}")
endif()
play("${WORK_DIR}/tree/${name}" "/" 124 "^$" "^gloambeast: replay ran out[^\n]*\n$")
play("${WORK_DIR}/prefix/games/${name}" "/" 124 "^$" "^gloambeast: replay ran out[^\n]*\n$")

# A stray title picture in the current directory does not hide the whole
# set beside the program: the first folder holding all six files wins.
file(WRITE "${WORK_DIR}/here/gbtitles.pi1" "title")
play("${WORK_DIR}/tree/${name}" "${WORK_DIR}/here" 124 "^$" "^gloambeast: replay ran out[^\n]*\n$")
# With no whole set anywhere, the folder holding some of them is named with
# what it lacks, and the report is of its first missing file.
play("${WORK_DIR}/lone/${name}" "${WORK_DIR}/here" 2 "SCREEN57.dat[^\n]*\\(error 2\\)\n$"
     "^gloambeast: the picture files are in none of [^\n]* \\(${WORK_DIR}/here lacks SCREEN57.dat, [^\n]* and playscr.pi1\\); name [^\n]*\n$")
