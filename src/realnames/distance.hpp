// The two comparisons a same-sounding-names search makes with every row of a
// country, prepared once per query: "is the edit distance at most a bound?"
// and "does the IPA similarity reach a threshold?", and the exact IPA
// similarity for the rows that must be scored.
//
// Each gives exactly the answer of the plain function it stands for
// (levenshtein and kalvo_ipa_sim of name_bank.hpp) for every input; only the
// work differs. Every object owns what it keeps of the query, and its
// operator() changes nothing, so one object may serve several threads.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "similarity.hpp"

namespace vantor::realnames {

// Open addressing from characters to small values, for the characters of a
// query outside ASCII (IPA letters, accented letters). The value type's zero
// marks an empty slot, so every stored value must be non-zero; a missing
// character reads as zero.
template <class V>
class CharTable {
 public:
  CharTable() = default;
  // Room for up to `capacity` distinct characters, at most half full.
  explicit CharTable(std::size_t capacity);

  // The value of c, inserted as zero (for the caller to set) when absent;
  // only on a table built with a capacity.
  V& at(char32_t c);
  V find(char32_t c) const noexcept;

 private:
  struct Slot {
    char32_t key;
    V value;
  };
  std::size_t hash(char32_t c) const noexcept;

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  unsigned shift_ = 64;
};

template <class V>
inline CharTable<V>::CharTable(std::size_t capacity) {
  const std::size_t size = std::bit_ceil(std::max<std::size_t>(8, 2 * capacity));
  slots_.assign(size, Slot{0, V{}});
  mask_ = size - 1;
  shift_ = static_cast<unsigned>(64 - std::countr_zero(size));
}

template <class V>
inline std::size_t CharTable<V>::hash(char32_t c) const noexcept {
  // Fibonacci hashing: the top bits of the product spread neighbouring code points.
  return static_cast<std::size_t>((static_cast<std::uint64_t>(c) * 0x9E3779B97F4A7C15u) >> shift_);
}

template <class V>
inline V& CharTable<V>::at(char32_t c) {
  for (std::size_t p = hash(c);; p = (p + 1) & mask_) {
    Slot& s = slots_[p];
    if (s.value == V{}) {
      s.key = c;
      return s.value;
    }
    if (s.key == c) return s.value;
  }
}

template <class V>
inline V CharTable<V>::find(char32_t c) const noexcept {
  if (slots_.empty()) return V{};
  for (std::size_t p = hash(c);; p = (p + 1) & mask_) {
    const Slot& s = slots_[p];
    if (s.value == V{}) return V{};
    if (s.key == c) return s.value;
  }
}

// Answers "is the edit distance to the query at most bound?" for many texts,
// the same answer as levenshtein(query, text, bound) <= bound.
//
// The table is computed a column (one text character) at a time with the
// bit-parallel algorithm of Myers, in Hyyrö's form for the whole-text
// distance: a query of up to 64 characters in one machine word, a longer one
// in blocks of 64 rows that pass their carries down the column (Hyyrö's
// blocked form). Of a long query only the blocks that an alignment within
// the bound can pass through are computed, so a long query against short
// names costs a few blocks per name character.
class WithinDistance {
 public:
  WithinDistance(std::span<const char32_t> query, std::uint64_t bound);

  bool operator()(std::span<const char32_t> text) const;

 private:
  // 64 rows of one column: the vertical differences (+1 in pv, -1 in mv) and
  // the value of the block's last row.
  struct Block {
    std::uint64_t pv;
    std::uint64_t mv;
    std::uint64_t score;
  };
  // The rows of block `block` that hold one character of the query.
  struct Occurrence {
    std::size_t block;
    std::uint64_t bits;
  };

  bool one_word(std::span<const char32_t> text) const;
  bool blocked(std::span<const char32_t> text) const;

  std::uint64_t mask(char32_t c) const noexcept { return c < 128 ? ascii_[c] : other_.find(c); }
  // 1 + the number of the query character c, 0 when c is not in the query.
  std::size_t number(char32_t c) const noexcept { return c < 128 ? ascii_number_[c] : other_number_.find(c); }

  std::size_t size_;
  std::uint64_t bound_;

  // Up to 64 characters: one mask of rows per character.
  std::uint64_t high_ = 0;
  std::uint64_t ascii_[128] = {};
  CharTable<std::uint64_t> other_;

  // Longer: the occurrences of character number k, block by block, are
  // occurrences_[starts_[k - 1] .. starts_[k]).
  std::size_t blocks_ = 0;
  std::uint64_t last_high_ = 0;
  std::size_t ascii_number_[128] = {};
  CharTable<std::size_t> other_number_;
  std::vector<std::size_t> starts_;
  std::vector<Occurrence> occurrences_;
};

// Inline: it runs once per row of a country, and most rows stop at the
// first test.
inline bool WithinDistance::operator()(std::span<const char32_t> text) const {
  const std::size_t m = size_;
  const std::size_t n = text.size();
  if ((m > n ? m - n : n - m) > bound_) return false;
  // No distance exceeds the longer length.
  if (bound_ >= std::max(m, n)) return true;
  return m <= 64 ? one_word(text) : blocked(text);
}

inline bool WithinDistance::one_word(std::span<const char32_t> text) const {
  const std::size_t m = size_;
  const std::size_t n = text.size();
  std::uint64_t pv = ~std::uint64_t{0};
  std::uint64_t mv = 0;
  std::uint64_t score = m;
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint64_t eq = mask(text[j]);
    const std::uint64_t xv = eq | mv;
    const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
    std::uint64_t ph = mv | ~(xh | pv);
    std::uint64_t mh = pv & xh;
    if ((ph & high_) != 0) {
      ++score;
    } else if ((mh & high_) != 0) {
      --score;
    }
    // The top row of the table counts the text's characters: +1 per column.
    ph = (ph << 1) | 1;
    mh <<= 1;
    pv = mh | ~(xv | ph);
    mv = ph & xv;
    // The remaining columns can lower the score by at most one each.
    // Compared as a difference: a bound near 2^64 must not wrap around.
    if (score > bound_ && score - bound_ > n - j - 1) return false;
  }
  return score <= bound_;
}

// kalvo_ipa_sim(query, row) for many rows, with the query cut into segments
// once.
class IpaSimilarity {
 public:
  explicit IpaSimilarity(std::span<const char32_t> query);

  double operator()(std::span<const char32_t> row) const;

 private:
  bool empty_;
  kalvo::similarity::Prepared query_;
};

// Answers "kalvo_ipa_sim(query, row) >= threshold?" for many rows. Most rows
// are settled by their segment count alone; the others fill only the part of
// the table that an alignment reaching the threshold can pass through, and
// stop at the first row that proves none does.
class IpaAtLeast {
 public:
  IpaAtLeast(std::span<const char32_t> query, double threshold);

  bool operator()(std::span<const char32_t> row) const;

 private:
  bool empty_;
  double threshold_;
  kalvo::similarity::AtLeast at_least_;
};

}  // namespace vantor::realnames
