# Installing the game. `cmake --install build --prefix P` lays out
#   P/bin/delvyn, P/bin/delvyn-server
#   P/share/delvyn/                          the data folder, as staged in the build folder
#   P/share/applications/delvyn.desktop      the desktop entry
#   P/share/icons/hicolor/256x256/apps/delvyn.png
# and `cpack` in the build folder makes a .deb of the same tree under /usr. The programs find the
# data folder as ../share/delvyn from bin/, so bin and share are kept as they are here.

install(TARGETS delvyn RUNTIME DESTINATION bin)
if(TARGET delvyn-server)
  install(TARGETS delvyn-server RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${DELVYN_DATA_DIR}/ DESTINATION share/delvyn)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/delvyn.desktop DESTINATION share/applications)
install(FILES ${DELVYN_DESKTOP_ICON} DESTINATION share/icons/hicolor/256x256/apps)

set(DELVYN_PACKAGE_MAINTAINER "Delvyn developers <delvyn@localhost>" CACHE STRING
  "The maintainer named in the .deb package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME delvyn)
set(CPACK_PACKAGE_VERSION ${DELVYN_APP_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Card-flipping dungeon crawler, with its reference backend")
set(CPACK_PACKAGE_DESCRIPTION
  "Delvyn is a single-player card-flipping dungeon crawler. The package holds the game, its data and delvyn-server, the backend the game embeds by default.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DELVYN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The installed game, started from a moved install tree with the source tree out of reach: the
# test installs whatever the build made, so the programs come first.
if(TARGET delvyn_tests)
  target_compile_definitions(delvyn_tests PRIVATE DELVYN_CMAKE_COMMAND="${CMAKE_COMMAND}")
  add_dependencies(delvyn_tests delvyn)
  if(TARGET delvyn-server)
    add_dependencies(delvyn_tests delvyn-server)
  endif()
endif()
