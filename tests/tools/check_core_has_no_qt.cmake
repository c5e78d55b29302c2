# Fails when a source of the drill's rules includes a Qt header.
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/bands/* ${SOURCE_DIR}/problems/*
  ${SOURCE_DIR}/checking/* ${SOURCE_DIR}/records/* ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
set(bad "")
foreach(f ${sources})
  if(f MATCHES "/platform/qt/")
    continue()
  endif()
  file(STRINGS ${f} hits REGEX "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
  if(hits)
    list(APPEND bad "${f}: ${hits}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "Qt headers in the core:\n${bad}")
endif()
