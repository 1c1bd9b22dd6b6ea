# ctest's entries for a test runner. A suite of the game's own runs (tests/e2e, tests/app: each test
# launches the game against the local server and takes seconds) has an entry per test, so that they
# spread over the cores. Every other suite is one entry, one process: a process of the sanitized runner
# takes about a quarter of a second to start and end, more than most of its tests take. Its tests still
# start as in a fresh process (tests/support/FreshProcess.cpp), and each fixture puts back what it changes.
# The runner lists its tests when ctest starts, so a test added since the last configure is run too.
function(add_test_entries target)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_entries.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
"set(runner [[$<TARGET_FILE:${target}>]])
set(source_root [[${CMAKE_SOURCE_DIR}]])
set(work_dir [[${CMAKE_CURRENT_BINARY_DIR}]])
include([[${CMAKE_SOURCE_DIR}/cmake/TestEntriesList.cmake]])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
