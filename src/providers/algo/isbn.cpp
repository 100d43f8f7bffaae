// Provider module `isbn`: ISBN-10 and ISBN-13 with hyphens between group,
// registrant, publication and check, where the registrant ranges allow.
#include "providers/algo/isbn.hpp"

#include <cstdint>

#include "failure.hpp"
#include "providers/algo/barcode.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"

namespace vantor::providers::algo::isbn {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// Each group's rows must run from 0000000 to 9999999 without gaps or
// overlaps, so "the first row that holds the key" is the only row for a
// seven-digit key.
consteval bool covers_all_keys(std::span<const RegistrantRange> ranges) {
  constexpr auto value = [](std::string_view s) {
    std::uint32_t v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') throw "a range bound holds a non-digit";
      v = v * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return v;
  };
  std::uint32_t next = 0;
  for (const RegistrantRange& r : ranges) {
    if (r.min.size() != 7 || r.max.size() != 7) return false;
    if (value(r.min) != next || value(r.max) < value(r.min)) return false;
    if (r.registrant_length > 7) return false;
    next = value(r.max) + 1;
  }
  return next == 10'000'000;
}
static_assert(covers_all_keys(GROUP_0_RANGES) && covers_all_keys(GROUP_1_RANGES));
static_assert(covers_all_keys(GROUP_84_RANGES) && covers_all_keys(GROUP_13_RANGES));

// The EAN-13 check digit over twelve digit characters.
char ean13_check(std::string_view twelve) {
  if (twelve.size() != 12) fail("an ISBN-13 has 12 digits before its check digit, not " + std::to_string(twelve.size()));
  std::array<std::uint8_t, 12> digits{};
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<std::uint8_t>(twelve[i] - '0');
  return static_cast<char>('0' + barcode::gs1_check_digit(digits));
}

}  // namespace

std::optional<unsigned> registrant_length(std::span<const RegistrantRange> ranges, std::string_view key) {
  // string_view ordering is byte-wise with a proper prefix first: a six-digit
  // key of a two-digit group compares against seven-digit bounds that way.
  for (const RegistrantRange& r : ranges) {
    if (r.min <= key && key <= r.max) return r.registrant_length;
  }
  return std::nullopt;
}

std::optional<IsbnParts> split_body(const IsbnGroup& group, std::string_view body) {
  if (body.empty()) return std::nullopt;
  const std::optional<unsigned> length = registrant_length(group.ranges, body.substr(0, body.size() - 1));
  // An unassigned range, or a six-digit key that sorts between two rows.
  if (!length || *length == 0 || *length > body.size()) return std::nullopt;
  return IsbnParts{std::string(group.ean), std::string(group.group), std::string(body.substr(0, *length)),
                   std::string(body.substr(*length))};
}

std::optional<IsbnParts> generate_body(rng::Rng& rng) {
  for (int attempt = 0; attempt < MAX_TRIES; ++attempt) {
    const IsbnGroup& g = ISBN_GROUPS[rng.next_u64() & 3U];
    const std::string body = rng.numerify(std::string(9 - g.group.size(), '#'));
    // A failed try's draws stay spent.
    if (std::optional<IsbnParts> parts = split_body(g, body)) return parts;
  }
  return std::nullopt;
}

std::string isbn13_text(rng::Rng& rng, const std::optional<IsbnParts>& parts) {
  if (parts) {
    const IsbnParts& p = *parts;
    std::string out = p.ean + '-' + p.group + '-' + p.registrant + '-' + p.publication + '-';
    out.push_back(ean13_check(p.ean + p.group + p.registrant + p.publication));
    return out;
  }
  std::string out = rng.numerify("978#########");
  out.push_back(ean13_check(out));
  return out;
}

std::string isbn10_text(rng::Rng& rng, const std::optional<IsbnParts>& parts) {
  if (parts) {
    const IsbnParts& p = *parts;
    std::string out = p.group + '-' + p.registrant + '-' + p.publication + '-';
    out.push_back(mod11_check(p.group + p.registrant + p.publication));
    return out;
  }
  std::string out = rng.numerify("#########");
  out.push_back(mod11_check(out));
  return out;
}

char mod11_check(std::string_view digits) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) sum += static_cast<unsigned>(i + 1) * static_cast<unsigned>(digits[i] - '0');
  const unsigned check = sum % 11;
  return check == 10 ? 'X' : static_cast<char>('0' + check);
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["isbn10"]: {
      const std::optional<IsbnParts> parts = generate_body(rng);
      return isbn10_text(rng, parts);
    }
    case NAMES["isbn13"]: {
      const std::optional<IsbnParts> parts = generate_body(rng);
      return isbn13_text(rng, parts);
    }
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::isbn
