# What `cmake --install` puts where, under any prefix (spaces included):
#   bin/pebblemoor                                  the game
#   share/pebblemoor/fonts/                         links to the system's DejaVu fonts
#   share/applications/<app id>.desktop             the menu entry, its Exec the installed binary
#   share/icons/hicolor/<N>x<N>/apps/<app id>.png   the mark, drawn by the game's code
#   share/metainfo/<app id>.metainfo.xml            the AppStream description
#   share/man/man6/pebblemoor.6.gz                  the manual
# The game finds share/pebblemoor from its own path, so no folder of the
# build tree or of the configured prefix is baked into it.
include(GNUInstallDirs)

# The package id of content/app_identity.h (kPackageId), which the installed
# files are named after; a test checks the two agree.
set(PM_APP_ID "com.pebblemoor.game")
# The day this version was released, for the AppStream release and the manual.
set(PM_RELEASE_DATE "2027-01-04")
set(PM_SYSTEM_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH
    "Where the system keeps DejaVu Sans (fonts-dejavu-core); the installed game links its fonts there")
set(PM_ICON_SIZES 16 22 24 32 48 64 128 256 512)

file(RELATIVE_PATH PM_DATA_FROM_BINARY "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/pebblemoor")
set_property(SOURCE app/installed_data.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "PM_DATA_FROM_BINARY=\"${PM_DATA_FROM_BINARY}\"")

install(TARGETS pebblemoor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

set(staged "${CMAKE_BINARY_DIR}/install")
file(MAKE_DIRECTORY "${staged}/fonts")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  file(CREATE_LINK "${PM_SYSTEM_FONT_DIR}/${font}" "${staged}/fonts/${font}" SYMBOLIC)
endforeach()
install(DIRECTORY "${staged}/fonts" DESTINATION "${CMAKE_INSTALL_DATADIR}/pebblemoor")

# The icons, drawn at build time by the game's own renderer.
add_executable(pm_draw_icons app/draw_icons_main.cpp)
target_link_libraries(pm_draw_icons PRIVATE pm_app)
pm_apply_warnings(pm_draw_icons)
set(icon_files "")
foreach(size IN LISTS PM_ICON_SIZES)
  list(APPEND icon_files "${staged}/icons/hicolor/${size}x${size}/apps/${PM_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND pm_draw_icons "${staged}/icons" "${PM_APP_ID}" ${PM_ICON_SIZES}
                   DEPENDS pm_draw_icons
                   COMMENT "Drawing the desktop icons"
                   VERBATIM)
add_custom_target(pm_icons ALL DEPENDS ${icon_files})
install(DIRECTORY "${staged}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")

configure_file(packaging/metainfo.xml.in "${staged}/${PM_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${staged}/${PM_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

configure_file(packaging/pebblemoor.6.in "${staged}/pebblemoor.6" @ONLY)
add_custom_command(OUTPUT "${staged}/pebblemoor.6.gz"
                   COMMAND gzip -9nf -k "${staged}/pebblemoor.6"
                   DEPENDS "${staged}/pebblemoor.6"
                   VERBATIM)
add_custom_target(pm_manual ALL DEPENDS "${staged}/pebblemoor.6.gz")
install(FILES "${staged}/pebblemoor.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# The menu entry is written when it is installed: its Exec names the binary
# under the prefix it is installed to, which `cmake --install --prefix` may
# choose after the build.
install(CODE "
  include(\"${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake\")
  pm_desktop_exec(\"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pebblemoor\" PM_DESKTOP_EXEC)
  set(PM_APP_ID \"${PM_APP_ID}\")
  set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${PM_APP_ID}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/pebblemoor.desktop.in\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
