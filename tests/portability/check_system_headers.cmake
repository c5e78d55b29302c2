# Fails when a source outside the platform layer includes an operating
# system's own header (POSIX or Windows): the program must build for Windows
# and Linux alike, and only src/platform may tell them apart. One file
# besides: the beep's player for Windows, which CMake builds only there and
# which calls Windows' sound function (Qt Gui has none); it may include
# Windows' headers but, like every other, never ask which system it is on.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(system_headers
  "unistd\\.h" "fcntl\\.h" "sys/[a-z_]+\\.h" "dirent\\.h" "pwd\\.h" "grp\\.h" "dlfcn\\.h" "pthread\\.h"
  "termios\\.h" "poll\\.h" "syslog\\.h" "io\\.h" "direct\\.h" "windows\\.h" "winbase\\.h" "shlobj\\.h" "mmsystem\\.h")
list(JOIN system_headers "|" alternatives)
set(bad "")
foreach(f ${sources})
  if(f MATCHES "/src/platform/")
    continue()
  endif()
  set(hits "")
  if(NOT f MATCHES "/src/sound/PlaySoundBeep\\.cpp$")
    file(STRINGS ${f} hits REGEX "#[ \t]*include[ \t]*[<\"](${alternatives})[>\"]")
  endif()
  # Nor may it ask which system it is built for.
  file(STRINGS ${f} checks REGEX "#[ \t]*(if|ifdef|ifndef|elif).*(_WIN32|_WIN64|__linux__|__APPLE__|Q_OS_[A-Z]+)")
  list(APPEND hits ${checks})
  if(hits)
    list(APPEND bad "${f}: ${hits}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "System headers or system checks outside src/platform:\n${bad}")
endif()
