// Provider module `person`. Every lookup runs the whole locale chain before
// the next, more general field is tried, so a gendered list of "en_US" or
// "en" is preferred to the requested locale's own list without a gender.
#include "providers/algo/person.hpp"

#include <string>

#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::person {
namespace {

constexpr NameTable NAMES(FORMATTERS);

const locale::List* person_list(std::string_view locale, std::string_view field) {
  return Vantor::field_values(locale::engine(), locale, "person", field);
}

// The gendered field first, then the plain one; null when neither has a list.
const locale::List* gendered_list(std::string_view locale, std::string_view stem, std::string_view gender) {
  std::string field;
  field.reserve(stem.size() + 1 + gender.size());
  field.append(stem).append("_").append(gender);
  if (const locale::List* list = person_list(locale, field)) return list;
  return person_list(locale, stem);
}

}  // namespace

std::string name_gendered(rng::Rng& rng, std::string_view locale, std::string_view gender) {
  if (const locale::List* templates = gendered_list(locale, "formats", gender)) {
    const std::string& tpl = rng.pick(*templates);
    return Vantor::parse_locale(rng, locale, tpl, 0);
  }
  // No templates anywhere: first and last name through the locale data, each
  // written back in braces if nothing resolves it.
  std::string first = Vantor::parse_locale(rng, locale, "{{first_name}}", 0);
  const std::string last = Vantor::parse_locale(rng, locale, "{{last_name}}", 0);
  first.push_back(' ');
  first.append(last);
  return first;
}

std::string last_name_gendered(rng::Rng& rng, std::string_view locale, std::string_view gender) {
  if (const locale::List* names = gendered_list(locale, "last_names", gender)) return rng.pick(*names);
  return "Doe";
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["name_male"]: return name_gendered(rng, locale, "male");
    case NAMES["name_female"]: return name_gendered(rng, locale, "female");
    case NAMES["name_nonbinary"]: return name_gendered(rng, locale, "nonbinary");
    case NAMES["last_name_male"]: return last_name_gendered(rng, locale, "male");
    case NAMES["last_name_female"]: return last_name_gendered(rng, locale, "female");
    case NAMES["last_name_nonbinary"]: return last_name_gendered(rng, locale, "nonbinary");
    case NAMES["suffix"]:
      if (const locale::List* suffixes = person_list(locale, "suffixes")) return rng.pick(*suffixes);
      return std::string();
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::person
