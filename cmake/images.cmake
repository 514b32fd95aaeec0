# The built-in pictures are drawn once by tools/drawimages.cpp and kept in resources/images.
# `cmake --build build --target images` draws them again.
add_executable(velmorin_drawimages EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/drawimages.cpp)
target_link_libraries(velmorin_drawimages PRIVATE Qt6::Gui)
add_custom_target(images
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:velmorin_drawimages> ${CMAKE_SOURCE_DIR}/resources/images
    DEPENDS velmorin_drawimages
    COMMENT "Drawing the built-in pictures")
