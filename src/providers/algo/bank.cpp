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

using enum NationalKey;

// BBAN formats by locale: the country's account layout in the IBAN registry,
// with the letters of a bank code as `?` and the national check characters as
// `*`. Locales outside the table share the default row, a British account;
// AR, BD, PH and TH have no IBAN and keep a plain national layout.
constexpr std::array<LocaleRow, 37> LOCALE_BANKS = {{
    {"az_AZ", {"AZ", "????####################"}},
    {"bn_BD", {"BD", "????#########"}},
    {"cs_CZ", {"CZ", "#########*#########*", czechia_slovakia}},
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
    {"es_ES", {"ES", "########**##########", spain}},
    {"fa_IR", {"IR", "######################"}},
    {"fi_FI", {"FI", "#############*", finland}},
    {"fr_FR", {"FR", "#####################**", france}},
    {"it_IT", {"IT", "*######################", italy}},
    {"mk_MK", {"MK", "###??????????**", north_macedonia}},
    {"nl_BE", {"BE", "##########**", belgium}},
    {"nl_NL", {"NL", "????##########"}},
    {"no_NO", {"NO", "##########*", norway}},
    {"pl_PL", {"PL", "#######*################", poland}},
    {"pt_BR", {"BR", "#######################??"}},
    {"pt_PT", {"PT", "###################**", portugal}},
    {"ro_RO", {"RO", "????################"}},
    {"ru_RU", {"RU", "##############???????????????"}},
    {"sk_SK", {"SK", "#########*#########*", czechia_slovakia}},
    {"th_TH", {"TH", "##########"}},
    {"tr_TR", {"TR", "######################"}},
    {"uk_UA", {"UA", "######???????????????????"}},
}};
constexpr BankParams DEFAULT_BANK = {"GB", "????##############"};

// What each key needs of its format: the length, `*` exactly where it writes,
// `#` where it reads a digit and `.` where a letter or a digit may stand.
constexpr std::string_view key_layout(NationalKey key) {
  switch (key) {
    case none: return "";
    case spain: return "########**##########";
    case belgium: return "##########**";
    case norway: return "##########*";
    case france: return "##########...........**";
    case italy: return "*##########............";
    case portugal: return "###################**";
    case north_macedonia: return "###..........**";
    case czechia_slovakia: return "#########*#########*";
    case poland: return "#######*################";
    case finland: return "#############*";
  }
  return "";
}

// The IBAN check computation reads only digits and capitals, so every format
// character must expand to one of them; `*` only where the row's key writes.
consteval bool rows_are_sound() {
  const auto sound = [](const BankParams& p) {
    if (p.country.size() != 2 || p.format.empty()) return false;
    for (char c : p.country) {
      if (!(c >= 'A' && c <= 'Z')) return false;
    }
    for (char c : p.format) {
      if (c != '#' && c != '?' && c != '*' && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return false;
    }
    const std::string_view layout = key_layout(p.key);
    if (p.key == none) return p.format.find('*') == std::string_view::npos;
    if (layout.size() != p.format.size()) return false;
    for (std::size_t i = 0; i < layout.size(); ++i) {
      const char f = p.format[i];
      const bool fits = layout[i] == '*' ? f == '*' : layout[i] == '#' ? f == '#' : f == '#' || f == '?';
      if (!fits) return false;
    }
    return true;
  };
  for (const LocaleRow& row : LOCALE_BANKS) {
    if (!sound(row.params)) return false;
  }
  return sound(DEFAULT_BANK);
}
static_assert(rows_are_sound());

// Belgian bank codes (the first three BBAN digits) that the National Bank of
// Belgium has assigned, as ranges, from its list of 1 January 2026. Readers of
// Belgian IBANs look the code up, so an unassigned one makes the IBAN invalid.
struct CodeRange {
  unsigned first;
  unsigned last;
};
constexpr std::array<CodeRange, 77> BELGIAN_BANK_CODES = {{
    {0, 111},   {113, 116}, {119, 127}, {129, 134}, {137, 137}, {140, 150}, {171, 171}, {175, 176}, {185, 185},
    {189, 214}, {220, 499}, {501, 501}, {504, 504}, {507, 510}, {512, 515}, {521, 525}, {538, 538}, {541, 541},
    {546, 546}, {548, 560}, {562, 579}, {581, 581}, {583, 583}, {585, 588}, {590, 601}, {603, 605}, {607, 607},
    {610, 613}, {624, 625}, {630, 631}, {634, 636}, {638, 638}, {640, 640}, {642, 654}, {657, 658}, {663, 664},
    {666, 680}, {682, 689}, {693, 696}, {699, 709}, {719, 719}, {722, 722}, {725, 765}, {772, 806}, {817, 817},
    {823, 826}, {828, 828}, {830, 840}, {845, 845}, {850, 853}, {859, 860}, {862, 863}, {865, 866}, {868, 868},
    {871, 871}, {873, 873}, {876, 881}, {883, 884}, {887, 888}, {890, 899}, {903, 908}, {910, 911}, {913, 917},
    {920, 920}, {922, 924}, {926, 926}, {929, 931}, {934, 934}, {936, 936}, {939, 943}, {945, 945}, {948, 961},
    {963, 964}, {967, 969}, {971, 971}, {973, 984}, {989, 999},
}};

consteval unsigned count_belgian_codes() {
  unsigned n = 0;
  unsigned next = 0;
  for (const CodeRange& r : BELGIAN_BANK_CODES) {
    if (r.first < next || r.last < r.first || r.last > 999) return 0;  // sorted, disjoint, three digits
    n += r.last - r.first + 1;
    next = r.last + 1;
  }
  return n;
}
constexpr unsigned BELGIAN_CODE_COUNT = count_belgian_codes();
static_assert(BELGIAN_CODE_COUNT == 793);

// The drawn code when it is assigned, else the assigned code at index (code
// mod the number of assigned codes): the three digit draws stay as they are,
// every assigned code can come out, and none more than three times as often
// as another.
unsigned assigned_belgian_code(unsigned code) {
  for (const CodeRange& r : BELGIAN_BANK_CODES) {
    if (code >= r.first && code <= r.last) return code;
  }
  unsigned index = code % BELGIAN_CODE_COUNT;
  for (const CodeRange& r : BELGIAN_BANK_CODES) {
    const unsigned size = r.last - r.first + 1;
    if (index < size) return r.first + index;
    index -= size;
  }
  return code;  // not reached: index < BELGIAN_CODE_COUNT
}

unsigned digit_value(char c) { return static_cast<unsigned>(c - '0'); }
char digit_char(unsigned d) { return static_cast<char>('0' + d); }

// r = (10 r + v) mod 97 over the characters, a letter counting as its two
// digits 10-35 (ISO 13616 / ISO 7064 reading).
unsigned mod97(std::string_view s, unsigned r = 0) {
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      r = (10 * r + digit_value(c)) % 97;
    } else if (c >= 'A' && c <= 'Z') {
      const unsigned v = static_cast<unsigned>(c - 'A') + 10;
      r = (100 * r + v) % 97;
    }
  }
  return r;
}

// The two check digits at `check` that make the whole BBAN 1 mod 97 (ISO
// 7064 mod 97-10 over the characters before them).
void write_mod97_10(std::string& b, std::size_t check) {
  const unsigned r = (mod97(std::string_view(b).substr(0, check)) * 100) % 97;
  const unsigned c = 98 - r;
  b[check] = digit_char(c / 10);
  b[check + 1] = digit_char(c % 10);
}

// Mod 11 with the check weighing 1: the weighted digits before `check` and the
// check sum to a multiple of 11. A check of 10 cannot be written; such an
// account is not issued. Rather than draw again (which would make the draw
// count depend on the values), the digit just before the check, the last one
// drawn, is stepped up by one (9 becomes 0). Its weight is not a multiple of
// 11, so the check moves off 10, and the draw count stays fixed.
template <std::size_t N>
void write_mod11(std::string& b, std::size_t check, const std::array<unsigned, N>& weights) {
  const std::size_t begin = check - N;
  const auto weighted = [&] {
    unsigned s = 0;
    for (std::size_t i = 0; i < N; ++i) s += weights[i] * digit_value(b[begin + i]);
    return (11 - s % 11) % 11;
  };
  unsigned c = weighted();
  if (c == 10) {
    char& last = b[check - 1];
    last = last == '9' ? '0' : static_cast<char>(last + 1);
    c = weighted();
  }
  b[check] = digit_char(c);
}

// One CCC control digit over ten digits, weights 2^i mod 11; 11 - r, where
// 11 gives 0 and 10 gives 1.
char ccc_digit(std::string_view ten) {
  static constexpr std::array<unsigned, 10> WEIGHTS = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
  unsigned s = 0;
  for (std::size_t i = 0; i < 10; ++i) s += WEIGHTS[i] * digit_value(ten[i]);
  const unsigned d = 11 - s % 11;
  return digit_char(d == 11 ? 0 : d == 10 ? 1 : d);
}

// The RIB reads a letter of the account as a digit: A and J as 1, B, K and S
// as 2, ... I, R and Z as 9.
unsigned rib_value(char c) {
  static constexpr std::string_view LETTER_DIGITS = "12345678912345678923456789";
  if (c >= 'A' && c <= 'Z') return digit_value(LETTER_DIGITS[static_cast<std::size_t>(c - 'A')]);
  return c >= '0' && c <= '9' ? digit_value(c) : 0;
}

// The CIN tables: the value of a character in an odd position (1st, 3rd,
// ...) and in an even one; a digit counts as the letter of its index (0 as A).
// Only digits and capitals reach it; anything else counts as 0.
unsigned cin_value(char c, bool odd) {
  static constexpr std::array<unsigned, 26> ODD = {1,  0, 5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                                   20, 11, 3, 6,  8,  12, 14, 16, 10, 22, 25, 24, 23};
  const unsigned index = c >= '0' && c <= '9'   ? digit_value(c)
                         : c >= 'A' && c <= 'Z' ? static_cast<unsigned>(c - 'A')
                                                : 0;
  return odd ? ODD[index] : index;
}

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
  return 98 - mod97("00", mod97(country, mod97(bban)));
}

std::string iban(rng::Rng& rng, std::string_view locale) {
  const BankParams params = locale_bank_params(locale);
  const std::string bban = national_bban(rng, params);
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

void apply_national_key(NationalKey key, std::string& b) {
  if (key == none || b.size() != key_layout(key).size()) return;
  const std::string_view v(b);
  switch (key) {
    case none: return;
    case spain:
      // Bank and branch (led by two zeros), then the account number.
      b[8] = ccc_digit(fmt::format("00{}", v.substr(0, 8)));
      b[9] = ccc_digit(v.substr(10, 10));
      return;
    case belgium: {
      const unsigned code = assigned_belgian_code(digit_value(b[0]) * 100 + digit_value(b[1]) * 10 + digit_value(b[2]));
      b[0] = digit_char(code / 100);
      b[1] = digit_char(code / 10 % 10);
      b[2] = digit_char(code % 10);
      const unsigned r = mod97(std::string_view(b).substr(0, 10));
      const unsigned c = r == 0 ? 97 : r;
      b[10] = digit_char(c / 10);
      b[11] = digit_char(c % 10);
      return;
    }
    case norway:
      // Register number 0000 is the old postgiro form, which readers take as
      // a 7-digit account with a Luhn digit; step it to 0001.
      if (v.starts_with("0000")) b[3] = '1';
      write_mod11(b, 10, std::array<unsigned, 10>{5, 4, 3, 2, 7, 6, 5, 4, 3, 2});
      return;
    case france: {
      // Bank, branch and account with the key make a multiple of 97.
      unsigned r = 0;
      for (char c : v.substr(0, 21)) r = (10 * r + rib_value(c)) % 97;
      const unsigned k = 97 - (r * 100) % 97;
      b[21] = digit_char(k / 10);
      b[22] = digit_char(k % 10);
      return;
    }
    case italy: {
      unsigned s = 0;
      for (std::size_t i = 0; i < 22; ++i) s += cin_value(b[1 + i], i % 2 == 0);
      b[0] = CAPITALS[s % 26];
      return;
    }
    case portugal: write_mod97_10(b, 19); return;
    case north_macedonia: write_mod97_10(b, 13); return;
    case czechia_slovakia:
      // Bank code (no check), then the 6-digit prefix and the 10-digit
      // account number, each closed by its check digit.
      write_mod11(b, 9, std::array<unsigned, 5>{10, 5, 8, 4, 2});
      write_mod11(b, 19, std::array<unsigned, 9>{6, 3, 7, 9, 10, 5, 8, 4, 2});
      return;
    case poland: {
      static constexpr std::array<unsigned, 7> WEIGHTS = {3, 9, 7, 1, 3, 9, 7};
      unsigned s = 0;
      for (std::size_t i = 0; i < 7; ++i) s += WEIGHTS[i] * digit_value(b[i]);
      b[7] = digit_char((10 - s % 10) % 10);
      return;
    }
    case finland: {
      // Luhn: every second digit from the one before the check doubled.
      unsigned s = 0;
      for (std::size_t i = 0; i < 13; ++i) {
        unsigned d = digit_value(b[12 - i]);
        if (i % 2 == 0) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        s += d;
      }
      b[13] = digit_char((10 - s % 10) % 10);
      return;
    }
  }
}

std::string national_bban(rng::Rng& rng, const BankParams& params) {
  std::string b = expand_bban(rng, params.format);
  apply_national_key(params.key, b);
  return b;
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
    case NAMES["bban"]: return national_bban(rng, locale_bank_params(locale));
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
