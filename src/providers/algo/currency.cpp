// Provider module `currency`: currency and cryptocurrency codes, names, symbols and price tags.
// Only "pricetag" reads locale data (the locale's price formats); everything
// else comes from the built-in tables.
#include "providers/algo/currency.hpp"

#include <vector>

#include <fmt/format.h>

#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::currency {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// No-break space: a price never breaks between its code and its amount.
constexpr std::string_view NBSP = "\u00a0";

consteval bool symbols_follow_currencies() {
  // Same codes, strictly ascending; the code table differs only by NIS's place.
  for (std::size_t i = 1; i < CURRENCY_SYMBOLS.size(); ++i) {
    if (!(CURRENCY_SYMBOLS[i - 1].code < CURRENCY_SYMBOLS[i].code)) return false;
  }
  for (const Currency& c : CURRENCIES) {
    bool found = false;
    for (const CurrencySymbol& s : CURRENCY_SYMBOLS) found = found || s.code == c.code;
    if (!found) return false;
  }
  return CURRENCIES[62].code == "NIS" && CURRENCY_SYMBOLS[104].code == "NIS";
}
static_assert(symbols_follow_currencies());

std::string as_pair(const Currency& row) { return fmt::format("('{}', '{}')", row.code, row.name); }

}  // namespace

std::string pricetag(rng::Rng& rng, std::string_view locale) {
  const Currency& row = rng.pick(CURRENCIES);
  const std::vector<std::string>* formats =
      Vantor::field_values(locale::engine(), locale, "currency", "price_formats");
  const std::string_view pattern = formats != nullptr ? std::string_view(rng.pick(*formats)) : DEFAULT_PRICE_FORMAT;
  const std::string amount = rng.numerify(pattern);
  std::string out;
  out.reserve(row.code.size() + NBSP.size() + amount.size());
  out.append(row.code).append(NBSP).append(amount);
  return out;
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["currency"]: return as_pair(rng.pick(CURRENCIES));
    case NAMES["currency_code"]: return std::string(rng.pick(CURRENCIES).code);
    case NAMES["currency_name"]: return std::string(rng.pick(CURRENCIES).name);
    case NAMES["currency_symbol"]: return std::string(rng.pick(CURRENCY_SYMBOLS).symbol);
    case NAMES["cryptocurrency"]: return as_pair(rng.pick(CRYPTOCURRENCIES));
    case NAMES["cryptocurrency_code"]: return std::string(rng.pick(CRYPTOCURRENCIES).code);
    case NAMES["cryptocurrency_name"]: return std::string(rng.pick(CRYPTOCURRENCIES).name);
    case NAMES["pricetag"]: return pricetag(rng, locale);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::currency
