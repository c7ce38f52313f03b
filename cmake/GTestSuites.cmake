# Run after a test executable is linked: lists its tests and writes one ctest test per suite (or per test).
# Each test process pays the sanitized libraries' start-up (relocations, global registration: about
# a second), which is most of the test time when every test is a process of its own; a suite shares
# one. Inputs: -DEXE= -DNAME= -DOUT= -DWORKDIR= -DTIMEOUT= -DCOST= (ctest starts costlier tests first)
# -DPROCESSORS= (the cores ctest counts a suite as) -DPER_TEST=ON (one ctest test per test instead:
# for executables whose tests each take long, so that ctest runs a suite's tests side by side)
execute_process(COMMAND "${EXE}" --gtest_list_tests --gtest_also_run_disabled_tests
  WORKING_DIRECTORY "${WORKDIR}" OUTPUT_VARIABLE listing ERROR_VARIABLE errors
  RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${listing}${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(suite "")
function(pav_add_listed test filter)
  string(APPEND script
    "add_test([==[${test}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==] --gtest_also_run_disabled_tests)\n"
    "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] TIMEOUT ${TIMEOUT} COST ${COST} PROCESSORS ${PROCESSORS})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()
foreach(line IN LISTS lines)
  # Suite lines start in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = ...");
  # test lines are indented ("  Test" or "  Test/0  # GetParam() = ...").
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT PER_TEST)
      pav_add_listed("${NAME}:${suite}" "${suite}.*")
    endif()
  elseif(PER_TEST AND NOT suite STREQUAL "" AND line MATCHES "^  +([^ #]+)")
    pav_add_listed("${NAME}:${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
