# The worked example's record file, one fixture for the desktop's, the
# Windows and the web edition's tests: written into <folder>/fakes/ as a
# C++ string of its bytes, for the tests to compile in.
function(mirutana_worked_example_fixture folder)
  set(fixture ${PROJECT_SOURCE_DIR}/tests/fixtures/worked-example.REC)
  file(READ ${fixture} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  file(WRITE ${folder}/fakes/WorkedExampleFile.inc "\"${escaped}\"\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fixture})
endfunction()
