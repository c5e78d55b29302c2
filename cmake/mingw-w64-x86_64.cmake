# Cross-builds for 64-bit Windows with Debian's mingw-w64, posix thread
# variant (std::thread and std::mutex need it). Pass CMAKE_PREFIX_PATH to a
# Qt built for Windows; tools that run during the build come from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

# Libraries for Windows only: the compiler's own and those given in
# CMAKE_PREFIX_PATH (Qt for Windows), never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine when ctest starts them.
find_program(MIRUTANA_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(MIRUTANA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MIRUTANA_WINE})
endif()
