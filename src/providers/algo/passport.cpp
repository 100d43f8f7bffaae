// Provider module `passport`: a holder's name, a date of birth and a document
// number from the locale's patterns. No clock is read: the date of birth is
// the date module's, from the same fixed range.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "locale.hpp"
#include "providers/algo/date_time.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::passport {
namespace {

constexpr NameTable NAMES(FORMATTERS);

struct HolderGender {
  std::string_view first_names_field;
  std::string_view fallback_first_name;
};

constexpr HolderGender MALE{"first_names_male", "John"};
constexpr HolderGender FEMALE{"first_names_female", "Jane"};
constexpr HolderGender NONBINARY{"first_names_nonbinary", "Alex"};

// 49.3 % male, 49.3 % female, 1.4 % nonbinary.
const HolderGender& holder_gender(rng::Rng& rng) {
  const double f = rng.fraction();
  if (f < 0.493) return MALE;
  if (f < 0.986) return FEMALE;
  return NONBINARY;
}

std::string pick_or(rng::Rng& rng, const std::vector<std::string>* list, std::string_view fallback) {
  return list != nullptr ? rng.pick(*list) : std::string(fallback);
}

std::string passport_owner(rng::Rng& rng, std::string_view locale) {
  const HolderGender& gender = holder_gender(rng);
  const LocaleStore& store = locale::engine();
  // The gendered list through the whole locale chain comes before any
  // locale's list without a gender.
  const auto* first_names = Vantor::field_values(store, locale, "person", gender.first_names_field);
  if (first_names == nullptr) first_names = Vantor::field_values(store, locale, "person", "first_names");
  const std::string first = pick_or(rng, first_names, gender.fallback_first_name);
  const std::string last = pick_or(rng, Vantor::field_values(store, locale, "person", "last_names"), "Smith");
  return fmt::format("{} {}", first, last);
}

std::string passport_number(rng::Rng& rng, std::string_view locale) {
  const LocaleStore& store = locale::engine();
  const auto* patterns = Vantor::field_values(store, locale, "passport", "passport_number_formats");
  if (patterns == nullptr) patterns = Vantor::field_values(store, locale, "passport", "electronic_passport_number_formats");
  const std::uint64_t d = rng.next_u64();
  std::string_view pattern;
  if (patterns != nullptr) {
    pattern = (*patterns)[static_cast<std::size_t>(d % patterns->size())];
  } else {
    pattern = (d & 1U) == 0 ? "?########" : "#########";
  }
  const std::string digits = rng.numerify(pattern);
  return rng.lexify(digits, rng::UPPER_LETTERS);
}

}  // namespace

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["passport_owner"]: return passport_owner(rng, locale);
    case NAMES["passport_dob"]: return date_time::date_of_birth(rng);
    case NAMES["passport_number"]: return passport_number(rng, locale);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::passport
