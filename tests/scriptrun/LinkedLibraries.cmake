cmake_minimum_required(VERSION 3.16)

# Reads the shared libraries PROGRAM needs and fails when any of them matches FORBIDDEN, naming
# it: a program linked to the script-run room alone needs nothing of Qt but Core and Script.
execute_process(COMMAND readelf --dynamic "${PROGRAM}"
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${dynamic}")
set(failed FALSE)
foreach(entry IN LISTS needed)
    string(REGEX REPLACE "Shared library: \\[([^]]+)\\]" "\\1" library "${entry}")
    if(library MATCHES "${FORBIDDEN}")
        message(SEND_ERROR "${PROGRAM} needs ${library}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "The script-run room links more than Qt Core and Script")
endif()
list(JOIN needed ", " shown)
message(STATUS "${shown}")
