// Provider module `doi`: random Digital Object Identifier texts, "10." (the
// directory indicator), a registrant code and a short lower-case suffix. The
// locale is ignored.
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "text.hpp"

namespace vantor::providers::algo::doi {
namespace {

constexpr NameTable NAMES(FORMATTERS);

constexpr std::string_view SUFFIX_TEMPLATE = "?#?#?##";

std::string doi(rng::Rng& rng) {
  // 1000 to 99999999: four to eight digits, never a leading zero.
  const std::uint64_t registrant = rng.below(99999000) + 1000;
  const std::string digits = rng.numerify(SUFFIX_TEMPLATE);
  // The letters are drawn from all 52 (modulo 52) and folded afterwards, so
  // a drawn "A" reads "a".
  const std::string letters = rng.lexify(digits, rng::LETTERS);
  return fmt::format("10.{}/{}", registrant, text::to_lower(letters));
}

}  // namespace

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view, std::string_view name) {
  if (NAMES.find(name) != NAMES["doi"]) return std::nullopt;
  return doi(rng);
}

}  // namespace vantor::providers::algo::doi
