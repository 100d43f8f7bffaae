// Phonetic similarity: segmentation, the feature table and the weighted edit
// distance. See similarity.hpp for the contract.
#include "similarity.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace kalvo::similarity {
namespace {

struct FeatureRow {
  char32_t code_point;
  FeatureVector values;
};

// Sorted by code point. Several rows repeat on purpose: the table only tells
// apart what the transcriptions of first names need (a and ɐ, g and ɡ, the
// r-like sounds, ... share a vector).
constexpr std::array<FeatureRow, 57> FEATURES{{
    FeatureRow{0x0061, { 1,  1, -1,  1,  0,  0,  0, -1,  0, -1}},  // a
    FeatureRow{0x0062, {-1,  1, -1, -1,  1,  0,  0,  0,  0,  0}},  // b
    FeatureRow{0x0064, {-1,  1, -1, -1,  0,  1,  0,  0,  0,  0}},  // d
    FeatureRow{0x0065, { 1,  1, -1,  1,  0,  0,  0,  0, -1, -1}},  // e
    FeatureRow{0x0066, {-1, -1, -1,  1,  1,  0,  0,  0,  0,  0}},  // f
    FeatureRow{0x0067, {-1,  1, -1, -1,  0,  0,  1,  1,  0,  0}},  // g
    FeatureRow{0x0068, {-1, -1, -1,  1,  0,  0,  0,  0,  0,  0}},  // h
    FeatureRow{0x0069, { 1,  1, -1,  1,  0,  0,  0,  1, -1, -1}},  // i
    FeatureRow{0x006A, {-1,  1, -1,  1,  0,  1,  1,  1,  0,  0}},  // j
    FeatureRow{0x006B, {-1, -1, -1, -1,  0,  0,  1,  1,  0,  0}},  // k
    FeatureRow{0x006C, {-1,  1, -1,  1,  0,  1,  0,  0,  0,  0}},  // l
    FeatureRow{0x006D, {-1,  1,  1, -1,  1,  0,  0,  0,  0,  0}},  // m
    FeatureRow{0x006E, {-1,  1,  1, -1,  0,  1,  0,  0,  0,  0}},  // n
    FeatureRow{0x006F, { 1,  1, -1,  1,  0,  0,  0,  0,  1,  1}},  // o
    FeatureRow{0x0070, {-1, -1, -1, -1,  1,  0,  0,  0,  0,  0}},  // p
    FeatureRow{0x0071, {-1, -1, -1, -1,  0,  0,  1,  0,  1,  0}},  // q
    FeatureRow{0x0072, {-1,  1, -1,  1,  0,  1,  0,  0,  0,  0}},  // r
    FeatureRow{0x0073, {-1, -1, -1,  1,  0,  1,  0,  0,  0,  0}},  // s
    FeatureRow{0x0074, {-1, -1, -1, -1,  0,  1,  0,  0,  0,  0}},  // t
    FeatureRow{0x0075, { 1,  1, -1,  1,  0,  0,  0,  1,  1,  1}},  // u
    FeatureRow{0x0076, {-1,  1, -1,  1,  1,  0,  0,  0,  0,  0}},  // v
    FeatureRow{0x0077, {-1,  1, -1,  1,  1,  0,  1,  1,  1,  1}},  // w
    FeatureRow{0x0078, {-1, -1, -1,  1,  0,  0,  1,  1,  0,  0}},  // x
    FeatureRow{0x0079, { 1,  1, -1,  1,  0,  0,  0,  1, -1,  1}},  // y
    FeatureRow{0x007A, {-1,  1, -1,  1,  0,  1,  0,  0,  0,  0}},  // z
    FeatureRow{0x00E6, { 1,  1, -1,  1,  0,  0,  0, -1, -1, -1}},  // æ
    FeatureRow{0x00E7, {-1, -1, -1,  1,  0,  1,  1,  1,  0,  0}},  // ç
    FeatureRow{0x00F0, {-1,  1, -1,  1,  0,  1,  0,  0,  0,  0}},  // ð
    FeatureRow{0x00F8, { 1,  1, -1,  1,  0,  0,  0,  0, -1,  1}},  // ø
    FeatureRow{0x0127, {-1, -1, -1,  1,  0,  0,  1,  0,  1,  0}},  // ħ
    FeatureRow{0x014B, {-1,  1,  1, -1,  0,  0,  1,  1,  0,  0}},  // ŋ
    FeatureRow{0x0153, { 1,  1, -1,  1,  0,  0,  0, -1, -1,  1}},  // œ
    FeatureRow{0x0250, { 1,  1, -1,  1,  0,  0,  0, -1,  0, -1}},  // ɐ
    FeatureRow{0x0251, { 1,  1, -1,  1,  0,  0,  0, -1,  1, -1}},  // ɑ
    FeatureRow{0x0254, { 1,  1, -1,  1,  0,  0,  0, -1,  1,  1}},  // ɔ
    FeatureRow{0x0259, { 1,  1, -1,  1,  0,  0,  0,  0,  0, -1}},  // ə
    FeatureRow{0x025B, { 1,  1, -1,  1,  0,  0,  0, -1, -1, -1}},  // ɛ
    FeatureRow{0x0261, {-1,  1, -1, -1,  0,  0,  1,  1,  0,  0}},  // ɡ
    FeatureRow{0x0263, {-1,  1, -1,  1,  0,  0,  1,  1,  0,  0}},  // ɣ
    FeatureRow{0x0265, {-1,  1, -1,  1,  1,  1,  1,  1,  0,  1}},  // ɥ
    FeatureRow{0x026A, { 1,  1, -1,  1,  0,  0,  0,  1, -1, -1}},  // ɪ
    FeatureRow{0x026D, {-1,  1, -1,  1,  0,  1,  0,  0,  0,  0}},  // ɭ
    FeatureRow{0x026F, { 1,  1, -1,  1,  0,  0,  0,  1,  1, -1}},  // ɯ
    FeatureRow{0x0271, {-1,  1,  1, -1,  1,  0,  0,  0,  0,  0}},  // ɱ
    FeatureRow{0x0272, {-1,  1,  1, -1,  0,  1,  1,  1,  0,  0}},  // ɲ
    FeatureRow{0x0274, {-1,  1,  1, -1,  0,  0,  1,  0,  1,  0}},  // ɴ
    FeatureRow{0x0278, {-1, -1, -1,  1,  1,  0,  0,  0,  0,  0}},  // ɸ
    FeatureRow{0x0279, {-1,  1, -1,  1,  0,  1,  0,  0,  0,  0}},  // ɹ
    FeatureRow{0x027E, {-1,  1, -1,  1,  0,  1,  0,  0,  0,  0}},  // ɾ
    FeatureRow{0x0281, {-1,  1, -1,  1,  0,  0,  1,  0,  1,  0}},  // ʁ
    FeatureRow{0x0283, {-1, -1, -1,  1,  0,  1,  0,  1,  0,  0}},  // ʃ
    FeatureRow{0x028A, { 1,  1, -1,  1,  0,  0,  0,  1,  1,  1}},  // ʊ
    FeatureRow{0x0292, {-1,  1, -1,  1,  0,  1,  0,  1,  0,  0}},  // ʒ
    FeatureRow{0x0294, {-1, -1, -1, -1,  0,  0,  0,  0,  0,  0}},  // ʔ
    FeatureRow{0x0295, {-1,  1, -1,  1,  0,  0,  1,  0,  1,  0}},  // ʕ
    FeatureRow{0x03B8, {-1, -1, -1,  1,  0,  1,  0,  0,  0,  0}},  // θ
    FeatureRow{0x03C7, {-1, -1, -1,  1,  0,  0,  1,  0,  1,  0}},  // χ
}};

constexpr char32_t FEATURE_LIMIT = FEATURES.back().code_point + 1;
constexpr std::uint8_t NO_FEATURES = 0xFF;

// Row index by code point, so a lookup is one load instead of a search.
constexpr std::array<std::uint8_t, FEATURE_LIMIT> FEATURE_INDEX = [] {
  std::array<std::uint8_t, FEATURE_LIMIT> index{};
  index.fill(NO_FEATURES);
  for (std::size_t row = 0; row < FEATURES.size(); ++row) {
    index[FEATURES[row].code_point] = static_cast<std::uint8_t>(row);
  }
  return index;
}();

static_assert([] {
  for (std::size_t row = 1; row < FEATURES.size(); ++row) {
    if (FEATURES[row - 1].code_point >= FEATURES[row].code_point) return false;
  }
  return true;
}(), "feature rows must be sorted and unique");

// Sum of absolute differences for every pair of rows (0 to 20), worked out
// once so a substitution costs one load.
constexpr auto FEATURE_DISTANCE = [] {
  std::array<std::array<std::uint8_t, FEATURES.size()>, FEATURES.size()> table{};
  for (std::size_t x = 0; x < FEATURES.size(); ++x) {
    for (std::size_t y = 0; y < FEATURES.size(); ++y) {
      int sum = 0;
      for (std::size_t k = 0; k < FEATURES[x].values.size(); ++k) {
        const int d = FEATURES[x].values[k] - FEATURES[y].values[k];
        sum += d < 0 ? -d : d;
      }
      table[x][y] = static_cast<std::uint8_t>(sum);
    }
  }
  return table;
}();

// The cost of each feature distance, distance / 20 in float, divided here
// once rather than at every substitution (the same correctly rounded
// quotient either way).
constexpr auto FEATURE_COST = [] {
  std::array<float, 21> cost{};
  for (std::size_t d = 0; d < cost.size(); ++d) cost[d] = static_cast<float>(d) / 20.0f;
  return cost;
}();

std::uint8_t feature_row(char32_t c) noexcept {
  return c < FEATURE_LIMIT ? FEATURE_INDEX[c] : NO_FEATURES;
}

bool is_tie_bar(char32_t c) noexcept { return c == 0x035C || c == 0x0361 || c == 0x0362; }

// Characters that attach to the segment before them: diacritics, length and
// stress marks, super- and subscripts, digits (tone numbers), the full stop
// (syllable break) and the undertie (linking mark).
bool is_modifier(char32_t c) noexcept {
  if (c >= 0x02B0 && c <= 0x036F) return true;  // spacing modifier letters, combining diacritics
  if (c >= 0x2070 && c <= 0x209F) return true;  // superscripts and subscripts
  if (c >= U'0' && c <= U'9') return true;
  if (c == 0x002E || c == 0x203F) return true;
  // No other ASCII character is a number; spare the property lookup.
  if (c < 0x80 || c > 0x10FFFF) return false;
  const auto category = u_charType(static_cast<UChar32>(c));
  return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER ||
         category == U_OTHER_NUMBER;
}

// is_modifier of every character below LOW_CHARACTERS (ASCII, Latin, IPA,
// the modifier letters and combining marks, Greek), asked once: outside ASCII
// the answer otherwise costs a property lookup per character, and the
// transcriptions of names are made of these characters.
constexpr char32_t LOW_CHARACTERS = 0x0400;

const std::array<bool, LOW_CHARACTERS>& low_modifiers() {
  static const std::array<bool, LOW_CHARACTERS> table = [] {
    std::array<bool, LOW_CHARACTERS> t{};
    for (char32_t c = 0; c < LOW_CHARACTERS; ++c) t[c] = is_modifier(c);
    return t;
  }();
  return table;
}

// Reads one character at i and moves i past it. UTF-8 that does not decode
// counts as one character per maximal ill-formed subsequence; it gets a value
// that is neither a modifier nor in the feature table, and its identity is
// its bytes.
constexpr char32_t ILL_FORMED = 0xFFFFFFFF;

char32_t next_char(std::u32string_view text, std::size_t& i) noexcept { return text[i++]; }

char32_t next_char(std::string_view text, std::size_t& i) noexcept {
  // ICU indexes with 32-bit integers; a window of at most four bytes (the
  // longest sequence) decodes the same and keeps texts of any length safe.
  UChar32 c = 0;
  const auto window = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - i, 4));
  std::int32_t used = 0;
  U8_NEXT(text.data() + i, used, window, c);
  i += static_cast<std::size_t>(used);
  return c < 0 ? ILL_FORMED : static_cast<char32_t>(c);
}

using detail::Segment;

// Calls emit(segment) for each segment of text, in order.
template <class Text, class Emit>
void cut(Text text, Emit&& emit) {
  if (text.empty()) return;
  const std::array<bool, LOW_CHARACTERS>& low = low_modifiers();
  std::size_t i = 0;
  std::size_t begin = 0;
  char32_t first = next_char(text, i);
  std::size_t first_end = i;
  std::uint8_t row = feature_row(first);
  // A tie bar binds the next base character into the current segment.
  bool tie = is_tie_bar(first);
  while (i < text.size()) {
    const std::size_t at = i;
    const char32_t c = next_char(text, i);
    if (c < LOW_CHARACTERS ? low[c] : is_modifier(c)) {
      if (is_tie_bar(c)) tie = true;
      continue;
    }
    if (tie) {
      tie = false;
      continue;
    }
    emit(Segment{begin, at, first_end, first, row});
    begin = at;
    first = c;
    first_end = i;
    row = feature_row(c);
  }
  emit(Segment{begin, text.size(), first_end, first, row});
}

// Working storage that stays on the stack for the few segments of a name and
// goes to the heap only for long texts.
template <class T, std::size_t N>
class Scratch {
 public:
  explicit Scratch(std::size_t size) {
    if (size > N) {
      heap_.resize(size);
      data_ = heap_.data();
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  T& operator[](std::size_t i) noexcept { return data_[i]; }
  const T& operator[](std::size_t i) const noexcept { return data_[i]; }

 private:
  // Left uninitialised: every slot is written before it is read.
  std::array<T, N> local_;
  std::vector<T> heap_;
  T* data_ = local_.data();
};

constexpr std::size_t LOCAL_SEGMENTS = 48;

template <class Text>
std::size_t collect(Text text, Scratch<Segment, LOCAL_SEGMENTS>& out) {
  std::size_t n = 0;
  cut(text, [&](const Segment& s) { out[n++] = s; });
  return n;
}

template <class Text>
Text range(Text text, std::size_t begin, std::size_t end) noexcept {
  return text.substr(begin, end - begin);
}

// The rule: 0 for equal segments; else 1 without features; else the feature
// distance of the opening characters when both have vectors; else 0.2 when
// the opening characters are equal, 1 when not. It is evaluated by first
// asking whether the opening characters are equal, which settles most pairs
// without looking at the rest of the segments. It is the inner step of every
// table, and inlined into each: called, it costs a third of the time.
template <class Text>
[[gnu::always_inline]] inline float substitution_cost(Text a, const Segment& x, Text b, const Segment& y,
                                                      bool use_features) noexcept {
  const bool same_opening =
      x.first == y.first &&
      (x.first != ILL_FORMED || range(a, x.begin, x.first_end) == range(b, y.begin, y.first_end));
  if (!same_opening) {
    // The segments differ, and the opening characters do too.
    if (use_features && x.row != NO_FEATURES && y.row != NO_FEATURES) {
      return FEATURE_COST[FEATURE_DISTANCE[x.row][y.row]];
    }
    return 1.0f;
  }
  if (range(a, x.begin, x.end) == range(b, y.begin, y.end)) return 0.0f;
  if (!use_features) return 1.0f;
  // One character: either both have a vector, at distance 0 from itself, or neither.
  return x.row != NO_FEATURES ? 0.0f : 0.2f;
}

// The distance of two texts already cut: sa[0..n) are the segments of a,
// sb[0..m) those of b.
template <class Text>
float distance_between(Text a, const Segment* sa, std::size_t n, Text b, const Segment* sb, std::size_t m,
                       bool use_features) {
  if (n == 0 && m == 0) return 0.0f;

  // One row of the (n + 1) x (m + 1) table at a time, overwritten in place:
  // row[j] holds D[i-1][j] until it is replaced by D[i][j], and diagonal
  // keeps D[i-1][j-1]. The values are exactly those of the full table.
  Scratch<float, LOCAL_SEGMENTS + 1> row(m + 1);
  for (std::size_t j = 0; j <= m; ++j) row[j] = static_cast<float>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    float diagonal = row[0];
    row[0] = static_cast<float>(i);
    for (std::size_t j = 1; j <= m; ++j) {
      const float substitute = diagonal + substitution_cost(a, sa[i - 1], b, sb[j - 1], use_features);
      const float remove = row[j] + 1.0f;
      const float insert = row[j - 1] + 1.0f;
      diagonal = row[j];
      row[j] = std::min({substitute, remove, insert});
    }
  }
  return row[m] / static_cast<float>(std::max(n, m));
}

template <class Text>
float distance_of(Text a, Text b, bool use_features) {
  // A text has at most as many segments as code units.
  Scratch<Segment, LOCAL_SEGMENTS> sa(a.size());
  Scratch<Segment, LOCAL_SEGMENTS> sb(b.size());
  const std::size_t n = collect(a, sa);
  const std::size_t m = collect(b, sb);
  return distance_between(a, &sa[0], n, b, &sb[0], m, use_features);
}

template <class Text, class Out>
std::vector<Out> segments_of(Text text) {
  std::vector<Out> out;
  cut(text, [&](const Segment& s) { out.emplace_back(range(text, s.begin, s.end)); });
  return out;
}

float similarity_from(float d) noexcept {
  const float s = 1.0f - d;
  return s < 0.0f ? 0.0f : s;
}

// The smallest float s with static_cast<double>(s) >= threshold, so that for
// every float x, x >= cutoff exactly when static_cast<double>(x) >= threshold
// (NaN for a NaN threshold, which nothing reaches).
float float_cutoff(double threshold) noexcept {
  float cutoff = static_cast<float>(threshold);
  // Rounded to nearest: either it is already the smallest such float or it
  // fell below the threshold and the next float up is.
  if (static_cast<double>(cutoff) < threshold) cutoff = std::nextafter(cutoff, std::numeric_limits<float>::infinity());
  return cutoff;
}

// The largest table value d for which similarity_from(d / longest) still
// reaches cutoff (a float above 0), found with the same float operations as
// the similarity; -1 when not even 0 does. The test is monotone in d, and
// the bit patterns of floats from 0 up are in the order of their values, so
// this is a search over patterns: from an estimate outwards by doubling
// steps, then by halving. It settles in a few divisions where a walk of one
// float at a time would take millions for a threshold just below 1.
float limit_of(std::size_t longest, float cutoff) noexcept {
  const float l = static_cast<float>(longest);
  const auto good = [&](std::uint32_t bits) { return similarity_from(std::bit_cast<float>(bits) / l) >= cutoff; };
  if (!good(0)) return -1.0f;
  // good(lo) holds and good(hi) does not: the similarity at d = longest is 0.
  std::uint32_t lo = 0;
  std::uint32_t hi = std::bit_cast<std::uint32_t>(l);
  const float estimate = (1.0f - cutoff) * l;
  if (estimate > 0.0f && estimate < l) {
    const auto e = std::bit_cast<std::uint32_t>(estimate);
    if (good(e)) {
      lo = e;
      for (std::uint32_t step = 1; hi - lo > step; step *= 2) {
        if (!good(lo + step)) {
          hi = lo + step;
          break;
        }
        lo += step;
      }
    } else {
      hi = e;
      for (std::uint32_t step = 1; hi - lo > step; step *= 2) {
        if (good(hi - step)) {
          lo = hi - step;
          break;
        }
        hi -= step;
      }
    }
  }
  while (hi - lo > 1) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    (good(mid) ? lo : hi) = mid;
  }
  return std::bit_cast<float>(lo);
}

// Below this many segments every whole number of indels is exact in a float.
constexpr std::size_t EXACT_COUNTS = std::size_t{1} << 24;

// similarity_from(distance_between(...)) >= cutoff, computing as little of
// the table as the answer needs; limit(longest) gives limit_of(longest,
// cutoff).
//
// Two facts about the table as it is computed, in floats, make this exact.
// Rounding is monotone and every cost is at least 0, so the value of a cell
// never falls below a value it was computed from: the smallest value of a row
// never falls from one row to the next, and D[n][m] is at least the smallest
// value of any row. And a deletion or insertion adds exactly 1 while the
// counts stay below 2^24, so an alignment that passes through cell (i, j)
// ends at no less than k(i, j) = |i - j| + |(n - i) - (m - j)|, the indels it
// cannot avoid. The answer is D[n][m] <= limit: with K the largest whole
// number within the limit, a cell with k(i, j) > K lies on no alignment that
// reaches it. So the cells outside the band k(i, j) <= K are treated as
// infinitely far: that changes no value of an alignment inside the band, and
// one that reaches the limit lies inside.
template <class Text, class Limit>
bool reaches(Text a, const Segment* sa, std::size_t n, Text b, const Segment* sb, std::size_t m, bool use_features,
             float cutoff, Limit&& limit) {
  if (std::isnan(cutoff)) return false;
  // Every similarity is at least 0.
  if (cutoff <= 0.0f) return true;
  if (n == 0 || m == 0 || std::max(n, m) >= EXACT_COUNTS) {
    return similarity_from(distance_between(a, sa, n, b, sb, m, use_features)) >= cutoff;
  }
  const float most = limit(std::max(n, m));
  const std::size_t gap = n > m ? n - m : m - n;
  // Every alignment has at least gap indels.
  if (!(static_cast<float>(gap) <= most)) return false;
  const auto reach = static_cast<std::size_t>(most);
  // Band of row i: the columns j with i - j in [low, high].
  const auto slack = static_cast<std::ptrdiff_t>((reach - gap) / 2);
  const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(n) - static_cast<std::ptrdiff_t>(m);
  const std::ptrdiff_t low = std::min<std::ptrdiff_t>(0, shift) - slack;
  const std::ptrdiff_t high = std::max<std::ptrdiff_t>(0, shift) + slack;

  constexpr float FAR = std::numeric_limits<float>::infinity();
  // As in distance_between, one row overwritten in place. Row 0 holds its
  // exact values everywhere; later rows hold their band, FAR just right of
  // it (read from above by the next row) and FAR, or the exact D[i][0], just
  // left of it (read diagonally by the next row).
  Scratch<float, LOCAL_SEGMENTS + 1> row(m + 1);
  for (std::size_t j = 0; j <= m; ++j) row[j] = static_cast<float>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    const auto si = static_cast<std::ptrdiff_t>(i);
    const auto first = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, si - high));
    const auto last = static_cast<std::size_t>(std::min(static_cast<std::ptrdiff_t>(m), si - low));
    float diagonal = row[first - 1];
    float left = first == 1 ? static_cast<float>(i) : FAR;
    row[first - 1] = left;
    float smallest = FAR;
    for (std::size_t j = first; j <= last; ++j) {
      const float substitute = diagonal + substitution_cost(a, sa[i - 1], b, sb[j - 1], use_features);
      const float remove = row[j] + 1.0f;
      const float insert = left + 1.0f;
      diagonal = row[j];
      left = std::min({substitute, remove, insert});
      row[j] = left;
      smallest = std::min(smallest, left);
    }
    if (last < m) row[last + 1] = FAR;
    if (!(smallest <= most)) return false;
  }
  return row[m] <= most;
}

// reaches for a text b not yet cut. Most texts are settled by their segment
// count, and that is known sooner than the segments: at most b.size()
// segments before looking at the characters, then the count before anything
// is stored.
template <class Limit>
bool text_reaches(std::u32string_view a, const std::vector<Segment>& sa, std::u32string_view b, bool use_features,
                  float cutoff, Limit&& limit) {
  const std::size_t n = sa.size();
  if (cutoff > 0.0f && n > 0 && n < EXACT_COUNTS && !b.empty()) {
    const auto beyond = [&](std::size_t m) {
      const std::size_t gap = n > m ? n - m : m - n;
      return !(static_cast<float>(gap) <= limit(std::max(n, m)));
    };
    if (b.size() < n && beyond(b.size())) return false;
    std::size_t m = 0;
    cut(b, [&](const Segment&) { ++m; });
    if (m < EXACT_COUNTS && beyond(m)) return false;
  }
  Scratch<Segment, LOCAL_SEGMENTS> sb(b.size());
  const std::size_t m = collect(b, sb);
  return reaches(a, sa.data(), n, b, &sb[0], m, use_features, cutoff, limit);
}

}  // namespace

std::optional<FeatureVector> features(char32_t c) noexcept {
  const std::uint8_t row = feature_row(c);
  if (row == NO_FEATURES) return std::nullopt;
  return FEATURES[row].values;
}

std::vector<std::u32string> segments(std::u32string_view text) {
  return segments_of<std::u32string_view, std::u32string>(text);
}

std::vector<std::string> segments(std::string_view utf8) {
  return segments_of<std::string_view, std::string>(utf8);
}

float distance(std::u32string_view a, std::u32string_view b, bool use_features) {
  return distance_of(a, b, use_features);
}

float distance(std::string_view a, std::string_view b, bool use_features) {
  return distance_of(a, b, use_features);
}

float similarity(std::u32string_view a, std::u32string_view b, bool use_features) {
  return similarity_from(distance_of(a, b, use_features));
}

float similarity(std::string_view a, std::string_view b, bool use_features) {
  return similarity_from(distance_of(a, b, use_features));
}

std::size_t segment_count(std::u32string_view text) noexcept {
  std::size_t n = 0;
  cut(text, [&](const Segment&) { ++n; });
  return n;
}

Prepared::Prepared(std::u32string_view text, bool use_features) : text_(text), use_features_(use_features) {
  cut(std::u32string_view(text_), [&](const Segment& s) { segments_.push_back(s); });
}

float Prepared::distance(std::u32string_view other) const {
  Scratch<Segment, LOCAL_SEGMENTS> so(other.size());
  const std::size_t m = collect(other, so);
  return distance_between(std::u32string_view(text_), segments_.data(), segments_.size(), other, &so[0], m,
                          use_features_);
}

float Prepared::similarity(std::u32string_view other) const { return similarity_from(distance(other)); }

bool Prepared::at_least(std::u32string_view other, double threshold) const {
  const float cutoff = float_cutoff(threshold);
  return text_reaches(std::u32string_view(text_), segments_, other, use_features_, cutoff,
                      [&](std::size_t longest) { return limit_of(longest, cutoff); });
}

AtLeast::AtLeast(std::u32string_view text, bool use_features, double threshold)
    : prepared_(text, use_features), cutoff_(float_cutoff(threshold)) {
  // Only a cutoff above 0 needs the table's values.
  if (!(cutoff_ > 0.0f)) return;
  // Every comparison has max(n, m) >= n segments, and names are a few
  // segments long.
  const std::size_t n = std::max<std::size_t>(prepared_.segment_count(), 1);
  first_longest_ = n;
  limits_.resize(KEPT_LIMITS);
  for (std::size_t k = 0; k < KEPT_LIMITS; ++k) limits_[k] = limit_of(n + k, cutoff_);
}

bool AtLeast::operator()(std::u32string_view other) const {
  const auto limit = [&](std::size_t longest) {
    const std::size_t k = longest - first_longest_;
    return k < limits_.size() ? limits_[k] : limit_of(longest, cutoff_);
  };
  return text_reaches(std::u32string_view(prepared_.text_), prepared_.segments_, other, prepared_.use_features_,
                      cutoff_, limit);
}

}  // namespace kalvo::similarity
