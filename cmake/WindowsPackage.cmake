# The Windows program for schools, made by the Windows build in
# <build>/dist: the folder as installed (mirutana/), the installer
# (mirutana-<version>-setup.exe, NSIS) and a zip of the same folder
# (mirutana-<version>-windows.zip), for a USB stick.
find_program(MIRUTANA_MAKENSIS makensis REQUIRED)
set(dist ${CMAKE_BINARY_DIR}/dist)
set(folder ${dist}/mirutana)
set(installer ${dist}/mirutana-${PROJECT_VERSION}-setup.exe)
set(zip ${dist}/mirutana-${PROJECT_VERSION}-windows.zip)
set(lists ${CMAKE_BINARY_DIR}/windows-installer)

# The platform plugin and the style of Windows' own controls (message
# boxes, option buttons, the viewer's list); PNG is built into Qt Gui.
set(plugins "platforms=$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>")
if(TARGET Qt6::QWindowsVistaStylePlugin)
  list(APPEND plugins "styles=$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>")
endif()
# Where the DLLs come from: Qt's, the compiler's runtime, mingw-w64's.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name OUTPUT_VARIABLE libgcc
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(gcc_folder ${libgcc} DIRECTORY)
set(search "$<TARGET_FILE_DIR:Qt6::Core>" ${gcc_folder} /usr/${MINGW_TRIPLET}/lib)

set(installer_script ${PROJECT_SOURCE_DIR}/assets/windows/installer.nsi)
add_custom_command(OUTPUT ${installer} ${zip}
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DPROGRAM=$<TARGET_FILE:mirutana>
          "-DMODULES=$<TARGET_FILE:mirutana_sound>" "-DPLUGINS=${plugins}"
          -DCONFIGURATION=${PROJECT_SOURCE_DIR}/assets/RECDRV.DAT "-DSEARCH=${search}"
          -DOBJDUMP=${CMAKE_OBJDUMP} -DSTRIP=${CMAKE_STRIP}
          -DINSTALL_LIST=${lists}/install.nsh -DUNINSTALL_LIST=${lists}/uninstall.nsh
          -P ${PROJECT_SOURCE_DIR}/cmake/WindowsFolder.cmake
  COMMAND ${MIRUTANA_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION} -DOUTFILE=${installer}
          -DINSTALL_LIST=${lists}/install.nsh -DUNINSTALL_LIST=${lists}/uninstall.nsh ${installer_script}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${dist} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip mirutana
  DEPENDS mirutana mirutana_sound ${installer_script} ${PROJECT_SOURCE_DIR}/cmake/WindowsFolder.cmake
          ${PROJECT_SOURCE_DIR}/assets/RECDRV.DAT
  COMMENT "The Windows installer and zip in ${dist}"
  VERBATIM)
add_custom_target(windows_package ALL DEPENDS ${installer} ${zip})
