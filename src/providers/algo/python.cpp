// Provider module `python`: the text of values of Python's basic types. Every
// result is a string; the locale is ignored and no data file is read.
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"

namespace vantor::providers::algo::python {

constexpr std::array<std::string_view, 20> PY_TIMEZONES = {
    "UTC",           "America/New_York", "America/Chicago",  "America/Los_Angeles", "America/Sao_Paulo",
    "Europe/London", "Europe/Paris",     "Europe/Berlin",    "Europe/Madrid",       "Europe/Moscow",
    "Africa/Cairo",  "Africa/Lagos",     "Asia/Tokyo",       "Asia/Shanghai",       "Asia/Kolkata",
    "Asia/Dubai",    "Asia/Singapore",   "Australia/Sydney", "Pacific/Auckland",    "America/Mexico_City",
};

namespace {

constexpr NameTable NAMES(FORMATTERS);

constexpr std::string_view STR_FORMAT_PREFIX = "?#-###";

char letter(rng::Rng& rng) { return rng::LETTERS[rng.below(rng::LETTERS.size())]; }

std::string pystr(rng::Rng& rng) {
  std::string out(20, 'A');
  for (char& c : out) c = letter(rng);
  return out;
}

// The shared body of "pyfloat" and "pydecimal": they differ only in how the
// second draw gives the number of fraction digits.
std::string decimal_text(rng::Rng& rng, std::uint64_t fraction_modulus, std::uint64_t fraction_offset) {
  const auto int_digits = static_cast<std::uint32_t>(rng.below(10) + 1);
  const auto right = static_cast<std::uint32_t>(rng.below(fraction_modulus) + fraction_offset);
  const bool negative = rng.coin();
  const std::uint64_t integer = rng.below(rng::Rng::pow10(int_digits));
  // No draw for 0 fraction digits (none are written), nor for 19: 10^19 - 1
  // does not fit a signed 64-bit number, so the fraction is 19 zeros.
  const std::uint64_t fraction = rng.random_number(right, false);
  std::string out;
  if (negative) out.push_back('-');
  fmt::format_to(std::back_inserter(out), "{}", integer);
  if (right > 0) fmt::format_to(std::back_inserter(out), ".{:0{}}", fraction, right);
  return out;
}

std::string pystr_format(rng::Rng& rng) {
  const std::uint64_t n = rng.below(10000);
  const char c = letter(rng);
  std::string tpl(STR_FORMAT_PREFIX);
  fmt::format_to(std::back_inserter(tpl), "{}{}", n, c);
  // n and c hold neither "#" nor "?", so they pass both steps unchanged.
  const std::string digits = rng.numerify(tpl);
  return rng.lexify(digits, rng::LETTERS);
}

}  // namespace

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["pystr"]: return pystr(rng);
    case NAMES["pyint"]: return fmt::format("{}", rng.below(10000));
    case NAMES["pybool"]: return std::string(rng.below(100) < 50 ? "True" : "False");
    case NAMES["pyfloat"]: return decimal_text(rng, 6, 1);
    case NAMES["pydecimal"]: return decimal_text(rng, 21, 0);
    case NAMES["pytimezone"]: return std::string(rng.pick(PY_TIMEZONES));
    case NAMES["pystr_format"]: return pystr_format(rng);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::python
