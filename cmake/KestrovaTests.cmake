# kv_add_test_dir(<dir> LABEL <label> LINK <targets...> [GUI] [FIXTURES <fixtures>])
# The test_*.cpp files of <dir>, with its *_fixture.cpp and *_helpers.cpp, build as one
# test program named after the folder (tests/core/roll: core_roll_tests), whose GoogleTest
# suites are registered with CTest under <label> (ctest -L <label>), a test per suite. Each
# test file keeps its own helpers and fixtures in an anonymous namespace, so the files of a
# folder link together. The program's name is left in KV_TEST_TARGET for the caller.
# The headers that the test files read (GoogleTest, the standard library, the game state,
# Qt for GUI tests) are precompiled once for all the programs of a kind: see
# tests/CMakeLists.txt. GUI tests run on Qt's offscreen platform.
# FIXTURES names CTest fixtures that every test of the folder requires.
find_package(GTest REQUIRED)

set(KV_TEST_PCH_HEADERS
  <gtest/gtest.h>
  <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <deque> <filesystem>
  <fstream> <functional> <limits> <map> <memory> <set> <sstream> <string> <utility> <vector>)

set(KV_TEST_UNITY_BATCH 0 CACHE STRING "Test files per translation unit (0: a whole folder)")

function(kv_add_test_dir dir)
  cmake_parse_arguments(T "GUI" "LABEL;FIXTURES" "LINK" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${dir}/test_*.cpp")
  if(NOT _sources)
    return()
  endif()
  file(GLOB _helpers CONFIGURE_DEPENDS "${dir}/*_fixture.cpp" "${dir}/*_helpers.cpp")
  if(_helpers)
    list(REMOVE_ITEM _helpers ${_sources})
  endif()
  file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}/tests" "${dir}")
  string(REPLACE "/" "_" _target "${_rel}_tests")
  add_executable(${_target} ${_sources} ${_helpers})
  # The shared fixtures hold the tests' pixel and table loops: in the Check build they are
  # optimised like the libraries, so they do without the unoptimised precompiled headers.
  if(_helpers)
    set_source_files_properties(${_helpers} PROPERTIES
      COMPILE_OPTIONS "$<$<CONFIG:Check>:-O1>" SKIP_PRECOMPILE_HEADERS ON
      SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  # The test files of a folder compile together, as one translation unit by default: most
  # of each file's cost is the test framework's and the headers' code, which is then built
  # once. File-local names are therefore unique within a folder.
  set_target_properties(${_target} PROPERTIES
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KV_TEST_UNITY_BATCH})
  target_link_libraries(${_target} PRIVATE ${T_LINK} kv_warnings GTest::gtest GTest::gmock)

  # Moc runs only for a program whose test files declare Qt objects of their own.
  set(_moc OFF)
  foreach(_src IN LISTS _sources _helpers)
    file(STRINGS "${_src}" _qobject REGEX "Q_OBJECT")
    if(_qobject)
      set(_moc ON)
    endif()
  endforeach()
  set_target_properties(${_target} PROPERTIES AUTOMOC ${_moc})

  if(T_GUI)
    target_link_libraries(${_target} PRIVATE kv_gui_test_main)
    target_precompile_headers(${_target} REUSE_FROM kv_gui_test_main)
    set(_env "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${_target} PRIVATE GTest::gtest_main)
    target_precompile_headers(${_target} REUSE_FROM kv_core_test_pch)
    set(_env "")
  endif()

  # One CTest test per suite: a suite's cases share one process, which spares each case
  # the start-up of a sanitized program (most of a GUI case's time).
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${_target}_include.cmake")
  file(GENERATE OUTPUT "${_include}" CONTENT
"set(KV_TEST_PROGRAM [==[$<TARGET_FILE:${_target}>]==])
set(KV_TEST_LABEL [==[${T_LABEL}]==])
set(KV_TEST_ENV [==[${_env}]==])
set(KV_TEST_FIXTURES [==[${T_FIXTURES}]==])
set(KV_SUITES_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${_target}_suites.cmake]==])
set(KV_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/KestrovaSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
  set(KV_TEST_TARGET ${_target} PARENT_SCOPE)
endfunction()
