// The locale store built from fuzzed locales.json and recipes.json texts, and
// resolution over the store built. One input holds both texts: the locales
// text, a NUL byte, the recipes text (an input without NUL is all locales
// text, with an empty recipes text). Neither JSON text can hold a raw NUL, so
// the split loses nothing.
//
// Failure is the one expected way out: a text the parsers refuse, or a
// generated value grown too long. Anything else is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "failure.hpp"
#include "fuzz_support.hpp"
#include "locale.hpp"
#include "text.hpp"

namespace {

using vantor::LocaleStore;
namespace locale = vantor::locale;

constexpr std::size_t MAX_LOCALES = 3;
constexpr std::size_t MAX_NAMES = 12;
constexpr std::uint64_t SEED = 20240601;
// Text one input may have generated before the rest of its calls are skipped:
// a store whose templates multiply has shown what it does after a value or
// two near the length cap, and each such value takes a second or more under
// the sanitizers.
constexpr std::size_t OUTPUT_BUDGET = std::size_t{32} << 20;
// Values longer than this are not generated a second time.
constexpr std::size_t TWICE_LIMIT = std::size_t{1} << 20;

std::size_t produced = 0;

bool spent() { return produced >= OUTPUT_BUDGET; }

// The direct locales parser promises the same store as the general reader
// whenever it takes a text.
void compare_locale_parsers(const std::string& text) {
  locale::LocaleMap fast;
  if (!locale::detail::parse_locales_fast(text, fast)) return;
  locale::LocaleMap general;
  try {
    general = locale::detail::parse_locales_with_reader(text);
  } catch (const vantor::Failure&) {
    vantor_fuzz::finding("the direct locales parser took a text the general reader refuses");
  }
  vantor_fuzz::check(fast == general, "the two locales parsers built different stores");
}

std::vector<std::string> sorted_recipe_names(const LocaleStore& store) {
  std::vector<std::string> names;
  names.reserve(store.recipes.size());
  for (const auto& entry : store.recipes) names.push_back(entry.first);
  std::sort(names.begin(), names.end());
  return names;
}

// A seeded call, made once, within the budget. A failure (a value grown past
// the length cap) ends the input's calls.
template <typename Call>
std::optional<std::optional<std::string>> once(Call call) {
  if (spent()) return std::nullopt;
  try {
    vantor::rng::Rng rng = vantor::rng::Rng::from_seed(SEED);
    std::optional<std::string> value = call(rng);
    produced += value ? value->size() : 0;
    return value;
  } catch (const vantor::Failure&) {
    produced = OUTPUT_BUDGET;
    return std::nullopt;
  }
}

// The same, and once more when the value is short: the same seed must give
// the same value.
template <typename Call>
void twice(Call call) {
  const auto first = once(call);
  if (!first || (*first && (*first)->size() > TWICE_LIMIT)) return;
  std::optional<std::string> second;
  vantor::rng::Rng rng = vantor::rng::Rng::from_seed(SEED);
  try {
    second = call(rng);
  } catch (const vantor::Failure&) {
    vantor_fuzz::finding("a seeded call failed the second time only");
  }
  vantor_fuzz::check(*first == second, "the same seed gave two different values");
}

void resolve(const LocaleStore& store) {
  std::vector<std::string> codes = locale::locales(store);
  if (codes.size() > MAX_LOCALES) codes.resize(MAX_LOCALES);
  codes.emplace_back("en_US");
  codes.emplace_back("zz_ZZ");

  // The recipes' names (self-referential templates live there), their field
  // names (which reach the choice fallback), and a few names nothing defines.
  std::vector<std::string> names = sorted_recipe_names(store);
  if (names.size() > MAX_NAMES) names.resize(MAX_NAMES);
  std::vector<std::string> fields;
  for (const std::string& name : names) fields.push_back(store.recipes.find(name)->second.field);
  for (const char* extra : {"postcode", "city_name", "no_such_formatter"}) names.emplace_back(extra);

  for (const std::string& code : codes) {
    for (const std::string& name : names) {
      // The router answers first, and some of its values read the clock: once only.
      (void)once([&](vantor::rng::Rng& rng) { return locale::gen(store, rng, code, name); });
      twice([&](vantor::rng::Rng& rng) { return locale::gen_depth(store, rng, code, name, 0); });
    }
    for (const std::string& field : fields) {
      twice([&](vantor::rng::Rng& rng) { return locale::choice_fallback(store, rng, code, field); });
    }
  }
  // One template naming all of those names, and an empty placeholder.
  std::string all = "{{ ";
  for (const std::string& name : names) all.append(name).append(" }} {{ ");
  all.append("}}");
  twice([&](vantor::rng::Rng& rng) -> std::optional<std::string> {
    return locale::parse_locale(store, rng, codes.front(), all, 0);
  });
  (void)locale::locale_formatters(store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  const std::string locales_text(input.substr(0, nul));
  const std::string recipes_text(nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1));
  // The store reads only files that passed the UTF-8 check; so do the parsers here.
  if (!vantor::text::is_valid_utf8(locales_text) || !vantor::text::is_valid_utf8(recipes_text)) return 0;

  compare_locale_parsers(locales_text);
  LocaleStore store;
  try {
    store = LocaleStore::parse(locales_text, recipes_text);
  } catch (const vantor::Failure&) {
    // A refused locales text hides the recipes parse: run that on its own.
    try {
      (void)locale::parse_recipes(recipes_text);
    } catch (const vantor::Failure&) {
    }
    return 0;
  }
  produced = 0;
  resolve(store);
  return 0;
}
