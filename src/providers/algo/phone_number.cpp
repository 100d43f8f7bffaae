// Provider module `phone_number`. Without a locale pattern the fallback still
// spends the draw that picking a pattern would have made.
#include "providers/algo/phone_number.hpp"

#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::phone_number {
namespace {

constexpr NameTable NAMES(FORMATTERS);

std::string from_patterns(rng::Rng& rng, std::string_view locale, std::string_view field,
                          std::string_view fallback) {
  if (const locale::List* patterns = Vantor::field_values(locale::engine(), locale, "phone_number", field)) {
    const std::string& pattern = rng.pick(*patterns);
    return rng.numerify(pattern);
  }
  rng.next_u64();  // discarded
  return rng.numerify(fallback);
}

// A list entry is a finished value: template characters in it stay as written.
std::string country_calling_code(rng::Rng& rng, std::string_view locale) {
  if (auto code = Vantor::lpick(rng, locale, "phone_number", "country_calling_codes")) return *std::move(code);
  return std::string(rng.pick(COUNTRY_CALLING_CODES));
}

}  // namespace

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["phone_number"]: return from_patterns(rng, locale, "formats", "###-###-####");
    case NAMES["msisdn"]: return from_patterns(rng, locale, "msisdn_formats", "#############");
    case NAMES["country_calling_code"]: return country_calling_code(rng, locale);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::phone_number
