# Installs the program, its launcher, its pages and music, a menu entry, the icons, the AppStream entry and the
# manual page; `uninstall` takes away what the last install put in place.
include(GNUInstallDirs)

# The real binary stays out of PATH: children start the launcher, which prepares their folder first.
install(TARGETS tintwell17 RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tintwell17)
# Its modules beside it, where it looks for them.
install(TARGETS tintwell17-pictures tintwell17-printing LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tintwell17)

# The launcher learns the paths at install time, so `cmake --install --prefix` gets a launcher that finds them.
install(CODE "
  set(TW_LAUNCHER_BINARY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/tintwell17/tintwell17\")
  set(TW_LAUNCHER_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/tintwell17\")
  configure_file(\"${PROJECT_SOURCE_DIR}/scripts/tintwell17-launcher.sh\"
    \"${CMAKE_BINARY_DIR}/tintwell17-launcher\" @ONLY)
")
install(PROGRAMS ${CMAKE_BINARY_DIR}/tintwell17-launcher
  DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tintwell17)

# The generator writes the pages and the music at build time, so the folder is looked for at install time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tintwell17
  OPTIONAL
  PATTERN tintwell17.png EXCLUDE)

install(FILES ${TW_DESKTOP_ENTRY}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Every size of the hicolor theme, each drawn for its size by the resource generator.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
  OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tintwell17.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The class pages that `--import ... --for-everyone` puts there, for every user (see CMakeLists.txt): made
# empty, written only by root.
install(DIRECTORY DESTINATION ${CMAKE_INSTALL_FULL_LOCALSTATEDIR}/lib/tintwell17/SaveTW17)

# The commented default settings for grown-ups; the program reads this path (see CMakeLists.txt).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tintwell17.conf DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR})

# The project's web home, where the AppStream entry says its screenshot is published.
set(TW_HOMEPAGE "https://tintwell17.org" CACHE STRING "The project's web home, named in the AppStream entry")
# The translations go in first (msgfmt --xml), then the version and the web home.
configure_file(${PROJECT_SOURCE_DIR}/packaging/tintwell17.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/untranslated.metainfo.xml @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/org.tintwell17.Tintwell17.metainfo.xml
  COMMAND ${TW_MSGFMT} --xml --template=${CMAKE_BINARY_DIR}/untranslated.metainfo.xml -d ${PROJECT_SOURCE_DIR}/po
          -o ${CMAKE_BINARY_DIR}/org.tintwell17.Tintwell17.metainfo.xml
  DEPENDS ${CMAKE_BINARY_DIR}/untranslated.metainfo.xml ${TW_PO_FILES} ${PROJECT_SOURCE_DIR}/po/LINGUAS
  COMMENT "Merging the translations into the AppStream entry"
  VERBATIM)
add_custom_target(tw_metainfo ALL DEPENDS ${CMAKE_BINARY_DIR}/org.tintwell17.Tintwell17.metainfo.xml)
install(FILES ${CMAKE_BINARY_DIR}/org.tintwell17.Tintwell17.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(TW_APPSTREAM_SCREENSHOT)
  install(FILES ${TW_SCREENSHOT} DESTINATION ${CMAKE_INSTALL_DATADIR}/tintwell17/screenshots)
endif()

# install_manifest.txt lists what the last `cmake --install` of this build tree wrote; DESTDIR is read again here.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing what the last install put in place"
  VERBATIM)
