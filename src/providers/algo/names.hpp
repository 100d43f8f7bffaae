// Exact formatter-name matching shared by the provider modules. The router
// finds a name's module with one lookup in its compile-time table; the module
// then finds the name among its own with a length test and at most a few
// byte comparisons: no allocation, no draw, no locale lookup. A module asked
// directly rejects a name that is not its own the same way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantor::providers::algo {

// A module's names bucketed by length at compile time. find() gives a name's
// position in the table (the order the module lists them in), or -1.
template <std::size_t N>
class NameTable {
 public:
  // Longer than any formatter name; a longer name is rejected by its length alone.
  static constexpr std::size_t MAX_LENGTH = 32;

  consteval explicit NameTable(const std::array<std::string_view, N>& names) : names_(names) {
    std::array<std::uint8_t, MAX_LENGTH + 2> count{};
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i].empty() || names[i].size() > MAX_LENGTH) throw "a formatter name must have 1 to 32 bytes";
      for (std::size_t j = 0; j < i; ++j) {
        if (names[j] == names[i]) throw "a formatter name is listed twice";
      }
      ++count[names[i].size() + 1];
    }
    // start_[len] .. start_[len + 1] is the bucket of names of length len.
    for (std::size_t len = 1; len < start_.size(); ++len) {
      start_[len] = static_cast<std::uint8_t>(start_[len - 1] + count[len]);
    }
    std::array<std::uint8_t, MAX_LENGTH + 2> next = start_;
    for (std::size_t i = 0; i < N; ++i) by_length_[next[names[i].size()]++] = static_cast<std::uint8_t>(i);
  }

  constexpr int find(std::string_view name) const {
    const std::size_t len = name.size();
    if (len > MAX_LENGTH) return -1;
    for (std::size_t k = start_[len]; k < start_[len + 1]; ++k) {
      const std::size_t i = by_length_[k];
      // Same length, so this is one fixed-size byte comparison.
      if (std::char_traits<char>::compare(names_[i].data(), name.data(), len) == 0) return static_cast<int>(i);
    }
    return -1;
  }

  // The position of a name written in the source; a misspelt name does not compile.
  consteval int operator[](std::string_view name) const {
    const int i = find(name);
    if (i < 0) throw "not a name of this table";
    return i;
  }

  static constexpr std::size_t size() { return N; }

 private:
  static_assert(N > 0 && N < 256);
  std::array<std::string_view, N> names_;
  std::array<std::uint8_t, MAX_LENGTH + 2> start_{};
  std::array<std::uint8_t, N> by_length_{};
};

}  // namespace vantor::providers::algo
