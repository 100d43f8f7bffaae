// Provider module `sbn`: the nine-character Standard Book Number,
// registrant-publication-check, split by the group-0 registrant ranges.
#include "failure.hpp"
#include "providers/algo/isbn.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"

namespace vantor::providers::algo::sbn {
namespace {

constexpr NameTable NAMES(FORMATTERS);

}  // namespace

std::string sbn9_from_body(std::string_view body) {
  if (body.size() != 8) fail("an SBN body has 8 digits, not " + std::to_string(body.size()));
  const std::optional<unsigned> length = isbn::registrant_length(SBN_RANGES, body.substr(0, 7));
  // The rows cover every seven-digit key with a registrant of 2 to 7 digits.
  if (!length || *length == 0 || *length > 7) fail("SBN body " + std::string(body) + " outside the registrant ranges");
  std::string out(body.substr(0, *length));
  out.push_back('-');
  out.append(body.substr(*length));
  out.push_back('-');
  out.push_back(isbn::mod11_check(body));
  return out;
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["sbn9"]: {
      std::string body(8, '0');
      for (char& d : body) d = rng.digit();
      return sbn9_from_body(body);
    }
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::sbn
