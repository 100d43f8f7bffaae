// Provider module `company`: business jargon and slogans, three words each,
// drawn exactly as the built-in generator draws them. The locale is ignored.
#include "providers/algo/company_tables.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"

namespace vantor::providers::algo::company {
namespace {

constexpr NameTable NAMES(FORMATTERS);

}  // namespace

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["bs"]: return three_word_phrase(rng, BS_WORDS);
    case NAMES["catch_phrase"]: return three_word_phrase(rng, CATCH_PHRASE_WORDS);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::company
