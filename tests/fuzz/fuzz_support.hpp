// What the fuzz targets share: a broken promise of the code under test ends
// the run like a crash, so libFuzzer keeps the input that showed it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vantor_fuzz {

[[noreturn]] inline void finding(std::string_view what) {
  std::fprintf(stderr, "FUZZ FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

inline void check(bool holds, std::string_view what) {
  if (!holds) finding(what);
}

}  // namespace vantor_fuzz
