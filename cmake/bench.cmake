# Benchmarks: programs under bench/, built with the program but not run as tests.
# Defined at the end of the top-level directory, once every resource list and the
# test support library (local HTTP server, isolated environment) are known.
function(velmorin_add_benchmarks)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        add_executable(bench_${name} ${source} ${VELMORIN_RESOURCE_FILES})
        set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
        target_link_libraries(bench_${name} PRIVATE velmorin_testsupport)
    endforeach()

    # What bench_startup starts: the program's own main with a probe that reports the
    # main window's first expose.
    add_executable(velmorin_startup_probe ${CMAKE_SOURCE_DIR}/src/main.cpp
        ${CMAKE_SOURCE_DIR}/bench/probe/firstexpose.cpp ${VELMORIN_RESOURCE_FILES})
    set_target_properties(velmorin_startup_probe PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(velmorin_startup_probe PRIVATE velmorin_core)
    add_dependencies(velmorin_startup_probe ${VELMORIN_RESOURCE_TARGETS})
    add_dependencies(bench_startup velmorin_startup_probe)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL velmorin_add_benchmarks)
