# Runs BENCH with the words of ARGS and fails unless it exits with CODE and what it prints
# matches PATTERN, and, where ABSENT is given, holds nothing that matches ABSENT: how the
# benchmark answers its command line, checked without running a mode, and what it leaves on the
# terminal. It runs as in a root shell that no login session opened, without XDG_RUNTIME_DIR.
separate_arguments(words UNIX_COMMAND "${ARGS}")
unset(ENV{XDG_RUNTIME_DIR})
execute_process(COMMAND ${BENCH} ${words}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
if(NOT code STREQUAL CODE)
    message(FATAL_ERROR "lunor_bench ${ARGS} exited with ${code}, not ${CODE}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${PATTERN}")
    message(FATAL_ERROR "lunor_bench ${ARGS} printed no \"${PATTERN}\":\n${out}${err}")
endif()
if(DEFINED ABSENT AND "${out}${err}" MATCHES "${ABSENT}")
    message(FATAL_ERROR "lunor_bench ${ARGS} printed \"${CMAKE_MATCH_0}\":\n${out}${err}")
endif()
