# Run by ctest as it starts (cmake/TestEntries.cmake): adds the entries of one test runner.
cmake_policy(VERSION 3.20)
# The headless runs that follow the beginner guide through a new account's first hour of game time (one
# account, or three at once in three languages): the longest tests, started first.
set(long_runs "^(GuideRun\\.ANewAccount.*|AppRun\\.TheDevicesLanguageChangesNoPlay)$")

# The suites defined in the game's runs' sources have an entry per test.
file(GLOB run_sources "${source_root}/tests/e2e/*.cpp" "${source_root}/tests/app/*.cpp")
set(per_test "")
foreach(source IN LISTS run_sources)
  file(STRINGS "${source}" lines REGEX "^TEST(_F|_P)?\\([A-Za-z0-9_]+,")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^TEST(_F|_P)?\\(([A-Za-z0-9_]+),.*" "\\2" suite "${line}")
    list(APPEND per_test "${suite}")
  endforeach()
endforeach()

execute_process(COMMAND "${runner}" --gtest_list_tests WORKING_DIRECTORY "${work_dir}" TIMEOUT 60
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing_error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  # Fails in ctest's report rather than leaving it with no tests, which it would count as a pass.
  add_test(tests_not_listed "${runner}" --gtest_list_tests)
  return()
endif()

string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ ]+#.*$" "" line "${line}")  # a typed or parameterised test's comment
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^.*/" "" base "${suite}")  # Prefix/Suite of a parameterised suite
    if(base IN_LIST per_test)
      set(one_each TRUE)
    else()
      set(one_each FALSE)
      add_test("${suite}.*" "${runner}" "--gtest_filter=${suite}.*")
      set_tests_properties("${suite}.*" PROPERTIES WORKING_DIRECTORY "${work_dir}" TIMEOUT 300)
    endif()
  elseif(line MATCHES "^  ([^ ]+)$" AND one_each AND NOT suite STREQUAL "")
    set(name "${suite}.${CMAKE_MATCH_1}")
    if(name MATCHES "\\.DISABLED_")
      continue()
    endif()
    add_test("${name}" "${runner}" "--gtest_filter=${name}")
    if(name MATCHES "${long_runs}")
      set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${work_dir}" TIMEOUT 1500 COST 1000)
    else()
      set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${work_dir}" TIMEOUT 120)
    endif()
  endif()
endforeach()
