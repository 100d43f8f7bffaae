// ASCII forms of names for user names, domains and e-mail addresses.
#pragma once

#include <string>
#include <string_view>

#include "locale.hpp"

namespace vantor::providers::algo::internet {

inline bool is_ascii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The text written in ASCII letters the way the locale's country romanises
// names: the locale's own list of romanised names first (field
// "romanised_names" of provider "internet": entries "native<TAB>ascii",
// sorted by the native text's bytes), then the transform of the locale's
// language. Text that is already ASCII comes back unchanged; characters no
// transform reads are left as they are (sanitising drops them).
std::string ascii_form(const LocaleStore& store, std::string_view locale, std::string_view text);

}  // namespace vantor::providers::algo::internet
