#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "similarity.hpp"

namespace ks = kalvo::similarity;

namespace {

std::string utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string describe(std::u32string_view text) {
  // Built by appending: GCC 12 warns falsely on "literal" + std::string.
  std::string out = "\"";
  out += utf8(text);
  out += "\" (";
  for (const char32_t c : text) {
    out += " U+";
    out += std::to_string(static_cast<std::uint32_t>(c));
  }
  out += " )";
  return out;
}

// The 57 characters with a feature vector, in code point order.
constexpr std::u32string_view WITH_FEATURES =
    U"abdefghijklmnopqrstuvwxyzæçðøħŋœɐɑɔəɛɡɣɥɪɭɯɱɲɴɸɹɾʁʃʊʒʔʕθχ";
constexpr std::u32string_view VOWELS = U"aeiouyæøœɐɑɔəɛɪɯʊ";
constexpr std::u32string_view NASALS = U"mnŋɱɲɴ";

}  // namespace

// ---------------------------------------------------------------------------
// Feature table

TEST(KalvoFeatures, ExactlyTheListedCharactersHaveVectors) {
  std::u32string found;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (ks::features(c)) found += c;
  }
  EXPECT_EQ(found.size(), 57u);
  EXPECT_EQ(found, WITH_FEATURES);
  // Values that are not scalar values are looked up without harm.
  for (const char32_t c : {char32_t{0xD800}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    EXPECT_FALSE(ks::features(c)) << static_cast<std::uint32_t>(c);
  }
}

TEST(KalvoFeatures, NoCaseFoldingAndNoC) {
  for (const char32_t c : std::u32string_view(U"ABCKMNTcÆØŊƐΘΧɶʏ")) {
    EXPECT_FALSE(ks::features(c)) << describe(std::u32string(1, c));
  }
}

TEST(KalvoFeatures, SampleRows) {
  using V = ks::FeatureVector;
  EXPECT_EQ(*ks::features(U'a'), (V{1, 1, -1, 1, 0, 0, 0, -1, 0, -1}));
  EXPECT_EQ(*ks::features(U't'), (V{-1, -1, -1, -1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(*ks::features(U'w'), (V{-1, 1, -1, 1, 1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(*ks::features(U'ɥ'), (V{-1, 1, -1, 1, 1, 1, 1, 1, 0, 1}));
  EXPECT_EQ(*ks::features(U'ʔ'), (V{-1, -1, -1, -1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(*ks::features(U'χ'), (V{-1, -1, -1, 1, 0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(*ks::features(U'ɔ'), (V{1, 1, -1, 1, 0, 0, 0, -1, 1, 1}));
}

// The roles of the positions give independent checks on every row.
TEST(KalvoFeatures, PositionsFollowTheirRoles) {
  for (const char32_t c : WITH_FEATURES) {
    const auto v = *ks::features(c);
    const bool vowel = VOWELS.find(c) != std::u32string_view::npos;
    const bool nasal = NASALS.find(c) != std::u32string_view::npos;
    const bool glide = c == U'w' || c == U'ɥ';
    SCOPED_TRACE(describe(std::u32string(1, c)));
    for (const auto value : v) EXPECT_TRUE(value >= -1 && value <= 1);
    EXPECT_EQ(v[0], vowel ? 1 : -1);
    if (vowel) {
      EXPECT_EQ(v[1], 1);
    }
    EXPECT_NE(v[1], 0);
    EXPECT_EQ(v[2], nasal ? 1 : -1);
    EXPECT_NE(v[3], 0);
    if (nasal) {
      EXPECT_EQ(v[3], -1);
    }
    for (const int k : {4, 5, 6}) EXPECT_TRUE(v[k] == 0 || v[k] == 1);
    if (vowel || glide) {
      EXPECT_NE(v[9], 0);
    } else {
      EXPECT_EQ(v[9], 0);
    }
  }
  EXPECT_EQ(VOWELS.size(), 17u);
}

TEST(KalvoFeatures, OnlyTheListedGroupsShareAVector) {
  const std::vector<std::u32string_view> groups = {U"aɐ", U"fɸ", U"gɡ", U"iɪ", U"lrzðɭɹɾ", U"mɱ",
                                                   U"sθ", U"uʊ", U"æɛ", U"ħχ", U"ʁʕ"};
  auto group_of = [&](char32_t c) -> int {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (groups[g].find(c) != std::u32string_view::npos) return static_cast<int>(g);
    }
    return -1;
  };
  for (const char32_t x : WITH_FEATURES) {
    for (const char32_t y : WITH_FEATURES) {
      if (x == y) continue;
      const bool same_group = group_of(x) >= 0 && group_of(x) == group_of(y);
      EXPECT_EQ(*ks::features(x) == *ks::features(y), same_group)
          << describe(std::u32string{x, y});
    }
  }
}

// ---------------------------------------------------------------------------
// Segmentation

struct SegmentCase {
  std::u32string text;
  std::vector<std::u32string> expected;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << describe(c.text); }

bool all_scalar_values(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); });
}

class KalvoSegments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(KalvoSegments, CutsAndConcatenatesBack) {
  const SegmentCase& c = GetParam();
  SCOPED_TRACE(describe(c.text));
  const auto got = ks::segments(c.text);
  EXPECT_EQ(got, c.expected);
  std::u32string joined;
  for (const auto& s : got) {
    EXPECT_FALSE(s.empty());
    joined += s;
  }
  EXPECT_EQ(joined, c.text);

  // The UTF-8 form cuts at the same places.
  if (!all_scalar_values(c.text)) return;
  std::vector<std::string> expected_utf8;
  for (const auto& s : c.expected) expected_utf8.push_back(utf8(s));
  EXPECT_EQ(ks::segments(utf8(c.text)), expected_utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KalvoSegments,
    ::testing::Values(
        SegmentCase{U"", {}},
        SegmentCase{U"t͡s", {U"t͡s"}},
        SegmentCase{U"tʰa", {U"tʰ", U"a"}},
        SegmentCase{U"a.b", {U"a.", U"b"}},
        SegmentCase{U"ˈanna", {U"ˈ", U"a", U"n", U"n", U"a"}},
        SegmentCase{U"12", {U"12"}},
        SegmentCase{U"aː", {U"aː"}},
        // Stress and length marks attach to the segment before them.
        SegmentCase{U"maˈriːa", {U"m", U"aˈ", U"r", U"iː", U"a"}},
        SegmentCase{U"ˌʃɑːɾ.lə", {U"ˌ", U"ʃ", U"ɑː", U"ɾ.", U"l", U"ə"}},
        // Tone numbers, super- and subscripts, the undertie.
        SegmentCase{U"ma55ma˥", {U"m", U"a55", U"m", U"a˥"}},
        SegmentCase{U"tⁿa₁", {U"tⁿ", U"a₁"}},
        SegmentCase{U"a‿b", {U"a‿", U"b"}},
        // All three tie bars bind, also through marks in between, and in chains.
        SegmentCase{U"t͜sa", {U"t͜s", U"a"}},
        SegmentCase{U"t͢sa", {U"t͢s", U"a"}},
        SegmentCase{U"t͡ʰsa", {U"t͡ʰs", U"a"}},
        SegmentCase{U"t͡s͡ʃa", {U"t͡s͡ʃ", U"a"}},
        SegmentCase{U"d͡ʒʲo", {U"d͡ʒʲ", U"o"}},
        // A tie bar at the very start binds the next character to it.
        SegmentCase{U"͡tsa", {U"͡t", U"s", U"a"}},
        // A trailing tie bar just stays with its segment.
        SegmentCase{U"at͡", {U"a", U"t͡"}},
        SegmentCase{U"ʰ", {U"ʰ"}},
        SegmentCase{U"ːːa", {U"ːː", U"a"}},
        // Characters outside the table are segments like any other; nothing is folded.
        SegmentCase{U"ABC", {U"A", U"B", U"C"}},
        SegmentCase{U"a b", {U"a", U" ", U"b"}},
        SegmentCase{U"ʏ̃ʏ", {U"ʏ̃", U"ʏ"}},
        SegmentCase{std::u32string{0xD800, U'a', 0x110000, 0x0301},
                    {std::u32string{0xD800}, U"a", std::u32string{0x110000, 0x0301}}}));

// Which characters attach to the segment before them, at the edges of each class.
TEST(KalvoSegments, ModifierClasses) {
  struct Case {
    char32_t c;
    bool modifier;
  };
  const Case cases[] = {
      {0x02AF, false},  // ʯ, a letter just below the modifier letters
      {0x02B0, true},   {0x02C8, true},  {0x02CC, true}, {0x02D0, true}, {0x0300, true},
      {0x036F, true},   {0x0370, false},  // Greek capital heta
      {0x206F, false},  {0x2070, true},  {0x209F, true}, {0x20A0, false},
      {U'/', false},    {U'0', true},    {U'9', true},   {U':', false},
      {U'.', true},     {U',', false},   {U'-', false},  {U'\'', false},
      {0x203F, true},   {0x2040, false},  // character tie, unlike the undertie
      {0x00B2, true},   {0x00BD, true},   // superscript two, one half (No)
      {0x0660, true},   {0xFF10, true},   // Arabic-Indic and full-width digits (Nd)
      {0x2160, true},   {0x3007, true},   // Roman numeral one, ideographic zero (Nl)
      {0x1F100, true},                    // digit zero full stop (No)
      {0x1D50, false},                    // modifier letter small m outside the block
      {0x1DC4, false},  {0x0483, false},  // combining marks outside the block
      {0x0361, true},   {0x10FFFF, false}, {0x110000, false}, {0xDC00, false},
  };
  for (const Case& c : cases) {
    const std::u32string text{U'a', c.c};
    EXPECT_EQ(ks::segments(text).size(), c.modifier ? 1u : 2u) << describe(text);
  }
}

TEST(KalvoSegments, IllFormedUtf8StaysByteExact) {
  struct Case {
    std::string text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"\xff", {"\xff"}},
      {"a\xff" "b", {"a", "\xff", "b"}},
      // A truncated sequence is one character, then decoding resumes.
      {"\xe2\x80" "a", {"\xe2\x80", "a"}},
      // A lone continuation byte does not attach as a modifier.
      {"t\x80\xcc\x81", {"t", "\x80\xcc\x81"}},
      {"t\xcc", {"t", "\xcc"}},
  };
  for (const Case& c : cases) {
    const auto got = ks::segments(c.text);
    EXPECT_EQ(got, c.expected);
    std::string joined;
    for (const auto& s : got) joined += s;
    EXPECT_EQ(joined, c.text);
  }
}

// ---------------------------------------------------------------------------
// Distance and similarity

struct DistanceCase {
  std::u32string a;
  std::u32string b;
  bool use_features;
  float expected;  // exact, computed in single precision as the distance does
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
  *os << describe(c.a) << " / " << describe(c.b) << (c.use_features ? " features" : " plain");
}

class KalvoDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(KalvoDistance, ExactValue) {
  const DistanceCase& c = GetParam();
  const float d = ks::distance(c.a, c.b, c.use_features);
  EXPECT_EQ(d, c.expected);
  EXPECT_EQ(ks::distance(c.b, c.a, c.use_features), d);
  EXPECT_EQ(ks::distance(utf8(c.a), utf8(c.b), c.use_features), d);
  EXPECT_EQ(ks::similarity(c.a, c.b, c.use_features), 1.0f - d);
  EXPECT_EQ(ks::similarity(utf8(c.a), utf8(c.b), c.use_features), 1.0f - d);
}

namespace {

// n copies of s, for texts longer than any name.
std::u32string times(std::size_t n, std::u32string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, KalvoDistance,
    ::testing::Values(
        DistanceCase{U"", U"", true, 0.0f}, DistanceCase{U"", U"", false, 0.0f},
        DistanceCase{U"", U"a", true, 1.0f}, DistanceCase{U"", U"ʏʏʏ", false, 1.0f},
        DistanceCase{U"maria", U"maria", true, 0.0f}, DistanceCase{U"ʏ̃ABC", U"ʏ̃ABC", false, 0.0f},
        // Attached marks do not count when the base character has a vector.
        DistanceCase{U"t", U"tʰ", true, 0.0f}, DistanceCase{U"t", U"tʰ", false, 1.0f},
        DistanceCase{U"tʰa", U"da", true, (2.0f / 20.0f) / 2.0f},
        // Only the voicing differs, by 2.
        DistanceCase{U"p", U"b", true, 2.0f / 20.0f}, DistanceCase{U"p", U"b", false, 1.0f},
        // a and e differ at height and backness: cost 0.1 over five segments.
        DistanceCase{U"maria", U"marie", true, (2.0f / 20.0f) / 5.0f},
        DistanceCase{U"maria", U"marie", false, 1.0f / 5.0f},
        // Two substitutions of 7/20 each beat any path through an insertion.
        DistanceCase{U"ab", U"ba", true, (7.0f / 20.0f + 7.0f / 20.0f) / 2.0f},
        DistanceCase{U"ab", U"ba", false, 1.0f},
        // Without a vector, the same first character costs 0.2.
        DistanceCase{U"ʏː", U"ʏ", true, 0.2f}, DistanceCase{U"ʏː", U"ʏ", false, 1.0f},
        DistanceCase{U"ʏ̃", U"ʏː", true, 0.2f}, DistanceCase{U"k", U"ʏ", true, 1.0f},
        // When only one side has a vector, the first characters simply differ.
        DistanceCase{U"Aː", U"A", true, 0.2f}, DistanceCase{U"a", U"ʏ", true, 1.0f},
        DistanceCase{U"C", U"K", true, 1.0f}, DistanceCase{U"c", U"k", true, 1.0f},
        DistanceCase{U"A", U"a", true, 1.0f},
        // Different characters with equal vectors cost nothing.
        DistanceCase{U"ɡ", U"g", true, 0.0f}, DistanceCase{U"lara", U"ɾaða", true, 0.0f},
        DistanceCase{U"ɡ", U"g", false, 1.0f},
        // A leading stress mark is a segment of its own, deleted at cost 1.
        DistanceCase{U"ˈanna", U"anna", true, 1.0f / 5.0f},
        // A tied pair is one segment: matched to t at 0, then s inserted.
        DistanceCase{U"t͡sa", U"tsa", true, 1.0f / 3.0f},
        DistanceCase{U"ʃɔn", U"ʒan", true, (2.0f / 20.0f + 3.0f / 20.0f) / 3.0f},
        // Long texts take the heap path with the same arithmetic.
        DistanceCase{times(100, U"a"), times(99, U"a") + U"e", true, (2.0f / 20.0f) / 100.0f},
        DistanceCase{times(70, U"a"), times(50, U"a"), true, 20.0f / 70.0f},
        DistanceCase{times(60, U"tʰ"), U"", false, 1.0f},
        DistanceCase{times(60, U"tʰ"), times(60, U"t"), true, 0.0f}));

TEST(KalvoDistance, CharacterListsFromTheBank) {
  const std::vector<char32_t> a = {U'm', U'a', U'r', U'i', U'a'};
  const std::vector<char32_t> b = {U'm', U'a', U'r', U'i', U'e'};
  EXPECT_EQ(ks::similarity(std::u32string_view(a.data(), a.size()),
                           std::u32string_view(b.data(), b.size()), true),
            1.0f - (2.0f / 20.0f) / 5.0f);
  EXPECT_NEAR(ks::distance(U"maria", U"marie", true), 0.02, 1e-7);
  EXPECT_NEAR(ks::distance(U"ab", U"ba", true), 0.35, 1e-7);
}

TEST(KalvoDistance, IllFormedUtf8) {
  EXPECT_EQ(ks::distance(std::string_view("\xff"), std::string_view("\xff"), true), 0.0f);
  EXPECT_EQ(ks::distance(std::string_view("\xff"), std::string_view("\xfe"), true), 1.0f);
  // The same ill-formed opening byte with different attachments.
  EXPECT_EQ(ks::distance(std::string_view("\xff\xcc\x81"), std::string_view("\xff"), true), 0.2f);
  EXPECT_EQ(ks::distance(std::string_view("ma\xffia"), std::string_view("maria"), true), 1.0f / 5.0f);
}

// Symmetry, identity and range over every pair of a small mixed word list.
TEST(KalvoDistance, SymmetricBoundedAndZeroOnItself) {
  const std::u32string words[] = {
      U"",       U"a",       U"maria",  U"marie",  U"ˈmaɾja",   U"t͡ʃiara", U"ʒɑ̃",   U"ʏʏ",
      U"ABC",    U"sofi",    U"ˈsoːfi", U"sɔfja",  U"ŋuːjən",  U"ħasan",  U"χasan", U"12",
      U"ʔaː.li", U"ɥit",     U"wiːt",   U"ɲoki",   U"œʁ",      U"ɸθχ",    U"k",     U"ʰ"};
  for (const bool use_features : {true, false}) {
    for (const auto& a : words) {
      EXPECT_EQ(ks::distance(a, a, use_features), 0.0f) << describe(a);
      EXPECT_EQ(ks::similarity(a, a, use_features), 1.0f) << describe(a);
      for (const auto& b : words) {
        const float d = ks::distance(a, b, use_features);
        SCOPED_TRACE(describe(a) + " / " + describe(b));
        EXPECT_EQ(d, ks::distance(b, a, use_features));
        EXPECT_GE(d, 0.0f);
        EXPECT_LE(d, 1.0f);
        EXPECT_EQ(ks::similarity(a, b, use_features), 1.0f - d);
        // Features only ever lower a substitution's cost.
        if (use_features) {
          EXPECT_LE(d, ks::distance(a, b, false));
        }
      }
    }
  }
}

// The distance written out step by step with the full table and owned
// segments, against the library on random texts built from characters of
// every kind: with and without vectors, equal vectors, marks, tie bars.
namespace {

float reference_distance(std::u32string_view a, std::u32string_view b, bool use_features) {
  const auto sa = ks::segments(a);
  const auto sb = ks::segments(b);
  const std::size_t n = sa.size();
  const std::size_t m = sb.size();
  if (n == 0 && m == 0) return 0.0f;
  auto cost = [&](const std::u32string& x, const std::u32string& y) -> float {
    if (x == y) return 0.0f;
    if (!use_features) return 1.0f;
    const auto fx = ks::features(x[0]);
    const auto fy = ks::features(y[0]);
    if (fx && fy) {
      int sum = 0;
      for (std::size_t k = 0; k < 10; ++k) sum += std::abs((*fx)[k] - (*fy)[k]);
      return static_cast<float>(sum) / 20.0f;
    }
    return x[0] == y[0] ? 0.2f : 1.0f;
  };
  std::vector<std::vector<float>> d(n + 1, std::vector<float>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<float>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<float>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      d[i][j] = std::min({d[i - 1][j - 1] + cost(sa[i - 1], sb[j - 1]), d[i - 1][j] + 1.0f,
                          d[i][j - 1] + 1.0f});
    }
  }
  return d[n][m] / static_cast<float>(std::max(n, m));
}

}  // namespace

TEST(KalvoDistance, MatchesTheStepByStepTableOnRandomTexts) {
  constexpr std::u32string_view alphabet = U"aeɐtdgɡsθʏAcœ" U"ʰːˈ.5\u0303\u0361\u035C";
  std::mt19937 gen(20240101);
  std::uniform_int_distribution<std::size_t> length(0, 9);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  auto text = [&] {
    std::u32string t;
    for (std::size_t k = length(gen); k > 0; --k) t += alphabet[pick(gen)];
    return t;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::u32string a = text();
    const std::u32string b = text();
    for (const bool use_features : {true, false}) {
      const float expected = reference_distance(a, b, use_features);
      ASSERT_EQ(ks::distance(a, b, use_features), expected)
          << describe(a) << " / " << describe(b) << (use_features ? " features" : " plain");
      ASSERT_EQ(ks::distance(utf8(a), utf8(b), use_features), expected)
          << describe(a) << " / " << describe(b) << (use_features ? " features" : " plain");
    }
  }
}

// Arbitrary bytes, mostly ill-formed: segments give the bytes back, and the
// distance stays symmetric and in range.
TEST(KalvoDistance, ArbitraryBytes) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> length(0, 12);
  // Bytes of a, ʰ (CA B0), the tie bar (CD A1), stray continuation and lead bytes.
  constexpr std::string_view bytes = "a\xca\xb0\xcd\xa1\x80\xbf\xc0\xe2\xf0\xf4\xff.5";
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  auto text = [&] {
    std::string t;
    for (int k = length(gen); k > 0; --k) t += bytes[pick(gen)];
    return t;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string a = text();
    const std::string b = text();
    std::string joined;
    for (const auto& s : ks::segments(a)) {
      ASSERT_FALSE(s.empty());
      joined += s;
    }
    ASSERT_EQ(joined, a);
    for (const bool use_features : {true, false}) {
      const float d = ks::distance(a, b, use_features);
      ASSERT_EQ(d, ks::distance(b, a, use_features));
      ASSERT_GE(d, 0.0f);
      ASSERT_LE(d, 1.0f);
      ASSERT_EQ(ks::distance(a, a, use_features), 0.0f);
    }
  }
}

// ---------------------------------------------------------------------------
// A text prepared once for many comparisons

namespace {

// Transcription-like random texts: base symbols with and without vectors,
// now and then a diacritic, length or stress mark, tone digit or tie bar.
constexpr std::u32string_view BASES = U"abdefghijklmnopqrstuvwxyzæçðøħŋœɐɑɔəɛɡɣɥɪɭɯɱɲɴɸɹɾʁʃʊʒʔʕθχ" U"ʏɶcAʀ ";
constexpr std::u32string_view MARKS = U"ʰʲ\u0303\u0325ːˑˈˌ5.\u0361\u035C\u0362";

std::u32string transcription(std::mt19937& gen, std::size_t segments) {
  std::u32string t;
  for (std::size_t s = 0; s < segments; ++s) {
    if (gen() % 8 == 0) t += MARKS[gen() % MARKS.size()];
    t += BASES[gen() % BASES.size()];
  }
  if (gen() % 6 == 0) t += MARKS[gen() % MARKS.size()];
  return t;
}

// Half the time a few segments changed from the query, so that many
// similarities land near any threshold.
std::u32string other_text(std::mt19937& gen, const std::u32string& query) {
  if (gen() % 2 == 0) return transcription(gen, gen() % (gen() % 10 == 0 ? 70 : 10));
  std::u32string t = query;
  for (std::size_t e = gen() % 3; e > 0; --e) {
    const std::size_t at = t.empty() ? 0 : gen() % t.size();
    if (gen() % 2 == 0 && !t.empty()) t.erase(at, 1);
    t.insert(at, transcription(gen, 1));
  }
  return t;
}

}  // namespace

TEST(KalvoPrepared, SegmentCount) {
  std::mt19937 gen(11);
  for (const std::u32string_view text : {std::u32string_view(U""), std::u32string_view(U"ʰ"),
                                         std::u32string_view(U"t͡s͡ʃa"), std::u32string_view(U"maˈriːa")}) {
    EXPECT_EQ(ks::segment_count(text), ks::segments(text).size()) << describe(text);
    EXPECT_EQ(ks::Prepared(text, true).segment_count(), ks::segments(text).size()) << describe(text);
  }
  for (int round = 0; round < 2000; ++round) {
    const std::u32string text = transcription(gen, gen() % 60);
    ASSERT_EQ(ks::segment_count(text), ks::segments(text).size()) << describe(text);
  }
}

// Bit for bit the free functions, and the threshold tests agree with the
// similarity compared in double precision, on random pairs and at the
// thresholds that matter: the search's own (1 - 0.07 d, at least 0.6), some
// just below 1, the pair's similarity itself and the doubles and floats just
// beside it.
TEST(KalvoPrepared, SameAsTheFreeFunctions) {
  std::mt19937 gen(20240202);
  std::vector<double> fixed;
  for (int d = 0; d <= 7; ++d) fixed.push_back(std::max(1.0 + static_cast<double>(d) * -0.07, 0.6));
  fixed.insert(fixed.end(), {std::nextafter(1.0, 0.0), 1.0 - 1e-9, 0.9999999, 0.3, 0.05});
  std::uniform_real_distribution<double> anywhere(0.6, 1.0);
  std::size_t reached = 0;
  std::size_t checked = 0;
  for (int round = 0; round < 600; ++round) {
    const std::u32string query = transcription(gen, gen() % (round % 25 == 0 ? 70 : 10));
    for (const bool use_features : {true, false}) {
      const ks::Prepared prepared(query, use_features);
      std::vector<ks::AtLeast> at_fixed;
      for (const double t : fixed) at_fixed.emplace_back(query, use_features, t);
      for (int r = 0; r < 40; ++r) {
        const std::u32string other = other_text(gen, query);
        SCOPED_TRACE(describe(query) + " / " + describe(other) + (use_features ? " features" : " plain"));
        const float expected = ks::similarity(query, other, use_features);
        ASSERT_EQ(prepared.distance(other), ks::distance(query, other, use_features));
        ASSERT_EQ(prepared.similarity(other), expected);
        ASSERT_EQ(at_fixed[0].prepared().similarity(other), expected);
        const auto sim = static_cast<double>(expected);
        for (std::size_t k = 0; k < fixed.size(); ++k) {
          const bool got = at_fixed[k](other);
          ASSERT_EQ(got, sim >= fixed[k]) << fixed[k];
          ASSERT_EQ(prepared.at_least(other, fixed[k]), got) << fixed[k];
          reached += got;
          ++checked;
        }
        for (const double t : {sim, std::nextafter(sim, 2.0), std::nextafter(sim, -1.0),
                               static_cast<double>(std::nextafter(expected, 2.0f)),
                               static_cast<double>(std::nextafter(expected, -1.0f)), anywhere(gen)}) {
          ASSERT_EQ(prepared.at_least(other, t), sim >= t) << t;
          ASSERT_EQ(ks::AtLeast(query, use_features, t)(other), sim >= t) << t;
        }
      }
    }
  }
  // Both answers are common, so both roads are taken.
  EXPECT_GT(reached, checked / 5);
  EXPECT_LT(reached, checked - checked / 5);
}

TEST(KalvoPrepared, ThresholdsOutsideTheRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double below_zero = -std::numeric_limits<double>::denorm_min();
  const std::u32string_view texts[] = {U"", U"pia", U"bia", U"xyzw", U"ʰ"};
  for (const auto a : texts) {
    const ks::Prepared prepared(a, true);
    for (const auto b : texts) {
      const auto sim = static_cast<double>(ks::similarity(a, b, true));
      for (const double t : {0.0, -0.0, below_zero, 1e-300, 1.0, 1.0000000000000002, 1.5, nan, inf, -inf,
                             static_cast<double>(std::numeric_limits<float>::max()) * 2.0}) {
        EXPECT_EQ(prepared.at_least(b, t), sim >= t) << describe(a) << " / " << describe(b) << " " << t;
        EXPECT_EQ(ks::AtLeast(a, true, t)(b), sim >= t) << describe(a) << " / " << describe(b) << " " << t;
      }
    }
  }
}
