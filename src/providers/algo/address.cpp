// Provider module `address`: postcodes from the locale's patterns, country
// codes from the locale's list or the built-in table, and the "current"
// country read off the region part of the locale code itself.
#include "providers/algo/address.hpp"

#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "text.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::address {
namespace {

constexpr NameTable NAMES(FORMATTERS);

constexpr char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_code(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
  }
  return true;
}

const Country& random_country(rng::Rng& rng) { return rng.pick(COUNTRIES); }

std::string postcode(rng::Rng& rng, std::string_view locale) {
  if (const locale::List* patterns = Vantor::field_values(locale::engine(), locale, "address", "postcode_formats")) {
    const std::string& pattern = rng.pick(*patterns);
    const std::string digits = rng.numerify(pattern);
    // Letters come from all 52 and are upper-cased with the rest afterwards.
    const std::string letters = rng.lexify(digits, rng::LETTERS);
    return text::to_upper(letters);
  }
  return rng.numerify("#####");
}

std::string country_code(rng::Rng& rng, std::string_view locale) {
  if (auto code = Vantor::lpick(rng, locale, "address", "alpha_2_country_codes")) return *std::move(code);
  return std::string(random_country(rng).alpha2);
}

std::string current_country(rng::Rng& rng, std::string_view locale) {
  if (const auto region = region_of(locale)) {
    for (const Country& c : COUNTRIES) {
      if (same_code(c.alpha2, *region)) return std::string(c.name);
    }
  }
  return std::string(random_country(rng).name);
}

// The region is returned as it stands, whether or not it names a country.
std::string current_country_code(rng::Rng& rng, std::string_view locale) {
  if (auto region = region_of(locale)) return *std::move(region);
  return std::string(random_country(rng).alpha2);
}

}  // namespace

std::optional<std::string> region_of(std::string_view locale) {
  const std::size_t start = locale.find('_');
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view rest = locale.substr(start + 1);
  rest = rest.substr(0, rest.find('_'));
  return text::to_upper(rest);
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["postcode"]: return postcode(rng, locale);
    case NAMES["country_code"]: return country_code(rng, locale);
    case NAMES["current_country"]: return current_country(rng, locale);
    case NAMES["current_country_code"]: return current_country_code(rng, locale);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::address
