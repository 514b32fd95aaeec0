# The program's version history, built in as ":/text/ChangeLog.txt".
list(APPEND VELMORIN_RESOURCE_FILES ${CMAKE_SOURCE_DIR}/src/changelog.qrc)
