// The per-query comparisons of the same-sounding-names search against the
// plain functions they stand for: the bounded edit distance and the IPA
// similarity, on every input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "realnames/distance.hpp"
#include "realnames/name_bank.hpp"

using vantor::realnames::IpaAtLeast;
using vantor::realnames::IpaSimilarity;
using vantor::realnames::kalvo_ipa_sim;
using vantor::realnames::levenshtein;
using vantor::realnames::WithinDistance;

namespace {

using Text = std::vector<char32_t>;

constexpr std::uint64_t LARGEST = std::numeric_limits<std::uint64_t>::max();

Text chars(std::u32string_view s) { return {s.begin(), s.end()}; }

std::string describe(const Text& t) {
  // Built by appending: GCC 12 warns falsely on "literal" + std::string.
  std::string out = std::to_string(t.size());
  out += " characters:";
  for (std::size_t i = 0; i < std::min<std::size_t>(t.size(), 40); ++i) {
    out += ' ';
    out += std::to_string(static_cast<std::uint32_t>(t[i]));
  }
  if (t.size() > 40) out += " ...";
  return out;
}

bool plain_within(const Text& query, const Text& text, std::uint64_t bound) {
  return levenshtein(query, text, bound) <= bound;
}

Text random_text(std::mt19937_64& g, std::u32string_view alphabet, std::size_t length) {
  Text t(length);
  for (auto& c : t) c = alphabet[g() % alphabet.size()];
  return t;
}

// A few random edits of t, so that its distance to t is small.
Text edited(std::mt19937_64& g, std::u32string_view alphabet, Text t, std::size_t edits) {
  for (std::size_t e = 0; e < edits; ++e) {
    const std::size_t at = t.empty() ? 0 : g() % (t.size() + 1);
    switch (g() % 3) {
      case 0:
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(at), alphabet[g() % alphabet.size()]);
        break;
      case 1:
        if (at < t.size()) t.erase(t.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      default:
        if (at < t.size()) t[at] = alphabet[g() % alphabet.size()];
        break;
    }
  }
  return t;
}

}  // namespace

// --- WithinDistance ----------------------------------------------------------------

struct WithinCase {
  std::u32string_view query;
  std::u32string_view text;
  std::uint64_t bound;
  bool within;
};

void PrintTo(const WithinCase& c, std::ostream* os) {
  *os << c.query.size() << " and " << c.text.size() << " characters, bound " << c.bound;
}

class WithinDistanceCases : public testing::TestWithParam<WithinCase> {};

TEST_P(WithinDistanceCases, SameAsTheBoundedDistance) {
  const WithinCase& c = GetParam();
  const Text query = chars(c.query);
  const Text text = chars(c.text);
  EXPECT_EQ(WithinDistance(query, c.bound)(text), c.within);
  EXPECT_EQ(plain_within(query, text, c.bound), c.within);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithinDistanceCases,
    testing::Values(WithinCase{U"sophie", U"sofia", 3, true}, WithinCase{U"sophie", U"sofia", 2, false},
                    WithinCase{U"sophie", U"sofia", 0, false}, WithinCase{U"anna", U"anna", 0, true},
                    // An empty query is within the text's length.
                    WithinCase{U"", U"abc", 3, true}, WithinCase{U"", U"abc", 2, false},
                    WithinCase{U"", U"", 0, true}, WithinCase{U"abc", U"", 3, true},
                    // Characters outside ASCII, the largest char32_t and 0 among them.
                    WithinCase{U"ʃɔn", U"ʒɔn", 1, true}, WithinCase{U"ʃɔn", U"ʒan", 1, false},
                    WithinCase{std::u32string_view(U"\U0010FFFF\0", 2), U"\U0010FFFF", 1, true},
                    // The largest bound keeps everything, without wrapping.
                    WithinCase{U"abc", U"xyzxyzxyz", LARGEST, true},
                    WithinCase{U"abc", U"xyzxyzxyz", LARGEST - 1, true}));

TEST(WithinDistance, LongQueriesAgainstShortAndLongTexts) {
  // 10^5 characters, as a search with a pasted document would send.
  const Text query(100000, U'a');
  EXPECT_TRUE(WithinDistance(query, LARGEST)(chars(U"anna")));
  EXPECT_TRUE(WithinDistance(query, 99998)(chars(U"anna")));   // two substitutions
  EXPECT_FALSE(WithinDistance(query, 99997)(chars(U"anna")));
  EXPECT_FALSE(WithinDistance(query, 99995)(chars(U"anna")));  // the lengths alone
  Text near = query;
  near[50000] = U'b';
  near.erase(near.begin() + 70000);
  EXPECT_TRUE(WithinDistance(query, 2)(near));
  EXPECT_FALSE(WithinDistance(query, 1)(near));
}

// The bounds worth trying for a pair at exact distance d: the fixed small
// ones, d and its neighbours, the lengths and the largest values.
std::vector<std::uint64_t> bounds_for(std::mt19937_64& g, std::uint64_t d, std::size_t m, std::size_t n) {
  std::vector<std::uint64_t> out = {0, 1, 2, 3, 4, 5, d, d + 1, LARGEST, LARGEST - 1, std::max(m, n),
                                    g() % (m + n + 1)};
  if (d > 0) out.push_back(d - 1);
  if (std::max(m, n) > 0) out.push_back(std::max(m, n) - 1);
  const std::size_t gap = m > n ? m - n : n - m;
  out.push_back(gap);
  out.push_back(gap + 1);
  return out;
}

struct Alphabet {
  const char* what;
  std::u32string_view letters;
};

void PrintTo(const Alphabet& a, std::ostream* os) { *os << a.what; }

class WithinDistanceRandom : public testing::TestWithParam<Alphabet> {};

TEST_P(WithinDistanceRandom, AgreesWithTheBoundedDistance) {
  const std::u32string_view alphabet = GetParam().letters;
  std::mt19937_64 g(alphabet.size() * 7919 + alphabet[0]);
  std::vector<std::size_t> lengths;
  for (std::size_t m = 1; m <= 64; ++m) lengths.push_back(m);
  for (const std::size_t m : {65, 127, 128, 129, 200, 1000}) lengths.push_back(m);
  for (const std::size_t m : lengths) {
    const Text query = random_text(g, alphabet, m);
    // Fewer texts for the long queries: the plain distance is quadratic.
    const int texts = m > 200 ? 6 : m > 64 ? 24 : 12;
    for (int round = 0; round < texts; ++round) {
      Text text;
      switch (round % 4) {
        case 0:
          text = edited(g, alphabet, query, g() % 7);
          break;
        case 1:
          text = random_text(g, alphabet, g() % (m + 10));
          break;
        case 2:
          // Names: the case of a long query against a country's rows.
          text = random_text(g, alphabet, 3 + g() % 10);
          break;
        default:
          text = edited(g, alphabet, query, g() % (m / 4 + 2));
          break;
      }
      const std::uint64_t d = levenshtein(query, text, std::max(query.size(), text.size()));
      for (const std::uint64_t bound : bounds_for(g, d, query.size(), text.size())) {
        // The bounded distance is within the bound exactly when the exact
        // one is; asked directly only where that stays cheap.
        const bool expected = m <= 200 ? plain_within(query, text, bound) : d <= bound;
        ASSERT_EQ(WithinDistance(query, bound)(text), expected)
            << "query " << describe(query) << "\ntext " << describe(text) << "\nbound " << bound << ", distance " << d;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Alphabets, WithinDistanceRandom,
    testing::Values(Alphabet{"two", U"ab"}, Alphabet{"four", U"abcé"},
                    Alphabet{"letters", U"abcdefghijklmnopqrstuvwxyz"},
                    // IPA, with marks that repeat, as the balanced search compares.
                    Alphabet{"ipa", U"aʃəɛːˈbɪ"},
                    // Characters far apart and at the ends of char32_t.
                    Alphabet{"wide", U"\U0001F600\U0010FFFF\u00e9\uFFFF\x7f\x80"}),
    [](const testing::TestParamInfo<Alphabet>& info) { return std::string(info.param.what); });

TEST(WithinDistance, ManyDistinctCharacters) {
  // More distinct characters than a block has rows, and than any small table.
  std::mt19937_64 g(99);
  std::u32string alphabet;
  for (char32_t c = 0x400; c < 0x400 + 3000; ++c) alphabet += c;
  for (const std::size_t m : {64, 65, 500, 2000}) {
    const Text query = random_text(g, alphabet, m);
    for (int round = 0; round < 4; ++round) {
      const Text text =
          round % 2 == 0 ? edited(g, alphabet, query, 1 + g() % 5) : random_text(g, alphabet, 3 + g() % 10);
      const std::uint64_t d = levenshtein(query, text, std::max(query.size(), text.size()));
      for (const std::uint64_t bound : bounds_for(g, d, query.size(), text.size())) {
        ASSERT_EQ(WithinDistance(query, bound)(text), d <= bound) << m << " " << bound << " " << d;
      }
    }
  }
}

// --- IpaSimilarity and IpaAtLeast ------------------------------------------------

namespace {

// Transcription-like texts: mostly base symbols (with features or not), now
// and then a diacritic, length or stress mark, tone digit or tie bar.
constexpr std::u32string_view BASES =
    U"abdefghijklmnopqrstuvwxyzæçðøħŋœɐɑɔəɛɡɣɥɪɭɯɱɲɴɸɹɾʁʃʊʒʔʕθχ" U"ʏɶcAʀ ";
constexpr std::u32string_view MARKS = U"ʰʲ\u0303\u0325ːˑˈˌ5.\u0361\u035C\u0362";

Text ipa_text(std::mt19937_64& g, std::size_t segments) {
  Text t;
  for (std::size_t s = 0; s < segments; ++s) {
    if (g() % 8 == 0) t.push_back(MARKS[g() % MARKS.size()]);
    t.push_back(BASES[g() % BASES.size()]);
  }
  if (g() % 6 == 0) t.push_back(MARKS[g() % MARKS.size()]);
  return t;
}

// Either a text of its own or a few segments changed from the query, so that
// many similarities fall near the thresholds.
Text ipa_row(std::mt19937_64& g, const Text& query) {
  if (g() % 2 == 0) return ipa_text(g, 1 + g() % (g() % 10 == 0 ? 60 : 9));
  Text row = query;
  for (std::size_t e = g() % 3; e > 0; --e) {
    const Text piece = ipa_text(g, 1);
    const std::size_t at = row.empty() ? 0 : g() % row.size();
    if (g() % 2 == 0 && !row.empty()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(at));
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
  }
  return row.empty() ? ipa_text(g, 1) : row;
}

}  // namespace

TEST(IpaSimilarity, SameAsKalvoIpaSimOnEveryPair) {
  std::mt19937_64 g(2024);
  // The methods' thresholds, max(1 - 0.07 d, 0.6) for d = 0..7, and others.
  std::vector<double> thresholds;
  for (int d = 0; d <= 7; ++d) thresholds.push_back(std::max(1.0 + static_cast<double>(d) * -0.07, 0.6));
  std::uniform_real_distribution<double> anywhere(0.6, 1.0);
  for (int round = 0; round < 400; ++round) {
    const Text query = ipa_text(g, 1 + g() % (round % 20 == 0 ? 60 : 9));
    const IpaSimilarity similarity(query);
    std::vector<IpaAtLeast> at_least;
    for (const double t : thresholds) at_least.emplace_back(query, t);
    for (int r = 0; r < 50; ++r) {
      const Text row = ipa_row(g, query);
      const double expected = kalvo_ipa_sim(query, row);
      std::string trace = "query ";
      trace += describe(query);
      trace += "\nrow ";
      trace += describe(row);
      SCOPED_TRACE(trace);
      ASSERT_EQ(similarity(row), expected);
      for (std::size_t k = 0; k < thresholds.size(); ++k) ASSERT_EQ(at_least[k](row), expected >= thresholds[k]) << k;
      // The similarity itself and its neighbours as thresholds: an answer
      // that is off by one rounding shows here.
      const double random_threshold = anywhere(g);
      for (const double t : {expected, std::nextafter(expected, 2.0), std::nextafter(expected, -1.0),
                             static_cast<double>(std::nextafter(static_cast<float>(expected), 2.0f)),
                             random_threshold}) {
        ASSERT_EQ(IpaAtLeast(query, t)(row), expected >= t) << t;
      }
    }
  }
}

TEST(IpaSimilarity, EmptyTextsAndThresholdsOutsideTheRange) {
  const Text pia = chars(U"pia");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    Text query;
    Text row;
  };
  const Case cases[] = {{pia, {}}, {{}, pia}, {{}, {}}, {pia, pia}, {pia, chars(U"bia")}, {pia, chars(U"xyzw")}};
  for (const Case& c : cases) {
    const double expected = kalvo_ipa_sim(c.query, c.row);
    EXPECT_EQ(IpaSimilarity(c.query)(c.row), expected);
    for (const double t : {0.0, -0.0, -1.0, 1.0, 1.5, nan, inf, -inf, 0.6, 1e-300}) {
      EXPECT_EQ(IpaAtLeast(c.query, t)(c.row), expected >= t)
          << describe(c.query) << " / " << describe(c.row) << " " << t;
    }
  }
}
