# Installs the program, its launcher, its pages and music, a menu entry and the icon.
include(GNUInstallDirs)

# The real binary stays out of PATH: children start the launcher, which prepares their folder first.
install(TARGETS tintwell17 RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tintwell17)

set(TW_LAUNCHER_BINARY ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tintwell17/tintwell17)
set(TW_LAUNCHER_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tintwell17)
configure_file(${PROJECT_SOURCE_DIR}/scripts/tintwell17-launcher.sh
  ${CMAKE_BINARY_DIR}/tintwell17-launcher @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/tintwell17-launcher
  DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tintwell17)

# The generator writes the pages and the music at build time, so the folder is looked for at install time.
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tintwell17
  OPTIONAL
  PATTERN tintwell17.png EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/tintwell17.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is drawn by the resource generator; until the build makes one the menu entry shows the desktop's default.
install(FILES ${CMAKE_BINARY_DIR}/data/tintwell17.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
  OPTIONAL)
