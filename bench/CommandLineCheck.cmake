# Runs BENCH with the words of ARGS and fails unless it exits with CODE and what it prints
# matches PATTERN: how the benchmark answers its command line, checked without running a mode.
separate_arguments(words UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${BENCH} ${words}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
if(NOT code STREQUAL CODE)
    message(FATAL_ERROR "lunor_bench ${ARGS} exited with ${code}, not ${CODE}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
    message(FATAL_ERROR "lunor_bench ${ARGS} printed no \"${PATTERN}\":\n${out}${err}")
endif()
