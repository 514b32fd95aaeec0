# The main window form: tools/form_catalogue.py writes the catalogue items from the
# data files into src/velmorin.ui, and tools/form_header.py compiles the result into
# ui_velmorin.h through uic.
set(VELMORIN_FORM_DIR ${CMAKE_BINARY_DIR}/form)
set(VELMORIN_FORM_TEMPLATE ${CMAKE_SOURCE_DIR}/src/velmorin.ui)
set(VELMORIN_FORM_GENERATOR ${CMAKE_SOURCE_DIR}/tools/form_catalogue.py)
set(VELMORIN_FORM_COMPILER ${CMAKE_SOURCE_DIR}/tools/form_header.py)
set(VELMORIN_FORM_DATA
    ${CMAKE_SOURCE_DIR}/data/bible_books.tsv
    ${CMAKE_SOURCE_DIR}/data/dioceses.tsv
    ${CMAKE_SOURCE_DIR}/data/parishes.tsv
    ${CMAKE_SOURCE_DIR}/data/holy_places.tsv)

# The template itself is not compiled: only the generated form is.
set_source_files_properties(${VELMORIN_FORM_TEMPLATE} PROPERTIES SKIP_AUTOUIC ON)

add_custom_command(
    OUTPUT ${VELMORIN_FORM_DIR}/velmorin.ui
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORIN_FORM_DIR}
    COMMAND ${Python3_EXECUTABLE} ${VELMORIN_FORM_GENERATOR}
        ${VELMORIN_FORM_TEMPLATE} ${CMAKE_SOURCE_DIR}/data ${VELMORIN_FORM_DIR}/velmorin.ui
    DEPENDS ${VELMORIN_FORM_GENERATOR} ${CMAKE_SOURCE_DIR}/tools/catalogue.py
        ${VELMORIN_FORM_TEMPLATE} ${VELMORIN_FORM_DATA}
    COMMENT "Writing the catalogue items into the main window form"
    VERBATIM)
add_custom_command(
    OUTPUT ${VELMORIN_FORM_DIR}/ui_velmorin.h
    COMMAND ${Python3_EXECUTABLE} ${VELMORIN_FORM_COMPILER} $<TARGET_FILE:Qt6::uic>
        ${VELMORIN_FORM_DIR}/velmorin.ui ${VELMORIN_FORM_DIR}/ui_velmorin.h
    DEPENDS ${VELMORIN_FORM_COMPILER} ${VELMORIN_FORM_DIR}/velmorin.ui Qt6::uic
    COMMENT "Compiling the main window form"
    VERBATIM)
# Both generated files are made by the rules above only, never by the automatic form compiler.
set_source_files_properties(${VELMORIN_FORM_DIR}/velmorin.ui ${VELMORIN_FORM_DIR}/ui_velmorin.h
    PROPERTIES SKIP_AUTOGEN ON)
target_sources(velmorin_core PRIVATE ${VELMORIN_FORM_DIR}/ui_velmorin.h)
target_include_directories(velmorin_core PUBLIC ${VELMORIN_FORM_DIR})
