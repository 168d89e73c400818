# Run by CTest before the tests (through the test folder's TEST_INCLUDE_FILES): registers
# one CTest test per GoogleTest suite of a test program, named <label>.<suite>, which runs
# that suite's cases in one process. The suite list is read from the program
# (--gtest_list_tests) when the program is newer than the list kept beside it.
# Expects KV_TEST_PROGRAM, KV_TEST_LABEL, KV_TEST_ENV, KV_TEST_FIXTURES, KV_SUITES_FILE
# and KV_CMAKE.
if(NOT EXISTS "${KV_TEST_PROGRAM}")
  add_test("${KV_TEST_LABEL}.NOT_BUILT" "${KV_TEST_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${KV_SUITES_FILE}" OR "${KV_TEST_PROGRAM}" IS_NEWER_THAN "${KV_SUITES_FILE}")
  execute_process(
    COMMAND "${KV_CMAKE}" -E env ${KV_TEST_ENV} "${KV_TEST_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE _list ERROR_VARIABLE _errors RESULT_VARIABLE _rc TIMEOUT 60)
  if(NOT _rc EQUAL 0)
    add_test("${KV_TEST_LABEL}.LIST_FAILED" "${KV_TEST_PROGRAM}" --gtest_list_tests)
    return()
  endif()
  set(_lines "")
  string(REPLACE "\n" ";" _list "${_list}")
  foreach(_line IN LISTS _list)
    # A suite line stands at the left and ends with a dot (a comment may follow).
    if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(_suite "${CMAKE_MATCH_1}")
      set(_name "${KV_TEST_LABEL}.${_suite}")
      string(APPEND _lines
        "add_test([==[${_name}]==] [==[${KV_TEST_PROGRAM}]==] [==[--gtest_filter=${_suite}.*]==])\n"
        "set_tests_properties([==[${_name}]==] PROPERTIES LABELS [==[${KV_TEST_LABEL}]==]"
        " ENVIRONMENT [==[${KV_TEST_ENV}]==] TIMEOUT 900")
      if(KV_TEST_FIXTURES)
        string(APPEND _lines " FIXTURES_REQUIRED [==[${KV_TEST_FIXTURES}]==]")
      endif()
      string(APPEND _lines ")\n")
    endif()
  endforeach()
  file(WRITE "${KV_SUITES_FILE}" "${_lines}")
endif()
include("${KV_SUITES_FILE}")
