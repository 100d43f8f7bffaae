// Provider module `job`: gendered job titles from the locale data. The
// gendered list is searched through the whole locale chain before the list
// without a gender; with neither the value is empty.
#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::job {
namespace {

constexpr NameTable NAMES(FORMATTERS);

std::string job(rng::Rng& rng, std::string_view locale, std::string_view field) {
  const LocaleStore& store = locale::engine();
  const locale::List* jobs = Vantor::field_values(store, locale, "job", field);
  if (jobs == nullptr) jobs = Vantor::field_values(store, locale, "job", "jobs");
  if (jobs == nullptr) return std::string();
  return rng.pick(*jobs);
}

}  // namespace

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["job_male"]: return job(rng, locale, "jobs_male");
    case NAMES["job_female"]: return job(rng, locale, "jobs_female");
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::job
