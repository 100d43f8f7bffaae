// Phonetic similarity of two IPA transcriptions.
//
// A transcription is cut into segments (a base symbol with the diacritics,
// length and stress marks, tone numbers and tied partner attached to it), the
// two segment lists are aligned by an edit distance whose substitution cost
// comes from ten ternary phonological features of the base symbols, and the
// result is divided by the longer length. Everything is computed in single
// precision; nothing is cached, read from disk or drawn at random, so every
// function may be called from any thread.
//
// Texts are sequences of Unicode scalar values, std::u32string_view, because
// that is how the name bank keeps its transcriptions (a std::vector<char32_t>
// converts with std::u32string_view(v.data(), v.size())). Any char32_t value
// is accepted: one that is not a scalar value (a surrogate, or above
// U+10FFFF) is an ordinary character without features.
//
// UTF-8 overloads taking std::string_view give the same results for valid
// UTF-8. In ill-formed UTF-8 each maximal ill-formed subsequence counts as one
// character without features, equal only to the same bytes; the segments are
// still byte ranges of the input, so they concatenate back to it exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::similarity {

// Ten values, each -1, 0 or 1: syllabic, voiced, nasal, continuant, labial,
// coronal, dorsal, high, back, rounded. Only the sum of absolute differences
// between two vectors is ever used.
using FeatureVector = std::array<std::int8_t, 10>;

// The vector of c, by exact code point (no case folding or normalisation).
// Exactly 57 characters have one; upper-case letters and "c" do not.
std::optional<FeatureVector> features(char32_t c) noexcept;

// The segments of text, in order; concatenated they give text back unchanged.
// An empty text has none.
std::vector<std::u32string> segments(std::u32string_view text);
std::vector<std::string> segments(std::string_view utf8);

// Edit distance over segments, divided by the longer segment count: 0.0 for
// equal texts (and for two empty texts), at most 1.0. With use_features false
// every substitution of unequal segments costs 1.
float distance(std::u32string_view a, std::u32string_view b, bool use_features);
float distance(std::string_view a, std::string_view b, bool use_features);

// 1 - distance, never below 0.
float similarity(std::u32string_view a, std::u32string_view b, bool use_features);
float similarity(std::string_view a, std::string_view b, bool use_features);

// The number of segments of text: segments(text).size() without building them.
std::size_t segment_count(std::u32string_view text) noexcept;

namespace detail {

// One segment as a range of code units of its text, with its opening
// character: value, extent and feature row (0xFF for none).
struct Segment {
  std::size_t begin;
  std::size_t end;
  std::size_t first_end;
  char32_t first;
  std::uint8_t row;
};

}  // namespace detail

// One text cut into segments once, to be compared with many others: a search
// compares one query with every name of a country, and cutting the query anew
// for each would double the work. Every result is exactly, bit for bit, that
// of the free function with this text as the first argument. The text is
// copied, so the view given to the constructor need not outlive the object.
class Prepared {
 public:
  Prepared(std::u32string_view text, bool use_features);

  std::size_t segment_count() const noexcept { return segments_.size(); }

  // distance(text, other, use_features) and similarity(text, other, use_features).
  float distance(std::u32string_view other) const;
  float similarity(std::u32string_view other) const;

  // static_cast<double>(similarity(other)) >= threshold, for any threshold
  // (NaN included), but cheaper: most pairs are settled by their segment
  // counts alone, and the table is filled only where an alignment can still
  // reach the threshold, stopping at the first row that proves it cannot.
  bool at_least(std::u32string_view other, double threshold) const;

 private:
  friend class AtLeast;

  std::u32string text_;
  std::vector<detail::Segment> segments_;
  bool use_features_;
};

// Prepared::at_least with the threshold fixed as well, for testing many texts
// against one text and one threshold: what the threshold means for each
// segment count (the largest edit distance that still reaches it) is worked
// out once instead of for every comparison.
class AtLeast {
 public:
  AtLeast(std::u32string_view text, bool use_features, double threshold);

  // static_cast<double>(similarity(text, other, use_features)) >= threshold.
  bool operator()(std::u32string_view other) const;

  const Prepared& prepared() const noexcept { return prepared_; }

 private:
  // Limits kept for the longer segment counts max(n, m) = n, n + 1, ...; the
  // rare longer texts have theirs worked out when they come.
  static constexpr std::size_t KEPT_LIMITS = 32;

  Prepared prepared_;
  float cutoff_;
  std::size_t first_longest_ = 1;
  std::vector<float> limits_;
};

}  // namespace kalvo::similarity
