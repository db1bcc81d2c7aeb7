# The Debian package (scripts/package): what `cmake --install` puts under /usr,
# its runtime dependencies read from the libraries the binary links
# (dpkg-shlibdeps) plus the font it draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pebblemoor)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Pebblemoor developers")
set(CPACK_PACKAGE_CONTACT "Pebblemoor developers <support@pebblemoor.example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player 3D slingshot-bomb arena game")
# The package's long description, after the summary's line.
set(CPACK_PACKAGE_DESCRIPTION
    "Your character stands on one side of a small arena and flings bombs along an
aimed curve at the enemies on the other side, who pick up bombs of their own
and throw them back. Levels cycle through ten enemy layouts, with a mini boss
at every sixth and a spell-casting boss at every tenth; coins, skins, pets and
a lucky-spin wheel sit around the fight.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Reminders are shown on the desktop through notify-send when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libnotify-bin")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
