# kv_add_test_dir(<dir> LABEL <label> LINK <targets...> [GUI] [FIXTURES <fixtures>])
# Every test_*.cpp in <dir> becomes one test executable whose GoogleTest cases are
# registered with CTest under <label>. GUI tests run on Qt's offscreen platform.
# FIXTURES names CTest fixtures that every test of the folder requires.
include(GoogleTest)
find_package(GTest REQUIRED)

function(kv_add_test_dir dir)
  cmake_parse_arguments(T "GUI" "LABEL;FIXTURES" "LINK" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${dir}/test_*.cpp")
  file(GLOB _helpers CONFIGURE_DEPENDS "${dir}/*_fixture.cpp" "${dir}/*_helpers.cpp")
  foreach(_src IN LISTS _sources)
    get_filename_component(_name "${_src}" NAME_WE)
    set(_target "${T_LABEL}_${_name}")
    add_executable(${_target} ${_src} ${_helpers})
    target_link_libraries(${_target} PRIVATE ${T_LINK} kv_warnings GTest::gtest GTest::gmock)
    if(T_GUI)
      target_link_libraries(${_target} PRIVATE kv_gui_test_main)
      set(_env "QT_QPA_PLATFORM=offscreen")
    else()
      target_link_libraries(${_target} PRIVATE GTest::gtest_main)
      set(_env "")
    endif()
    set(_fixtures "")
    if(T_FIXTURES)
      set(_fixtures FIXTURES_REQUIRED "${T_FIXTURES}")
    endif()
    gtest_discover_tests(${_target}
      TEST_PREFIX "${T_LABEL}."
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "${_env}" TIMEOUT 600 ${_fixtures})
  endforeach()
endfunction()
