# Fails when a source outside the Qt platform layer includes an operating
# system's own header (POSIX or Windows): the program must build for Windows
# and Linux alike, and only src/platform/qt may tell them apart.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(system_headers
  "unistd\\.h" "fcntl\\.h" "sys/[a-z_]+\\.h" "dirent\\.h" "pwd\\.h" "grp\\.h" "dlfcn\\.h" "pthread\\.h"
  "termios\\.h" "poll\\.h" "syslog\\.h" "io\\.h" "direct\\.h" "windows\\.h" "winbase\\.h" "shlobj\\.h")
list(JOIN system_headers "|" alternatives)
set(bad "")
foreach(f ${sources})
  if(f MATCHES "/platform/qt/")
    continue()
  endif()
  file(STRINGS ${f} hits REGEX "#[ \t]*include[ \t]*[<\"](${alternatives})[>\"]")
  if(hits)
    list(APPEND bad "${f}: ${hits}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "System headers outside src/platform/qt:\n${bad}")
endif()
