# Turns a text table (key, Russian text, English text, optional Russian catalogue
# wording; tab-separated, '#' starts a comment line, "\n" in a translation is a line
# break) into the C++ rows of the table class and into the two catalogue sources, so
# the rows and their translations come from one file and cannot drift apart.
#
# cmake -DTABLE=<file> -DCONTEXT=<translation context> -DROWS_OUT=<.inc>
#       -DENG_TS_OUT=<.ts> -DRU_TS_OUT=<.ts> -P TextTable.cmake

foreach(arg TABLE CONTEXT ROWS_OUT ENG_TS_OUT RU_TS_OUT)
    if(NOT DEFINED ${arg})
        message(FATAL_ERROR "TextTable.cmake: ${arg} is not set")
    endif()
endforeach()

string(ASCII 1 SEMICOLON)

function(xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "${SEMICOLON}" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(cpp_escape out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "${SEMICOLON}" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(ts_message out source translation)
    xml_escape(source "${source}")
    xml_escape(translation "${translation}")
    # A translation may begin or end with a line break, which a table line cannot hold.
    string(REPLACE "\\n" "\n" translation "${translation}")
    set(${out} "    <message>\n        <source>${source}</source>\n        <translation>${translation}</translation>\n    </message>\n" PARENT_SCOPE)
endfunction()

function(write_if_changed file content)
    if(EXISTS "${file}")
        file(READ "${file}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${file}" "${content}")
endfunction()

file(READ "${TABLE}" content)
string(REPLACE ";" "${SEMICOLON}" content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

set(rows "")
set(engMessages "")
set(ruMessages "")
set(lineNo 0)
foreach(line IN LISTS lines)
    math(EXPR lineNo "${lineNo} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(count LESS 3 OR count GREATER 4)
        message(FATAL_ERROR "${TABLE}:${lineNo}: expected 3 or 4 tab-separated fields")
    endif()
    list(GET fields 0 key)
    list(GET fields 1 russian)
    list(GET fields 2 english)
    if(NOT key MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${TABLE}:${lineNo}: key '${key}' is not a number")
    endif()
    if(DEFINED seenKey_${key})
        message(FATAL_ERROR "${TABLE}:${lineNo}: key ${key} appears twice")
    endif()
    set(seenKey_${key} TRUE)

    cpp_escape(cppRussian "${russian}")
    string(APPEND rows "    {${key}, QT_TRANSLATE_NOOP(\"${CONTEXT}\", \"${cppRussian}\")},\n")

    string(MD5 id "${russian}")
    if(DEFINED english_${id})
        if(NOT english_${id} STREQUAL english)
            message(FATAL_ERROR "${TABLE}:${lineNo}: '${russian}' is already translated as "
                                "'${english_${id}}', not '${english}'")
        endif()
    else()
        set(english_${id} "${english}")
        ts_message(message "${russian}" "${english}")
        string(APPEND engMessages "${message}")
    endif()

    set(catalogueRussian "${russian}")
    if(count EQUAL 4)
        list(GET fields 3 catalogueRussian)
    endif()
    if(DEFINED russian_${id})
        if(NOT russian_${id} STREQUAL catalogueRussian)
            message(FATAL_ERROR "${TABLE}:${lineNo}: '${russian}' already has the Russian "
                                "wording '${russian_${id}}'")
        endif()
    else()
        set(russian_${id} "${catalogueRussian}")
        if(NOT catalogueRussian STREQUAL russian)
            ts_message(message "${russian}" "${catalogueRussian}")
            string(APPEND ruMessages "${message}")
        endif()
    endif()
endforeach()

xml_escape(context "${CONTEXT}")
set(head "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n")
set(contextHead "<context>\n    <name>${context}</name>\n")
write_if_changed("${ROWS_OUT}" "${rows}")
write_if_changed("${ENG_TS_OUT}"
    "${head}<TS version=\"2.1\" language=\"en_GB\" sourcelanguage=\"ru_RU\">\n${contextHead}${engMessages}</context>\n</TS>\n")
write_if_changed("${RU_TS_OUT}"
    "${head}<TS version=\"2.1\" language=\"ru_RU\" sourcelanguage=\"ru_RU\">\n${contextHead}${ruMessages}</context>\n</TS>\n")
