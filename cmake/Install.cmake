include(GNUInstallDirs)

# The program looks for its assets beside itself, so both go into one folder, with a link to it on the path.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/zentavio)
install(TARGETS zentavio DESTINATION ${home})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${home})

file(RELATIVE_PATH from_bin /${CMAKE_INSTALL_BINDIR} /${home}/zentavio)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${from_bin} ${CMAKE_BINARY_DIR}/launcher/zentavio SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/ DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES content/zentavio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME zentavio.png)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/licences DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zentavio)
