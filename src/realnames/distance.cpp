// The per-query comparisons of the same-sounding-names search. See
// distance.hpp for the contracts.
#include "realnames/distance.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>

namespace vantor::realnames {

namespace {

constexpr std::size_t WORD = 64;
constexpr std::uint64_t ALL = ~std::uint64_t{0};
constexpr std::uint64_t TOP = std::uint64_t{1} << (WORD - 1);

}  // namespace

WithinDistance::WithinDistance(std::span<const char32_t> query, std::uint64_t bound)
    : size_(query.size()), bound_(bound) {
  if (query.empty()) return;
  const auto others =
      static_cast<std::size_t>(std::count_if(query.begin(), query.end(), [](char32_t c) { return c >= 128; }));
  if (size_ <= WORD) {
    if (others > 0) other_ = CharTable<std::uint64_t>(others);
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t bit = std::uint64_t{1} << i;
      const char32_t c = query[i];
      if (c < 128) {
        ascii_[c] |= bit;
      } else {
        other_.at(c) |= bit;
      }
    }
    high_ = std::uint64_t{1} << (size_ - 1);
    return;
  }

  blocks_ = (size_ + WORD - 1) / WORD;
  last_high_ = std::uint64_t{1} << ((size_ - 1) % WORD);
  if (others > 0) other_number_ = CharTable<std::size_t>(others);
  // Number the distinct characters in order of first appearance and count
  // the blocks each occurs in.
  std::vector<std::size_t> counts;
  std::vector<std::size_t> last_block;
  std::vector<std::size_t> numbers(size_);
  for (std::size_t i = 0; i < size_; ++i) {
    const char32_t c = query[i];
    std::size_t& k = c < 128 ? ascii_number_[c] : other_number_.at(c);
    if (k == 0) {
      counts.push_back(0);
      last_block.push_back(std::numeric_limits<std::size_t>::max());
      k = counts.size();
    }
    numbers[i] = k;
    if (last_block[k - 1] != i / WORD) {
      last_block[k - 1] = i / WORD;
      ++counts[k - 1];
    }
  }
  starts_.resize(counts.size() + 1, 0);
  for (std::size_t k = 0; k < counts.size(); ++k) starts_[k + 1] = starts_[k] + counts[k];
  occurrences_.resize(starts_.back());
  // counts[k] now counts the occurrences written so far.
  std::fill(counts.begin(), counts.end(), 0);
  for (std::size_t i = 0; i < size_; ++i) {
    const std::size_t k = numbers[i] - 1;
    const std::size_t block = i / WORD;
    const std::uint64_t bit = std::uint64_t{1} << (i % WORD);
    Occurrence* written = occurrences_.data() + starts_[k];
    if (counts[k] > 0 && written[counts[k] - 1].block == block) {
      written[counts[k] - 1].bits |= bit;
    } else {
      written[counts[k]++] = Occurrence{block, bit};
    }
  }
}

// Rows and columns count from 1 here: row i is query character i, column j
// text character j, and D[i][j] the distance of their prefixes.
//
// An alignment within the bound passes only through cells (i, j) with
// |i - j| + |(m - i) - (n - j)| <= bound, the indels it cannot avoid before
// and after the cell: in column j, the rows i with i - j in [low, high]. Only
// the blocks holding such rows are computed. The others are never read as
// they are; in their place every computed cell sees values that are at least
// the true ones (see below), and the minimum over alignments of values at
// least as large is at least the distance, with equality when the best
// alignment stays inside, as it does whenever the distance is within the
// bound. So the answer is exact.
//
// Above the first computed block the column is assumed to grow by 1 from the
// previous one, the top row's rule: true values grow by at most 1 per column.
// A block that joins at the bottom starts from the block above it, growing by
// 1 per row: true values grow by at most 1 per row.
bool WithinDistance::blocked(std::span<const char32_t> text) const {
  // Both lengths are far below 2^63, and the bound is below the longer one.
  const auto m = static_cast<std::ptrdiff_t>(size_);
  const auto n = static_cast<std::ptrdiff_t>(text.size());
  const std::ptrdiff_t shift = m - n;
  const std::ptrdiff_t slack = (static_cast<std::ptrdiff_t>(bound_) - (shift < 0 ? -shift : shift)) / 2;
  const std::ptrdiff_t low = std::min<std::ptrdiff_t>(0, shift) - slack;
  const std::ptrdiff_t high = std::max<std::ptrdiff_t>(0, shift) + slack;
  const auto first_block = [&](std::ptrdiff_t j) {
    return static_cast<std::size_t>((std::max<std::ptrdiff_t>(1, j + low) - 1) / static_cast<std::ptrdiff_t>(WORD));
  };
  const auto last_block = [&](std::ptrdiff_t j) {
    return static_cast<std::size_t>((std::min(m, j + high) - 1) / static_cast<std::ptrdiff_t>(WORD));
  };
  // The row whose value a block's score holds.
  const auto bottom = [&](std::size_t b) -> std::uint64_t { return b + 1 == blocks_ ? size_ : WORD * (b + 1); };

  // Only the blocks the band reaches are ever written, and each before it is read.
  const auto blocks = std::make_unique_for_overwrite<Block[]>(blocks_);
  std::size_t end = last_block(1);
  for (std::size_t b = first_block(1); b <= end; ++b) blocks[b] = Block{ALL, 0, bottom(b)};

  const Occurrence* const occurrences = occurrences_.data();
  for (std::ptrdiff_t j = 1; j <= n; ++j) {
    const std::size_t first = first_block(j);
    const std::size_t last = last_block(j);
    if (last > end) {
      blocks[last] = Block{ALL, 0, blocks[end].score + (bottom(last) - bottom(end))};
      end = last;
    }
    const Occurrence* at = nullptr;
    const Occurrence* stop = nullptr;
    if (const std::size_t k = number(text[static_cast<std::size_t>(j - 1)]); k != 0) {
      stop = occurrences + starts_[k];
      at = std::lower_bound(occurrences + starts_[k - 1], stop, first,
                            [](const Occurrence& o, std::size_t b) { return o.block < b; });
    }
    // The horizontal difference entering the block from above: +1 on row 0.
    std::uint64_t carry_plus = 1;
    std::uint64_t carry_minus = 0;
    for (std::size_t b = first; b <= last; ++b) {
      std::uint64_t eq = 0;
      if (at != stop && at->block == b) eq = (at++)->bits;
      Block& block = blocks[b];
      const std::uint64_t pv = block.pv;
      const std::uint64_t mv = block.mv;
      const std::uint64_t xv = eq | mv;
      eq |= carry_minus;
      const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
      std::uint64_t ph = mv | ~(xh | pv);
      std::uint64_t mh = pv & xh;
      const std::uint64_t high_bit = b + 1 == blocks_ ? last_high_ : TOP;
      if ((ph & high_bit) != 0) {
        ++block.score;
      } else if ((mh & high_bit) != 0) {
        --block.score;
      }
      // Out of the top row of the block, into the next block down.
      const std::uint64_t out_plus = (ph & TOP) >> (WORD - 1);
      const std::uint64_t out_minus = (mh & TOP) >> (WORD - 1);
      ph = (ph << 1) | carry_plus;
      mh = (mh << 1) | carry_minus;
      block.pv = mh | ~(xv | ph);
      block.mv = ph & xv;
      carry_plus = out_plus;
      carry_minus = out_minus;
    }
    // Once the last row is computed, as in one_word: the remaining columns
    // lower it by at most one each.
    if (last + 1 == blocks_) {
      const std::uint64_t score = blocks[last].score;
      const auto remaining = static_cast<std::uint64_t>(n - j);
      if (score > bound_ && score - bound_ > remaining) return false;
    }
  }
  return blocks[blocks_ - 1].score <= bound_;
}

IpaSimilarity::IpaSimilarity(std::span<const char32_t> query)
    : empty_(query.empty()), query_(std::u32string_view(query.data(), query.size()), true) {}

double IpaSimilarity::operator()(std::span<const char32_t> row) const {
  if (empty_ || row.empty()) return 0.0;
  return static_cast<double>(query_.similarity(std::u32string_view(row.data(), row.size())));
}

IpaAtLeast::IpaAtLeast(std::span<const char32_t> query, double threshold)
    : empty_(query.empty()),
      threshold_(threshold),
      at_least_(std::u32string_view(query.data(), query.size()), true, threshold) {}

bool IpaAtLeast::operator()(std::span<const char32_t> row) const {
  if (empty_ || row.empty()) return 0.0 >= threshold_;
  return at_least_(std::u32string_view(row.data(), row.size()));
}

}  // namespace vantor::realnames
