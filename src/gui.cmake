# lunor_gui: the main window, the workspace and its areas, the text tables, their
# catalogues and icons. Lunor: the program, a thin entry over lunor_gui.
find_package(Qt5 5.15 REQUIRED COMPONENTS Gui Widgets PrintSupport LinguistTools)

file(GLOB LUNOR_GUI_TOP CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/frm*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/frm*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/frm*.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/d[A-Z]*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/d[A-Z]*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/d[A-Z]*.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog*.ui
    ${CMAKE_CURRENT_SOURCE_DIR}/MainTitle.*
    ${CMAKE_CURRENT_SOURCE_DIR}/mathTezaurus.*
    ${CMAKE_CURRENT_SOURCE_DIR}/cl_mathFormulaParser.*
    ${CMAKE_CURRENT_SOURCE_DIR}/StartupConfiguration.*
    ${CMAKE_CURRENT_SOURCE_DIR}/RuntimeDirectory.*)
set(LUNOR_GUI_SOURCES ${LUNOR_GUI_TOP})
foreach(dir Entities Errors framework WidgetAreas RelationWidgets RuleWidgets PrimitiveWidgets
            graphVisualization)
    file(GLOB_RECURSE dirSources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.ui)
    list(APPEND LUNOR_GUI_SOURCES ${dirSources})
endforeach()

# Text tables: each <Name>.table gives the C++ rows of its class (<Name>Rows.inc) and its
# part of the English and Russian catalogues.
set(LUNOR_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(LUNOR_TRANSLATIONS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations)
set(LUNOR_TEXT_TABLE_SCRIPT ${LUNOR_TRANSLATIONS_DIR}/TextTable.cmake)
set(LUNOR_TS_eng ${LUNOR_TRANSLATIONS_DIR}/IDE_eng.ts)
set(LUNOR_TS_ru ${LUNOR_TRANSLATIONS_DIR}/IDE_ru.ts)
file(GLOB_RECURSE LUNOR_TEXT_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.table)
foreach(table ${LUNOR_TEXT_TABLES})
    get_filename_component(tableName ${table} NAME_WE)
    set(rows ${LUNOR_GENERATED_DIR}/${tableName}Rows.inc)
    set(engTs ${LUNOR_GENERATED_DIR}/${tableName}_eng.ts)
    set(ruTs ${LUNOR_GENERATED_DIR}/${tableName}_ru.ts)
    add_custom_command(
        OUTPUT ${rows} ${engTs} ${ruTs}
        COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -DCONTEXT=QObject -DROWS_OUT=${rows}
                -DENG_TS_OUT=${engTs} -DRU_TS_OUT=${ruTs} -P ${LUNOR_TEXT_TABLE_SCRIPT}
        DEPENDS ${table} ${LUNOR_TEXT_TABLE_SCRIPT}
        COMMENT "Generating the rows and catalogue entries of ${tableName}"
        VERBATIM)
    list(APPEND LUNOR_GUI_SOURCES ${rows})
    list(APPEND LUNOR_TS_eng ${engTs})
    list(APPEND LUNOR_TS_ru ${ruTs})
endforeach()

# Catalogues, compiled at build time and embedded under ":/translation". The toolkit's own
# Russian catalogue is taken from the installed Qt translations.
set(LUNOR_QM_DIR ${CMAKE_CURRENT_BINARY_DIR}/translation)
foreach(language eng ru)
    add_custom_command(
        OUTPUT ${LUNOR_QM_DIR}/IDE_${language}.qm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LUNOR_QM_DIR}
        COMMAND Qt5::lrelease -silent ${LUNOR_TS_${language}}
                -qm ${LUNOR_QM_DIR}/IDE_${language}.qm
        DEPENDS ${LUNOR_TS_${language}}
        COMMENT "Compiling the IDE_${language} catalogue"
        VERBATIM)
endforeach()

get_target_property(LUNOR_QMAKE Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${LUNOR_QMAKE} -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE LUNOR_QT_TRANSLATIONS OUTPUT_STRIP_TRAILING_WHITESPACE)
set(LUNOR_QT_RU_QM ${LUNOR_QT_TRANSLATIONS}/qtbase_ru.qm)
if(NOT EXISTS ${LUNOR_QT_RU_QM})
    message(FATAL_ERROR "${LUNOR_QT_RU_QM} is missing: install qttranslations5-l10n")
endif()

# Configured beside the catalogues it lists, and written only when its text changes, so that a
# configure with nothing changed leaves the resource, and everything built after it, up to date.
set(LUNOR_TRANSLATIONS_QRC ${LUNOR_QM_DIR}/lunor_translations.qrc)
configure_file(${LUNOR_TRANSLATIONS_DIR}/lunor_translations.qrc.in ${LUNOR_TRANSLATIONS_QRC} @ONLY)
# The catalogues listed in the resource file are outputs of the rules above, so rcc
# waits for lrelease.
qt5_add_resources(LUNOR_TRANSLATIONS_RCC ${LUNOR_TRANSLATIONS_QRC})

# The Windows deliverable carries a second About dialog. It is compiled on other platforms
# too while this option is on, so that it is built and tested everywhere.
option(LUNOR_WITH_WINDOWS_ABOUT
    "Compile the Windows deliverable's second About dialog on every platform" ON)
if(NOT WIN32 AND NOT LUNOR_WITH_WINDOWS_ABOUT)
    list(FILTER LUNOR_GUI_SOURCES EXCLUDE REGEX "/dialogAboutThisProgram\\.[^/]*$")
endif()
# The version each deliverable shows in its About dialog.
if(WIN32)
    set(LUNOR_ABOUT_VERSION "2.1.1.0")
else()
    set(LUNOR_ABOUT_VERSION "2.1.2.1")
endif()

add_library(lunor_gui STATIC
    ${LUNOR_GUI_SOURCES}
    ${LUNOR_TRANSLATIONS_RCC}
    ${LUNOR_TS_eng} ${LUNOR_TS_ru}
    ${CMAKE_CURRENT_SOURCE_DIR}/resources/lunor_images.qrc
    ${CMAKE_CURRENT_SOURCE_DIR}/resources/Tezaurus.qrc)
target_include_directories(lunor_gui PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/framework
    ${LUNOR_GENERATED_DIR})
target_compile_definitions(lunor_gui PRIVATE LUNOR_ABOUT_VERSION="${LUNOR_ABOUT_VERSION}")
target_link_libraries(lunor_gui PUBLIC lunor_core Qt5::Gui Qt5::Widgets Qt5::PrintSupport
    lunor_settings)

add_executable(Lunor ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(Lunor PRIVATE lunor_gui lunor_settings)
