# The user guide's pages are installed beside the program, in its Resources folder.
foreach(page screen.html usage.html)
    configure_file(${CMAKE_SOURCE_DIR}/Resources/UserGuide/${page}
                   ${VELMORIN_RESOURCES_DIR}/UserGuide/${page} COPYONLY)
endforeach()
