// Provider module `bank`: ABA routing numbers, BBAN, IBAN and SWIFT codes.
#include "providers/algo/bank.hpp"

#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "locale.hpp"
#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "vantor.hpp"

namespace vantor::providers::algo::bank {
namespace {

constexpr NameTable NAMES(FORMATTERS);

struct LocaleRow {
  std::string_view locale;
  BankParams params;
};

// BBAN formats by locale: the country's account layout where it has one,
// with the letters of a bank code as `?`. Locales outside the table share the
// default row.
constexpr std::array<LocaleRow, 37> LOCALE_BANKS = {{
    {"az_AZ", {"AZ", "????####################"}},
    {"bn_BD", {"BD", "????#########"}},
    {"cs_CZ", {"CZ", "####################"}},
    {"da_DK", {"DK", "##############"}},
    {"de_AT", {"AT", "################"}},
    {"de_CH", {"CH", "#################"}},
    {"fr_CH", {"CH", "#################"}},
    {"it_CH", {"CH", "#################"}},
    {"de_DE", {"DE", "##################"}},
    {"el_GR", {"GR", "#######################"}},
    {"en_GB", {"GB", "????##############"}},
    {"en_IN", {"GB", "????##############"}},
    {"es_MX", {"GB", "????##############"}},
    {"zh_CN", {"GB", "????##############"}},
    {"en_IE", {"IE", "????##############"}},
    {"en_PH", {"PH", "################"}},
    {"fil_PH", {"PH", "################"}},
    {"tl_PH", {"PH", "################"}},
    {"es_AR", {"AR", "????####################"}},
    {"es_ES", {"ES", "####################"}},
    {"fa_IR", {"IR", "IR########################"}},
    {"fi_FI", {"FI", "##############"}},
    {"fr_FR", {"FR", "#######################"}},
    {"it_IT", {"IT", "?######################"}},
    {"mk_MK", {"MK", "###????????????##"}},
    {"nl_BE", {"BE", "############"}},
    {"nl_NL", {"NL", "????##########"}},
    {"no_NO", {"NO", "###########"}},
    {"pl_PL", {"PL", "########################"}},
    {"pt_BR", {"BR", "#######################??"}},
    {"pt_PT", {"PT", "#####################"}},
    {"ro_RO", {"RO", "????################"}},
    {"ru_RU", {"RU", "##############???????????????"}},
    {"sk_SK", {"SK", "####################"}},
    {"th_TH", {"TH", "##########"}},
    {"tr_TR", {"TR", "######################"}},
    {"uk_UA", {"UA", "######???????????????????"}},
}};
constexpr BankParams DEFAULT_BANK = {"GB", "????#############"};

// The IBAN check computation reads only digits and capitals, so every format
// character must expand to one of them.
consteval bool formats_are_alphanumeric() {
  const auto ok = [](std::string_view f) {
    for (char c : f) {
      if (c != '#' && c != '?' && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return false;
    }
    return !f.empty();
  };
  for (const LocaleRow& row : LOCALE_BANKS) {
    if (!ok(row.params.format) || row.params.country.size() != 2) return false;
  }
  return ok(DEFAULT_BANK.format);
}
static_assert(formats_are_alphanumeric());

constexpr std::string_view CAPITALS = rng::UPPER_LETTERS;
constexpr std::string_view ALPHANUMERIC = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
static_assert(ALPHANUMERIC.size() == 36);

// `n` characters of `alphabet`, one draw each.
std::string draw_chars(rng::Rng& rng, std::string_view alphabet, std::size_t n) {
  std::string out(n, ' ');
  for (char& c : out) c = alphabet[static_cast<std::size_t>(rng.below(alphabet.size()))];
  return out;
}

// A pick from the locale list when one exists along the chain, else `n`
// drawn characters.
std::string part(const LocaleStore& store, rng::Rng& rng, std::string_view locale, std::string_view field,
                 std::string_view alphabet, std::size_t n) {
  if (const std::vector<std::string>* list = Vantor::field_values(store, locale, "bank", field)) return rng.pick(*list);
  return draw_chars(rng, alphabet, n);
}

// ISO 13616 check number: BBAN, country and "00" with letters as 10-35,
// modulo 97, taken from 98.
unsigned iban_check_number(std::string_view bban, std::string_view country) {
  unsigned r = 0;
  const auto feed = [&r](std::string_view s) {
    for (char c : s) {
      if (c >= '0' && c <= '9') {
        r = (10 * r + static_cast<unsigned>(c - '0')) % 97;
      } else if (c >= 'A' && c <= 'Z') {
        const unsigned v = static_cast<unsigned>(c - 'A') + 10;
        r = (10 * r + v / 10) % 97;
        r = (10 * r + v % 10) % 97;
      }
    }
  };
  feed(bban);
  feed(country);
  feed("00");
  return 98 - r;
}

std::string iban(rng::Rng& rng, std::string_view locale) {
  const BankParams params = locale_bank_params(locale);
  const std::string bban = expand_bban(rng, params.format);
  return fmt::format("{}{:02}{}", params.country, iban_check_number(bban, params.country), bban);
}

// ABA weights 3, 7, 1 repeated over the first eight digits; the first two
// digits are a Federal Reserve district 01-12.
std::string aba(rng::Rng& rng) {
  const unsigned m = static_cast<unsigned>(rng.below(12)) + 1;
  std::array<unsigned, 9> d{};
  d[0] = m / 10;
  d[1] = m % 10;
  for (std::size_t i = 2; i < 8; ++i) d[i] = static_cast<unsigned>(rng.below(10));
  static constexpr std::array<unsigned, 8> WEIGHTS = {3, 7, 1, 3, 7, 1, 3, 7};
  unsigned s = 0;
  for (std::size_t i = 0; i < 8; ++i) s += WEIGHTS[i] * d[i];
  d[8] = (10 - s % 10) % 10;
  std::string out(9, '0');
  for (std::size_t i = 0; i < 9; ++i) out[i] = static_cast<char>('0' + d[i]);
  return out;
}

}  // namespace

BankParams locale_bank_params(std::string_view locale) {
  for (const LocaleRow& row : LOCALE_BANKS) {
    if (row.locale == locale) return row.params;
  }
  return DEFAULT_BANK;
}

std::string expand_bban(rng::Rng& rng, std::string_view format) {
  std::string out;
  out.reserve(format.size());
  for (char c : format) {
    if (c == '#') {
      out.push_back(rng.digit());
    } else if (c == '?') {
      out.push_back(CAPITALS[static_cast<std::size_t>(rng.below(CAPITALS.size()))]);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string swift_inner(const LocaleStore& store, rng::Rng& rng, std::string_view locale, std::size_t length) {
  const std::string_view country = locale_bank_params(locale).country;
  const std::string bank_code = part(store, rng, locale, "swift_bank_codes", CAPITALS, 4);
  const std::string location = part(store, rng, locale, "swift_location_codes", ALPHANUMERIC, 2);
  if (length == 8) return fmt::format("{}{}{}", bank_code, country, location);
  const std::string branch = part(store, rng, locale, "swift_branch_codes", ALPHANUMERIC, 3);
  return fmt::format("{}{}{}{}", bank_code, country, location, branch);
}

std::string swift_inner(rng::Rng& rng, std::string_view locale, std::size_t length) {
  return swift_inner(locale::engine(), rng, locale, length);
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["aba"]: return aba(rng);
    case NAMES["bban"]: return expand_bban(rng, locale_bank_params(locale).format);
    case NAMES["iban"]: return iban(rng, locale);
    case NAMES["swift"]: {
      const bool long_form = rng.coin();
      return swift_inner(rng, locale, long_form ? 11 : 8);
    }
    case NAMES["swift8"]: return swift_inner(rng, locale, 8);
    case NAMES["swift11"]: return swift_inner(rng, locale, 11);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::bank
