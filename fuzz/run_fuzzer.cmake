# Runs a fuzz target for SECONDS on a fresh copy of the seeds in SEEDS and of
# the inputs kept in KEPT, inside WORK; fails when the fuzzer finds a crash, a
# leak or a failed check.
# Usage: cmake -DFUZZER=... -DSEEDS=dir [-DKEPT=dir] -DWORK=dir -DSECONDS=20 [-DMAX_LEN=n]
#        [-DDICT=file] -P run_fuzzer.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/crashes)
file(GLOB seeds ${SEEDS}/*)
if(KEPT)
  file(GLOB kept ${KEPT}/*)
  list(APPEND seeds ${kept})
endif()
list(FILTER seeds EXCLUDE REGEX "/stamp$")
file(COPY ${seeds} DESTINATION ${WORK}/corpus)

set(args ${WORK}/corpus -max_total_time=${SECONDS} -timeout=30 -print_final_stats=1
         -artifact_prefix=${WORK}/crashes/)
if(MAX_LEN)
  list(APPEND args -max_len=${MAX_LEN})
endif()
if(DICT)
  list(APPEND args -dict=${DICT})
endif()
execute_process(COMMAND ${FUZZER} ${args} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${rc}); the input is in ${WORK}/crashes")
endif()
