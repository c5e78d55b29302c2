# Installation and the Debian package.
#
# The drill reads RECDRV.DAT from the folder of its executable. An installed
# drill lives in <prefix>/lib/mirutana with a link in <prefix>/bin; its
# RECDRV.DAT is a link to the configuration folder's copy, the file a teacher
# edits: /etc/mirutana/RECDRV.DAT for the prefix /usr (the Debian package,
# which marks it a conffile so upgrades keep it), <prefix>/etc/mirutana
# otherwise.

set(MIRUTANA_PROGRAM_DIR lib/mirutana)

install(TARGETS mirutana RUNTIME DESTINATION ${MIRUTANA_PROGRAM_DIR})
# The beep's player, loaded from beside the program.
install(TARGETS mirutana_sound LIBRARY DESTINATION ${MIRUTANA_PROGRAM_DIR})
# The configuration folder follows the prefix given at install time (cpack
# installs with /usr, a plain install with /usr/local), not the one the
# build was configured with. file(INSTALL) puts DESTDIR in front by itself.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  if(prefix STREQUAL \"/usr\")
    set(etc /etc/mirutana)
  else()
    set(etc \"\${prefix}/etc/mirutana\")
  endif()
  file(INSTALL ${PROJECT_SOURCE_DIR}/assets/RECDRV.DAT DESTINATION \"\${etc}\")
  set(dest \"\$ENV{DESTDIR}\${prefix}\")
  file(MAKE_DIRECTORY \"\${dest}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../${MIRUTANA_PROGRAM_DIR}/mirutana \"\${dest}/${CMAKE_INSTALL_BINDIR}/mirutana\" SYMBOLIC)
  file(RELATIVE_PATH link \"\${prefix}/${MIRUTANA_PROGRAM_DIR}\" \"\${etc}/RECDRV.DAT\")
  file(CREATE_LINK \"\${link}\" \"\${dest}/${MIRUTANA_PROGRAM_DIR}/RECDRV.DAT\" SYMBOLIC)
")

install(FILES ${PROJECT_SOURCE_DIR}/assets/mirutana.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/assets/io.github.mirutana.mirutana.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/io.github.mirutana.mirutana.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/io.github.mirutana.mirutana.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME mirutana.svg)

# PNG icons in the fixed sizes, rendered from the SVGs at build time.
add_executable(mirutana_render_icons ${PROJECT_SOURCE_DIR}/tools/render_icons.cpp)
target_link_libraries(mirutana_render_icons PRIVATE Qt6::Gui Qt6::Svg)
set(MIRUTANA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_outputs "")
foreach(size ${MIRUTANA_ICON_SIZES})
  list(APPEND icon_outputs ${CMAKE_BINARY_DIR}/icons/${size}/mirutana.png)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/mirutana.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mirutana_render_icons>
          ${PROJECT_SOURCE_DIR}/assets/icon16.svg ${PROJECT_SOURCE_DIR}/assets/icon.svg ${CMAKE_BINARY_DIR}/icons
          ${MIRUTANA_ICON_SIZES}
  DEPENDS mirutana_render_icons ${PROJECT_SOURCE_DIR}/assets/icon16.svg ${PROJECT_SOURCE_DIR}/assets/icon.svg
  COMMENT "Rendering the icons")
add_custom_target(mirutana_icons ALL DEPENDS ${icon_outputs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirutana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Mirutana developers <mirutana@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Decimal multiplication drill for three pupils at one screen")
set(CPACK_PACKAGE_DESCRIPTION
    "A classroom drill in the multiplication of decimal numbers for
fifth-grade pupils. Three pupils work side by side at one screen, each on
ten levels with an on-screen keypad, and every answer goes into the pupil's
record file. mirutana-summary shows the teacher a class's records with
charts and exports them as CSV and PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the programs link (Qt Widgets, Svg, Multimedia, Charts, the C++
# runtime) come from dpkg-shlibdeps, so a new Qt module cannot be forgotten;
# listed here is what no binary names: Qt's X11 platform plugin and the
# Japanese fonts that stand in for the window's Mincho and Gothic faces.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libarchive13, qt6-qpa-plugins, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/assets/debian/conffiles)
include(CPack)
