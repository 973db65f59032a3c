# Helpers shared by every folder's CMakeLists.txt. Headers are included by their path from the
# repository root, which each library passes on to whatever links it.

# tessel_add_library(<name> <STATIC|INTERFACE> [sources...]): a library whose users include its
# headers from the repository root.
function(tessel_add_library name kind)
  add_library(${name} ${kind} ${ARGN})
  if(kind STREQUAL "INTERFACE")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# tessel_add_test(<name> SOURCES ... LIBS ... [SERIAL] [PROCESS_PER_TEST]): a GoogleTest executable
# whose tests ctest runs, each in a process of its own. SERIAL keeps its tests from running beside
# any other test.
# Each test carries the executable's name as its label, so `ctest -L <name>` runs one executable.
# The tests run in an empty folder of the executable's own in the build tree, never in the
# repository, so nothing the program or a user leaves there (steam_appid.txt, the uploader's data
# file) reaches them; they find the repository's files through TESSEL_SOURCE_DIR.
#
# Built for Windows, the executable is one ctest test instead, run under Wine by
# scripts/run-windows-test.sh, which leaves out the tests named in tests/windows-skips.txt and judges
# the run by its report: once (a Wine start costs up to a second, too much for every test case), or
# with PROCESS_PER_TEST each test case in a Wine process of its own, for tests that need one (the
# program's toolkit comes up once per process).
function(tessel_add_test name)
  cmake_parse_arguments(ARG "SERIAL;PROCESS_PER_TEST" "" "SOURCES;LIBS" ${ARGN})
  if(TESSEL_FUZZ OR NOT TESSEL_TESTS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(properties ENVIRONMENT "TESSEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS ${name})
  if(ARG_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  set(working_directory ${CMAKE_BINARY_DIR}/test-working-directories/${name})
  file(MAKE_DIRECTORY ${working_directory})
  if(WIN32)
    set(runner ${PROJECT_SOURCE_DIR}/scripts/run-windows-test.sh)
    if(ARG_PROCESS_PER_TEST)
      list(APPEND runner --process-per-test)
    endif()
    add_test(NAME ${name} COMMAND ${runner} $<TARGET_FILE:${name}> WORKING_DIRECTORY ${working_directory})
    if(ARG_PROCESS_PER_TEST)
      # The time of all its test cases together, not of one.
      list(APPEND properties TIMEOUT 1800)
    endif()
    set_tests_properties(${name} PROPERTIES ${properties})
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${working_directory}
    PROPERTIES ${properties})
endfunction()

# tessel_add_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark executable (not a test).
function(tessel_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TESSEL_BENCH OR TESSEL_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# tessel_add_fuzzer(<name> SOURCES ... LIBS ...): a libFuzzer target, built only with TESSEL_FUZZ.
function(tessel_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TESSEL_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# tessel_embed_file(<target> <file> <include name>): compiles <file> into <target> as the bytes of
# a brace initialiser, readable with #include "<include name>" from the target's sources.
function(tessel_embed_file target file include_name)
  set(output ${CMAKE_BINARY_DIR}/generated/${include_name})
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(CONFIGURE OUTPUT ${output} CONTENT "${bytes}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endfunction()
