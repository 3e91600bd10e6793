# The checking build, a build tree of its own beside build/ (scripts/test.sh runs it):
#
#   -DTARVISK_SANITIZE=ON  with Clang (-DCMAKE_CXX_COMPILER=clang++): everything (programs, tests,
#                          benchmarks) with AddressSanitizer and UndefinedBehaviorSanitizer, and
#                          with libFuzzer's coverage instrumentation (-fsanitize=fuzzer-no-link),
#                          so that the libFuzzer targets of tests/fuzz, which this tree builds as
#                          well, link the same libraries as the tests. Each target replays its
#                          seeds as a test of the suite (label "fuzz").
#
# scripts/build-asan.sh configures and builds it into build-asan/; scripts/sanitize.sh runs the
# suite there, scripts/fuzz.sh runs the fuzz targets. The tree is meant for checking, not for use:
# its programs are slow and large.

option(TARVISK_SANITIZE "The checking build: sanitizers and fuzz targets (Clang only)" OFF)

if(TARVISK_SANITIZE AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TARVISK_SANITIZE needs Clang for libFuzzer: configure a tree of its own "
                      "with -DCMAKE_CXX_COMPILER=clang++ (scripts/build-asan.sh does)")
endif()

if(TARVISK_SANITIZE)
  # An undefined behaviour ends the program like a memory fault does, so neither a test nor a fuzz
  # run can pass over it. The standard library checks its own preconditions as well (an index
  # beyond a string's end that still lies inside its buffer is no memory fault for the sanitizer).
  # The coverage for the fuzzer goes into every object; the fuzzer's own main is linked into the
  # fuzz targets alone (tests/fuzz), and in every other program the coverage calls go nowhere.
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)

  # The tests' environment, set by CTest itself (this file runs in the ctest process before any
  # test, so every test and the programs it starts inherit it): the known leak outside our code
  # is suppressed, and undefined behaviour is reported with its stack.
  set(TARVISK_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)
  file(WRITE ${PROJECT_BINARY_DIR}/SanitizerEnvironment.cmake
       "set(ENV{LSAN_OPTIONS} \"suppressions=${TARVISK_LSAN_SUPPRESSIONS}:print_suppressions=0\")\n"
       "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1\")\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
               ${PROJECT_BINARY_DIR}/SanitizerEnvironment.cmake)
endif()

# tarvisk_without_sanitizers(<target>): a test's stand-in for an outside program (the packaged ISP
# tool, say) is built as that program is, without the sanitizers, so that it starts as quickly:
# tests time what the downloader does from the moment the tool started.
function(tarvisk_without_sanitizers target)
  if(TARVISK_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_link_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()
