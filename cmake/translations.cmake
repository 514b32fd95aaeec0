# Compiles the interface translations into the Resources folder, where main loads them.
file(GLOB VELMORIN_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set(VELMORIN_QM_FILES)
foreach(ts IN LISTS VELMORIN_TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${VELMORIN_RESOURCES_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        VERBATIM)
    list(APPEND VELMORIN_QM_FILES ${qm})
endforeach()
add_custom_target(velmorin_translations ALL DEPENDS ${VELMORIN_QM_FILES})
list(APPEND VELMORIN_RESOURCE_TARGETS velmorin_translations)
