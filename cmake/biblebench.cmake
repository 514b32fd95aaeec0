# The Bible reader's benchmark: built with the program, never run by ctest.
# Deferred so that it links every resource list that the other parts add.
function(velmorin_add_bible_bench)
    add_executable(bench_bible ${CMAKE_SOURCE_DIR}/bench/bench_bible.cpp ${VELMORIN_RESOURCE_FILES})
    set_target_properties(bench_bible PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_link_libraries(bench_bible PRIVATE velmorin_testsupport)
endfunction()
cmake_language(DEFER CALL velmorin_add_bible_bench)
