#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "draws.hpp"
#include "failure.hpp"
#include "locale.hpp"
#include "locale_fixture.hpp"
#include "providers/algo/bank.hpp"
#include "providers/algo/modules.hpp"
#include "rng.hpp"

namespace bank = vantor::providers::algo::bank;
using vantor::LocaleStore;
using vantor::rng::Rng;
using vantor::testing::advanced;
using vantor::testing::draws_between;

namespace {

// SWIFT lists for two locales; "en_US" has other data and "en" an empty list,
// so every other locale draws all its SWIFT parts.
[[maybe_unused]] ::testing::Environment* const LOCALES =
    ::testing::AddGlobalTestEnvironment(new vantor::testing::LocaleFixture(R"({
  "de_DE": {"bank": {"swift_bank_codes": ["DEUT", "COBA"]}},
  "fr_FR": {"bank": {"swift_location_codes": ["PP"], "swift_branch_codes": ["XXX"]}},
  "en_US": {"person": {"first_names": ["Ann"]}},
  "en": {"bank": {"swift_bank_codes": []}}
})"));

std::string ask(Rng& rng, std::string_view locale, std::string_view name) {
  auto value = bank::dispatch(rng, locale, name);
  EXPECT_TRUE(value.has_value()) << name;
  return value.value_or("");
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }
bool is_alnum36(char c) { return is_digit(c) || is_capital(c); }

// The shape of a BBAN as runs: 'd' for a digit, 'L' for a capital, anything
// else literally; "4L13d" style, so a table of expected shapes reads like the
// registry's notation.
std::string shape(std::string_view s) {
  std::string out;
  char kind = 0;
  int run = 0;
  const auto flush = [&] {
    if (run > 0) out += std::to_string(run) + kind;
  };
  for (char c : s) {
    const char k = is_digit(c) ? 'd' : is_capital(c) ? 'L' : '?';
    if (k != kind) {
      flush();
      kind = k;
      run = 0;
    }
    ++run;
  }
  flush();
  return out;
}

// ISO 13616: the first four characters moved to the end, letters as 10-35,
// modulo 97 gives 1.
bool iban_valid(std::string_view iban) {
  if (iban.size() < 5) return false;
  const std::string moved = std::string(iban.substr(4)) + std::string(iban.substr(0, 4));
  unsigned r = 0;
  for (char c : moved) {
    if (is_digit(c)) {
      r = (r * 10 + static_cast<unsigned>(c - '0')) % 97;
    } else if (is_capital(c)) {
      r = (r * 100 + static_cast<unsigned>(c - 'A' + 10)) % 97;
    } else {
      return false;
    }
  }
  return r == 1;
}

bool aba_valid(std::string_view a) {
  if (a.size() != 9 || !std::all_of(a.begin(), a.end(), is_digit)) return false;
  const auto d = [&](int i) { return static_cast<unsigned>(a[static_cast<std::size_t>(i - 1)] - '0'); };
  return (3 * (d(1) + d(4) + d(7)) + 7 * (d(2) + d(5) + d(8)) + (d(3) + d(6) + d(9))) % 10 == 0;
}

struct Row {
  std::string_view locale;
  std::string_view country;
  std::string_view shape;
  std::uint64_t draws;  // one per `#` and `?`; computed check characters take none
};

// Every known code with its country, BBAN shape and draws, and a few unknown ones.
constexpr Row ROWS[] = {
    {"az_AZ", "AZ", "4L20d", 24},    {"bn_BD", "BD", "4L9d", 13},   {"cs_CZ", "CZ", "20d", 18},
    {"da_DK", "DK", "14d", 14},      {"de_AT", "AT", "16d", 16},    {"de_CH", "CH", "17d", 17},
    {"fr_CH", "CH", "17d", 17},      {"it_CH", "CH", "17d", 17},    {"de_DE", "DE", "18d", 18},
    {"el_GR", "GR", "23d", 23},      {"en_GB", "GB", "4L14d", 18},  {"en_IN", "GB", "4L14d", 18},
    {"es_MX", "GB", "4L14d", 18},    {"zh_CN", "GB", "4L14d", 18},  {"en_IE", "IE", "4L14d", 18},
    {"en_PH", "PH", "16d", 16},      {"fil_PH", "PH", "16d", 16},   {"tl_PH", "PH", "16d", 16},
    {"es_AR", "AR", "4L20d", 24},    {"es_ES", "ES", "20d", 18},    {"fa_IR", "IR", "22d", 22},
    {"fi_FI", "FI", "14d", 13},      {"fr_FR", "FR", "23d", 21},    {"it_IT", "IT", "1L22d", 22},
    {"mk_MK", "MK", "3d10L2d", 13},  {"nl_BE", "BE", "12d", 10},    {"nl_NL", "NL", "4L10d", 14},
    {"no_NO", "NO", "11d", 10},      {"pl_PL", "PL", "24d", 23},    {"pt_BR", "BR", "23d2L", 25},
    {"pt_PT", "PT", "21d", 19},      {"ro_RO", "RO", "4L16d", 20},  {"ru_RU", "RU", "14d15L", 29},
    {"sk_SK", "SK", "20d", 18},      {"th_TH", "TH", "10d", 10},    {"tr_TR", "TR", "22d", 22},
    {"uk_UA", "UA", "6d19L", 25},
    // Not in the table: exact match only, a British account.
    {"en_US", "GB", "4L14d", 18},    {"en", "GB", "4L14d", 18},     {"", "GB", "4L14d", 18},
    {"DE_DE", "GB", "4L14d", 18},    {"de-DE", "GB", "4L14d", 18},  {"de_de", "GB", "4L14d", 18},
    {"de_DE ", "GB", "4L14d", 18},   {"fil", "GB", "4L14d", 18},
};

// The BBAN with the characters at the check positions of the locale's format
// replaced by `*`, as the draws leave them.
std::string blanked(std::string_view locale, std::string_view bban) {
  const std::string_view format = bank::locale_bank_params(locale).format;
  std::string out(bban);
  for (std::size_t i = 0; i < out.size() && i < format.size(); ++i) {
    if (format[i] == '*') out[i] = '*';
  }
  return out;
}

std::string keyed(std::string_view locale, std::string bban) {
  bank::apply_national_key(bank::locale_bank_params(locale).key, bban);
  return bban;
}

LocaleStore store(const std::string& locales) { return LocaleStore::parse(locales, "{}"); }

}  // namespace

TEST(Bank, PinnedValuesAndDrawCounts) {
  struct Pinned {
    std::string_view name;
    std::string_view locale;
    std::uint64_t seed;
    std::string_view value;
    std::uint64_t draws;
  };
  // Worked out with a SplitMix64 written separately from the engine.
  constexpr Pinned PINNED[] = {
      {"aba", "en_US", 1, "080518538", 7},
      {"aba", "de_DE", 2, "031699257", 7},
      {"bban", "en_US", 1, "TODF85300704269514", 18},
      {"bban", "en_US", 2, "WTAR92592957651408", 18},
      {"bban", "mk_MK", 1, "905FCRLYSHEYY74", 13},
      {"iban", "de_DE", 1, "DE37905185300704269514", 18},
      {"iban", "de_DE", 2, "DE60616992592957651408", 18},
      {"iban", "en_US", 1, "GB30TODF85300704269514", 18},
      {"iban", "en_US", 2, "GB52WTAR92592957651408", 18},
      {"iban", "fa_IR", 1, "IR359051853007042695142645", 22},
      {"iban", "ru_RU", 2, "RU8661699259295765LYCWPDLHWGYYQBU", 29},
      // Check characters computed, not drawn.
      {"iban", "es_ES", 1, "ES1790518530050704269514", 18},
      {"iban", "nl_BE", 1, "BE92905185300723", 10},
      {"iban", "no_NO", 1, "NO1090518530088", 10},
      {"iban", "fr_FR", 1, "FR7690518530070426951426452", 21},
      {"iban", "it_IT", 1, "IT32P9051853007042695142645", 22},
      {"iban", "pt_PT", 1, "PT50905185300704269514250", 19},
      {"iban", "mk_MK", 1, "MK07905FCRLYSHEYY74", 13},
      {"iban", "cs_CZ", 1, "CZ9490518530037042695148", 18},
      {"iban", "sk_SK", 2, "SK6861699259279576514080", 18},
      {"iban", "pl_PL", 1, "PL86905185370070426951426456", 23},
      {"iban", "fi_FI", 1, "FI8490518530070426", 13},
      {"swift8", "en_US", 1, "TODFGB6J", 6},
      {"swift11", "en_US", 2, "WTARGBP0LDI", 9},
      {"swift8", "de_DE", 1, "COBADE4L", 3},
      {"swift11", "de_DE", 2, "DEUTDE1MZP0", 6},
      {"swift11", "fr_FR", 1, "TODFFRPPXXX", 6},
      {"swift", "en_US", 1, "ODFCGBJVAK7", 10},
      {"swift", "en_US", 2, "TARHGB0L", 7},
  };
  for (const Pinned& p : PINNED) {
    SCOPED_TRACE(std::string(p.name) + " " + std::string(p.locale) + " seed " + std::to_string(p.seed));
    Rng rng = Rng::from_seed(p.seed);
    const Rng before = rng;
    EXPECT_EQ(ask(rng, p.locale, p.name), p.value);
    EXPECT_EQ(draws_between(before, rng), p.draws);
  }
}

TEST(Bank, NamesNotOwnedDrawNothing) {
  for (std::string_view name : {"", "ABA", "aba ", "abas", "bic", "IBAN", "iban8", "swift9", "swift12", "swift_8",
                                "Swift", "bank", "bank_country"}) {
    Rng rng = Rng::from_seed(3);
    EXPECT_EQ(bank::dispatch(rng, "en_US", name), std::nullopt) << name;
    EXPECT_EQ(rng.state, Rng::from_seed(3).state) << name;
  }
}

TEST(Bank, LocaleTable) {
  for (const Row& row : ROWS) {
    SCOPED_TRACE(row.locale);
    const bank::BankParams params = bank::locale_bank_params(row.locale);
    EXPECT_EQ(params.country, row.country);
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
      Rng rng = Rng::from_seed(seed);
      const Rng before = rng;
      const std::string bban = ask(rng, row.locale, "bban");
      EXPECT_EQ(shape(bban), row.shape) << bban;
      EXPECT_EQ(draws_between(before, rng), row.draws);
    }
  }
}

// National keys on published accounts: the examples of the IBAN registry and
// of python-stdnum's documentation, with their check characters blanked, get
// them back; the same account with one other digit changed gets other ones.
struct KeyCase {
  std::string_view locale;
  std::string_view bban;
  std::string_view fault;
};

class BankNationalKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BankNationalKey, PublishedAccountsAndOneFault) {
  const KeyCase& c = GetParam();
  EXPECT_NE(bank::locale_bank_params(c.locale).key, bank::NationalKey::none);
  EXPECT_EQ(keyed(c.locale, blanked(c.locale, c.bban)), c.bban);
  ASSERT_EQ(c.fault.size(), c.bban.size());
  EXPECT_NE(keyed(c.locale, blanked(c.locale, c.fault)), c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Published, BankNationalKey,
    ::testing::Values(KeyCase{"es_ES", "21000418450200051332", "21000418450200051333"},
                      KeyCase{"es_ES", "12341234161234567890", "12341234161234567891"},
                      KeyCase{"nl_BE", "123456789002", "123456789102"},
                      KeyCase{"nl_BE", "320070184927", "320070184827"},
                      KeyCase{"no_NO", "86011117947", "86011117957"},
                      KeyCase{"fr_FR", "20041010050500013M02606", "20041010050500013N02606"},
                      KeyCase{"it_IT", "X0542811101000000123456", "X0542811101000000123457"},
                      KeyCase{"pt_PT", "000201231234567890154", "000201231234567890254"},
                      KeyCase{"mk_MK", "250120000058984", "250120000058884"},
                      KeyCase{"cs_CZ", "08000000192000145399", "08000000192000145389"},
                      KeyCase{"cs_CZ", "01000342780727558021", "01000352780727558021"},
                      KeyCase{"sk_SK", "12000000198742637541", "12000000198742637551"},
                      KeyCase{"pl_PL", "109010140000071219812874", "109010240000071219812874"},
                      KeyCase{"fi_FI", "12345600000785", "12345600000795"}));

TEST(Bank, KeysThatCannotBeWrittenAndUnassignedBankCodes) {
  struct Case {
    std::string_view locale;
    std::string_view drawn;
    std::string_view bban;
  };
  constexpr Case CASES[] = {
      // A mod 11 check of 10: the last drawn digit steps up by one, 9 to 0.
      {"no_NO", "8601111705*", "86011117068"},
      {"no_NO", "8601111039*", "86011110306"},
      {"cs_CZ", "010003418*072755802*", "01000341980727558021"},
      {"sk_SK", "010003427*072755803*", "01000342780727558048"},
      // Norwegian register number 0000 would read as a 7-digit postgiro account.
      {"no_NO", "0000123456*", "00011234569"},
      // Belgian bank codes 151 and 539 are unassigned: the 151st and 539th
      // assigned codes stand for them. (539 is the registry's own example.)
      {"nl_BE", "1510000000**", "193000000021"},
      {"nl_BE", "5390075470**", "644007547060"},
      // An assigned code stays.
      {"nl_BE", "0000000000**", "000000000097"},
  };
  for (const Case& c : CASES) {
    EXPECT_EQ(keyed(c.locale, std::string(c.drawn)), c.bban) << c.drawn;
  }
  // A BBAN of another length is left alone.
  EXPECT_EQ(keyed("es_ES", "123*"), "123*");
  EXPECT_EQ(keyed("de_DE", "12*"), "12*");
}

TEST(Bank, KeyedRowsDrawTheOtherCharactersLeftToRight) {
  // The drawn characters are those of the format's own expansion, except the
  // ones a key's rule may change: the Belgian bank code and the digit before
  // a mod 11 check.
  const std::map<std::string_view, std::set<std::size_t>> may_change = {
      {"nl_BE", {0, 1, 2}}, {"no_NO", {3, 9}}, {"cs_CZ", {8, 18}}, {"sk_SK", {8, 18}}};
  for (const Row& row : ROWS) {
    const bank::BankParams params = bank::locale_bank_params(row.locale);
    if (params.key == bank::NationalKey::none) continue;
    SCOPED_TRACE(row.locale);
    const auto found = may_change.find(row.locale);
    std::size_t changed = 0;
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
      Rng a = Rng::from_seed(seed);
      Rng b = Rng::from_seed(seed);
      const std::string bban = ask(a, row.locale, "bban");
      const std::string drawn = bank::expand_bban(b, params.format);
      EXPECT_EQ(a.state, b.state);
      ASSERT_EQ(bban.size(), drawn.size());
      EXPECT_EQ(keyed(row.locale, drawn), bban);
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i] == '*') {
          EXPECT_TRUE(is_alnum36(bban[i])) << bban;
        } else if (drawn[i] != bban[i]) {
          EXPECT_TRUE(found != may_change.end() && found->second.contains(i)) << drawn << " " << bban;
          ++changed;
        }
      }
    }
    // About 1 in 11 mod 11 checks and 1 in 5 Belgian codes need the rule.
    if (found != may_change.end()) {
      EXPECT_GT(changed, 20U);
    } else {
      EXPECT_EQ(changed, 0U);
    }
  }
}

TEST(Bank, ExpandBban) {
  Rng rng = Rng::from_seed(1);
  EXPECT_EQ(bank::expand_bban(rng, ""), "");
  EXPECT_EQ(bank::expand_bban(rng, "AB-12 x"), "AB-12 x");
  EXPECT_EQ(rng.state, Rng::from_seed(1).state);
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    Rng a = Rng::from_seed(seed);
    const std::string out = bank::expand_bban(a, "#?-?#");
    Rng probe = Rng::from_seed(seed);
    EXPECT_EQ(out[0], probe.digit());
    EXPECT_EQ(out[1], vantor::rng::UPPER_LETTERS[probe.below(26)]);
    EXPECT_EQ(out[2], '-');
    EXPECT_EQ(out[3], vantor::rng::UPPER_LETTERS[probe.below(26)]);
    EXPECT_EQ(out[4], probe.digit());
    EXPECT_EQ(a.state, probe.state);
  }
}

TEST(Bank, IbansPassTheIsoCheckOverManySeeds) {
  std::set<std::string> checks;
  for (const Row& row : ROWS) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
      Rng a = Rng::from_seed(seed);
      Rng b = Rng::from_seed(seed);
      const std::string iban = ask(a, row.locale, "iban");
      const std::string bban = ask(b, row.locale, "bban");
      // The same draws as the BBAN, which follows the country and two check digits.
      EXPECT_EQ(a.state, b.state);
      ASSERT_EQ(iban.size(), 4 + bban.size()) << iban;
      EXPECT_EQ(iban.substr(0, 2), row.country) << iban;
      EXPECT_EQ(iban.substr(4), bban) << iban;
      EXPECT_TRUE(iban_valid(iban)) << iban;
      const std::string check = iban.substr(2, 2);
      EXPECT_TRUE(is_digit(check[0]) && is_digit(check[1]) && check >= "02" && check <= "98") << iban;
      checks.insert(check);
    }
  }
  EXPECT_TRUE(checks.contains("02") && checks.contains("98")) << checks.size();
}

TEST(Bank, IbanLengths) {
  const std::map<std::string_view, std::size_t> lengths = {{"de_DE", 22}, {"en_US", 22}, {"fa_IR", 26},
                                                           {"en_GB", 22}, {"ru_RU", 33}, {"no_NO", 15},
                                                           {"mk_MK", 19}, {"it_IT", 27}};
  for (const auto& [locale, length] : lengths) {
    Rng rng = Rng::from_seed(8);
    const std::string iban = ask(rng, locale, "iban");
    EXPECT_EQ(iban.size(), length) << iban;
  }
  // An Iranian IBAN holds its country once: IR, two check digits, 22 digits.
  for (std::uint64_t seed = 0; seed < 100; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string iban = ask(rng, "fa_IR", "iban");
    EXPECT_TRUE(iban.starts_with("IR")) << iban;
    EXPECT_TRUE(std::all_of(iban.begin() + 2, iban.end(), is_digit)) << iban;
  }
  // North Macedonian and Portuguese accounts close with ISO 7064 mod 97-10,
  // so the BBAN is 1 mod 97 and the IBAN check number is fixed by the country.
  for (std::uint64_t seed = 0; seed < 100; ++seed) {
    Rng mk = Rng::from_seed(seed);
    EXPECT_EQ(ask(mk, "mk_MK", "iban").substr(0, 4), "MK07");
    Rng pt = Rng::from_seed(seed);
    EXPECT_EQ(ask(pt, "pt_PT", "iban").substr(0, 4), "PT50");
  }
}

TEST(Bank, AbaRoutingNumbers) {
  std::set<std::string> districts;
  for (std::uint64_t seed = 0; seed < 3000; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const Rng before = rng;
    const std::string aba = ask(rng, "en_US", "aba");
    EXPECT_EQ(draws_between(before, rng), 7U);
    EXPECT_TRUE(aba_valid(aba)) << aba;
    districts.insert(aba.substr(0, 2));
    // The district draw, then six digit draws.
    Rng probe = before;
    const std::uint64_t m = probe.below(12) + 1;
    const std::string district{static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
    EXPECT_EQ(aba.substr(0, 2), district);
    for (std::size_t i = 2; i < 8; ++i) EXPECT_EQ(aba[i], probe.digit()) << aba;
  }
  EXPECT_EQ(districts, (std::set<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"}));
}

TEST(Bank, SwiftWithoutLists) {
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    for (auto [locale, country] : {std::pair{"en_US", "GB"}, std::pair{"it_IT", "IT"}, std::pair{"", "GB"}}) {
      Rng a = Rng::from_seed(seed);
      const std::string s8 = ask(a, locale, "swift8");
      EXPECT_EQ(draws_between(Rng::from_seed(seed), a), 6U);
      ASSERT_EQ(s8.size(), 8U);
      EXPECT_TRUE(std::all_of(s8.begin(), s8.begin() + 4, is_capital)) << s8;
      EXPECT_EQ(s8.substr(4, 2), country);
      EXPECT_TRUE(is_alnum36(s8[6]) && is_alnum36(s8[7])) << s8;
      Rng b = Rng::from_seed(seed);
      const std::string s11 = ask(b, locale, "swift11");
      EXPECT_EQ(draws_between(Rng::from_seed(seed), b), 9U);
      ASSERT_EQ(s11.size(), 11U);
      // The short form's draws come first, then the branch.
      EXPECT_EQ(s11.substr(0, 8), s8);
      EXPECT_TRUE(std::all_of(s11.begin() + 8, s11.end(), is_alnum36)) << s11;
    }
  }
}

TEST(Bank, SwiftPartsFromLists) {
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    Rng a = Rng::from_seed(seed);
    const std::string de = ask(a, "de_DE", "swift11");
    EXPECT_EQ(draws_between(Rng::from_seed(seed), a), 6U);  // pick, 2, 3
    EXPECT_TRUE(de.starts_with("DEUTDE") || de.starts_with("COBADE")) << de;
    Rng b = Rng::from_seed(seed);
    const std::string fr = ask(b, "fr_FR", "swift11");
    EXPECT_EQ(draws_between(Rng::from_seed(seed), b), 6U);  // 4, pick, pick
    EXPECT_EQ(fr.substr(4), "FRPPXXX") << fr;
    Rng c = Rng::from_seed(seed);
    EXPECT_EQ(ask(c, "fr_FR", "swift8").substr(4), "FRPP");
    EXPECT_EQ(draws_between(Rng::from_seed(seed), c), 5U);
  }
}

TEST(Bank, SwiftChoosesItsFormByACoin) {
  std::set<std::size_t> sizes;
  for (std::uint64_t seed = 0; seed < 400; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const Rng before = rng;
    const std::string code = ask(rng, "en_US", "swift");
    Rng probe = before;
    const bool long_form = probe.coin();
    const std::string expected = bank::swift_inner(probe, "en_US", long_form ? 11 : 8);
    EXPECT_EQ(code, expected);
    EXPECT_EQ(rng.state, probe.state);
    EXPECT_EQ(draws_between(before, rng), long_form ? 10U : 7U);
    sizes.insert(code.size());
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{8, 11}));
}

TEST(Bank, SwiftListsThroughTheLocaleChain) {
  // Branch codes only under "en"; entries are used whatever their length.
  const LocaleStore s = store(R"({
    "en": {"bank": {"swift_branch_codes": ["B1", "BRANCH"]}},
    "en_US": {"bank": {"swift_location_codes": ["2L"]}},
    "nl_NL": {"bank": {"swift_bank_codes": ["ABNA"], "swift_branch_codes": []}}
  })");
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    Rng rng = Rng::from_seed(seed);
    const std::string code = bank::swift_inner(s, rng, "nl_NL", 11);
    EXPECT_EQ(draws_between(Rng::from_seed(seed), rng), 3U);
    EXPECT_TRUE(code == "ABNANL2LB1" || code == "ABNANL2LBRANCH") << code;
    Rng other = Rng::from_seed(seed);
    const std::string plain = bank::swift_inner(s, other, "sv_SE", 11);
    EXPECT_EQ(draws_between(Rng::from_seed(seed), other), 6U);  // 4 drawn, two picks
    EXPECT_EQ(plain.substr(4, 4), "GB2L") << plain;
    EXPECT_TRUE(plain.ends_with("B1") || plain.ends_with("BRANCH")) << plain;
    // Any length other than 8 is the long form.
    Rng odd = Rng::from_seed(seed);
    Rng eleven = Rng::from_seed(seed);
    EXPECT_EQ(bank::swift_inner(s, odd, "sv_SE", 0), bank::swift_inner(s, eleven, "sv_SE", 11));
  }
  const LocaleStore empty = store("{}");
  Rng rng = Rng::from_seed(1);
  EXPECT_EQ(bank::swift_inner(empty, rng, "en_US", 8), "TODFGB6J");
}

TEST(Bank, EveryNameAnswersForAnyLocale) {
  for (std::string_view name : {"aba", "bban", "iban", "swift", "swift8", "swift11"}) {
    for (std::string_view locale : {"en_US", "", "zz", "\xff", "fa_IR"}) {
      Rng rng = Rng::from_seed(12);
      EXPECT_FALSE(ask(rng, locale, name).empty()) << name;
    }
  }
}

TEST(BankDeathTest, OnlySwiftReadsTheLocaleData) {
  // A fresh process whose locale file cannot be read: the account numbers
  // still answer, the SWIFT codes report the failure of the store.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("VANTOR_LOCALES_JSON", "/nonexistent/vantor/locales.json", 1);
        Rng rng = Rng::from_seed(1);
        bool ok = true;
        for (std::string_view name : {"aba", "bban", "iban"}) ok = ok && bank::dispatch(rng, "de_DE", name).has_value();
        for (std::string_view name : {"swift", "swift8", "swift11"}) {
          try {
            bank::dispatch(rng, "de_DE", name);
            ok = false;
          } catch (const vantor::Failure&) {
          }
        }
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
