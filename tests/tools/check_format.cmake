# Fails when a C++ file of the project is not formatted by .clang-format.
file(GLOB_RECURSE files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp
  ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp)
list(FILTER files EXCLUDE REGEX "\\.inc$")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  RESULT_VARIABLE result ERROR_VARIABLE errors WORKING_DIRECTORY ${ROOT})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Not formatted (run clang-format -i):\n${errors}")
endif()
