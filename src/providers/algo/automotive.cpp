// Provider module `automotive`: licence plates and vehicle identification numbers.
#include "providers/algo/automotive.hpp"

#include <array>
#include <cstdint>

#include "failure.hpp"
#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::automotive {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// The weights of positions 1 to 17; position 9 is the check character itself.
constexpr std::array<unsigned, 17> WEIGHTS = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};

// Transliteration: A-I count 1-9, J-R 1-9, S-Z 2-9; I, O and Q never occur.
constexpr unsigned value_of(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'I') return static_cast<unsigned>(c - 'A') + 1;
  if (c >= 'J' && c <= 'R') return static_cast<unsigned>(c - 'J') + 1;
  if (c >= 'S' && c <= 'Z') return static_cast<unsigned>(c - 'S') + 2;
  return 0;
}
static_assert(value_of('A') == 1 && value_of('H') == 8 && value_of('J') == 1 && value_of('N') == 5 &&
              value_of('P') == 7 && value_of('R') == 9 && value_of('S') == 2 && value_of('Z') == 9);

}  // namespace

std::string vin(rng::Rng& rng) {
  std::string out(17, '0');
  for (std::size_t i = 0; i < 8; ++i) out[i] = VIN_CHARS[static_cast<std::size_t>(rng.below(VIN_CHARS.size()))];
  for (std::size_t i = 9; i < 13; ++i) out[i] = VIN_CHARS[static_cast<std::size_t>(rng.below(VIN_CHARS.size()))];
  for (std::size_t i = 13; i < 17; ++i) out[i] = rng.digit();
  out[8] = vin_check(out);
  return out;
}

char vin_check(std::string_view vin) {
  if (vin.size() != WEIGHTS.size()) fail("a VIN has 17 characters, not " + std::to_string(vin.size()));
  unsigned sum = 0;
  for (std::size_t i = 0; i < vin.size(); ++i) sum += WEIGHTS[i] * value_of(vin[i]);
  const unsigned check = sum % 11;
  return check == 10 ? 'X' : static_cast<char>('0' + check);
}

std::string license_plate(const LocaleStore& store, rng::Rng& rng, std::string_view locale) {
  if (const std::vector<std::string>* patterns = Vantor::field_values(store, locale, "automotive", "license_formats")) {
    const std::string& pattern = rng.pick(*patterns);
    // Letters first (capitals only), then the digits.
    const std::string lettered = rng.lexify(pattern, rng::UPPER_LETTERS);
    return rng.numerify(lettered);
  }
  // Without data the digits come first, and the letters may be of either case.
  const std::string numbered = rng.numerify(FALLBACK_PLATE);
  return rng.lexify(numbered, rng::LETTERS);
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["license_plate"]: return license_plate(locale::engine(), rng, locale);
    case NAMES["vin"]: return vin(rng);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::automotive
