# The two checking builds, each in a build tree of its own (scripts/test.sh runs both):
#
#   -DTARVISK_SANITIZE=ON  everything (programs, tests) with AddressSanitizer and
#                          UndefinedBehaviorSanitizer; any compiler that has them (GCC, Clang).
#                          scripts/sanitize.sh builds it into build-asan/ and runs the suite.
#   -DTARVISK_FUZZ=ON      the libFuzzer targets of tests/fuzz and the libraries they test, with
#                          both sanitizers as well; Clang only (CC=clang CXX=clang++).
#                          scripts/fuzz.sh builds it into build-fuzz/ and runs the targets.
#
# A tree with either switch is meant for checking, not for use: its programs are slow and large.

option(TARVISK_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TARVISK_FUZZ "Build the libFuzzer targets of tests/fuzz (Clang only)" OFF)

if(TARVISK_SANITIZE AND TARVISK_FUZZ)
  message(FATAL_ERROR "TARVISK_SANITIZE and TARVISK_FUZZ go into build trees of their own")
endif()

# An undefined behaviour ends the program like a memory fault does, so a test or a fuzz run
# cannot pass over it. The standard library checks its own preconditions as well (an index
# beyond a string's end that still lies inside its buffer is no memory fault for the sanitizer).
set(TARVISK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)

if(TARVISK_SANITIZE)
  add_compile_options(${TARVISK_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  # GCC's flow analysis sees uninitialised values in the standard library's own code (std::regex)
  # once the sanitizers instrument it; the normal build keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()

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

if(TARVISK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TARVISK_FUZZ needs Clang for libFuzzer: configure with CXX=clang++")
  endif()
  # Coverage for the fuzzer in every object; the fuzzer's own main is linked into the targets
  # alone (tests/fuzz).
  add_compile_options(-fsanitize=fuzzer-no-link ${TARVISK_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# tarvisk_without_sanitizers(<target>): a test's stand-in for an outside program (the packaged ISP
# tool, say) is built as that program is, without the sanitizers, so that it starts as quickly:
# tests time what the downloader does from the moment the tool started.
function(tarvisk_without_sanitizers target)
  if(TARVISK_SANITIZE OR TARVISK_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_link_options(${target} PRIVATE -fno-sanitize=all)
  endif()
endfunction()
