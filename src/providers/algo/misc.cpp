#include "providers/algo/misc.hpp"

#include <algorithm>
#include <cstdint>

#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "providers/algo/records.hpp"

namespace vantor::providers::algo::misc {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// value as `width` lower-case hexadecimal digits, zero-padded, at dst.
void put_hex(char* dst, std::uint64_t value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    dst[i] = rng::HEX_LOWER[value & 15U];
    value >>= 4;
  }
}

// Fills out[from, from + n) with drawn digits, left to right.
void draw_hex(rng::Rng& rng, std::string& out, std::size_t from, std::size_t n) {
  for (std::size_t i = from; i < from + n; ++i) out[i] = rng.hex_digit();
}

}  // namespace

std::string md5(rng::Rng& rng) { return hex_digits(rng, 32); }
std::string sha1(rng::Rng& rng) { return hex_digits(rng, 40); }
std::string sha256(rng::Rng& rng) { return hex_digits(rng, 64); }

// The groups go straight into place in draw order: 8, 4, the version, 3, the
// variant draw, 3, 12.
std::string uuid4(rng::Rng& rng) {
  std::string out(36, '-');
  draw_hex(rng, out, 0, 8);
  draw_hex(rng, out, 9, 4);
  out[14] = '4';
  draw_hex(rng, out, 15, 3);
  const std::uint64_t variant = rng.next_u64();
  out[19] = UUID_VARIANTS[variant & 3U][0];
  draw_hex(rng, out, 20, 3);
  draw_hex(rng, out, 24, 12);
  return out;
}

std::string uuid1(rng::Rng& rng) {
  const std::uint64_t d1 = rng.next_u64();
  const std::uint64_t d2 = rng.next_u64();
  const std::uint64_t d3 = rng.next_u64();
  const std::uint64_t d4 = rng.next_u64();
  const std::uint64_t d5 = rng.next_u64();
  std::string out(36, '-');
  put_hex(&out[0], d1 & 0xffffffffU, 8);
  put_hex(&out[9], d2 & 0xffffU, 4);
  out[14] = '1';
  put_hex(&out[15], d3 & 0xfffU, 3);
  put_hex(&out[19], 0x80U | (d4 & 0x3fU), 2);  // variant bits 10
  put_hex(&out[21], d5 & 0xffU, 2);
  draw_hex(rng, out, 24, 12);  // the node
  return out;
}

std::string uuid7(rng::Rng& rng) {
  const std::uint64_t d1 = rng.next_u64();
  const std::uint64_t d2 = rng.next_u64();
  const std::uint64_t d3 = rng.next_u64();
  const std::uint64_t d4 = rng.next_u64();
  const std::uint64_t d5 = rng.next_u64();
  // 48 bits of time, split 8-4 across the first two groups.
  char t[12];
  put_hex(t, d1 & 0xffffffffffffULL, 12);
  std::string out(36, '-');
  std::copy(t, t + 8, &out[0]);
  std::copy(t + 8, t + 12, &out[9]);
  out[14] = '7';
  put_hex(&out[15], d2 & 0xfffU, 3);
  put_hex(&out[19], 0x8000U | (d3 & 0x3fffU), 4);  // variant bits 10
  put_hex(&out[24], d4 & 0xffffU, 4);
  put_hex(&out[28], d5 & 0x7fffffffU, 8);
  return out;
}

std::string boolean(rng::Rng& rng) { return rng.below(100) < 50 ? "True" : "False"; }

std::string null_boolean(rng::Rng& rng) {
  static constexpr std::array<std::string_view, 3> VALUES = {"None", "True", "False"};
  return std::string(VALUES[rng.below(3)]);
}

std::string password(rng::Rng& rng) {
  const char special = PASSWORD_SPECIALS[rng.below(PASSWORD_SPECIALS.size())];
  const char digit = PASSWORD_DIGITS[rng.below(PASSWORD_DIGITS.size())];
  const char capital = PASSWORD_CAPITALS[rng.below(PASSWORD_CAPITALS.size())];
  const char small = PASSWORD_SMALL[rng.below(PASSWORD_SMALL.size())];
  std::string out(10, ' ');
  for (char& c : out) c = PASSWORD_CHARS[rng.below(PASSWORD_CHARS.size())];
  // Four distinct positions; a repeat costs a draw and is dropped.
  std::array<std::size_t, 4> at{};
  std::size_t kept = 0;
  while (kept < at.size()) {
    const auto p = static_cast<std::size_t>(rng.below(10));
    if (std::find(at.begin(), at.begin() + static_cast<std::ptrdiff_t>(kept), p) == at.begin() + static_cast<std::ptrdiff_t>(kept)) {
      at[kept++] = p;
    }
  }
  out[at[0]] = special;
  out[at[1]] = digit;
  out[at[2]] = capital;
  out[at[3]] = small;
  return out;
}

// Only the structured records read the locale: they pass it to every cell.
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["md5"]: return md5(rng);
    case NAMES["sha1"]: return sha1(rng);
    case NAMES["sha256"]: return sha256(rng);
    case NAMES["uuid1"]: return uuid1(rng);
    case NAMES["uuid4"]: return uuid4(rng);
    case NAMES["uuid7"]: return uuid7(rng);
    case NAMES["boolean"]: return boolean(rng);
    case NAMES["null_boolean"]: return null_boolean(rng);
    case NAMES["password"]: return password(rng);
    case NAMES["json"]: return json(rng, locale);
    case NAMES["xml"]: return xml(rng, locale);
    case NAMES["csv"]: return delimited(rng, locale, ',');
    case NAMES["tsv"]: return delimited(rng, locale, '\t');
    case NAMES["psv"]: return delimited(rng, locale, '|');
    case NAMES["dsv"]: return delimited(rng, locale, ';');
    case NAMES["fixed_width"]: return fixed_width(rng, locale);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::misc
