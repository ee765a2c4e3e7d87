# What `cmake --install` (and so the Debian package) puts where. The metadata
# and the manual pages are written from templates with the version and the
# application id of CMakeLists.txt; debian/ only adds the package's own files.

install(TARGETS tarnwick tarnwick-engine RUNTIME DESTINATION "${TARNWICK_INSTALL_BINDIR}")

foreach(sound IN LISTS TARNWICK_SOUND_FILES)
  install(FILES "resources/sounds/${sound}" DESTINATION "${TARNWICK_INSTALL_DATADIR}/sounds")
endforeach()

foreach(size IN LISTS TARNWICK_ICON_SIZES)
  install(FILES "resources/icons/hicolor/${size}x${size}/apps/tarnwick.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# The path of the programs as the desktop entry and the manual pages name them.
set(TARNWICK_FULL_BINDIR "${CMAKE_INSTALL_PREFIX}/${TARNWICK_INSTALL_BINDIR}")
set(TARNWICK_FULL_DATADIR "${CMAKE_INSTALL_PREFIX}/${TARNWICK_INSTALL_DATADIR}")

set(tarnwick_desktop "${CMAKE_BINARY_DIR}/share/${TARNWICK_APP_ID}.desktop")
set(tarnwick_metainfo "${CMAKE_BINARY_DIR}/share/${TARNWICK_APP_ID}.metainfo.xml")
configure_file(resources/desktop/tarnwick.desktop.in "${tarnwick_desktop}" @ONLY)
configure_file(resources/desktop/tarnwick.metainfo.xml.in "${tarnwick_metainfo}" @ONLY)
install(FILES "${tarnwick_desktop}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${tarnwick_metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(page tarnwick.6 tarnwick-engine.6)
  configure_file("docs/man/${page}.in" "${CMAKE_BINARY_DIR}/share/man/${page}" @ONLY)
  install(FILES "${CMAKE_BINARY_DIR}/share/man/${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endforeach()
