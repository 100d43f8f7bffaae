// Same-sounding names: the bounded edit distance, the IPA similarity, the four
// methods and their common tail, and the balanced parameters file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "failure.hpp"
#include "realnames/bal_params.hpp"
#include "realnames/fixtures.hpp"
#include "realnames/name_bank.hpp"
#include "text.hpp"

using realnames_test::fixture;
using vantor::Failure;
using vantor::Homophone;
using vantor::realnames::BalancedParams;
using vantor::realnames::BalanceRow;
using vantor::realnames::kalvo_ipa_sim;
using vantor::realnames::levenshtein;
using vantor::realnames::NameBank;

namespace {

// Shares are stored as 32-bit floats in the file.
double f32(double x) { return static_cast<double>(static_cast<float>(x)); }

// Copies the UTF-32 view into the vector form that both `levenshtein` and `kalvo_ipa_sim` take, so
// test literals can be passed straight in.
std::vector<char32_t> chars(std::u32string_view s) { return {s.begin(), s.end()}; }

// Built once, on the first call, by the lambda below. Static-local initialisation runs once even
// across threads, so every test shares one loaded bank and one set of balanced parameters.
const NameBank& bank() {
  static const NameBank b = [] {
    // Before any search reads the parameters, so the tuning below is the fixture's.
    ::setenv("VANTOR_BALANCED_PARAMS", fixture("balanced_params.json").c_str(), 1);
    return NameBank::load_from(fixture("homophones.parquet"));
  }();
  return b;
}

// Wraps `homophones` with defaults the tests mostly want: ten results, the query's own row kept,
// no distance bound and country HX. The argument order here differs from the member's, which puts
// the country second.
std::vector<Homophone> search(std::string_view name, std::string_view method, std::uint64_t top = 10,
                              bool include_self = true, std::optional<std::uint64_t> max_distance = std::nullopt,
                              std::string_view country = "HX") {
  return bank().homophones(name, country, method, top, include_self, max_distance);
}

// Keeps only the names as a set, so comparisons ignore order. A name that appears twice in a
// result collapses to one entry.
std::set<std::string> names(const std::vector<Homophone>& result) {
  std::set<std::string> out;
  for (const auto& h : result) out.insert(std::get<0>(h));
  return out;
}

// Maps each name to its probability. If a name appears twice, the later entry overwrites the
// earlier one.
std::map<std::string, double> probabilities(const std::vector<Homophone>& result) {
  std::map<std::string, double> out;
  for (const auto& h : result) out[std::get<0>(h)] = std::get<1>(h);
  return out;
}

// Adds up the probabilities. Tests compare this with 1.0 to check that a method normalised its
// weights over the rows it kept.
double total(const std::vector<Homophone>& result) {
  double sum = 0.0;
  for (const auto& h : result) sum += std::get<1>(h);
  return sum;
}

// Equal names and probabilities; the order of adding up the total may differ
// between calls, so the last bits may too.
void expect_same(const std::vector<Homophone>& a, const std::vector<Homophone>& b, const std::string& what) {
  // Both results become maps before comparing. Names are compared as whole sets first, so the
  // per-name loop only has to check values for names present in both.
  const auto pa = probabilities(a);
  const auto pb = probabilities(b);
  EXPECT_EQ(names(a), names(b)) << what;
  for (const auto& [name, p] : pa) {
    if (pb.contains(name)) {
      EXPECT_DOUBLE_EQ(p, pb.at(name)) << what << " " << name;
    }
  }
}

// Requires probabilities that never increase along the result. Equal neighbours pass, so tied rows
// may come back in either order.
void expect_best_first(const std::vector<Homophone>& result) {
  for (std::size_t i = 1; i < result.size(); ++i) EXPECT_GE(std::get<1>(result[i - 1]), std::get<1>(result[i]));
}

// The IPA of a name in HX, as the fixture writes it.
const std::map<std::string, std::u32string> HX_IPA{
    {"Jon", U"jɔn"},   {"John", U"dʒɔn"}, {"Joan", U"dʒoʊn"}, {"Pia", U"pia"},   {"Bia", U"bia"},
    {"Pio", U"pio"},   {"Pa", U"pa"},     {"Kia", U"kʏa"},    {"Mimi", U"mimi"}, {"Piia", U"piːa"},
    {"Tipa", U"tipa"}, {"Lone", U"loʊn"}};

// Names missing from the table, such as Jonx or Sofia, give 0.0, the same value a result carries
// for a row without IPA. Example: `sim_to(U"pia", "Pia")` compares pia with itself and gives 1.0.
double sim_to(std::u32string_view query, const std::string& name) {
  const auto it = HX_IPA.find(name);
  return it == HX_IPA.end() ? 0.0 : kalvo_ipa_sim(chars(query), chars(it->second));
}

}  // namespace

// --- levenshtein and kalvo_ipa_sim ------------------------------------------------

struct LevCase {
  // The two texts are views into string literals, so each case needs no storage of its own.
  std::u32string_view a;
  std::u32string_view b;
  // The cutoff passed to `levenshtein`. Every listed case expects the exact distance when it is
  // within the bound and bound + 1 when it is not. Examples: sophie/sofia has distance 3, giving 2
  // at bound 1 and 1 at bound 0; abc/xyz gives 2 at bound 1. Callers therefore only test `<=
  // bound`.
  std::uint64_t bound;
  std::uint64_t expected;
};

// googletest finds this overload by argument lookup when it prints a failing parameter. Only the
// lengths and the bound are printed, because the UTF-32 views have no readable stream form.
void PrintTo(const LevCase& c, std::ostream* os) {
  *os << c.a.size() << " and " << c.b.size() << " characters, bound " << c.bound;
}

// Empty fixture; it exists only so `TEST_P` can draw `LevCase` values.
class Levenshtein : public testing::TestWithParam<LevCase> {};

// Each case runs in both argument orders, so the bounded result must be symmetric, including the
// bound + 1 outcomes.
TEST_P(Levenshtein, BoundedDistance) {
  const LevCase& c = GetParam();
  EXPECT_EQ(levenshtein(chars(c.a), chars(c.b), c.bound), c.expected);
  EXPECT_EQ(levenshtein(chars(c.b), chars(c.a), c.bound), c.expected);
}

// zoë and zoe differ by one code point, since ë is a single char32_t here, so the distance is 1
// and within bound 1. The last case shows the largest possible bound with equal texts still yields
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Levenshtein,
    testing::Values(LevCase{U"sophie", U"sofia", 3, 3},   // exact
                    LevCase{U"sophie", U"sofia", 2, 3},   // no exit taken: the exact distance
                    LevCase{U"sophie", U"sofia", 1, 2},   // a row minimum above the bound
                    LevCase{U"sophie", U"sofia", 0, 1},   // the lengths differ by more than 0
                    LevCase{U"kitten", U"sitting", 10, 3}, LevCase{U"zoë", U"zoe", 1, 1},
                    LevCase{U"anna", U"anna", 0, 0}, LevCase{U"", U"abc", 5, 3}, LevCase{U"", U"", 0, 0},
                    LevCase{U"abc", U"xyz", 1, 2}, LevCase{U"abc", U"", 2, 3},
                    LevCase{U"abcdefghij", U"abcdefghij", UINT64_MAX, 0}));

TEST(Levenshtein, LongInputs) {
  // Longer than the counters kept on the stack.
  std::vector<char32_t> a(200, U'a');
  // b is a with index 17 changed and a 'c' appended: one substitution and one insertion, distance
  // 2.
  std::vector<char32_t> b = a;
  b[17] = U'b';
  b.push_back(U'c');
  EXPECT_EQ(levenshtein(a, b, 300), 2U);
  // Bound 1 is exceeded, so the result is bound + 1, which happens to equal the true distance
  // here.
  EXPECT_EQ(levenshtein(a, b, 1), 2U);
}

// Either side empty gives exactly 0, and identical transcriptions give exactly 1.
TEST(KalvoIpaSim, EmptyIsZeroElseWidenedSimilarity) {
  EXPECT_EQ(kalvo_ipa_sim({}, chars(U"pia")), 0.0);
  EXPECT_EQ(kalvo_ipa_sim(chars(U"pia"), {}), 0.0);
  EXPECT_EQ(kalvo_ipa_sim({}, {}), 0.0);
  EXPECT_EQ(kalvo_ipa_sim(chars(U"pia"), chars(U"pia")), 1.0);
  // p/b differ in voicing only: 0.1 over one segment.
  EXPECT_EQ(kalvo_ipa_sim(chars(U"p"), chars(U"b")), static_cast<double>(1.0f - 0.1f));
  // Only one of the five segments differs, so 0.98 is 1 − 0.1 / 5, the same 0.1 per-segment cost
  // as the p/b case spread over five segments.
  const double maria = kalvo_ipa_sim(chars(U"maria"), chars(U"marie"));
  EXPECT_NEAR(maria, 0.98, 1e-6);
  // Round-tripping through float leaves the value unchanged, which shows the result is a float
  // widened to double.
  EXPECT_EQ(maria, f32(maria));  // computed in single precision
  // The aspiration mark does not lower the similarity of t and tʰ at all.
  EXPECT_EQ(kalvo_ipa_sim(chars(U"t"), chars(U"tʰ")), 1.0);
}

// --- the method text ------------------------------------------------------------------

struct UnknownMethod {
  // The method text handed to `homophones` unchanged.
  std::string method;
  // The exact `what()` text expected from the `Failure` that is thrown.
  std::string message;
};

// Prints the expected message, which already holds the escaped method, so a failing case is
// identifiable.
void PrintTo(const UnknownMethod& c, std::ostream* os) { *os << c.message; }

class HomophonesUnknownMethod : public testing::TestWithParam<UnknownMethod> {};

// Each case runs against the loaded bank and a default-constructed one. The check passes only if a
// `Failure` is thrown with exactly the message. A missing throw is reported, and any other
// exception type escapes and fails the test.
TEST_P(HomophonesUnknownMethod, QuotedMessage) {
  const UnknownMethod& c = GetParam();
  // Even an empty bank rejects the method before anything else.
  const NameBank empty;
  for (const NameBank* target_bank : {&bank(), &empty}) {
    const NameBank& target = *target_bank;
    try {
      (void)target.homophones("Anna", "HX", c.method, 10, true, std::nullopt);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "no failure for " << c.method;
    } catch (const Failure& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HomophonesUnknownMethod,
    testing::Values(UnknownMethod{"abc", R"(unknown method "abc")"},
                    UnknownMethod{"Metaphone", R"(unknown method "Metaphone")"},
                    UnknownMethod{"IPA", R"(unknown method "IPA")"},
                    UnknownMethod{"metaphone ", R"(unknown method "metaphone ")"},
                    UnknownMethod{" balanced", R"(unknown method " balanced")"},
                    UnknownMethod{"", R"(unknown method "")"},
                    UnknownMethod{"a\"b\\c'd", R"(unknown method "a\"b\\c'd")"},
                    UnknownMethod{std::string("\t\r\n\0x", 5), R"(unknown method "\t\r\n\0x")"},
                    UnknownMethod{"\x01\x7f", R"(unknown method "\u{1}\u{7f}")"},
                    // a combining mark, a format character, a no-break space, a line separator
                    UnknownMethod{"e\u0301", R"(unknown method "e\u{301}")"},
                    UnknownMethod{"a\u200bb", R"(unknown method "a\u{200b}b")"},
                    UnknownMethod{"a\u00a0b", R"(unknown method "a\u{a0}b")"},
                    UnknownMethod{"\u2028", R"(unknown method "\u{2028}")"},
                    // printable text stays as written
                    UnknownMethod{"métaphone ÆØ 名前", R"(unknown method "métaphone ÆØ 名前")"}));

// --- metaphone -------------------------------------------------------------------------

TEST(HomophonesMetaphone, GroupSharesBestFirst) {
  // Group (HX, JN): Jon 0.2, John 0.3, Joan 0.1, and Jonx's second row 0.05.
  const auto result = search("Jon", "metaphone");
  // Best first by share: John 0.3, Jon 0.2, Joan 0.1, Jonx 0.05.
  ASSERT_EQ(result.size(), 4U);
  // The file stores shares as floats, so the expected denominator adds the widened floats, about
  // 0.65. John then gets about 0.3 / 0.65 ≈ 0.46.
  const double sum = f32(0.2) + f32(0.3) + f32(0.1) + f32(0.05);
  EXPECT_EQ(std::get<0>(result[0]), "John");
  EXPECT_EQ(std::get<0>(result[1]), "Jon");
  EXPECT_EQ(std::get<0>(result[2]), "Joan");
  EXPECT_EQ(std::get<0>(result[3]), "Jonx");
  EXPECT_DOUBLE_EQ(std::get<1>(result[0]), f32(0.3) / sum);
  EXPECT_DOUBLE_EQ(std::get<1>(result[3]), f32(0.05) / sum);
  EXPECT_DOUBLE_EQ(total(result), 1.0);
  // The IPA similarity to the query's own transcription; none for Jonx.
  EXPECT_EQ(std::get<2>(result[1]), 1.0);
  EXPECT_EQ(std::get<2>(result[0]), sim_to(U"jɔn", "John"));
  EXPECT_EQ(std::get<2>(result[3]), 0.0);
}

TEST(HomophonesMetaphone, IncludeSelfTopAndNoRenormalising) {
  // Surrounding spaces and upper case in the query still reach the Jon group. Without the query's
  // own row, the other three are renormalised to sum to 1.
  const auto without_self = search("  JON ", "metaphone", 10, false);
  EXPECT_EQ(names(without_self), (std::set<std::string>{"John", "Joan", "Jonx"}));
  EXPECT_DOUBLE_EQ(total(without_self), 1.0);
  // Truncation to two keeps the probabilities computed over all four, so the first two entries
  // match the untruncated result and sum to less than 1.
  const auto top2 = search("Jon", "metaphone", 2);
  ASSERT_EQ(top2.size(), 2U);
  EXPECT_EQ(probabilities(top2), (std::map<std::string, double>{{"John", std::get<1>(search("Jon", "metaphone")[0])},
                                                                 {"Jon", std::get<1>(search("Jon", "metaphone")[1])}}));
  EXPECT_LT(total(top2), 1.0);
  // max_distance means nothing to this method.
  EXPECT_EQ(search("Jon", "metaphone", 10, true, 0), search("Jon", "metaphone"));
}

// Lone is the only row in its group, so it receives the whole probability and an IPA similarity of
// 1 with its own transcription.
TEST(HomophonesMetaphone, OnlyItself) {
  const auto self = search("Lone", "metaphone");
  ASSERT_EQ(self.size(), 1U);
  EXPECT_EQ(self[0], (Homophone{"Lone", 1.0, 1.0}));
  // Dropping the only row leaves nothing, and nothing is divided by an empty sum.
  EXPECT_TRUE(search("Lone", "metaphone", 10, false).empty());
}

TEST(HomophonesMetaphone, EqualProbabilitiesInAnyOrder) {
  // Tie and Tye hold equal shares, so each gets 0.5.
  const auto ties = search("Tie", "metaphone");
  EXPECT_EQ(probabilities(ties), (std::map<std::string, double>{{"Tie", 0.5}, {"Tye", 0.5}}));
  // With one slot and a tie, either name may win; only its probability is fixed.
  const auto one = search("Tie", "metaphone", 1);
  ASSERT_EQ(one.size(), 1U);
  EXPECT_TRUE(std::get<0>(one[0]) == "Tie" || std::get<0>(one[0]) == "Tye");
  EXPECT_EQ(std::get<1>(one[0]), 0.5);
}

// --- ipa ---------------------------------------------------------------------------------

TEST(HomophonesIpa, ThresholdFromMaxDistance) {
  // The cutoff for max_distance d is 1 − 0.07·d, which stops falling at 0.6 from d = 6. The loop
  // rebuilds the expected set from `HX_IPA` with the same similarity function and `>=`.
  const double thresholds[] = {1.0, 0.9299999999999999, 0.86, 0.79, 0.72, 0.6499999999999999, 0.6, 0.6, 0.6, 0.6};
  std::set<std::size_t> sizes;
  for (std::uint64_t d = 0; d < std::size(thresholds); ++d) {
    std::set<std::string> expected;
    for (const auto& [name, ipa] : HX_IPA) {
      if (kalvo_ipa_sim(chars(U"pia"), chars(ipa)) >= thresholds[d]) expected.insert(name);
    }
    // Top 100 is above the fixture's row count, so no truncation hides a name.
    const auto result = search("Pia", "ipa", 100, true, d);
    EXPECT_EQ(names(result), expected) << d;
    EXPECT_DOUBLE_EQ(total(result), 1.0) << d;
    expect_best_first(result);
    sizes.insert(result.size());
  }
  // The fixture spreads its names over the bands.
  EXPECT_GE(sizes.size(), 4U);
  // Piia's long vowel keeps the vector of i: similarity exactly 1.
  EXPECT_EQ(names(search("Pia", "ipa", 100, true, 0)), (std::set<std::string>{"Pia", "Piia"}));
  // At d = 1 the cutoff is 0.93, and Bia and Pio join.
  EXPECT_EQ(names(search("Pia", "ipa", 100, true, 1)), (std::set<std::string>{"Pia", "Piia", "Bia", "Pio"}));
  // Without max_distance the search behaves as d = 1.
  EXPECT_EQ(search("Pia", "ipa", 100, true, std::nullopt), search("Pia", "ipa", 100, true, 1));
  // Every d from 6 upward shares the 0.6 floor, so a huge bound changes nothing.
  EXPECT_EQ(names(search("Pia", "ipa", 100, true, 1000)), names(search("Pia", "ipa", 100, true, 6)));
}

TEST(HomophonesIpa, ProbabilitiesAndSimilarities) {
  const auto result = search("Pia", "ipa");
  // The default d = 1 set holds Pia 0.3, Bia 0.2, Pio 0.1 and Piia 0.1. Probabilities are plain
  // shares over their sum, with no weighting by similarity.
  const double sum = f32(0.3) + f32(0.1) + f32(0.2) + f32(0.1);
  const auto p = probabilities(result);
  EXPECT_DOUBLE_EQ(p.at("Pia"), f32(0.3) / sum);
  EXPECT_DOUBLE_EQ(p.at("Bia"), f32(0.2) / sum);
  EXPECT_EQ(std::get<0>(result[0]), "Pia");
  EXPECT_EQ(std::get<0>(result[1]), "Bia");
  for (const auto& [name, probability, similarity] : result) EXPECT_EQ(similarity, sim_to(U"pia", name)) << name;
  // Without a transcription of the query there is nothing to compare.
  EXPECT_TRUE(search("Sofia", "ipa").empty());
  // Country NOPE has no rows, so nothing matches.
  EXPECT_TRUE(search("Pia", "ipa", 10, true, std::nullopt, "NOPE").empty());
}

// --- levenshtein -----------------------------------------------------------------------

TEST(HomophonesLevenshtein, BoundOverAsciiForms) {
  // Without max_distance the set is what a bound of 2 gives. Sophia is two edits from sofia, f to
  // p plus an inserted h, while Sofie and Zofia are one edit each.
  const auto two = search("sofia", "levenshtein");
  EXPECT_EQ(names(two), (std::set<std::string>{"Sofia", "Sofie", "Zofia", "Sophia"}));
  const double sum = f32(0.4) + f32(0.1) + f32(0.1) + f32(0.2);
  EXPECT_DOUBLE_EQ(probabilities(two).at("Sofia"), f32(0.4) / sum);
  EXPECT_DOUBLE_EQ(probabilities(two).at("Zofia"), f32(0.1) / sum);
  // Sofia's share of 0.4 ranks first, and Sophia's 0.2 ranks second.
  EXPECT_EQ(std::get<0>(two[0]), "Sofia");
  EXPECT_EQ(std::get<0>(two[1]), "Sophia");
  EXPECT_EQ(names(search("sofia", "levenshtein", 10, true, 0)), std::set<std::string>{"Sofia"});
  EXPECT_EQ(names(search("sofia", "levenshtein", 10, true, 1)), (std::set<std::string>{"Sofia", "Sofie", "Zofia"}));
  // Excluding self drops the Sofia row, which is the query's own name.
  EXPECT_EQ(names(search("sofia", "levenshtein", 10, false, 1)), (std::set<std::string>{"Sofie", "Zofia"}));
  // No query IPA: every similarity is 0.
  for (const auto& h : two) EXPECT_EQ(std::get<2>(h), 0.0);
}

TEST(HomophonesLevenshtein, RowsWithoutAsciiFormAreSkipped) {
  // Bound 100 exceeds every name length, so every row with an ASCII form is within reach.
  const auto all = search("sofia", "levenshtein", 1000, true, 100);
  std::set<std::string> expected;
  // This assumes HX exists; `country_id` is dereferenced without a check.
  const auto range = bank().rows_of(*bank().country_id("HX"));
  for (auto r = range.first; r < range.last; ++r) {
    // Sofiå is the one HX row the scan must leave out.
    if (bank().row_name_text(r) != "Sofiå") expected.insert(std::string(bank().row_name_text(r)));
  }
  EXPECT_EQ(names(all), expected);
  EXPECT_DOUBLE_EQ(total(all), 1.0);
}

// A bank of one country R whose rows carry the given ASCII forms and IPA.
NameBank random_bank(std::mt19937& g, std::u32string_view alphabet, std::size_t rows) {
  // Rows go into the builder in order, and `finish` produces the bank. All rows belong to country
  // R.
  vantor::realnames::BankBuilder b;
  // Encodes code points as UTF-8 because the row cells are byte strings.
  const auto utf8 = [](std::u32string_view chars) {
    std::string out;
    for (const char32_t c : chars) vantor::text::append_utf8(out, c);
    return out;
  };
  for (std::size_t i = 0; i < rows; ++i) {
    // Lower-case already, so the ASCII form is the row's characters as they are.
    std::u32string ascii(g() % 12, U'a');
    for (auto& c : ascii) c = alphabet[g() % alphabet.size()];
    std::u32string ipa(g() % 70, U'a');  // some longer than one machine word
    for (auto& c : ipa) c = alphabet[g() % alphabet.size()];
    // Each name is the row index in decimal, so names are unique and set comparison loses nothing.
    const std::string name = std::to_string(i);
    const std::string ascii_text = utf8(ascii);
    const std::string ipa_text = utf8(ipa);
    b.add(vantor::realnames::RowCells{name, ascii_text, "R", "m", 1.0f, 1.0f, std::nullopt, ipa_text});
  }
  return b.finish();
}

TEST(HomophonesLevenshtein, AgreesWithTheBoundedDistanceOnEveryRow) {
  // The scan may take a faster road to the same yes/no; compare it with the
  // plain bounded distance on random texts, ASCII and not, short and long.
  std::mt19937 g(12345);
  // Three alphabets: plain ASCII, one with é, and IPA symbols including the length mark, which
  // cover single-byte and multi-byte UTF-8.
  for (const std::u32string_view alphabet : {std::u32string_view(U"ab"), std::u32string_view(U"abcé"),
                                             std::u32string_view(U"aʃəɛːˈb")}) {
    const NameBank b = random_bank(g, alphabet, 400);
    for (int round = 0; round < 60; ++round) {
      // Every third round uses a query of up to 80 characters, the rest up to 10. A query always
      // has at least one character.
      std::u32string query(1 + g() % (round % 3 == 0 ? 80 : 10), U'a');
      for (auto& c : query) c = alphabet[g() % alphabet.size()];
      std::string utf8;
      for (char32_t c : query) vantor::text::append_utf8(utf8, c);
      // The bound runs from 0 to 4, so both close and loose matches occur.
      const std::uint64_t d = g() % 5;
      std::set<std::string> expected;
      // The bank holds only country R, whose id is 0.
      const auto range = b.rows_of(0);
      ASSERT_EQ(range.size(), 400U);
      for (auto r = range.first; r < range.last; ++r) {
        const auto ascii = b.row(r).ascii_chars;
        // The reference accepts a row when the bounded distance is at most d, which uses the bound
        // + 1 convention shown in the cases above.
        if (!ascii.empty() && levenshtein(chars(query), chars(ascii), d) <= d) {
          expected.insert(std::string(b.row_name_text(r)));
        }
      }
      // Top 1000 exceeds the 400 rows, so the result is never cut short.
      const auto found = b.homophones(utf8, "R", "levenshtein", 1000, true, d);
      EXPECT_EQ(names(found), expected) << round;
    }
  }
}

TEST(HomophonesLevenshtein, LargestBoundKeepsEveryRow) {
  // Every distance is within the largest bound, for the plain search and as
  // the cap of the balanced one's IPA candidates.
  const auto wide = search("sofia", "levenshtein", 1000, true, 100);
  // UINT64_MAX must give the same names as 100.
  EXPECT_EQ(names(search("sofia", "levenshtein", 1000, true, UINT64_MAX)), names(wide));
  EXPECT_EQ(names(search("Pia", "balanced", 1000, true, UINT64_MAX)), names(search("Pia", "balanced", 1000, true, 100)));
}

TEST(HomophonesLevenshtein, BlankQuery) {
  // A query of blanks trims to empty and finds nothing, even though an empty text is within 100
  // edits of every short name.
  EXPECT_TRUE(search(" \t ", "levenshtein", 10, true, 100).empty());
  EXPECT_TRUE(search("", "levenshtein", 10, true, 100).empty());
}

// --- balanced --------------------------------------------------------------------------

TEST(HomophonesBalanced, CodeWithoutIpaScoresTheGroupWithoutIpaTerm) {
  // Mila: code ML, no IPA; the group is Mila, Milla, Myla (Mola has MLX).
  const auto result = search("Mila", "balanced");
  // With no IPA the score is min(0.05 + 0.5·lev + 0.5, 1) for rows sharing the code, where lev is
  // 1 − edits / longer length. Mila gives 1.05, capped to 1.
  const double mila = std::min(0.05 * 1.0 + (0.5 * 1.0 + 0.5 * 1.0), 1.0);
  // Milla is one edit over five letters: 0.05 + 0.5·0.8 + 0.5 = 0.95.
  const double milla = std::min(0.05 * 1.0 + (0.5 * (1.0 - 1.0 / 5.0) + 0.5 * 1.0), 1.0);
  // Myla is one edit over four letters: 0.05 + 0.375 + 0.5 = 0.925.
  const double myla = std::min(0.05 * 1.0 + (0.5 * (1.0 - 1.0 / 4.0) + 0.5 * 1.0), 1.0);
  EXPECT_EQ(mila, 1.0);
  // Each score is weighted by its row's share before normalising.
  const double sum = mila * f32(0.2) + milla * f32(0.2) + myla * f32(0.1);
  ASSERT_EQ(result.size(), 3U);
  EXPECT_EQ(std::get<0>(result[0]), "Mila");
  EXPECT_EQ(std::get<0>(result[1]), "Milla");
  EXPECT_EQ(std::get<0>(result[2]), "Myla");
  EXPECT_DOUBLE_EQ(std::get<1>(result[0]), mila * f32(0.2) / sum);
  EXPECT_DOUBLE_EQ(std::get<1>(result[1]), milla * f32(0.2) / sum);
  EXPECT_DOUBLE_EQ(std::get<1>(result[2]), myla * f32(0.1) / sum);
  // The query has no IPA, so every similarity is 0.
  for (const auto& h : result) EXPECT_EQ(std::get<2>(h), 0.0);
}

TEST(HomophonesBalanced, OwnNameStaysDespiteALowScore) {
  // Jonx: code JN (its last row), no IPA; its own row carries JNX, so it scores
  // 0.5 * 1 < 0.55 and stays only because it is the query.
  const auto result = search("Jonx", "balanced");
  // jonx to jon is one deletion over four letters: 0.05 + 0.375 + 0.5 = 0.925.
  const double jon = 0.05 * 1.0 + (0.5 * (1.0 - 1.0 / 4.0) + 0.5 * 1.0);   // jon: one edit
  // jonx differs from john and from joan by two edits: 0.05 + 0.25 + 0.5 = 0.8.
  const double john = 0.05 * 1.0 + (0.5 * (1.0 - 2.0 / 4.0) + 0.5 * 1.0);  // john, joan: two
  // The own row's code differs, so only the Levenshtein half remains: 0.5 · 1.
  const double jonx = 0.5 * 1.0;
  const double sum = jon * f32(0.2) + john * f32(0.3) + john * f32(0.1) + jonx * f32(0.1);
  const auto p = probabilities(result);
  EXPECT_EQ(names(result), (std::set<std::string>{"Jon", "John", "Joan", "Jonx"}));
  EXPECT_DOUBLE_EQ(p.at("Jon"), jon * f32(0.2) / sum);
  EXPECT_DOUBLE_EQ(p.at("John"), john * f32(0.3) / sum);
  EXPECT_DOUBLE_EQ(p.at("Joan"), john * f32(0.1) / sum);
  EXPECT_DOUBLE_EQ(p.at("Jonx"), jonx * f32(0.1) / sum);
  // The lower-case query reaches the same group. Without self, the three rows that clear the
  // minimum remain.
  EXPECT_EQ(names(search("jonx", "balanced", 10, false)), (std::set<std::string>{"Jon", "John", "Joan"}));
}

TEST(HomophonesBalanced, WithIpaCandidatesWithinTheCap) {
  // Pia: IPA pia, no code. Default row (0.3, 0.55, 2): candidates within IPA
  // distance 2 are Pia, Bia, Pio, Pa, Kia, Piia and Tipa.
  const auto result = search("Pia", "balanced", 100);
  // The default row's IPA weight; the remainder, 0.7, weights the name's Levenshtein similarity.
  const double w = 0.3;
  const double rest = 1.0 - w;
  const std::map<std::string, std::pair<double, double>> lev_and_share{
      {"Pia", {1.0, f32(0.3)}},       {"Bia", {1.0 - 1.0 / 3.0, f32(0.2)}}, {"Pio", {1.0 - 1.0 / 3.0, f32(0.1)}},
      {"Pa", {1.0 - 1.0 / 3.0, f32(0.1)}}, {"Kia", {1.0 - 1.0 / 3.0, f32(0.1)}},
      {"Piia", {1.0 - 1.0 / 4.0, f32(0.1)}}, {"Tipa", {1.0 - 2.0 / 4.0, f32(0.1)}}};
  std::map<std::string, double> weights;
  double sum = 0.0;
  for (const auto& [name, ls] : lev_and_share) {
    // No code here, so the 0.05 term is 0. Tipa has lev 0.5, which contributes 0.35, so it needs
    // an IPA similarity of at least 2/3 to reach 0.55. The ASSERT confirms every listed candidate
    // clears the minimum.
    const double score = std::min(0.05 * 0.0 + (w * sim_to(U"pia", name) + rest * ls.first), 1.0);
    ASSERT_GE(score, 0.55) << name;
    weights[name] = score * ls.second;
    sum += weights[name];
  }
  EXPECT_EQ(names(result), (std::set<std::string>{"Pia", "Bia", "Pio", "Pa", "Kia", "Piia", "Tipa"}));
  const auto p = probabilities(result);
  // Probability is score times share over the sum of those products.
  for (const auto& [name, weight] : weights) EXPECT_DOUBLE_EQ(p.at(name), weight / sum) << name;
  for (const auto& [name, probability, similarity] : result) EXPECT_EQ(similarity, sim_to(U"pia", name)) << name;
  expect_best_first(result);
  EXPECT_EQ(std::get<0>(result[0]), "Pia");
}

TEST(HomophonesBalanced, MaxDistanceReplacesTheCap) {
  // A cap of 0 leaves only Pia.
  EXPECT_EQ(names(search("Pia", "balanced", 100, true, 0)), std::set<std::string>{"Pia"});
  // The cap counts edits between transcriptions, not names. Kia is one letter from Pia, but kʏa is
  // two edits from pia, so Kia drops out at cap 1 while Piia (piːa, one insertion) stays.
  EXPECT_EQ(names(search("Pia", "balanced", 100, true, 1)), (std::set<std::string>{"Pia", "Bia", "Pio", "Pa", "Piia"}));
  // HS has its own row with min 0.99; the cap given applies there too.
  EXPECT_EQ(names(search("Pia", "balanced", 100, true, 5, "HS")), std::set<std::string>{"Pia"});
  EXPECT_EQ(names(search("Pia", "balanced", 100, true, std::nullopt, "HS")), std::set<std::string>{"Pia"});
}

TEST(HomophonesBalanced, NeitherCodeNorIpa) {
  // Sofiå has neither a code nor IPA, and Nobody is absent, so there is nothing to score.
  EXPECT_TRUE(search("Sofiå", "balanced").empty());
  EXPECT_TRUE(search("Nobody", "balanced").empty());
}

// --- the common tail and the arguments -------------------------------------------------

TEST(Homophones, QueryIsTrimmedAndLowerCasedCountryIsNot) {
  // The same argument handling applies to every method.
  for (const char* method : {"metaphone", "ipa", "levenshtein", "balanced"}) {
    const std::string m = method;
    const auto plain = search("sofia", m, 100, true, 3);
    // Case and surrounding white space in the query must not change names or probabilities.
    expect_same(search("  SOFIA\n", m, 100, true, 3), plain, m);
    expect_same(search(" PIA ", m, 100, true, 3), search("pia", m, 100, true, 3), m);
    // Country codes are matched exactly. Lower case, a leading space, an unknown code or an empty
    // code all find nothing, even for names HX holds.
    for (const char* country : {"hx", " HX", "NOPE", ""}) {
      EXPECT_TRUE(search("Pia", m, 100, true, 3, country).empty()) << m << " " << country;
      EXPECT_TRUE(search("Sofia", m, 100, true, 3, country).empty()) << m << " " << country;
    }
  }
}

TEST(Homophones, TopZeroAndTopBeyondTheMatches) {
  for (const char* method : {"metaphone", "ipa", "levenshtein", "balanced"}) {
    // Top 0 yields an empty result for every method.
    EXPECT_TRUE(search("Jon", method, 0).empty()) << method;
    EXPECT_TRUE(search("Pia", method, 0).empty()) << method;
    // Some methods may find nothing for Jon at bound 4, so the sum is checked only when something
    // was found.
    const auto all = search("Jon", method, 1000, true, 4);
    if (!all.empty()) {
      EXPECT_DOUBLE_EQ(total(all), 1.0) << method;
    }
  }
}

TEST(Homophones, EmptyBankFindsNothing) {
  // A default-constructed bank has no countries. Each method returns empty rather than failing,
  // whereas an unknown method still fails, as tested above.
  const NameBank empty;
  for (const char* method : {"metaphone", "ipa", "levenshtein", "balanced"}) {
    EXPECT_TRUE(empty.homophones("Anna", "FR", method, 10, true, std::nullopt).empty()) << method;
  }
}

// --- balanced_params.json --------------------------------------------------------------

namespace {

// Builds a `BalanceRow` in the order w_ipa, min, cap.
BalanceRow row(double w, double min, std::uint64_t cap) { return BalanceRow{w, min, cap}; }
// The row expected whenever the file supplies nothing usable.
const BalanceRow DEFAULTS = row(0.3, 0.55, 2);

}  // namespace

struct ParamsCase {
  // The parameters file text.
  const char* json;
  BalanceRow default_row;
  // Expected per-country rows, held in an ordered map so comparison does not depend on the
  // parser's container order.
  std::map<std::string, BalanceRow> countries;
};

// Prints the JSON text that failed.
void PrintTo(const ParamsCase& c, std::ostream* os) { *os << c.json; }

class BalancedParamsParse : public testing::TestWithParam<ParamsCase> {};

TEST_P(BalancedParamsParse, Rows) {
  const ParamsCase& c = GetParam();
  // `parse` returns defaults instead of throwing on every malformed input below.
  const BalancedParams p = BalancedParams::parse(c.json);
  EXPECT_EQ(p.default_row, c.default_row) << c.json;
  // Copies the countries into a std::map so they compare with the expected map regardless of
  // order.
  std::map<std::string, BalanceRow> countries(p.countries.begin(), p.countries.end());
  EXPECT_EQ(countries, c.countries) << c.json;
}

// Whole-file rules first: anything other than one valid JSON value followed only by white space
// gives all defaults, including trailing text, a trailing comma, a comment, NaN, an overflowing
// number or invalid UTF-8. Inside a valid file, each field of the wrong type falls back on its
// own. A country value that is not an object becomes the default row. Cap accepts only digit-only
// integers up to 2^64 − 1.
INSTANTIATE_TEST_SUITE_P(
    Files, BalancedParamsParse,
    testing::Values(
        // Nothing usable: all defaults.
        ParamsCase{"", DEFAULTS, {}}, ParamsCase{"[]", DEFAULTS, {}}, ParamsCase{"not json", DEFAULTS, {}},
        ParamsCase{"{}", DEFAULTS, {}}, ParamsCase{"null", DEFAULTS, {}}, ParamsCase{"7", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"min": 0.7}} x)", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"min": 0.7}} {})", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"min": 0.7},})", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"min": 0.7}} // note)", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"min": NaN}})", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"min": 1e400}})", DEFAULTS, {}},
        ParamsCase{"{\"_default\": {\"min\": 0.7}, \"x\": \"\xff\"}", DEFAULTS, {}},
        // White space after the value is fine.
        ParamsCase{" {\"_default\": {\"min\": 0.7}} \n\t\r ", row(0.3, 0.7, 2), {}},
        ParamsCase{R"({"_default": {"min": 0.7}})", row(0.3, 0.7, 2), {}},
        // Country rows do not inherit from "_default".
        ParamsCase{R"({"_default": {"cap": 3}, "countries": {"DE": {"w_ipa": 0.5}}})",
                   row(0.3, 0.55, 3),
                   {{"DE", row(0.5, 0.55, 2)}}},
        ParamsCase{R"({"_default": {"w_ipa": 0.9, "min": 0.1, "cap": 7}, "countries": {"FR": 1, "IT": [], "ES": null}})",
                   row(0.9, 0.1, 7),
                   {{"FR", DEFAULTS}, {"IT", DEFAULTS}, {"ES", DEFAULTS}}},
        // Number rules.
        ParamsCase{R"({"_default": {"w_ipa": -1, "min": 1, "cap": 0}})", row(-1.0, 1.0, 0), {}},
        ParamsCase{R"({"_default": {"w_ipa": 123456789012345678901, "min": -9223372036854775809}})",
                   row(123456789012345678901.0, -9223372036854775809.0, 2),
                   {}},
        ParamsCase{R"({"_default": {"w_ipa": 2.5e-1, "min": 5E-1}})", row(0.25, 0.5, 2), {}},
        ParamsCase{R"({"_default": {"w_ipa": "0.5", "min": true, "cap": "4"}})", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"w_ipa": null, "min": [0.7], "cap": {"v": 3}}})", DEFAULTS, {}},
        ParamsCase{R"({"countries": {"a": {"cap": -1}, "b": {"cap": 2.5}, "c": {"cap": 1e2}, "d": {"cap": 2.0},
                       "e": {"cap": 1e1}, "f": {"cap": -0}, "g": {"cap": 18446744073709551615},
                       "h": {"cap": 18446744073709551616}, "i": {"cap": 5}}})",
                   DEFAULTS,
                   {{"a", DEFAULTS}, {"b", DEFAULTS}, {"c", DEFAULTS}, {"d", DEFAULTS}, {"e", DEFAULTS},
                    {"f", DEFAULTS}, {"g", row(0.3, 0.55, 18446744073709551615ULL)}, {"h", DEFAULTS},
                    {"i", row(0.3, 0.55, 5)}}},
        // The last of repeated keys wins, at every level.
        ParamsCase{R"({"_default": {"min": 0.6, "min": 0.65}})", row(0.3, 0.65, 2), {}},
        ParamsCase{R"({"_default": {"min": 0.6, "min": "x"}})", DEFAULTS, {}},
        ParamsCase{R"({"_default": {"min": 0.6}, "_default": 5})", DEFAULTS, {}},
        ParamsCase{R"({"_default": [], "_default": {"cap": 4}})", row(0.3, 0.55, 4), {}},
        ParamsCase{R"({"countries": {"DE": {"w_ipa": 0.1}}, "countries": {"FR": {"w_ipa": 0.2}}})",
                   DEFAULTS,
                   {{"FR", row(0.2, 0.55, 2)}}},
        ParamsCase{R"({"countries": {"DE": {"w_ipa": 0.1}}, "countries": []})", DEFAULTS, {}},
        ParamsCase{R"({"countries": {"DE": {"w_ipa": 0.1}, "DE": {"min": 0.9}}})", DEFAULTS,
                   {{"DE", row(0.3, 0.9, 2)}}},
        // Other keys, however nested, change nothing; codes are exact.
        ParamsCase{R"({"x": {"_default": {"min": 0.1}}, "_Default": {"min": 0.2},
                       "_default": {"y": [{"min": 0.2}], "MIN": 0.4, "min": 0.3}, "countries": {"de": {}, " DE": {"cap": 1}}})",
                   row(0.3, 0.3, 2),
                   {{"de", DEFAULTS}, {" DE", row(0.3, 0.55, 1)}}},
        ParamsCase{R"({"countries": {}})", DEFAULTS, {}}, ParamsCase{R"({"countries": "DE"})", DEFAULTS, {}}));

// Numbers are converted from their text, correctly rounded: neither long
// mantissas nor zero ones with large exponents go wrong.
TEST(BalancedParams, NumbersAreReadExactly) {
  const double max = std::numeric_limits<double>::max();
  const double denorm = std::numeric_limits<double>::denorm_min();
  // One thousand significant digits must still round to the double nearest 4/3.
  const std::string threes = "1." + std::string(999, '3');
  // 1e-999 underflows to zero rather than spoiling the file.
  const std::string tiny = "0." + std::string(998, '0') + "1";
  // A thousand nines overflow, so the file counts as unreadable.
  const std::string nines(1000, '9');
  struct Case {
    std::string min;  // the literal given as "_default"'s "min"
    std::optional<double> expected;  // none: the whole file gives the defaults
  };
  // Values just past the largest double round to infinity and are rejected, while …158e308 rounds
  // to max. 2e-324 is below half the least subnormal and becomes 0, whereas 5e-324 rounds to it.
  const Case cases[] = {
      // Found by fuzzing.
      {"0e40", 0.0},
      {"18888888888888888888888888888888888880888888888888888888888e308", std::nullopt},
      {"4444444.4444444444444444444444444444921e-362", 0.0},
      // Beyond the largest double the file is unreadable; below the least one it is zero.
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"1.7976931348623159e308", std::nullopt},
      {"1.7976931348623158e308", max},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1e-99999999999999999999999", 0.0},
      {"2e-324", 0.0},
      {"5e-324", denorm},
      {"1e-310", 1e-310},
      {"-0", -0.0},
      {"-0.0", -0.0},
      {"1.5", 1.5},
      {"2", 2.0},
      {"-9223372036854775809", -9223372036854775809.0},
      {threes, 4.0 / 3.0},
      {tiny, 0.0},
      {nines, std::nullopt},
  };
  for (const Case& c : cases) {
    // Cap 3 goes in with every value, so a successful parse yields cap 3 while a rejected file
    // yields the defaults' cap 2. This tells a rejection apart from a literal that happens to
    // equal 0.55.
    const std::string json = R"({"_default": {"cap": 3, "min": )" + c.min + "}}";
    const BalanceRow got = BalancedParams::parse(json).default_row;
    if (!c.expected) {
      // Long literals are cut to 60 characters in the message.
      EXPECT_EQ(got, DEFAULTS) << c.min.substr(0, 60);
      continue;
    }
    EXPECT_EQ(got, row(0.3, *c.expected, 3)) << c.min.substr(0, 60);
    // `EXPECT_EQ` treats -0.0 and 0.0 as equal, so the sign is checked separately.
    EXPECT_EQ(std::signbit(got.min), std::signbit(*c.expected)) << c.min.substr(0, 60);
  }
  // Found by fuzzing: the nearest double, not one of RapidJSON's making.
  EXPECT_EQ(BalancedParams::parse(R"({"_default":{"w_ipa":0.184467440737095516159}})").default_row,
            row(0.184467440737095516159, 0.55, 2));
  // A number out of range spoils the file wherever it stands.
  EXPECT_EQ(BalancedParams::parse(R"({"x": [1e400], "_default": {"min": 0.7}})").default_row, DEFAULTS);
  // "cap" takes digits alone that fit in 64 bits.
  const BalancedParams caps = BalancedParams::parse(
      R"({"countries": {"a": {"cap": 18446744073709551615}, "b": {"cap": 18446744073709551616},
                        "c": {"cap": 0}, "d": {"cap": 2e0}, "e": {"cap": 1e-400}}})");
  EXPECT_EQ(caps.row_for("a"), row(0.3, 0.55, 18446744073709551615ULL));
  // 2^64 overflows, and 2e0 and 1e-400 are not plain digits, so those rows fall back to the
  // defaults.
  for (const char* code : {"b", "d", "e"}) EXPECT_EQ(caps.row_for(code), DEFAULTS) << code;
  // Zero is a valid cap.
  EXPECT_EQ(caps.row_for("c"), row(0.3, 0.55, 0));
}

TEST(BalancedParams, RowForCountryIsExact) {
  // The "de" row fills its missing fields from the fixed defaults (cap 2). Every lookup that
  // misses gets `_default`'s row, which has cap 3.
  const BalancedParams p = BalancedParams::parse(R"({"_default": {"cap": 3}, "countries": {"de": {"w_ipa": 0.5}}})");
  EXPECT_EQ(p.row_for("de"), row(0.5, 0.55, 2));
  EXPECT_EQ(p.row_for("DE"), row(0.3, 0.55, 3));
  EXPECT_EQ(p.row_for("de "), row(0.3, 0.55, 3));
  // The empty code matches no row.
  EXPECT_EQ(p.row_for(""), row(0.3, 0.55, 3));
}

TEST(BalancedParams, BadInputNeverFails) {
  // The explicit length 34 keeps the NUL and "garbage" after the valid object, so trailing bytes
  // spoil it.
  EXPECT_EQ(BalancedParams::parse(std::string("{\"_default\": {\"min\": 0.7}}\0garbage", 34)).default_row, DEFAULTS);
  // Unclosed nesting 200000 deep still yields defaults rather than failing.
  EXPECT_EQ(BalancedParams::parse(std::string(200000, '[')).default_row, DEFAULTS);
  EXPECT_EQ(BalancedParams::parse(std::string(200000, '{')).default_row, DEFAULTS);
  std::string deep;
  // A valid object nested 100000 deep with no "_default" key; only a clean return of defaults is
  // checked.
  for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
  deep += "1";
  for (int i = 0; i < 100000; ++i) deep += "}";
  EXPECT_EQ(BalancedParams::parse(deep).default_row, DEFAULTS);
  // A missing file, an empty path, a directory and a non-JSON file all give defaults.
  EXPECT_EQ(BalancedParams::read(fixture("absent.json")).default_row, DEFAULTS);
  EXPECT_EQ(BalancedParams::read("").default_row, DEFAULTS);
  EXPECT_EQ(BalancedParams::read(fixture("")).default_row, DEFAULTS);  // a directory
  EXPECT_EQ(BalancedParams::read(fixture("draw.parquet")).default_row, DEFAULTS);
  // The fixture file itself does load, and its HS row carries min 0.99.
  EXPECT_EQ(BalancedParams::read(fixture("balanced_params.json")).row_for("HS"), row(0.3, 0.99, 2));
  // Devices are no files: the one never ends, the other is empty.
  EXPECT_EQ(BalancedParams::read("/dev/zero").default_row, DEFAULTS);
  EXPECT_EQ(BalancedParams::read("/dev/null").default_row, DEFAULTS);
}

TEST(BalancedParams, ValuesOfNoUseNestToAnyDepth) {
  // Wraps `inner` in 300000 copies of `open` and `close`.
  const auto nest = [](std::string_view open, std::string_view inner, std::string_view close) {
    std::string out;
    for (int i = 0; i < 300000; ++i) out += open;
    out += inner;
    for (int i = 0; i < 300000; ++i) out += close;
    return out;
  };
  const std::string arrays = nest("[", "", "]");
  const std::string objects = nest("{\"a\": ", "1", "}");
  // 100000 characters, used both as an ignored key and as a country code.
  const std::string long_text(100000, 'k');
  struct Case {
    std::string json;
    BalanceRow default_row;
    std::map<std::string, BalanceRow> countries;
  };
  const Case cases[] = {
      {arrays, DEFAULTS, {}},
      // Keys after a deep value land where they belong.
      {R"({"x": )" + arrays + R"(, "y": )" + objects + R"(, "_default": {"min": 0.7}})", row(0.3, 0.7, 2), {}},
      {R"({"_default": {"x": )" + objects + R"(, "min": 0.7, "y": )" + arrays + "}}", row(0.3, 0.7, 2), {}},
      {R"({"countries": {"DE": {"w_ipa": )" + arrays + R"(, "min": 0.9}, "IT": )" + arrays +
           R"(, "FR": {"x": )" + objects + R"(, "cap": 4}}})",
       DEFAULTS,
       {{"DE", row(0.3, 0.9, 2)}, {"IT", DEFAULTS}, {"FR", row(0.3, 0.55, 4)}}},
      // A long key is no key of a row; a long country code is kept whole.
      {R"({")" + long_text + R"(": {"min": 0.1}, "_default": {")" + long_text + R"(": 5, "min": 0.7},
          "countries": {")" + long_text + R"(": {"cap": 3}}})",
       row(0.3, 0.7, 2),
       {{long_text, row(0.3, 0.55, 3)}}},
  };
  // Each case checks the default row and the per-country rows.
  for (const Case& c : cases) {
    const BalancedParams p = BalancedParams::parse(c.json);
    EXPECT_EQ(p.default_row, c.default_row) << c.json.substr(0, 60);
    std::map<std::string, BalanceRow> countries(p.countries.begin(), p.countries.end());
    // `EXPECT_TRUE` avoids printing both maps on failure, which would include the 100000-character
    // code.
    EXPECT_TRUE(countries == c.countries) << c.json.substr(0, 60);
  }
}
