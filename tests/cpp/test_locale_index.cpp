// What the store works out once when it is built (recipe kinds, the lists each
// locale's chain reaches, the guesser's answers, the split templates), held
// against the plain walks over the maps that it stands in for.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draws.hpp"
#include "locale.hpp"
#include "rng.hpp"
#include "vantor.hpp"

using vantor::LocaleStore;
using vantor::Vantor;
using vantor::rng::Rng;
using vantor::testing::draws_between;
namespace locale = vantor::locale;

namespace {

constexpr std::array<std::string_view, 3> chain_of(std::string_view code) { return {code, "en_US", "en"}; }

// The list lookup as the maps give it: locale, provider, field, along the chain.
const locale::List* walk_field_values(const LocaleStore& s, std::string_view code, std::string_view provider,
                                      std::string_view field) {
  for (const std::string_view step : chain_of(code)) {
    const auto loc = s.locales.find(step);
    if (loc == s.locales.end()) continue;
    const auto prov = loc->second.find(provider);
    if (prov == loc->second.end()) continue;
    const auto list = prov->second.find(field);
    if (list != prov->second.end() && !list->second.empty()) return &list->second;
  }
  return nullptr;
}

// The guess as the maps give it: each locale of the chain, each provider in
// the map's order, each candidate in order; the first list found answers.
const locale::List* walk_guess(const LocaleStore& s, std::string_view code, std::string_view name) {
  const std::vector<std::string> candidates = locale::candidates(name);
  for (const std::string_view step : chain_of(code)) {
    const auto loc = s.locales.find(step);
    if (loc == s.locales.end()) continue;
    for (const auto& [provider, fields] : loc->second) {
      for (const std::string& candidate : candidates) {
        const auto list = fields.find(candidate);
        if (list != fields.end() && !list->second.empty()) return &list->second;
      }
    }
  }
  return nullptr;
}

// Several providers per locale holding overlapping field names, so that which
// provider the guess meets first matters; every list's entries name it.
const LocaleStore& crowded() {
  static const LocaleStore s = LocaleStore::parse(
      R"({
        "en": {
          "a": {"cities": ["en/a/cities"], "colors": ["en/a/colors"], "empty": []},
          "b": {"city": ["en/b/city"], "categories": ["en/b/categories"], "states": ["en/b/states"]},
          "c": {"companies": ["en/c/companies"], "last_names": ["en/c/last_names"], "regions": ["en/c/regions"]},
          "d": {},
          "e": {"prefixes": ["en/e/prefixes"], "city_names": ["en/e/city_names"], "shapes": ["en/e/shapes"]}
        },
        "en_US": {
          "a": {"colors": ["en_US/a/colors"], "words": ["en_US/a/words"]},
          "f": {"cities": ["en_US/f/cities"], "states_abbr": ["en_US/f/states_abbr"], "empty": []},
          "g": {"suffixes": ["en_US/g/suffixes"], "citys": ["en_US/g/citys"]}
        },
        "fr_FR": {
          "a": {"words": ["fr_FR/a/words"], "empty": []},
          "b": {"villes": ["fr_FR/b/villes"], "city_name": ["fr_FR/b/city_name"]},
          "h": {"companies": ["fr_FR/h/companies"], "categories": ["fr_FR/h/categories"]},
          "i": {"colors": [], "cities": ["fr_FR/i/cities"]}
        },
        "xx": {}
      })",
      "{}");
  return s;
}

constexpr std::array<std::string_view, 6> CODES = {"en", "en_US", "fr_FR", "xx", "de_DE", ""};

}  // namespace

TEST(LocaleIndex, FieldValuesAgreeWithTheWalkForEveryTriple) {
  const LocaleStore& s = crowded();
  const std::array<std::string_view, 10> providers = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "z"};
  const std::array<std::string_view, 18> fields = {
      "cities", "colors", "empty", "city", "categories", "states", "companies", "last_names", "regions",
      "prefixes", "city_names", "shapes", "words", "states_abbr", "suffixes", "citys", "villes", "nothing"};
  for (const std::string_view code : CODES) {
    for (const std::string_view provider : providers) {
      for (const std::string_view field : fields) {
        EXPECT_EQ(Vantor::field_values(s, code, provider, field), walk_field_values(s, code, provider, field))
            << code << " / " << provider << " / " << field;
      }
    }
  }
}

TEST(LocaleIndex, TheGuessAgreesWithTheWalkOverProvidersAndCandidates) {
  const LocaleStore& s = crowded();
  for (const std::string_view code : CODES) {
    for (const std::string_view name :
         {"city", "city_name", "color", "category", "company", "state_name", "state_abbr", "region", "prefix",
          "suffix", "last_name_male", "shape", "word", "ville", "empty", "nothing", "", "y", "name", "cities"}) {
      SCOPED_TRACE(std::string(code) + " / " + std::string(name));
      Rng rng = Rng::from_seed(2);
      const auto value = locale::choice_fallback(s, rng, code, name);
      const locale::List* expected = walk_guess(s, code, name);
      if (expected == nullptr) {
        EXPECT_EQ(value, std::nullopt);
        EXPECT_EQ(draws_between(Rng::from_seed(2), rng), 0U);
      } else {
        EXPECT_EQ(value, expected->front());
        EXPECT_EQ(draws_between(Rng::from_seed(2), rng), 1U);
      }
    }
  }
}

TEST(LocaleIndex, CandidatesKeepTheirOrder) {
  const std::vector<std::string> city_name = {"city_name", "city_names", "city_namees", "city_names", "city_names",
                                              "cities"};
  EXPECT_EQ(locale::candidates("city_name"), city_name);
  const std::vector<std::string> company = {"company", "companys", "companyes", "companies", "companies"};
  EXPECT_EQ(locale::candidates("company"), company);
  // Longer than the buffer the guess builds its candidates in.
  const std::string long_name(150, 'y');
  const std::vector<std::string> longer = {long_name, long_name + "s", long_name + "es",
                                           long_name.substr(0, 149) + "ies"};
  EXPECT_EQ(locale::candidates(long_name), longer);
}

namespace {

// One FORMAT recipe "t" whose list is the template under test, next to
// recipes of every kind for its placeholders to reach.
LocaleStore with_template(const std::string& tpl_json) {
  return LocaleStore::parse(
      R"({"en": {"p": {"t": [)" + tpl_json + R"(], "cities": ["Springfield", "Shelbyville"],
                        "digits": ["#%#"], "mixed": ["?#?"], "inner": ["<{{city}}>", "[{{ digits }}]"],
                        "shades": ["teal", "navy"], "postcode_formats": ["?# #?"]},
                  "address": {"postcode_formats": ["??#"]}}})",
      R"({"p": [{"name": "t", "kind": "FORMAT", "field": "t"},
                {"name": "city", "kind": "CHOICE", "field": "cities"},
                {"name": "digits", "kind": "NUMERIFY", "field": "digits"},
                {"name": "mixed", "kind": "BOTHIFY", "field": "mixed"},
                {"name": "inner", "kind": "FORMAT", "field": "inner"},
                {"name": "const", "kind": "CONSTANT", "value": "{{city}}#"},
                {"name": "missing", "kind": "CHOICE", "field": "no_such_field"},
                {"name": "postcode", "kind": "ALGORITHMIC"},
                {"name": "self", "kind": "FORMAT", "field": "t"}]})");
}

}  // namespace

// A template of the store is split into its pieces once; expanding the split
// form must give what expanding the text gives, draw for draw.
TEST(LocaleIndex, SplitTemplatesExpandAsTheirText) {
  const std::vector<std::pair<std::string, std::string>> templates = {
      {R"("")", ""},
      {R"("plain text")", "plain text"},
      {R"("{{city}}")", "{{city}}"},
      {R"("{{ city }}, {{digits}} and {{mixed}}")", "{{ city }}, {{digits}} and {{mixed}}"},
      {R"("{{{city}}}")", "{{{city}}}"},
      {R"("{{city}")", "{{city}"},
      {R"("{{")", "{{"},
      {R"("}}{{")", "}}{{"},
      {R"("{{}} and {{ }}")", "{{}} and {{ }}"},
      {R"("a{{city}}b{{")", "a{{city}}b{{"},
      {R"("{{\u3000city\u00a0}}")", "{{\u3000city\u00a0}}"},
      {R"("{{nope}} {{ missing }} {{shade}} {{const}}")", "{{nope}} {{ missing }} {{shade}} {{const}}"},
      {R"("{{inner}}{{inner}}{{inner}}")", "{{inner}}{{inner}}{{inner}}"},
      {R"("{{{{city}}}}")", "{{{{city}}}}"},
      {R"("é{{city}}ü{{ postcode }}")", "é{{city}}ü{{ postcode }}"},
      {R"("{{city}}}}")", "{{city}}}}"},
      {R"("{{self}}|")", "{{self}}|"},
  };
  for (const auto& [json, tpl] : templates) {
    const LocaleStore s = with_template(json);
    for (const std::uint8_t depth : {0, 1, 7, 8, 9, 10}) {
      for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(tpl + " at depth " + std::to_string(depth) + ", seed " + std::to_string(seed));
        Rng split = Rng::from_seed(seed);
        const auto value = locale::gen_depth(s, split, "en", "t", depth);
        // The same draws by hand: the pick from the one-entry list, then the text.
        Rng text = Rng::from_seed(seed);
        text.next_u64();
        const std::string expected = locale::parse_locale(s, text, "en", tpl, depth);
        EXPECT_EQ(value, expected);
        EXPECT_EQ(split.state, text.state);
      }
    }
  }
}

TEST(LocaleIndex, EachEntryOfAListIsSplitApart) {
  const std::vector<std::string> entries = {"1:{{city}}", "2:{{digits}}{{mixed}}", "3:{{inner}}", "4", "5:{{x"};
  std::string json;
  for (const std::string& entry : entries) json += (json.empty() ? "\"" : ", \"") + entry + "\"";
  const LocaleStore s = with_template(json);
  // "zz" is not in the store: its chain reaches the same list through the fallbacks.
  for (const std::string_view code : {"en", "zz"}) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      Rng split = Rng::from_seed(seed);
      const auto value = locale::gen_depth(s, split, code, "t", 0);
      Rng text = Rng::from_seed(seed);
      const std::string& entry = entries[text.next_u64() % entries.size()];
      EXPECT_EQ(value, locale::parse_locale(s, text, code, entry, 0)) << seed;
      EXPECT_EQ(split.state, text.state) << seed;
    }
  }
}

TEST(LocaleIndex, AMovedStoreIsIndexedAgainAndTheOneMovedFromIsEmpty) {
  LocaleStore from = with_template(R"("{{city}}!")");
  LocaleStore to(std::move(from));
  EXPECT_EQ(Vantor::field_values(to, "en", "p", "cities"), &to.locales.at("en").at("p").at("cities"));
  Rng rng = Rng::from_seed(1);
  EXPECT_TRUE(locale::gen_depth(to, rng, "en", "t", 0).has_value());
  EXPECT_TRUE(from.locales.empty());
  EXPECT_TRUE(from.recipes.empty());
  EXPECT_EQ(Vantor::field_values(from, "en", "p", "cities"), nullptr);
  rng = Rng::from_seed(1);
  EXPECT_EQ(locale::gen_depth(from, rng, "en", "t", 0), std::nullopt);
  EXPECT_EQ(locale::choice_fallback(from, rng, "en", "city"), std::nullopt);
  EXPECT_EQ(rng.state, Rng::from_seed(1).state);

  LocaleStore assigned;
  EXPECT_EQ(Vantor::field_values(assigned, "en", "p", "cities"), nullptr);
  assigned = std::move(to);
  EXPECT_EQ(Vantor::field_values(assigned, "en", "p", "cities"), &assigned.locales.at("en").at("p").at("cities"));
  rng = Rng::from_seed(1);
  Rng again = Rng::from_seed(1);
  const LocaleStore fresh = with_template(R"("{{city}}!")");
  EXPECT_EQ(locale::gen_depth(assigned, rng, "en", "t", 0), locale::gen_depth(fresh, again, "en", "t", 0));
  EXPECT_EQ(Vantor::field_values(to, "en", "p", "cities"), nullptr);
}

TEST(LocaleIndex, KindsAreMatchedExactly) {
  const LocaleStore s = LocaleStore::parse(
      R"({"en": {"p": {"list": ["#"], "choice": ["from the guess"]}}})",
      R"({"p": [{"name": "exact", "kind": "CHOICE", "field": "list"},
                {"name": "choice", "kind": "Choice", "field": "list"},
                {"name": "spaced", "kind": " CHOICE", "field": "list"},
                {"name": "numerify", "kind": "NUMERIFY", "field": "list"}]})");
  Rng rng = Rng::from_seed(1);
  EXPECT_EQ(locale::gen_depth(s, rng, "en", "exact", 0), "#");
  EXPECT_EQ(locale::gen_depth(s, rng, "en", "choice", 0), "from the guess");
  EXPECT_EQ(locale::gen_depth(s, rng, "en", "spaced", 0), std::nullopt);
  const auto digit = locale::gen_depth(s, rng, "en", "numerify", 0);
  ASSERT_TRUE(digit.has_value());
  EXPECT_TRUE(digit->size() == 1 && (*digit)[0] >= '0' && (*digit)[0] <= '9');
  EXPECT_EQ(locale::locale_formatters(s), (std::vector<std::string>{"choice", "exact", "numerify", "spaced"}));
}
