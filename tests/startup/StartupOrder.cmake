# Links an empty program from every object of the libraries, once in their order and once
# reversed, and runs both: each must start and end with 0.
file(STRINGS ${WORK_DIR}/objects.txt objects)
file(STRINGS ${WORK_DIR}/libraries.txt libraries)
file(WRITE ${WORK_DIR}/empty_main.cpp "int main() { return 0; }\n")

set(reversed ${objects})
list(REVERSE reversed)
foreach(order forward reversed)
    if(order STREQUAL "forward")
        set(linked ${objects})
    else()
        set(linked ${reversed})
    endif()
    set(program ${WORK_DIR}/empty_${order})
    execute_process(
        COMMAND ${COMPILER} -fPIC -o ${program} ${WORK_DIR}/empty_main.cpp ${linked} ${libraries}
            -lpthread
        RESULT_VARIABLE linkResult
        ERROR_VARIABLE linkErrors)
    if(NOT linkResult EQUAL 0)
        message(FATAL_ERROR "The ${order} program did not link:\n${linkErrors}")
    endif()
    execute_process(COMMAND ${program} RESULT_VARIABLE runResult)
    if(NOT runResult STREQUAL "0")
        message(FATAL_ERROR "An empty program with the objects linked in ${order} order "
            "ended with ${runResult} before main returned: a file's constant reads another "
            "file's object before it is made")
    endif()
    list(LENGTH linked count)
    message(STATUS "${order}: ${count} objects linked first to last, started and ended")
endforeach()
