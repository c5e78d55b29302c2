# Fails when a source of the Qt-free libraries (the shared rules, the drill,
# the summary's figures and the look) includes a Qt header.
file(GLOB_RECURSE sources ${SOURCE_DIR}/rules/* ${SOURCE_DIR}/drill/* ${SOURCE_DIR}/figures/* ${SOURCE_DIR}/look/*)
set(bad "")
foreach(f ${sources})
  file(STRINGS ${f} hits REGEX "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
  if(hits)
    list(APPEND bad "${f}: ${hits}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "Qt headers in the core:\n${bad}")
endif()
