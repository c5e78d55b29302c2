# Lays out the Windows program's folder as it is installed, at build time
# (cmake -P, from WindowsPackage.cmake): the drill, its beep's player,
# RECDRV.DAT, the Qt platform and style plugins, and exactly the DLLs these
# load, found by reading their imports; all stripped. Also writes the
# installer's lists of the files to install and to remove.
#
# In: FOLDER, PROGRAM, MODULES (the beep's player), PLUGINS (each as
# subfolder=file), CONFIGURATION, SEARCH (folders holding DLLs), OBJDUMP,
# STRIP, INSTALL_LIST, UNINSTALL_LIST.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
set(files "")
macro(put source subfolder)
  get_filename_component(name ${source} NAME)
  if("${subfolder}" STREQUAL "")
    set(relative ${name})
  else()
    set(relative ${subfolder}/${name})
  endif()
  file(COPY_FILE ${source} ${FOLDER}/${relative})
  list(APPEND files ${relative})
endmacro()

put(${PROGRAM} "")
foreach(module ${MODULES})
  put(${module} "")
endforeach()
put(${CONFIGURATION} "")
set(plugin_files "")
foreach(plugin ${PLUGINS})
  string(REPLACE "=" ";" parts ${plugin})
  list(GET parts 0 subfolder)
  list(GET parts 1 file)
  file(MAKE_DIRECTORY ${FOLDER}/${subfolder})
  put(${file} ${subfolder})
  list(APPEND plugin_files ${file})
endforeach()

# The DLLs found in SEARCH; those of Windows itself are not there and stay
# unresolved. CMake looks for each imported DLL by its name in lower case, as
# Windows' names are blind to case; here the names keep their case
# (Qt6Core.dll), so it looks in a folder of lower-case links to them.
set(links ${FOLDER}.dlls)
file(REMOVE_RECURSE ${links})
file(MAKE_DIRECTORY ${links})
foreach(directory ${SEARCH})
  file(GLOB dlls ${directory}/*.dll)
  foreach(dll ${dlls})
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} lower)
    if(NOT EXISTS ${links}/${lower})
      file(CREATE_LINK ${dll} ${links}/${lower} SYMBOLIC)
    endif()
  endforeach()
endforeach()
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAM}
  MODULES ${MODULES} ${plugin_files}
  DIRECTORIES ${links}
  RESOLVED_DEPENDENCIES_VAR needed
  UNRESOLVED_DEPENDENCIES_VAR system)
foreach(link ${needed})
  file(REAL_PATH ${link} dll)
  put(${dll} "")
endforeach()
file(REMOVE_RECURSE ${links})

foreach(relative ${files})
  if(relative MATCHES "\\.(exe|dll)$")
    execute_process(COMMAND ${STRIP} --strip-unneeded ${FOLDER}/${relative} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# NSIS's lists: each file into its folder, and on removal each file, then
# the folders, which are removed only when empty.
list(SORT files)
set(install "")
set(uninstall "")
set(folders "")
foreach(relative ${files})
  get_filename_component(subfolder ${relative} DIRECTORY)
  string(REPLACE "/" "\\" windows ${relative})
  if(subfolder)
    string(REPLACE "/" "\\" windows_folder ${subfolder})
    string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    list(APPEND folders ${windows_folder})
  else()
    string(APPEND install "SetOutPath \"$INSTDIR\"\n")
  endif()
  string(APPEND install "File \"${FOLDER}/${relative}\"\n")
  string(APPEND uninstall "Delete \"$INSTDIR\\${windows}\"\n")
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(windows_folder ${folders})
  string(APPEND uninstall "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${INSTALL_LIST} "${install}")
file(WRITE ${UNINSTALL_LIST} "${uninstall}")
list(LENGTH files count)
message(STATUS "The Windows program's folder: ${count} files in ${FOLDER}")
