# `cmake --install`: the executable, its content and the desktop integration. The layout is
# fixed (bin/ beside share/) because the game finds its content as ../share/varnholt/assets
# from the executable; a prefix is free. CPack makes the Debian package from the same rules.

set(VARNHOLT_HOMEPAGE "https://varnholt.games" CACHE STRING "Home page named in the package metadata")

install(TARGETS varnholt RUNTIME DESTINATION bin)
if(VARNHOLT_SHARED_LIBS)
  install(TARGETS varnholt_engine varnholt_game LIBRARY DESTINATION lib)
  set_target_properties(varnholt PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
  set_target_properties(varnholt_game PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION share/varnholt/assets)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/varnholt.desktop" DESTINATION share/applications)
install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/" DESTINATION share/icons/hicolor)
configure_file("${CMAKE_SOURCE_DIR}/packaging/games.varnholt.Varnholt.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/games.varnholt.Varnholt.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/games.varnholt.Varnholt.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${CMAKE_SOURCE_DIR}/README.md" DESTINATION share/doc/varnholt)

set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR "Varnholt")
set(CPACK_PACKAGE_CONTACT "Varnholt developers <games@varnholt.games>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade naval battles on an open sea")
set(CPACK_PACKAGE_INSTALL_DIRECTORY varnholt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VARNHOLT_HOMEPAGE}")
# The libraries the executable links are found by dpkg-shlibdeps; what it opens at run time by
# name (the interface font, Mesa's drivers for rendering without a GPU of its own) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri, libegl-mesa0")
include(CPack)
