// Provider module `bank`: ABA routing numbers, BBANs and IBANs in the format
// of the locale's country, and SWIFT/BIC codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rng.hpp"

namespace vantor {
struct LocaleStore;
}

namespace vantor::providers::algo::bank {

// The national check characters a country writes inside its BBAN, one rule
// per kind. Countries whose account check depends on the bank (Germany, the
// United Kingdom, the Netherlands, Denmark...) or that have none get `none`.
enum class NationalKey : std::uint8_t {
  none,
  spain,             // the two control digits of the CCC, mod 11
  belgium,           // the last two digits: the first ten mod 97 (97 for 0)
  norway,            // the last digit: mod 11 over the ten before it
  france,            // the RIB key: mod 97 over bank, branch and account
  italy,             // the CIN letter: odd/even tables over the 22 others, mod 26
  portugal,          // the NIB: ISO 7064 mod 97-10 over the 19 others
  north_macedonia,   // ISO 7064 mod 97-10 over the 13 others
  czechia_slovakia,  // mod 11 over the account prefix and over the account number
  poland,            // the eighth digit of the sort code
  finland,           // the last digit: Luhn over the 13 before it
};

// The country, BBAN format and national key of a locale. In the format `#` is
// a digit, `?` a capital letter, `*` a check character that the key computes
// (no draw), and everything else itself.
struct BankParams {
  std::string_view country;
  std::string_view format;
  NationalKey key = NationalKey::none;
};

// By the exact locale code (case-sensitive); codes not in the table get the
// "GB" default row. No draw.
BankParams locale_bank_params(std::string_view locale);

// The format with each `#` and `?` drawn, left to right; every other
// character, `*` included, is copied.
std::string expand_bban(rng::Rng& rng, std::string_view format);

// Writes the check characters of `key` into `bban`, which has the length of
// that key's format; a BBAN of any other length is left as it is. Besides the
// check characters, Belgium's rule may replace an unassigned bank code, and
// the mod 11 rules (Norway, Czechia and Slovakia) may step one digit so that
// the check is never 10 (see bank.cpp); nothing is drawn.
void apply_national_key(NationalKey key, std::string& bban);

// A BBAN of the locale's format with its national check characters: the
// draws of `expand_bban`, then `apply_national_key`.
std::string national_bban(rng::Rng& rng, const BankParams& params);

// A SWIFT/BIC code: 8 characters for length 8, the 11-character form with a
// branch code for any other length. The parts come from the locale lists of
// `store` where they exist.
std::string swift_inner(const LocaleStore& store, rng::Rng& rng, std::string_view locale, std::size_t length);
// The same over the process-wide locale store.
std::string swift_inner(rng::Rng& rng, std::string_view locale, std::size_t length);

}  // namespace vantor::providers::algo::bank
