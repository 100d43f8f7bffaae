// Provider module `barcode`: EAN, JAN and UPC barcodes.
#include "providers/algo/barcode.hpp"

#include <algorithm>

#include "failure.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"

namespace vantor::providers::algo::barcode {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// GS1 company prefixes by country: the US and Canada share the UPC range,
// Japan has 45 and 49, Spain 84.
constexpr std::array<Prefix, 14> PREFIXES_US = {{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
}};
constexpr std::array<Prefix, 7> PREFIXES_CA = {{{0, 0}, {0, 1}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {7, 5}}};
constexpr std::array<Prefix, 2> PREFIXES_JP = {{{4, 5}, {4, 9}}};
constexpr std::array<Prefix, 1> PREFIXES_ES = {{{8, 4}}};

std::string to_text(std::span<const std::uint8_t> digits) {
  std::string out(digits.size(), '0');
  for (std::size_t i = 0; i < digits.size(); ++i) out[i] = static_cast<char>('0' + digits[i]);
  return out;
}

// EAN-13 or EAN-8 with a prefix drawn from the caller's locale; a locale
// without prefixes costs no draw.
std::string localized_ean(rng::Rng& rng, std::string_view locale, std::size_t length) {
  const std::span<const Prefix> prefixes = locale_prefixes(locale);
  std::optional<Prefix> prefix;
  if (!prefixes.empty()) prefix = prefixes[static_cast<std::size_t>(rng.below(prefixes.size()))];
  return ean_inner(rng, length, prefix);
}

// A UPC-A number is an EAN-13 that starts with 0, less that 0. The prefix
// comes from the US list whatever the locale; 10 to 13 do not start with 0,
// so those draw a fresh EAN under the prefix 0d.
std::string upc_a(rng::Rng& rng) {
  const Prefix first = PREFIXES_US[static_cast<std::size_t>(rng.below(PREFIXES_US.size()))];
  const std::string ean = ean_inner(rng, 13, first);
  if (ean[0] == '0') return ean.substr(1);
  const auto d = static_cast<std::uint8_t>(rng.below(10));
  return ean_inner(rng, 13, Prefix{0, d}).substr(1);
}

std::string upc_e(rng::Rng& rng) {
  std::array<std::uint8_t, 6> digits{};
  for (auto& d : digits) d = static_cast<std::uint8_t>(rng.below(10));
  const auto number_system = static_cast<std::uint8_t>(rng.next_u64() & 1U);
  const std::string upc = upc_ae_inner(digits, number_system);
  std::optional<std::string> e = convert_upc_a2e(upc);
  // Every expansion compresses again (at worst by the rule that made it).
  if (!e) fail("UPC-E expansion " + upc + " does not compress");
  return *std::move(e);
}

}  // namespace

std::span<const Prefix> locale_prefixes(std::string_view locale) {
  if (locale == "en_US") return PREFIXES_US;
  if (locale == "en_CA" || locale == "fr_CA") return PREFIXES_CA;
  if (locale == "ja_JP") return PREFIXES_JP;
  if (locale == "es_ES") return PREFIXES_ES;
  return {};
}

std::string ean_inner(rng::Rng& rng, std::size_t length, std::optional<Prefix> prefix) {
  if (length != 8 && length != 13) fail("an EAN has 8 or 13 digits, not " + std::to_string(length));
  std::array<std::uint8_t, 13> digits{};
  const std::size_t data = length - 1;
  for (std::size_t i = 0; i < data; ++i) digits[i] = static_cast<std::uint8_t>(rng.below(10));
  // The draws of the two prefix positions are spent all the same.
  if (prefix) {
    digits[0] = (*prefix)[0];
    digits[1] = (*prefix)[1];
  }
  digits[data] = gs1_check_digit(std::span<const std::uint8_t>(digits.data(), data));
  return to_text(std::span<const std::uint8_t>(digits.data(), length));
}

std::string upc_ae_inner(const std::array<std::uint8_t, 6>& d, std::uint8_t number_system) {
  // a2 .. a11, chosen by the last UPC-E digit.
  using Middle = std::array<std::uint8_t, 10>;
  const std::uint8_t last = d[5];
  const Middle middle = last <= 2   ? Middle{d[0], d[1], last, 0, 0, 0, 0, d[2], d[3], d[4]}
                        : last == 3 ? Middle{d[0], d[1], d[2], 0, 0, 0, 0, 0, d[3], d[4]}
                        : last == 4 ? Middle{d[0], d[1], d[2], d[3], 0, 0, 0, 0, 0, d[4]}
                                    : Middle{d[0], d[1], d[2], d[3], d[4], 0, 0, 0, 0, last};
  std::array<std::uint8_t, 12> a{};
  a[0] = number_system;
  std::copy(middle.begin(), middle.end(), a.begin() + 1);
  a[11] = gs1_check_digit(std::span<const std::uint8_t>(a.data(), 11));
  return to_text(a);
}

std::optional<std::string> convert_upc_a2e(std::string_view text) {
  if (text.size() != 12) return std::nullopt;
  // Only digits have a UPC-E form; anything else would compare as a stray
  // value below.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  std::array<int, 13> a{};  // a[1] .. a[12], as the positions are usually numbered
  for (std::size_t i = 0; i < 12; ++i) a[i + 1] = text[i] - '0';
  if (a[1] != 0 && a[1] != 1) return std::nullopt;
  const auto zero = [&a](int from, int to) {
    for (int i = from; i <= to; ++i) {
      if (a[static_cast<std::size_t>(i)] != 0) return false;
    }
    return true;
  };
  std::array<int, 6> mid{};
  if (a[4] <= 2 && zero(5, 8)) {
    mid = {a[2], a[3], a[9], a[10], a[11], a[4]};
  } else if (zero(5, 9)) {
    mid = {a[2], a[3], a[4], a[10], a[11], 3};
  } else if (zero(6, 10)) {
    mid = {a[2], a[3], a[4], a[5], a[11], 4};
  } else if (zero(7, 10) && a[11] >= 5) {
    mid = {a[2], a[3], a[4], a[5], a[6], a[11]};
  } else {
    return std::nullopt;
  }
  std::string out(8, '0');
  out[0] = static_cast<char>('0' + a[1]);
  for (std::size_t i = 0; i < mid.size(); ++i) out[i + 1] = static_cast<char>('0' + mid[i]);
  out[7] = text[11];  // copied, not recomputed
  return out;
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["ean"]:
    case NAMES["ean13"]: return ean_inner(rng, 13, std::nullopt);
    case NAMES["ean8"]: return ean_inner(rng, 8, std::nullopt);
    case NAMES["jan"]:
    case NAMES["jan13"]:
    case NAMES["localized_ean"]:
    case NAMES["localized_ean13"]: return localized_ean(rng, locale, 13);
    case NAMES["jan8"]:
    case NAMES["localized_ean8"]: return localized_ean(rng, locale, 8);
    case NAMES["upc_a"]: return upc_a(rng);
    case NAMES["upc_e"]: return upc_e(rng);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::barcode
