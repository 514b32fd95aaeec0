# The desktop entry and the program's icon, installed for the desktop's application menu.
include(GNUInstallDirs)
install(FILES ${CMAKE_SOURCE_DIR}/resources/velmorin.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/velmorin-icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME velmorin.png)
