# Run after a test program is built: lists its tests and writes one ctest test per test suite,
# which runs the whole suite in one process of its own (--gtest_filter=Suite.*). A process per
# suite rather than per test spares ctest hundreds of program start-ups (the sanitizers' set-up,
# the shared libraries, the leak check at exit) while the suites stay apart from each other.
#
# Input: TEST_PROGRAM (the program) and CTEST_FILE (the file to write). The tests take their
# environment from the variable shooter_test_environment, which the including file sets.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "ASAN_OPTIONS=detect_leaks=0" "${TEST_PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_PROGRAM} failed (${result}):\n${listing}\n${errors}")
endif()

# The listing: a suite line ("Suite." or "Prefix/Suite.  # TypeParam = ...") then its tests,
# indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)

if(NOT suites)
  message(FATAL_ERROR "${TEST_PROGRAM} lists no tests")
endif()
# The suites that take long, in seconds of a run beside other work (suite, then seconds): ctest
# starts them before the short ones (see the costs of the display tests in CMakeLists.txt).
set(suite_costs Stages/ReplayTest 170 AssetGenerator 160 ExtraStages/ExtraStageFrame 130
                Filters 80 Present 80 Blits 80 Music 70 ImagePack 70 LateSchedule 70)
set(content "")
foreach(suite IN LISTS suites)
  set(cost 0)
  list(FIND suite_costs "${suite}" at)
  if(at GREATER_EQUAL 0)
    math(EXPR at "${at} + 1")
    list(GET suite_costs ${at} cost)
  endif()
  string(APPEND content
    "add_test([=[${suite}]=] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT \"\${shooter_test_environment}\" COST ${cost})\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
