// Building the name bank from names files, and the bank's four simple queries.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "failure.hpp"
#include "realnames/fixtures.hpp"
#include "realnames/name_bank.hpp"

using realnames_test::draws_between;
using realnames_test::fixture;
using realnames_test::rng_giving;
using realnames_test::rng_with_fraction_bits;
using vantor::Failure;
using vantor::Gender;
using vantor::realnames::BankBuilder;
using vantor::realnames::GenderSums;
using vantor::realnames::NameBank;
using vantor::realnames::NameRow;
using vantor::realnames::Pool;
using vantor::realnames::RowCells;
using vantor::realnames::RowIndex;
using vantor::realnames::RowRange;
using vantor::rng::Rng;

namespace {

using Key = std::pair<std::string, std::optional<std::string>>;

const NameBank& loaded(const std::string& name) {
  static std::map<std::string, NameBank> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, NameBank::load_from(fixture(name))).first;
  return it->second;
}

// A bank made of rows given in place of a file.
NameBank built(const std::vector<RowCells>& rows) {
  BankBuilder builder;
  for (const RowCells& r : rows) builder.add(r);
  return builder.finish();
}

RowCells cells(std::string_view name, std::optional<std::string_view> country, std::string_view gender,
               float frequency = 1.0f, float share = 0.1f, std::optional<std::string_view> phonetic = std::nullopt,
               std::optional<std::string_view> ipa = std::nullopt,
               std::optional<std::string_view> ascii = std::nullopt) {
  return RowCells{name, ascii, country, gender, frequency, share, phonetic, ipa};
}

const Pool& pool_of(const NameBank& b, std::optional<std::string_view> country, char gender) {
  const Pool* p = b.find_pool(country, gender);
  if (p == nullptr) {
    static const Pool none;
    ADD_FAILURE() << "no pool (" << country.value_or("<absent>") << ", " << gender << ")";
    return none;
  }
  return *p;
}

std::vector<std::string> texts(const NameBank& b, const std::vector<vantor::realnames::NameId>& ids) {
  std::vector<std::string> out;
  for (const auto id : ids) out.emplace_back(b.names[id]);
  return out;
}

std::vector<std::string> names_of(const NameBank& b, std::optional<std::string_view> country, char gender) {
  return texts(b, pool_of(b, country, gender).names);
}

GenderSums sums(const NameBank& b, std::string_view key, std::optional<std::string_view> country) {
  const GenderSums* s = b.find_gender_stats(key, country);
  if (s == nullptr) {
    ADD_FAILURE() << "no gender sums (" << key << ", " << country.value_or("<absent>") << ")";
    return {};
  }
  return *s;
}

bool has_sums(const NameBank& b, std::string_view key, std::optional<std::string_view> country) {
  return b.find_gender_stats(key, country) != nullptr;
}

// country -> frequency sum of a name key.
std::map<std::string, double> country_sums(const NameBank& b, std::string_view key) {
  std::map<std::string, double> out;
  if (const auto k = b.key_id(key)) {
    for (const auto i : b.countries_of(*k)) {
      const auto& e = b.key_countries[i];
      out[std::string(b.country_texts[e.country])] = e.sums.male + e.sums.female;
    }
  }
  return out;
}

NameRow row_of(const NameBank& b, std::string_view country, std::string_view name) {
  const auto r = b.find_row(country, name);
  if (!r) {
    ADD_FAILURE() << "no row (" << country << ", " << name << ")";
    return {};
  }
  return b.row(*r);
}

bool has_row(const NameBank& b, std::string_view country, std::string_view name) {
  return b.find_row(country, name).has_value();
}

std::map<std::string, double> group(const NameBank& b, std::string_view country, std::string_view code) {
  std::map<std::string, double> out;
  if (const auto g = b.find_phonetic_group(country, code)) {
    for (std::size_t i = 0; i < g->rows.size(); ++i) out[std::string(b.row_name_text(g->rows[i]))] = g->shares[i];
  }
  return out;
}

std::string load_error(const std::string& path) {
  try {
    (void)NameBank::load_from(path);
  } catch (const Failure& e) {
    return e.what();
  }
  return "<no failure>";
}

std::optional<std::string> country_of_pool(const NameBank& b, std::size_t pool) {
  if (pool / 2 >= b.country_texts.size()) return std::nullopt;
  return std::string(b.country_texts[static_cast<vantor::realnames::CountryId>(pool / 2)]);
}

// Everything a bank holds, by text, so two banks built from the same rows
// compare equal however their numbers came out.
struct Contents {
  std::map<std::pair<std::optional<std::string>, char>, std::pair<std::vector<std::string>, std::vector<double>>> pools;
  std::map<Key, std::pair<double, double>> gender_sums;
  std::map<Key, std::pair<std::optional<std::string>, std::u32string>> codes_and_ipa;
  std::map<std::pair<std::string, std::string>, std::tuple<std::u32string, std::u32string, std::string, double>> rows;
  std::map<std::pair<std::string, std::string>, std::map<std::string, double>> groups;
};

Contents contents(const NameBank& b) {
  Contents out;
  for (std::size_t p = 0; p < b.pools.size(); ++p) {
    if (b.pools[p].names.empty()) continue;
    out.pools[{country_of_pool(b, p), p % 2 == 1 ? 'f' : 'm'}] = {texts(b, b.pools[p].names), b.pools[p].weights};
  }
  for (vantor::realnames::KeyId k = 0; k < b.keys.size(); ++k) {
    const std::string key(b.keys[k]);
    out.gender_sums[{key, std::nullopt}] = {b.key_sums[k].male, b.key_sums[k].female};
    for (const auto i : b.countries_of(k)) {
      const auto& e = b.key_countries[i];
      const std::string country(b.country_texts[e.country]);
      out.gender_sums[{key, country}] = {e.sums.male, e.sums.female};
      std::optional<std::string> code;
      if (e.code != vantor::realnames::NONE) code = std::string(b.codes[e.code]);
      out.codes_and_ipa[{key, country}] = {code, std::u32string(b.sounds().entry_ipa(e))};
    }
  }
  for (vantor::realnames::CountryId c = 0; c < b.country_texts.size(); ++c) {
    const std::string country(b.country_texts[c]);
    const RowRange range = b.rows_of(c);
    for (RowIndex r = range.first; r < range.last; ++r) {
      const NameRow row = b.row(r);
      out.rows[{country, std::string(b.row_name_text(r))}] = {std::u32string(row.ascii_chars),
                                                             std::u32string(row.ipa_chars),
                                                             std::string(row.phonetic), row.share};
    }
    const vantor::realnames::SoundViews& v = b.sounds();
    for (std::uint32_t g = v.first_group[c]; g < v.first_group[c + 1]; ++g) {
      const std::string code(b.codes[v.group_code[g]]);
      auto& members = out.groups[{country, code}];
      for (std::uint32_t m = v.first_member[g]; m < v.first_member[g + 1]; ++m) {
        members[std::string(b.row_name_text(v.member_row[m]))] = v.member_share[m];
      }
    }
  }
  return out;
}

void expect_same_contents(const NameBank& a, const NameBank& b, const std::string& what) {
  const Contents x = contents(a);
  const Contents y = contents(b);
  EXPECT_EQ(x.pools, y.pools) << what;
  EXPECT_EQ(x.gender_sums, y.gender_sums) << what;
  EXPECT_EQ(x.codes_and_ipa, y.codes_and_ipa) << what;
  EXPECT_EQ(x.rows, y.rows) << what;
  EXPECT_EQ(x.groups, y.groups) << what;
}

bool empty_bank(const NameBank& b) {
  const Contents c = contents(b);
  return c.pools.empty() && c.gender_sums.empty() && c.rows.empty() && c.groups.empty() && b.names.size() == 0 &&
         b.keys.size() == 0 && b.country_texts.size() == 0 && b.row_count() == 0;
}

}  // namespace

// --- the row filter and feeding -------------------------------------------------

TEST(NameBankLoad, RowFilterSkipsOtherGendersAndNullNames) {
  const NameBank& b = loaded("filter.parquet");
  // Every DE row has a gender other than "m"/"f" (M, u, male, empty, null) or no name.
  EXPECT_FALSE(b.country_id("DE").has_value());
  for (const char* key : {"max", "uma", "mark", "eve", "ivo"}) EXPECT_FALSE(has_sums(b, key, std::nullopt)) << key;
  EXPECT_EQ(b.countries(), (std::vector<std::string>{"", "ES", "FR", "W", "ZZ"}));
}

TEST(NameBankLoad, EmptyNameIsAName) {
  const NameBank& b = loaded("filter.parquet");
  EXPECT_EQ(names_of(b, "ZZ", 'm'), std::vector<std::string>{""});
  Rng rng = Rng::from_seed(7);
  EXPECT_EQ(b.draw(rng, "ZZ", 'm', std::nullopt), std::optional<std::string>(""));
  EXPECT_TRUE(has_row(b, "ZZ", ""));
}

TEST(NameBankLoad, NonPositiveOrMissingFrequencyWeighsOneMillionth) {
  const NameBank& b = loaded("filter.parquet");
  // Null, 0, -1 and NaN, in this order.
  const Pool& w = pool_of(b, "W", 'm');
  EXPECT_EQ(texts(b, w.names), (std::vector<std::string>{"Wnull", "Wzero", "Wneg", "Wnan"}));
  double sum = 0.0;
  for (std::size_t i = 0; i < 4; ++i) {
    sum += 1e-6;
    EXPECT_EQ(w.weights[i], sum) << i;
  }
  for (const char* n : {"Wnull", "Wzero", "Wneg", "Wnan"}) {
    EXPECT_EQ(row_of(b, "W", n).share, 1e-9) << n;
    EXPECT_EQ(sums(b, vantor::realnames::lookup_key(n), "W").male, 1e-6) << n;
  }
}

TEST(NameBankLoad, AsciiFormIsASecondKey) {
  const NameBank& b = loaded("filter.parquet");
  // Zoë / Zoe, FR, f, frequency 2: both pools, four gender sums, two country sums.
  EXPECT_EQ(names_of(b, "FR", 'f').front(), "Zoë");
  EXPECT_EQ(pool_of(b, "FR", 'f').weights.front(), 2.0);
  EXPECT_EQ(names_of(b, std::nullopt, 'f').front(), "Zoë");
  EXPECT_EQ(pool_of(b, std::nullopt, 'f').weights.front(), 2.0);
  for (const char* key : {"zoë", "zoe"}) {
    for (const std::optional<std::string_view> country : {std::optional<std::string_view>("FR"),
                                                           std::optional<std::string_view>()}) {
      EXPECT_EQ(sums(b, key, country).female, 2.0) << key;
      EXPECT_EQ(sums(b, key, country).male, 0.0) << key;
    }
    EXPECT_EQ(country_sums(b, key), (std::map<std::string, double>{{"FR", 2.0}})) << key;
  }
  const NameRow zoe = row_of(b, "FR", "Zoë");
  EXPECT_EQ(zoe.ascii_chars, U"zoe");
  EXPECT_EQ(zoe.ipa_chars, U"zoe");
  EXPECT_EQ(zoe.phonetic, "S");
  EXPECT_EQ(zoe.share, 0.5);
  EXPECT_FALSE(has_row(b, "FR", "Zoe"));
}

TEST(NameBankLoad, KeysOfEveryKeptRow) {
  const NameBank& b = loaded("filter.parquet");
  // ANNA lower-cases to anna: one key. Empty's ASCII form "" differs from
  // "empty", so "" is a second key and shares its sums with the empty name.
  std::set<Key> keys;
  for (const auto& entry : contents(b).gender_sums) keys.insert(entry.first);
  const std::optional<std::string> none;
  const std::set<Key> expected{
      {"", "ZZ"},         {"", none},         {"zoë", "FR"},  {"zoë", none},   {"zoe", "FR"},  {"zoe", none},
      {"anna", "FR"},     {"anna", none},     {"nocountry", none},             {"blank", ""},  {"blank", none},
      {"wnull", "W"},     {"wnull", none},    {"wzero", "W"}, {"wzero", none}, {"wneg", "W"},  {"wneg", none},
      {"wnan", "W"},      {"wnan", none},     {"ana", "ES"},  {"ana", none},   {"empty", "ES"}, {"empty", none},
      {"", "ES"}};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(sums(b, "", std::nullopt).male, 1.0);    // the empty name
  EXPECT_EQ(sums(b, "", std::nullopt).female, 1.0);  // Empty's ASCII form
  EXPECT_TRUE(row_of(b, "ES", "Empty").ascii_chars.empty());
  EXPECT_EQ(row_of(b, "FR", "Anna").ascii_chars, U"anna");
}

TEST(NameBankLoad, RowWithoutCountryFeedsOnlyTheCommonPoolAndGenderSums) {
  const NameBank& b = loaded("filter.parquet");
  const Pool& f = pool_of(b, std::nullopt, 'f');
  const std::vector<std::string> f_names = names_of(b, std::nullopt, 'f');
  // Zoë 2, Anna 1, Nocountry 3, then the ES rows.
  ASSERT_GE(f_names.size(), 3U);
  EXPECT_EQ(f_names[2], "Nocountry");
  EXPECT_EQ(f.weights[2] - f.weights[1], 3.0);
  EXPECT_EQ(std::count(f_names.begin(), f_names.end(), "Nocountry"), 1);
  EXPECT_EQ(sums(b, "nocountry", std::nullopt).female, 3.0);
  ASSERT_TRUE(b.key_id("nocountry").has_value());
  EXPECT_TRUE(b.countries_of(*b.key_id("nocountry")).empty());
  EXPECT_TRUE(country_sums(b, "nocountry").empty());
  for (RowIndex r = 0; r < b.row_count(); ++r) EXPECT_NE(b.row_name_text(r), "Nocountry");
}

TEST(NameBankLoad, EmptyCountryIsACountry) {
  const NameBank& b = loaded("filter.parquet");
  EXPECT_EQ(names_of(b, "", 'm'), std::vector<std::string>{"Blank"});
  EXPECT_TRUE(has_row(b, "", "Blank"));
  EXPECT_EQ(country_sums(b, "blank"), (std::map<std::string, double>{{"", 1.0}}));
}

TEST(NameBankLoad, FirstRowSetsTheNameRowLaterRowsAddShares) {
  const NameBank& b = loaded("filter.parquet");
  // Ana, ES: (m, AN, 0.25, ana), (f, ANA, 0.5, no IPA), (f, no code, 0.125, anna).
  const NameRow ana = row_of(b, "ES", "Ana");
  EXPECT_EQ(ana.phonetic, "AN");
  EXPECT_EQ(ana.ipa_chars, U"ana");
  EXPECT_EQ(ana.share, 0.875);
  // The last non-empty value wins; an empty cell erases nothing.
  EXPECT_EQ(b.phonetic_code("ana", "ES"), std::optional<std::string_view>("ANA"));
  // Not the transcription of Ana's own row, so the bank holds it apart.
  EXPECT_EQ(b.ipa("ana", "ES"), U"anna");
  EXPECT_EQ(group(b, "ES", "AN"), (std::map<std::string, double>{{"Ana", 0.25}}));
  EXPECT_EQ(group(b, "ES", "ANA"), (std::map<std::string, double>{{"Ana", 0.5}}));
  EXPECT_EQ(sums(b, "ana", "ES").male, 1.0);
  EXPECT_EQ(sums(b, "ana", "ES").female, 2.0);
  // No code or transcription for a key in a country where it has none.
  EXPECT_EQ(b.phonetic_code("ana", "FR"), std::nullopt);
  EXPECT_TRUE(b.ipa("zoe", "ES").empty());
  EXPECT_EQ(b.ipa("zoe", "FR"), U"zoe");
  EXPECT_EQ(b.phonetic_code("zoe", "FR"), std::optional<std::string_view>("S"));
}

TEST(NameBankLoad, PoolsKeepFileOrderAcrossBatchesAndColumnOrder) {
  const NameBank& reference = loaded("draw.parquet");
  // Several row groups with dictionary pages; the columns shuffled with an
  // extra one; strings typed as dictionaries with 32-bit keys.
  for (const char* file : {"row_groups.parquet", "shuffled.parquet", "dict32.parquet"}) {
    const NameBank& b = loaded(file);
    EXPECT_EQ(b.countries(), reference.countries()) << file;
    expect_same_contents(b, reference, file);
  }
  EXPECT_EQ(names_of(reference, std::nullopt, 'f'),
            (std::vector<std::string>{"A", "B", "C", "D", "Anna", "Bea", "Anna"}));
}

TEST(NameBankLoad, EveryStringColumnAsADictionary) {
  // The same rows with all six string columns typed as dictionaries with
  // 32-bit keys build the same bank.
  expect_same_contents(loaded("homophones_dict32.parquet"), loaded("homophones.parquet"), "dictionaries");
  expect_same_contents(loaded("filter_dict32.parquet"), loaded("filter.parquet"), "dictionaries");
}

TEST(NameBankLoad, RowsWithoutGenderOrNameSkippedInRuns) {
  // 300 rows over three row groups; only a few have a gender and a name, at
  // the edges of 64-row blocks and of the groups.
  const NameBank& b = loaded("sparse.parquet");
  EXPECT_EQ(names_of(b, std::nullopt, 'f'),
            (std::vector<std::string>{"R000", "R063", "R064", "R127", "R128", "R255", "R256", "R299"}));
  EXPECT_EQ(names_of(b, "SP", 'm'), std::vector<std::string>{"R130"});
  EXPECT_EQ(b.names.size(), 9U);
  EXPECT_TRUE(empty_bank(loaded("no_gender.parquet")));
}

TEST(NameBankLoad, RunsOfOneRowAddUpAsRowByRow) {
  const NameBank& reference = loaded("runs_row_by_row.parquet");
  for (const char* file : {"runs.parquet", "runs_dict32.parquet"}) expect_same_contents(loaded(file), reference, file);
  // Each run of a name is one pool entry; the rows' transcriptions (an,
  // oːsa, bu) and the one that differs from its pair's (ann, 130 rows) are
  // kept once each.
  EXPECT_EQ(names_of(reference, "SE", 'f'), (std::vector<std::string>{"Ann", "Åsa"}));
  for (const char* file : {"runs.parquet", "runs_row_by_row.parquet"}) EXPECT_EQ(loaded(file).sounds().ipa_chars.size(), 11U);
  EXPECT_EQ(reference.ipa("ann", "SE"), U"an");
}

TEST(NameBankBuild, SecondKeyOfEachRowCountryRowFromTheFirst) {
  // The ASCII form of a pair's later row is a key of its own, while the
  // bank's row keeps the form of the pair's first row.
  const NameBank b = built({cells("Zoë", "FR", "f", 1.0f, 0.25f, std::nullopt, std::nullopt, "Zoe"),
                            cells("Zoë", "FR", "m", 2.0f, 0.5f, std::nullopt, std::nullopt, "Zoey"),
                            cells("ZOË", "FR", "f", 4.0f, 0.125f)});
  EXPECT_EQ(row_of(b, "FR", "Zoë").ascii_chars, U"zoe");
  EXPECT_EQ(row_of(b, "FR", "Zoë").share, 0.75);
  EXPECT_EQ(row_of(b, "FR", "ZOË").ascii_chars, U"zoë");
  const std::map<std::string, std::pair<double, double>> expected{
      {"zoë", {2.0, 5.0}}, {"zoe", {0.0, 1.0}}, {"zoey", {2.0, 0.0}}};
  for (const auto& [key, mf] : expected) {
    for (const std::optional<std::string_view> country : {std::optional<std::string_view>("FR"),
                                                           std::optional<std::string_view>()}) {
      EXPECT_EQ(sums(b, key, country).male, mf.first) << key;
      EXPECT_EQ(sums(b, key, country).female, mf.second) << key;
    }
  }
  EXPECT_EQ(country_sums(b, "zoë"), (std::map<std::string, double>{{"FR", 7.0}}));
}

TEST(NameBankBuild, CountriesInAnyOrder) {
  // Rows of a country need not come together: A is seen again after B and
  // C, with a pair it has already and with new ones. Grouped by country
  // (file order kept within each), the same rows build the same bank but for
  // the order of the pools over all countries. The numbers are exact in
  // binary, so no sum depends on the order of its terms.
  const std::vector<RowCells> rows{
      cells("Ana", "A", "f", 1.0f, 0.25f, "AN", "ana"),      cells("Bob", "B", "m", 2.0f, 0.5f, "BB", "bob"),
      cells("Ana", "A", "m", 4.0f, 0.125f, "AN", "anna"),    cells("Cid", "C", "m", 1.0f, 0.5f, "KT", "sid"),
      cells("Ana", "B", "f", 1.0f, 0.25f, "AN", "ana"),      cells("Ana", "A", "f", 2.0f, 0.5f, "ANA", "ana", "Anna"),
      cells("Bob", "A", "m", 1.0f, 0.25f, "BB", "bob"),      cells("Bob", "B", "m", 1.0f, 0.25f, "BB", "bub")};
  std::vector<RowCells> grouped;
  for (const char* country : {"A", "B", "C"}) {
    for (const RowCells& r : rows) {
      if (r.country_code == country) grouped.push_back(r);
    }
  }
  const NameBank mixed = built(rows);
  const NameBank sorted = built(grouped);
  Contents x = contents(mixed);
  Contents y = contents(sorted);
  EXPECT_EQ(x.gender_sums, y.gender_sums);
  EXPECT_EQ(x.codes_and_ipa, y.codes_and_ipa);
  EXPECT_EQ(x.rows, y.rows);
  EXPECT_EQ(x.groups, y.groups);
  for (const char* country : {"A", "B", "C"}) {
    for (const char g : {'m', 'f'}) {
      const std::pair<std::optional<std::string>, char> pool{country, g};
      EXPECT_EQ(x.pools[pool], y.pools[pool]) << country << g;
    }
  }
  // Consecutive rows of one name are one entry of a pool.
  EXPECT_EQ(names_of(mixed, std::nullopt, 'f'), (std::vector<std::string>{"Ana"}));
  EXPECT_EQ(names_of(mixed, std::nullopt, 'm'), (std::vector<std::string>{"Bob", "Ana", "Cid", "Bob"}));
  // What the rows add up to, in A.
  EXPECT_EQ(row_of(mixed, "A", "Ana").share, 0.875);
  EXPECT_EQ(row_of(mixed, "A", "Ana").ipa_chars, U"ana");
  EXPECT_EQ(row_of(mixed, "B", "Bob").ipa_chars, U"bob");
  EXPECT_EQ(sums(mixed, "ana", "A").female, 3.0);
  EXPECT_EQ(sums(mixed, "ana", "A").male, 4.0);
  EXPECT_EQ(sums(mixed, "anna", "A").female, 2.0);
  EXPECT_EQ(mixed.phonetic_code("ana", "A"), std::optional<std::string_view>("ANA"));
  EXPECT_EQ(mixed.ipa("ana", "B"), U"ana");
  EXPECT_EQ(mixed.ipa("bob", "B"), U"bub");
  EXPECT_EQ(group(mixed, "A", "AN"), (std::map<std::string, double>{{"Ana", 0.375}}));
  EXPECT_EQ(group(mixed, "A", "BB"), (std::map<std::string, double>{{"Bob", 0.25}}));
  EXPECT_EQ(country_sums(mixed, "ana"), (std::map<std::string, double>{{"A", 7.0}, {"B", 1.0}}));
}

TEST(NameBankBuild, RowsOfACountryByLengthAndFoundByName) {
  const NameBank& b = loaded("homophones.parquet");
  std::size_t seen = 0;
  for (vantor::realnames::CountryId c = 0; c < b.country_texts.size(); ++c) {
    const RowRange range = b.rows_of(c);
    for (RowIndex r = range.first; r < range.last; ++r) {
      if (r > range.first) {
        EXPECT_LE(b.sounds().ascii_of(r - 1).size(), b.sounds().ascii_of(r).size());
      }
      EXPECT_EQ(b.find_row(b.country_texts[c], b.row_name_text(r)), std::optional<RowIndex>(r));
      ++seen;
    }
  }
  EXPECT_EQ(seen, b.row_count());
  EXPECT_FALSE(b.find_row("HX", "Nobody").has_value());
  EXPECT_FALSE(b.find_row("NOPE", "Pia").has_value());
}

TEST(NameBankBuild, CellsMustBeUtf8) {
  // Every scalar value from U+0000 to U+10FFFF is text, noncharacters included.
  const NameBank b = built({cells("\U0001F600", "FR", "m"), cells("\U0010FFFF", "FR", "m"), cells("\uFFFF", "FR", "m"),
                            cells(std::string_view("\0x", 2), "FR", "m")});
  EXPECT_EQ(names_of(b, "FR", 'm'),
            (std::vector<std::string>{"\U0001F600", "\U0010FFFF", "\uFFFF", std::string("\0x", 2)}));
  BankBuilder builder;
  EXPECT_THROW(builder.add(cells("Ok", "F\xd2", "m")), Failure);
  EXPECT_THROW(builder.add(cells("\xed\xa0\x80", "FR", "m")), Failure);
}

struct BadText {
  const char* file;
  const char* message;
};

void PrintTo(const BadText& c, std::ostream* os) { *os << c.file; }

class NameBankInvalidUtf8 : public testing::TestWithParam<BadText> {};

TEST_P(NameBankInvalidUtf8, NamesTheColumnAndTheRowOfTheFile) {
  EXPECT_EQ(load_error(fixture(GetParam().file)), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NameBankInvalidUtf8,
    testing::Values(
        // Rows numbered from 0 over the whole file: row 12 is the fifth of the second row group.
        BadText{"bad_country.parquet", "record batch: invalid UTF-8 in column 'country_code' (row 12)"},
        // A dictionary value is named by the first row that uses it.
        BadText{"bad_country_dict.parquet", "record batch: invalid UTF-8 in column 'country_code' (row 5)"},
        // Two cells that are valid only when read together.
        BadText{"bad_name_split.parquet", "record batch: invalid UTF-8 in column 'name' (row 3)"},
        BadText{"bad_ascii_overlong.parquet", "record batch: invalid UTF-8 in column 'name_ascii' (row 7)"},
        BadText{"bad_phonetic_surrogate.parquet", "record batch: invalid UTF-8 in column 'phonetic' (row 0)"},
        // A row the filter skips is checked as well.
        BadText{"bad_ipa_skipped_row.parquet", "record batch: invalid UTF-8 in column 'kalvo_ipa' (row 2)"},
        // Checked when the column is looked up, before the float columns are.
        BadText{"bad_gender_float64_frequency.parquet", "record batch: invalid UTF-8 in column 'gender' (row 1)"}));

TEST(NameBankLoad, StringColumnsOfOtherTypesReadAsNull) {
  // A name column of 64-bit-offset strings, or a dictionary with 8-bit keys,
  // drops every row without a failure.
  EXPECT_TRUE(empty_bank(loaded("large_name.parquet")));
  EXPECT_TRUE(empty_bank(loaded("dict8_name.parquet")));
  // A country column of another type leaves every row without a country.
  const NameBank& b = loaded("large_country.parquet");
  EXPECT_TRUE(b.countries().empty());
  EXPECT_EQ(b.row_count(), 0U);
  EXPECT_EQ(names_of(b, std::nullopt, 'm'), (std::vector<std::string>{"Solo", "Other"}));
}

TEST(NameBankLoad, FilesWithoutRowsGiveAnEmptyBank) {
  EXPECT_TRUE(empty_bank(loaded("no_rows.parquet")));
  // No batch to decode, so the missing column is never looked up.
  EXPECT_TRUE(empty_bank(loaded("no_ipa_no_rows.parquet")));
}

struct LoadFailure {
  const char* file;
  const char* prefix;   // the message starts with it
  const char* mention;  // and mentions it
};

void PrintTo(const LoadFailure& c, std::ostream* os) { *os << c.file; }

class NameBankLoadFailure : public testing::TestWithParam<LoadFailure> {};

TEST_P(NameBankLoadFailure, Message) {
  const LoadFailure& c = GetParam();
  const std::string message = load_error(fixture(c.file));
  EXPECT_EQ(message.rfind(c.prefix, 0), 0U) << message;
  EXPECT_NE(message.find(c.mention), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, NameBankLoadFailure,
    testing::Values(LoadFailure{"float64_frequency.parquet", "", "frequency"},
                    LoadFailure{"float64_share.parquet", "", "country_share"},
                    // frequency is converted before kalvo_ipa is looked up
                    LoadFailure{"float64_both_no_ipa.parquet", "", "frequency"},
                    LoadFailure{"no_ipa.parquet", "", "kalvo_ipa"},
                    LoadFailure{"damaged.parquet", "record batch: ", ""},
                    LoadFailure{"not_parquet.parquet", "parquet open: ", ""}));

TEST(NameBankLoad, UnopenableFile) {
  const std::string missing = fixture("absent/first_names.parquet");
  EXPECT_EQ(load_error(missing), "cannot open " + missing + ": No such file or directory");
  EXPECT_EQ(load_error(""), "cannot open : No such file or directory");
  // A directory opens, but is no Parquet file.
  EXPECT_EQ(load_error(fixture("")).rfind("parquet open: ", 0), 0U);
}

TEST(NameBankLoad, FailureMessagesDoNotMentionOtherColumns) {
  const std::string message = load_error(fixture("float64_both_no_ipa.parquet"));
  EXPECT_EQ(message.find("kalvo_ipa"), std::string::npos) << message;
}

// --- draw -----------------------------------------------------------------------------

TEST(NameBankDraw, CumulativeWeightsAndTheTwoAndFiveExample) {
  const NameBank& b = loaded("draw.parquet");
  const Pool& t = pool_of(b, "T", 'f');
  EXPECT_EQ(texts(b, t.names), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(t.weights, (std::vector<double>{2.0, 5.0}));
  struct Case {
    std::uint64_t fraction_bits;  // u = bits / 2^53
    const char* country;
    const char* expected;
  };
  const Case cases[] = {
      {1ULL << 52, "T", "B"},                          // u 0.5, t 2.5
      {0, "T", "A"},                                   // t 0
      {(1ULL << 53) / 5 * 2 - 1, "T", "A"},            // t just below 2
      {(1ULL << 53) - 1, "T", "B"},                    // the largest fraction
      {1ULL << 52, "E", "D"},                          // weights 2, 4: t = 2 exactly is not below 2
      {(1ULL << 52) - 1, "E", "C"},
  };
  for (const Case& c : cases) {
    Rng rng = rng_with_fraction_bits(c.fraction_bits);
    const Rng before = rng;
    EXPECT_EQ(b.draw(rng, c.country, 'f', std::nullopt), std::optional<std::string>(c.expected)) << c.fraction_bits;
    EXPECT_EQ(draws_between(before, rng), 1U);
  }
}

TEST(NameBankDraw, ConsecutiveRowsOfOneNameAreOneEntryDrawnAlike) {
  // A, A, B with frequencies 1, 1, 3: row by row the weights would be 1, 2,
  // 5; as one entry for the run of A they are 2, 5, and every target picks
  // the name it would pick among the three.
  const NameBank b = built({cells("A", "R", "f", 1.0f, 0.5f, "A", "a"), cells("A", "R", "f", 1.0f, 0.5f, "A", "a"),
                            cells("B", "R", "f", 3.0f, 0.5f, "B", "b")});
  const Pool& r = pool_of(b, "R", 'f');
  EXPECT_EQ(texts(b, r.names), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(r.weights, (std::vector<double>{2.0, 5.0}));
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "A"}, {(1ULL << 53) / 5 - 1, "A"}, {(1ULL << 53) / 5 * 2 - 1, "A"}, {1ULL << 52, "B"}, {(1ULL << 53) - 1, "B"}};
  for (const auto& [bits, expected] : cases) {
    Rng rng = rng_with_fraction_bits(bits);
    EXPECT_EQ(b.draw(rng, "R", 'f', std::nullopt), std::optional<std::string>(expected)) << bits;
  }
}

TEST(NameBankDraw, SingleNamePoolStillDraws) {
  const NameBank& b = loaded("draw.parquet");
  Rng rng = Rng::from_seed(3);
  for (int i = 0; i < 20; ++i) {
    const Rng before = rng;
    EXPECT_EQ(b.draw(rng, "S", 'm', std::nullopt), std::optional<std::string>("Solo"));
    EXPECT_EQ(draws_between(before, rng), 1U);
  }
}

TEST(NameBankDraw, FallsBackToThePoolWithoutCountry) {
  const NameBank& b = loaded("draw.parquet");
  // The first entry of the female pool over all countries is A, the second B.
  for (std::optional<std::string_view> country :
       {std::optional<std::string_view>("S"),  // male names only
        std::optional<std::string_view>("NOPE"), std::optional<std::string_view>("t"),
        std::optional<std::string_view>(" T"), std::optional<std::string_view>()}) {
    Rng rng = rng_with_fraction_bits(0);
    EXPECT_EQ(b.draw(rng, country, 'f', std::nullopt), std::optional<std::string>("A"))
        << country.value_or("<none>");
  }
}

TEST(NameBankDraw, NoPoolNoDraw) {
  const NameBank only_male = built({cells("X", std::nullopt, "m")});
  for (const NameBank* b : {static_cast<const NameBank*>(&only_male), &loaded("no_rows.parquet")}) {
    Rng rng = Rng::from_seed(5);
    const Rng before = rng;
    EXPECT_EQ(b->draw(rng, "FR", 'f', std::nullopt), std::nullopt);
    EXPECT_EQ(b->draw(rng, std::nullopt, 'f', "Anna"), std::nullopt);
    EXPECT_EQ(draws_between(before, rng), 0U);
  }
}

TEST(NameBankDraw, AvoidComparesTrimmedLowerCase) {
  const NameBank& b = loaded("draw.parquet");
  // Pool (AV, f): Anna 1, Bea 1 (cumulative 1, 2): a pick is Anna exactly when
  // the draw's top bit is 0. Avoiding " ANNA\t" re-picks until Bea, at most 8 picks.
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    Rng rng = Rng::from_seed(seed);
    Rng probe = rng;
    std::uint64_t expected_draws = 0;
    std::string expected;
    do {
      ++expected_draws;
      expected = (probe.next_u64() >> 63) != 0 ? "Bea" : "Anna";
    } while (expected == "Anna" && expected_draws < 8);
    const Rng before = rng;
    EXPECT_EQ(b.draw(rng, "AV", 'f', " ANNA\t"), std::optional<std::string>(expected)) << seed;
    EXPECT_EQ(draws_between(before, rng), expected_draws) << seed;
  }
}

TEST(NameBankDraw, AvoidingTheOnlyNameTakesEightDraws) {
  const NameBank& b = loaded("draw.parquet");
  Rng rng = Rng::from_seed(11);
  const Rng before = rng;
  EXPECT_EQ(b.draw(rng, "ONLY", 'f', "anna"), std::optional<std::string>("Anna"));
  EXPECT_EQ(draws_between(before, rng), 8U);
}

// --- infer, detect_country, countries ------------------------------------------------

struct InferCase {
  const char* name;
  std::optional<std::string_view> country;
  std::optional<Gender> expected;
};

void PrintTo(const InferCase& c, std::ostream* os) { *os << c.name << " in " << c.country.value_or("<none>"); }

class NameBankInfer : public testing::TestWithParam<InferCase> {};

TEST_P(NameBankInfer, GenderTable) {
  const InferCase& c = GetParam();
  EXPECT_EQ(loaded("gender.parquet").infer(c.name, c.country), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, NameBankInfer,
    testing::Values(
        // (male, female) sums in G and over all countries
        InferCase{"Four", "G", Gender::Unisex},   // (4, 1): exactly 20 %
        InferCase{"Nine", "G", Gender::Male},     // (9, 1)
        InferCase{"One", "G", Gender::Female},    // (1, 9)
        InferCase{"Even", "G", Gender::Unisex},   // (1, 1)
        InferCase{"Fem", "G", Gender::Female},    // (0, 5)
        InferCase{"Mal", "G", Gender::Male},      // (5, 0)
        InferCase{"Four", std::nullopt, Gender::Unisex}, InferCase{"Nine", std::nullopt, Gender::Male},
        // the country's own sums first, else the sums over all countries
        InferCase{"Claude", "FR", Gender::Female},  // (0, 3)
        InferCase{"Claude", "BE", Gender::Male},    // (1, 0)
        InferCase{"Claude", std::nullopt, Gender::Unisex},  // (1, 3)
        InferCase{"Claude", "NL", Gender::Unisex}, InferCase{"Claude", "fr", Gender::Unisex},
        InferCase{"  CLAUDE\n", "FR", Gender::Female},
        InferCase{"Ghost", std::nullopt, Gender::Male}, InferCase{"Ghost", "G", Gender::Male},
        InferCase{"Nobody", std::nullopt, std::nullopt}, InferCase{"Nobody", "G", std::nullopt},
        InferCase{"", std::nullopt, std::nullopt}));

TEST(NameBankDetectCountry, SharesAndTop) {
  const NameBank& b = loaded("gender.parquet");
  using Scores = vantor::CountryScores;
  EXPECT_EQ(b.detect_country("Claude", 5), (Scores{{"FR", 0.75}, {"BE", 0.25}}));
  EXPECT_EQ(b.detect_country(" claude ", 1), (Scores{{"FR", 0.75}}));
  EXPECT_EQ(b.detect_country("Claude", 0), Scores{});
  EXPECT_EQ(b.detect_country("Nil", 5), (Scores{{"", 1.0}}));
  // Known only from rows without a country, or not at all.
  EXPECT_EQ(b.detect_country("Ghost", 5), Scores{});
  EXPECT_EQ(b.detect_country("Nobody", 5), Scores{});
}

TEST(NameBankDetectCountry, EqualScoresInAnyOrderSummingToOne) {
  const NameBank& b = loaded("draw.parquet");
  // Anna: AV 1, ONLY 1.
  const auto scores = b.detect_country("anna", 10);
  ASSERT_EQ(scores.size(), 2U);
  EXPECT_EQ(std::set<std::string>({scores[0].first, scores[1].first}), (std::set<std::string>{"AV", "ONLY"}));
  EXPECT_EQ(scores[0].second, 0.5);
  EXPECT_EQ(scores[1].second, 0.5);
}

TEST(NameBankCountries, ByteOrderEmptyFirst) {
  EXPECT_EQ(loaded("gender.parquet").countries(), (std::vector<std::string>{"", "BE", "FR", "G", "de", "ÜX"}));
  EXPECT_TRUE(loaded("no_rows.parquet").countries().empty());
}

TEST(LookupKey, TrimsThenLowerCases) {
  EXPECT_EQ(vantor::realnames::lookup_key("  ANNA\u3000"), "anna");
  EXPECT_EQ(vantor::realnames::lookup_key("\tZOË "), "zoë");
  // Final sigma takes its final form.
  EXPECT_EQ(vantor::realnames::lookup_key("ΟΔΥΣΣΕΥΣ"), "οδυσσευς");
  EXPECT_EQ(vantor::realnames::lookup_key(" \n "), "");
}
