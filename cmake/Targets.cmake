include(GoogleTest)
include(GNUInstallDirs)

# sk_library(name SOURCES ... DEPS ... [PRIVATE_DEPS ...] [INTERNAL]): a
# library with include/ public. Static unless BUILD_SHARED_LIBS is on. Unless
# INTERNAL, it is installed with its headers and exported as
# SkinControls::name (the same name works inside this build).
# Every public header carries the export mark (see docs/adding-a-control.md).
function(sk_check_public_headers name dir)
  file(GLOB_RECURSE headers ${dir}/*.h)
  foreach(h ${headers})
    file(STRINGS ${h} mark REGEX "^#pragma GCC visibility push\\(default\\)$")
    if(NOT mark)
      message(FATAL_ERROR "${name}: public header ${h} lacks \"#pragma GCC visibility push(default)\" "
                          "after its opening comment (and \"#pragma GCC visibility pop\" at its end)")
    endif()
  endforeach()
endfunction()

function(sk_library name)
  cmake_parse_arguments(A "INTERNAL" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} ${A_SOURCES})
  add_library(SkinControls::${name} ALIAS ${name})
  target_include_directories(${name}
    PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION}
                                           SOVERSION ${PROJECT_VERSION_MAJOR})
  sk_warnings(${name})
  # Only the public headers' declarations leave a shared library: the
  # library builds with hidden visibility and each public header marks what
  # it declares as exported.
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  sk_check_public_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(NOT A_INTERNAL)
    install(TARGETS ${name} EXPORT SkinControlsTargets
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
      install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/
              DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    endif()
    set_property(GLOBAL APPEND PROPERTY SK_INSTALLED_LIBRARIES ${name})
  endif()
endfunction()

# sk_program(name): installs an executable target as one of the suite's tools.
function(sk_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# sk_test(name SOURCES ... DEPS ...): a GoogleTest program registered with CTest.
function(sk_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  sk_warnings(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       DISCOVERY_TIMEOUT 60)
endfunction()

# sk_bench(name SOURCES ... DEPS ...): a Google Benchmark program (not a test).
function(sk_bench name)
  if(NOT SK_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  sk_warnings(${name})
endfunction()

# sk_fuzzer(name SOURCES ... DEPS ...): a libFuzzer target, only with clang.
function(sk_fuzzer name)
  if(NOT SK_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
endfunction()

# sk_scenario_test(name SCRIPT EXPECTED_LOG): a CTest that runs a scenario
# script with skrun and compares its log line by line with EXPECTED_LOG
# (paths relative to the calling folder). It fails on the first differing
# line, on a failed expect and on a script error. Make the log the first time
# with `skrun SCRIPT > EXPECTED_LOG` and read it through before checking it in.
function(sk_scenario_test name script expected)
  get_filename_component(_script ${script} ABSOLUTE)
  get_filename_component(_expected ${expected} ABSOLUTE)
  add_test(NAME ${name} COMMAND skrun --golden ${_expected} ${_script})
endfunction()

# sk_scenario_tests(folder PREFIX p [SUFFIX s]): an sk_scenario_test named
# pNAMEs for every folder/NAME.skr that has its NAME.log beside it.
function(sk_scenario_tests folder)
  cmake_parse_arguments(A "" "PREFIX;SUFFIX" "" ${ARGN})
  file(GLOB _scripts ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.skr)
  foreach(script ${_scripts})
    get_filename_component(_name ${script} NAME_WE)
    string(REGEX REPLACE "[.]skr$" ".log" _log ${script})
    if(EXISTS ${_log})
      sk_scenario_test(${A_PREFIX}${_name}${A_SUFFIX} ${script} ${_log})
    endif()
  endforeach()
endfunction()
