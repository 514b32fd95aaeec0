# Stand-in score pictures of a few hymns, drawn at build time into the Resources folder's
# "hymn" folder as "<score name>.jpg"; the other hymns' scores come from the music host.
set(velmorin_hymn_scores 1998070001 1998070002 1998070004 1998070005 1998070012)
set(velmorin_hymn_score_dir ${VELMORIN_RESOURCES_DIR}/hymn)

add_executable(velmorin_drawscores ${CMAKE_SOURCE_DIR}/tools/drawscores.cpp)
target_link_libraries(velmorin_drawscores PRIVATE Qt6::Gui)
set_target_properties(velmorin_drawscores PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

list(TRANSFORM velmorin_hymn_scores REPLACE "(.+)" "${velmorin_hymn_score_dir}/\\1.jpg"
     OUTPUT_VARIABLE velmorin_hymn_score_files)
add_custom_command(OUTPUT ${velmorin_hymn_score_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:velmorin_drawscores> ${CMAKE_SOURCE_DIR}/data/hymns.tsv
            ${velmorin_hymn_score_dir} ${velmorin_hymn_scores}
    DEPENDS velmorin_drawscores ${CMAKE_SOURCE_DIR}/data/hymns.tsv
    COMMENT "Drawing the stand-in hymn scores"
    VERBATIM)
add_custom_target(velmorin_hymn_scores ALL DEPENDS ${velmorin_hymn_score_files})
list(APPEND VELMORIN_RESOURCE_TARGETS velmorin_hymn_scores)
