#pragma once

#include <cstdio>

// Stops the process when a property that a fuzz target checks does not hold: the fuzzer reports
// it as a crash and keeps the input that caused it. (assert() is compiled out in the optimised
// builds the fuzzer runs.)
#define FUZZ_CHECK(condition)                                                                      \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "%s:%d: property does not hold: %s\n", __FILE__, __LINE__, #condition); \
      __builtin_trap();                                                                            \
    }                                                                                              \
  } while (0)
