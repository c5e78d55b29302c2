# Installation and the Debian package.
#
# The drill reads RECDRV.DAT from the folder of its executable. An installed
# drill lives in ${libdir}/mirutana with a link in bin; RECDRV.DAT there is a
# link to /etc/mirutana/RECDRV.DAT, a configuration file a teacher edits and
# that package upgrades keep.

set(MIRUTANA_LIBEXEC_DIR ${CMAKE_INSTALL_LIBDIR}/mirutana)
set(MIRUTANA_SYSCONF_DIR ${CMAKE_INSTALL_FULL_SYSCONFDIR}/mirutana)

install(TARGETS mirutana RUNTIME DESTINATION ${MIRUTANA_LIBEXEC_DIR})
install(CODE "
  set(dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${dest}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../${MIRUTANA_LIBEXEC_DIR}/mirutana \"\${dest}/${CMAKE_INSTALL_BINDIR}/mirutana\" SYMBOLIC)
  file(CREATE_LINK ${MIRUTANA_SYSCONF_DIR}/RECDRV.DAT \"\${dest}/${MIRUTANA_LIBEXEC_DIR}/RECDRV.DAT\" SYMBOLIC)
")
install(FILES ${PROJECT_SOURCE_DIR}/assets/RECDRV.DAT DESTINATION ${MIRUTANA_SYSCONF_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/assets/mirutana.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/io.github.mirutana.mirutana.metainfo.xml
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
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6multimedia6 (>= 6.4), qt6-qpa-plugins, fonts-ipafont-gothic, fonts-ipafont-mincho, libc6, libstdc++6")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/assets/debian/conffiles)
include(CPack)
