# Built-in databases and installed data, generated from data/ by the tools in tools/.
#   ${CMAKE_BINARY_DIR}/data/{bible,gospel,org}.db  compiled in as ":/db/data/<name>.db"
#   ${VELMORIN_RESOURCES_DIR}/saint.db               installed beside the program

set(VELMORIN_DATA_BUILD_DIR ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${VELMORIN_DATA_BUILD_DIR})

set(velmorin_tools ${CMAKE_SOURCE_DIR}/tools)
set(velmorin_data ${CMAKE_SOURCE_DIR}/data)
set(velmorin_tool_common ${velmorin_tools}/catalogue.py ${velmorin_tools}/dbfile.py)

# velmorin_database(OUTPUT TOOL DATA_FILES...): one database from its data files.
function(velmorin_database output tool)
    list(TRANSFORM ARGN PREPEND ${velmorin_data}/ OUTPUT_VARIABLE inputs)
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${velmorin_tools}/${tool} ${velmorin_data} ${output}
        DEPENDS ${velmorin_tools}/${tool} ${velmorin_tool_common} ${inputs}
        COMMENT "Generating ${output}"
        VERBATIM)
endfunction()

velmorin_database(${VELMORIN_DATA_BUILD_DIR}/bible.db build_bible.py
    bible_books.tsv bible_vocabulary.tsv)
velmorin_database(${VELMORIN_DATA_BUILD_DIR}/gospel.db build_gospel.py hymns.tsv)
velmorin_database(${VELMORIN_DATA_BUILD_DIR}/org.db build_directory.py
    parishes.tsv organisations.tsv mass_times.tsv holy_places.tsv)
velmorin_database(${VELMORIN_RESOURCES_DIR}/saint.db build_saints.py
    saints.tsv saints_same.tsv)

# The three built-in databases go into one object file, compiled once and linked into the
# program and every test program, where its static initialiser registers them. This target
# alone generates them; velmorin_data generates the installed one.
set(velmorin_db_qrc ${VELMORIN_DATA_BUILD_DIR}/databases.qrc)
file(CONFIGURE OUTPUT ${velmorin_db_qrc} CONTENT [[<!DOCTYPE RCC><RCC version="1.0">
<qresource prefix="/db/data">
<file>bible.db</file>
<file>gospel.db</file>
<file>org.db</file>
</qresource>
</RCC>
]])
set(velmorin_db_cpp ${VELMORIN_DATA_BUILD_DIR}/qrc_databases.cpp)
add_custom_command(OUTPUT ${velmorin_db_cpp}
    COMMAND Qt6::rcc --name velmorin_databases -o ${velmorin_db_cpp} ${velmorin_db_qrc}
    DEPENDS ${velmorin_db_qrc} ${VELMORIN_DATA_BUILD_DIR}/bible.db
        ${VELMORIN_DATA_BUILD_DIR}/gospel.db ${VELMORIN_DATA_BUILD_DIR}/org.db
    WORKING_DIRECTORY ${VELMORIN_DATA_BUILD_DIR}
    COMMENT "Compiling the built-in databases into resources"
    VERBATIM)
add_library(velmorin_databases OBJECT ${velmorin_db_cpp})
target_link_libraries(velmorin_databases PRIVATE Qt6::Core)
set_target_properties(velmorin_databases PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
list(APPEND VELMORIN_RESOURCE_FILES $<TARGET_OBJECTS:velmorin_databases>)

add_custom_target(velmorin_data ALL DEPENDS ${VELMORIN_RESOURCES_DIR}/saint.db)
list(APPEND VELMORIN_RESOURCE_TARGETS velmorin_data)
