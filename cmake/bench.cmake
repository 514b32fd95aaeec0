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
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL velmorin_add_benchmarks)
