// Building the name bank from the names file, batch by batch.
//
// One pass over the rows turns each kept row into numbers (name, country,
// code, the key of its ASCII form) and feeds, in file order, the pools, the
// gender sums over all countries and one record per (country, name) pair,
// per (key, country) entry and per phonetic-group entry: every sum adds its
// terms in file order as it goes. Names, keys, codes and countries are
// numbered on first sight, and a name is lower-cased once, not once per row.
// The finishing step lays the records out as the bank's flat arrays, with
// radix sorts on numbers. Freshly touched memory is much of the cost of the
// build, so the records are small and scratch arrays are reused.
#include "realnames/name_bank.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <absl/container/flat_hash_map.h>
#include <fmt/format.h>
#include <unicode/utf8.h>

#include "failure.hpp"
#include "parquet/reader.hpp"
#include "text.hpp"

#ifndef VANTOR_DATA_DIR
#error "VANTOR_DATA_DIR must name the data directory"
#endif

namespace vantor::realnames {
namespace {

// ---------------------------------------------------------------- UTF-8

// Writes the scalar values of checked UTF-8 text from `out` on (count_chars
// of them) and returns where they end.
char32_t* write_chars(char32_t* out, std::string_view s) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto n = static_cast<std::int32_t>(s.size());
  std::int32_t i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      *out++ = p[i++];
      continue;
    }
    UChar32 c;
    U8_NEXT_OR_FFFD(p, i, n, c);
    *out++ = static_cast<char32_t>(c);
  }
  return out;
}

// Scalar values in checked UTF-8 text: every byte that is no continuation byte.
std::size_t count_chars(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

[[noreturn]] void invalid_utf8(std::string_view column, std::int64_t row) {
  fail(fmt::format("record batch: invalid UTF-8 in column '{}' (row {})", column, row));
}

// ---------------------------------------------------------------- columns

// Offsets of a string array must rise within its data; the reader checks this
// already, but a view past the end would be a silent memory fault here.
void check_offsets(const parquet::Column& c, std::int64_t count) {
  if (count < 0 || c.offsets.size() != static_cast<std::size_t>(count) + 1) {
    fail(fmt::format("column {}: {} string offsets for {} values", c.name, c.offsets.size(), count));
  }
  std::int64_t previous = 0;
  for (const std::int64_t o : c.offsets) {
    if (o < previous || static_cast<std::uint64_t>(o) > c.data.size()) {
      fail(fmt::format("column {}: string offsets out of range", c.name));
    }
    previous = o;
  }
}

const parquet::Column& find_column(const parquet::RecordBatch& batch, std::string_view name) {
  try {
    const parquet::Column& c = batch.column(name);
    if (c.length != batch.num_rows) {
      fail(fmt::format("column {}: {} rows in a batch of {}", name, c.length, batch.num_rows));
    }
    if (!c.validity.empty() && c.validity.size() < static_cast<std::size_t>((c.length + 7) / 8)) {
      fail(fmt::format("column {}: null bits for fewer than its {} rows", name, c.length));
    }
    return c;
  } catch (const parquet::Error& e) {
    fail(e.what());
  }
}

// Row i's bit of 64 rows from `base` (a multiple of 64), rows past the end clear.
std::uint64_t rows_from(const parquet::Column& c, std::int64_t base) {
  const std::int64_t left = c.length - base;
  const std::uint64_t in_range = left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
  if (c.validity.empty()) return in_range;
  const auto byte = static_cast<std::size_t>(base >> 3);
  const std::size_t available = std::min<std::size_t>(8, c.validity.size() - byte);
  std::uint64_t bits = 0;
  if (available == 8 && std::endian::native == std::endian::little) {
    std::memcpy(&bits, c.validity.data() + byte, 8);
  } else {
    for (std::size_t k = 0; k < available; ++k) bits |= std::uint64_t{c.validity[byte + k]} << (8 * k);
  }
  return bits & in_range;
}

// Where the run of rows from `from` (a multiple of 64) that repeat row
// from - 1 of c ends, at a multiple of 64 or at limit: each stretch of 64
// rows must match the row's presence, and same(i, count) its values.
template <typename Same>
std::int64_t run_end(const parquet::Column& c, std::int64_t from, std::int64_t limit, Same&& same) {
  const bool present = c.is_valid(from - 1);
  std::int64_t i = from;
  while (i < limit) {
    const std::int64_t count = std::min<std::int64_t>(64, limit - i);
    const std::uint64_t all = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    if (rows_from(c, i) != (present ? all : 0) || (present && !same(i, count))) break;
    i += count;
  }
  return i;
}

// Whether every row of c is null, by its null bits.
bool no_values(const parquet::Column& c) {
  if (c.validity.empty()) return c.length == 0;
  for (std::int64_t base = 0; base < c.length; base += 64) {
    if (rows_from(c, base) != 0) return false;
  }
  return true;
}

// A string column read in place, with the checks and the types of
// col_strings: Utf8, or a dictionary with signed 32-bit keys over Utf8; any
// other type reads as all null.
class StringCells {
 public:
  enum class Kind { Null, Plain, Dictionary };

  explicit StringCells(const parquet::Column& c) : column_(c) {
    using parquet::ColumnType;
    if (c.type == ColumnType::Utf8) {
      // No cell of a column without values is ever read; a forged file can
      // make millions of such rows per batch.
      if (!no_values(c)) check_offsets(c, c.length);
      kind_ = Kind::Plain;
    } else if (c.type == ColumnType::Dictionary && c.dictionary_key_bits == 32 && c.dictionary_key_signed) {
      if (c.dictionary_value_type != ColumnType::Utf8) {
        fail(fmt::format("column {}: dictionary values must be utf8 strings, found {}", c.name,
                         parquet::column_type_name(c.dictionary_value_type)));
      }
      check_offsets(c, c.dictionary_size);
      const auto n = static_cast<std::size_t>(c.length < 0 ? 0 : c.length);
      if (c.keys.size() < n) fail(fmt::format("column {}: {} keys for {} rows", c.name, c.keys.size(), n));
      // Null rows may hold any key: only when some key is out of range do
      // the null bits need a look.
      std::int32_t lowest = 0;
      std::int32_t highest = -1;
      for (std::size_t i = 0; i < n; ++i) {
        lowest = std::min(lowest, c.keys[i]);
        highest = std::max(highest, c.keys[i]);
      }
      const bool in_range = lowest >= 0 && highest < c.dictionary_size;
      for (std::size_t i = 0; i < n && !in_range; ++i) {
        const std::int32_t key = c.keys[i];
        if ((key < 0 || key >= c.dictionary_size) && c.is_valid(static_cast<std::int64_t>(i))) {
          fail(fmt::format("column {}: dictionary key {} outside a dictionary of {}", c.name, key,
                           c.dictionary_size));
        }
      }
      kind_ = Kind::Dictionary;
    }
  }

  Kind kind() const { return kind_; }
  bool present(std::int64_t i) const { return kind_ != Kind::Null && column_.is_valid(i); }
  // The text of a present cell.
  std::string_view at(std::int64_t i) const {
    return kind_ == Kind::Plain ? column_.value(i) : column_.value(key(i));
  }
  std::int32_t key(std::int64_t i) const { return column_.keys[static_cast<std::size_t>(i)]; }
  std::size_t entries() const { return static_cast<std::size_t>(column_.dictionary_size); }
  std::string_view entry(std::int32_t k) const { return column_.value(k); }
  // Present cells among the 64 rows from base.
  std::uint64_t present_from(std::int64_t base) const { return kind_ == Kind::Null ? 0 : rows_from(column_, base); }

  // Where the rows from `from` on that hold what row from - 1 holds end,
  // as run_end() finds it.
  std::int64_t run_end(std::int64_t from, std::int64_t limit) const {
    if (kind_ == Kind::Null) return limit;
    const std::int64_t row = from - 1;
    if (kind_ == Kind::Dictionary) {
      const std::int32_t* keys = column_.keys.data();
      const std::int32_t k = keys[row];
      return realnames::run_end(column_, from, limit, [&](std::int64_t first, std::int64_t count) {
        // Bits that differ, gathered without a branch so that the loop vectorizes.
        std::uint32_t differ = 0;
        for (std::int64_t i = first; i < first + count; ++i) differ |= static_cast<std::uint32_t>(keys[i] ^ k);
        return differ == 0;
      });
    }
    // Cells of the row's length laid end to end, over bytes that repeat with
    // that period, are each the row's text.
    const std::int64_t* offsets = column_.offsets.data();
    const std::int64_t length = offsets[row + 1] - offsets[row];
    const char* text = column_.data.data() + offsets[row];
    return realnames::run_end(column_, from, limit, [&](std::int64_t first, std::int64_t count) {
      std::uint64_t differ = 0;
      for (std::int64_t i = first; i < first + count; ++i) {
        differ |= static_cast<std::uint64_t>((offsets[i + 1] - offsets[i]) ^ length);
      }
      if (differ != 0 || length == 0) return differ == 0;
      const char* cells = column_.data.data() + offsets[first];
      return std::memcmp(text, cells, static_cast<std::size_t>(length)) == 0 &&
             std::memcmp(cells, cells + length, static_cast<std::size_t>(offsets[first + count] - offsets[first] - length)) == 0;
    });
  }

  // Fails naming the column and the file row of the first present cell that
  // is not UTF-8. The whole value buffer is checked at once: it is valid with
  // every cell starting on a character exactly when every cell is valid (the
  // cells cover it end to end); only a failure looks at the cells one by one,
  // and a dictionary's values are checked once, not once per row.
  void check_utf8(std::int64_t first_row) const {
    if (kind_ == Kind::Null || column_.null_count == column_.length) return;
    const std::int64_t values = kind_ == Kind::Plain ? column_.length : column_.dictionary_size;
    if (all_valid(values)) return;
    const std::int64_t n = column_.length;
    if (kind_ == Kind::Plain) {
      for (std::int64_t i = 0; i < n; ++i) {
        if (present(i) && !text::is_valid_utf8(column_.value(i))) invalid_utf8(column_.name, first_row + i);
      }
      return;
    }
    std::vector<bool> bad(entries());
    for (std::int64_t k = 0; k < values; ++k) bad[static_cast<std::size_t>(k)] = !text::is_valid_utf8(column_.value(k));
    for (std::int64_t i = 0; i < n; ++i) {
      if (present(i) && bad[static_cast<std::size_t>(key(i))]) invalid_utf8(column_.name, first_row + i);
    }
  }

 private:
  bool all_valid(std::int64_t values) const {
    if (values <= 0) return true;
    const auto& offsets = column_.offsets;
    const auto begin = static_cast<std::size_t>(offsets.front());
    const auto end = static_cast<std::size_t>(offsets[static_cast<std::size_t>(values)]);
    if (!text::is_valid_utf8(std::string_view(column_.data).substr(begin, end - begin))) return false;
    for (std::int64_t i = 1; i < values; ++i) {
      const auto o = static_cast<std::size_t>(offsets[static_cast<std::size_t>(i)]);
      if (o < end && (static_cast<unsigned char>(column_.data[o]) & 0xC0) == 0x80) return false;
    }
    return true;
  }

  const parquet::Column& column_;
  Kind kind_ = Kind::Null;
};

// A float column read in place.
class FloatCells {
 public:
  explicit FloatCells(const parquet::Column& c) : column_(c) {
    if (c.type != parquet::ColumnType::Float32) {
      fail(fmt::format("column {}: expected 32-bit floats, found {}", c.name, parquet::column_type_name(c.type)));
    }
    if (c.floats.size() < static_cast<std::size_t>(c.length)) {
      fail(fmt::format("column {}: {} values for {} rows", c.name, c.floats.size(), c.length));
    }
  }
  // As StringCells::run_end, bit for bit.
  std::int64_t run_end(std::int64_t from, std::int64_t limit) const {
    const float* values = column_.floats.data();
    const auto bits = [&](std::int64_t i) { return std::bit_cast<std::uint32_t>(values[i]); };
    const std::uint32_t value = bits(from - 1);
    return realnames::run_end(column_, from, limit, [&](std::int64_t first, std::int64_t count) {
      std::uint32_t differ = 0;
      for (std::int64_t i = first; i < first + count; ++i) differ |= bits(i) ^ value;
      return differ == 0;
    });
  }

  // The cell when present and above 0 (NaN is not), else 0.
  float positive(std::int64_t i) const {
    if (!column_.is_valid(i)) return 0.0f;
    const float v = column_.floats[static_cast<std::size_t>(i)];
    return v > 0.0f ? v : 0.0f;
  }

 private:
  const parquet::Column& column_;
};

float positive(std::optional<float> cell) { return cell && *cell > 0.0f ? *cell : 0.0f; }

struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd >= 0) ::close(fd);
  }
};

// The arrays a sort works in, kept for the next sort.
struct SortScratch {
  std::vector<std::uint64_t> keys;
  std::vector<std::uint32_t> values;
  std::vector<std::size_t> start;
};

// Sorts the entries (keys[i], values[i]) by key, entries with equal keys
// keeping their order; every key is below 2^bits. Least significant digit
// first, so each pass is stable.
void sort_entries(std::vector<std::uint64_t>& keys, std::vector<std::uint32_t>& values, unsigned bits,
                  SortScratch& scratch) {
  const std::size_t n = keys.size();
  if (n < 2 || bits == 0) return;
  // Digits of up to 13 bits: the counters stay in the cache, and the keys
  // of a names file take two passes.
  const unsigned passes = (bits + 12) / 13;
  const unsigned digit = (bits + passes - 1) / passes;
  const std::size_t buckets = std::size_t{1} << digit;
  scratch.keys.resize(n);
  scratch.values.resize(n);
  scratch.start.resize(buckets);
  for (unsigned shift = 0; shift < bits; shift += digit) {
    std::fill(scratch.start.begin(), scratch.start.end(), 0);
    for (const std::uint64_t k : keys) ++scratch.start[(k >> shift) & (buckets - 1)];
    // A digit the same in every key leaves the order as it is.
    if (std::find(scratch.start.begin(), scratch.start.end(), n) != scratch.start.end()) continue;
    std::size_t sum = 0;
    for (std::size_t& s : scratch.start) sum += std::exchange(s, sum);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t at = scratch.start[(keys[i] >> shift) & (buckets - 1)]++;
      scratch.keys[at] = keys[i];
      scratch.values[at] = values[i];
    }
    keys.swap(scratch.keys);
    values.swap(scratch.values);
  }
}

unsigned bits_for(std::size_t count) { return static_cast<unsigned>(std::bit_width(count)); }

// Pairs and entries are numbered with 31 bits (a transcription reference
// uses the 32nd, and the phonetic-group entries count on from the pairs).
constexpr std::size_t MAX_ROWS = (std::size_t{1} << 31) - 1;
// The row arrays are sized for at most this many rows up front; beyond, they grow.
constexpr std::int64_t RESERVE_LIMIT = std::int64_t{1} << 22;

}  // namespace

// ---------------------------------------------------------------- the builder

// What the build keeps for the same-sounding searches, which lay it out as
// SoundViews on their first call.
struct SoundSource {
  // (country, name) pairs in the order first seen: the first row sets the
  // texts, every row adds its share. A pair also holds the phonetic-group
  // entry (country, code of its first row, name), the one almost every row
  // of a name adds to.
  struct Pair {
    std::uint64_t ipa_begin;  // the transcription is ipa_text[ipa_begin, ipa_begin + ipa_size)
    double share;
    double code_share;  // of the rows with `code`
    NameId name;
    KeyId ascii;
    CodeId code;
    CountryId country;
    std::uint32_t ipa_size;
    std::uint32_t member;  // its first entry for another code, NONE when none
  };
  // The other (country, code, name) entries of the phonetic groups.
  struct Member {
    double share;
    std::uint32_t pair;
    CodeId code;
  };
  std::vector<Pair> pairs;
  std::vector<Member> members;
  std::vector<CountryId> member_country;
  // Transcriptions of (key, country) entries that differ from their pair's:
  // (begin, size) in ipa_text.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> own_ipa;
  std::string ipa_text;
  std::vector<std::uint32_t> key_length;  // characters of each key
  std::size_t ascii_size = 0;             // characters of the pairs' ASCII forms
  std::size_t ipa_size = 0;               // characters of ipa_text

  std::string_view ipa_at(std::uint64_t begin, std::uint32_t size) const {
    return std::string_view(ipa_text).substr(begin, size);
  }
};

struct NameBank::Sounds {
  std::once_flag laid_out;
  SoundSource source;
  SoundViews views;
};

// The build gathers the pairs, members and transcriptions as SoundSource
// holds them, and hands that part of itself to the bank when it is done.
struct BankBuilder::State : SoundSource {
  NameBank bank;

  // Pools as rows come: of each country (at country * 2 + female) and the
  // two over all countries.
  std::vector<Pool> country_pools;
  Pool common_pools[2];

  // The next member of each phonetic-group member's chain (by pair).
  std::vector<std::uint32_t> next_member;
  // (key, country) entries: the bank's own, with `ipa` for now a pair's
  // number (the transcription of its first row) or, with OWN_IPA set, a
  // number of own_ipa (a transcription that differs from its pair's).
  std::vector<KeyCountry> entries;
  std::vector<KeyId> entry_key;
  static constexpr std::uint32_t OWN_IPA = KeyCountry::OWN_IPA;

  // Finding a row's pair and entries. Names files come grouped by country:
  // while every country's rows form one run, a name's or key's latest pair or
  // entry is the one of the current country if there is one, so these hints
  // settle it without a search. A country seen again after another switches
  // the build to hash maps of every pair and entry.
  struct Hint {
    std::uint32_t index = NONE;
    CountryId country = NO_COUNTRY;
  };
  // What a row reads of its name and keys, together, so one cache line
  // brings each.
  struct NameInfo {
    KeyId key;  // the key of the name
    Hint pair;
    // The code of the name's last row with one: a name keeps its code from
    // country to country, so most rows find theirs here.
    CodeId code = NONE;
  };
  struct KeyInfo {
    GenderSums sums;  // over all countries
    Hint entry;
  };
  std::vector<NameInfo> name_info;  // by name
  std::vector<KeyInfo> key_info;    // by key
  CountryId current = NO_COUNTRY;
  std::vector<bool> left;  // by country: its run has ended
  bool by_map = false;
  absl::flat_hash_map<std::uint64_t, std::uint32_t> pair_map;   // (country, name)
  absl::flat_hash_map<std::uint64_t, std::uint32_t> entry_map;  // (country, key)

  static std::uint64_t pack(CountryId c, std::uint32_t id) { return std::uint64_t{c} << 32 | id; }

  void enter(CountryId c) {
    if (c == current) return;
    if (current != NO_COUNTRY) left[current] = true;
    if (left.size() <= c) left.resize(std::size_t{c} + 1);
    current = c;
    if (!left[c] || by_map) return;
    by_map = true;
    pair_map.reserve(2 * pairs.size());
    for (std::size_t p = 0; p < pairs.size(); ++p) {
      pair_map.emplace(pack(pairs[p].country, pairs[p].name), static_cast<std::uint32_t>(p));
    }
    entry_map.reserve(2 * entries.size());
    for (std::size_t e = 0; e < entries.size(); ++e) {
      entry_map.emplace(pack(entries[e].country, entry_key[e]), static_cast<std::uint32_t>(e));
    }
  }

  // The number of the (c, id) pair or entry, or make()'s when there is none.
  template <typename Make>
  std::uint32_t find_or_make(Hint& hint, absl::flat_hash_map<std::uint64_t, std::uint32_t>& map, std::uint32_t id,
                             CountryId c, Make&& make) {
    if (by_map) {
      const auto [it, added] = map.try_emplace(pack(c, id), NONE);
      if (added) it->second = make();
      return it->second;
    }
    if (hint.country != c) hint = Hint{make(), c};
    return hint.index;
  }

  std::string lower;    // scratch for lower-casing
  std::string lowered;  // the lower-case forms a block of rows looks up

  // Appends the lower-case form of text.
  static void append_lower(std::string& out, std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      const std::size_t at = out.size();
      out.append(text);
      for (std::size_t i = at; i < out.size(); ++i) {
        if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
      }
      return;
    }
    out.append(text::to_lower(text));
  }

  KeyId key_of(std::string_view text) {
    lower.clear();
    append_lower(lower, text);
    return bank.keys.intern(lower);
  }

  NameId name_id(std::string_view s) {
    bool added = false;
    const NameId n = bank.names.intern(s, TextTable::hash(s), added);
    if (added) name_info.push_back(NameInfo{key_of(s), Hint{}, NONE});
    return n;
  }

  static void append(Pool& pool, NameId n, double frequency) {
    // Consecutive rows of one name share one entry holding the run's last
    // cumulative weight: a draw lands on that entry exactly when it would
    // land on one of the run's rows, which all give the same name. A forged
    // file of one row repeated a billion times then costs no memory here.
    if (!pool.names.empty() && pool.names.back() == n) {
      pool.weights.back() += frequency;
      return;
    }
    const double last = pool.weights.empty() ? 0.0 : pool.weights.back();
    pool.names.push_back(n);
    pool.weights.push_back(last + frequency);
  }

  // The sums the last kept row added to, so that the rows after it that
  // hold the same cells (a forged file can repeat one row a billion times)
  // add the same terms again without finding anything. Each sum is its own
  // double, so adding a run's terms sum by sum gives what row by row gives.
  struct Echo {
    std::int64_t row = -1;  // of the batch; -1 before its first kept row
    std::array<double*, 6> by_frequency{};
    std::array<double*, 2> by_share{};
    std::size_t frequency_sums = 0;
    std::size_t share_sums = 0;
    double frequency = 0.0;
    double share = 0.0;
  };
  Echo echo;

  // Feeds `times` more rows holding the last kept row's cells.
  void repeat_last(std::int64_t times) {
    double sums[8] = {};
    double terms[8] = {};
    for (std::size_t i = 0; i < echo.frequency_sums; ++i) {
      sums[i] = *echo.by_frequency[i];
      terms[i] = echo.frequency;
    }
    for (std::size_t i = 0; i < echo.share_sums; ++i) {
      sums[6 + i] = *echo.by_share[i];
      terms[6 + i] = echo.share;
    }
    for (std::int64_t t = 0; t < times; ++t) {
      for (std::size_t i = 0; i < 8; ++i) sums[i] += terms[i];
    }
    for (std::size_t i = 0; i < echo.frequency_sums; ++i) *echo.by_frequency[i] = sums[i];
    for (std::size_t i = 0; i < echo.share_sums; ++i) *echo.by_share[i] = sums[6 + i];
  }

  // Returns the sum it added to.
  double* add_to_entry(KeyId key, CountryId c, bool is_female, double f, CodeId code, std::uint32_t ipa) {
    const std::uint32_t e = find_or_make(key_info[key].entry, entry_map, key, c, [&] {
      entries.push_back(KeyCountry{GenderSums{}, c, NONE, NONE});
      entry_key.push_back(key);
      return static_cast<std::uint32_t>(entries.size() - 1);
    });
    KeyCountry& entry = entries[e];
    double& sum = is_female ? entry.sums.female : entry.sums.male;
    sum += f;
    // The last non-empty code and transcription win.
    if (code != NONE) entry.code = code;
    if (ipa != NONE) entry.ipa = ipa;
    return &sum;
  }

  static double& gender_sum(GenderSums& sums, bool is_female) { return is_female ? sums.female : sums.male; }

  // Feeds one kept row to everything it feeds, in file order.
  // `row` is its row of the batch, for the echo.
  void keep(std::int64_t row, NameId n, CountryId c, bool is_female, float frequency, float share, CodeId code,
            KeyId ascii, std::string_view ipa) {
    const double f = frequency > 0.0f ? static_cast<double>(frequency) : 1e-6;
    echo.row = row;
    echo.frequency = f;
    echo.frequency_sums = 0;
    echo.share_sums = 0;
    if (c != NO_COUNTRY) {
      if (country_pools.size() <= 2 * std::size_t{c} + 1) country_pools.resize(2 * (std::size_t{c} + 1));
      Pool& pool = country_pools[2 * std::size_t{c} + (is_female ? 1 : 0)];
      append(pool, n, f);
      echo.by_frequency[echo.frequency_sums++] = &pool.weights.back();
    }
    Pool& common = common_pools[is_female ? 1 : 0];
    append(common, n, f);
    echo.by_frequency[echo.frequency_sums++] = &common.weights.back();
    const KeyId key = name_info[n].key;
    if (key_info.size() < bank.keys.size()) key_info.resize(bank.keys.size());
    double& sum = gender_sum(key_info[key].sums, is_female);
    sum += f;
    echo.by_frequency[echo.frequency_sums++] = &sum;
    if (ascii != key) {
      double& ascii_sum = gender_sum(key_info[ascii].sums, is_female);
      ascii_sum += f;
      echo.by_frequency[echo.frequency_sums++] = &ascii_sum;
    }
    if (c == NO_COUNTRY) return;

    if (std::max({pairs.size(), entries.size(), members.size(), own_ipa.size()}) >= MAX_ROWS) {
      fail("names file: too many rows");
    }
    const double s = share > 0.0f ? static_cast<double>(share) : 1e-9;
    enter(c);
    const std::uint32_t p = find_or_make(name_info[n].pair, pair_map, n, c, [&] {
      pairs.push_back(
          Pair{ipa_text.size(), 0.0, 0.0, n, ascii, code, c, static_cast<std::uint32_t>(ipa.size()), NONE});
      ipa_text.append(ipa);
      return static_cast<std::uint32_t>(pairs.size() - 1);
    });
    Pair& pair = pairs[p];
    pair.share += s;
    echo.share = s;
    echo.by_share[echo.share_sums++] = &pair.share;
    if (code != NONE && code == pair.code) {
      pair.code_share += s;
      echo.by_share[echo.share_sums++] = &pair.code_share;
    } else if (code != NONE) {
      std::uint32_t m = pair.member;
      while (m != NONE && members[m].code != code) m = next_member[m];
      if (m == NONE) {
        m = static_cast<std::uint32_t>(members.size());
        members.push_back(Member{0.0, p, code});
        member_country.push_back(c);
        next_member.push_back(pair.member);
        pair.member = m;
      }
      members[m].share += s;
      echo.by_share[echo.share_sums++] = &members[m].share;
    }
    std::uint32_t ipa_ref = NONE;
    if (!ipa.empty()) {
      if (ipa == ipa_at(pair.ipa_begin, pair.ipa_size)) {
        ipa_ref = p;
      } else if (!own_ipa.empty() && ipa == ipa_at(own_ipa.back().first, own_ipa.back().second)) {
        // The same text as the last one kept apart (as the rows of a run
        // that differ from their pair's first row all are): one copy will do.
        ipa_ref = OWN_IPA | static_cast<std::uint32_t>(own_ipa.size() - 1);
      } else {
        ipa_ref = OWN_IPA | static_cast<std::uint32_t>(own_ipa.size());
        own_ipa.emplace_back(ipa_text.size(), static_cast<std::uint32_t>(ipa.size()));
        ipa_text.append(ipa);
      }
    }
    echo.by_frequency[echo.frequency_sums++] = add_to_entry(key, c, is_female, f, code, ipa_ref);
    if (ascii != key) echo.by_frequency[echo.frequency_sums++] = add_to_entry(ascii, c, is_female, f, code, ipa_ref);
  }

  void add_batch(const parquet::RecordBatch& batch, std::int64_t first_row);
  NameBank finish();
};

BankBuilder::BankBuilder(std::int64_t expected_rows) : state_(std::make_unique<State>()) {
  // Names and keys are somewhat fewer than rows; the arrays are only
  // reserved, their pages touched as rows come.
  const auto rows = static_cast<std::size_t>(std::clamp<std::int64_t>(expected_rows, 0, RESERVE_LIMIT));
  State& s = *state_;
  for (Pool& pool : s.common_pools) {
    pool.names.reserve(rows);
    pool.weights.reserve(rows);
  }
  s.pairs.reserve(rows);
  s.entries.reserve(rows + rows / 4);
  s.entry_key.reserve(rows + rows / 4);
  s.bank.names.reserve(rows / 2);
  s.bank.keys.reserve(rows / 2);
  s.name_info.reserve(s.bank.names.room());
  s.key_info.reserve(s.bank.keys.room());
}

BankBuilder::~BankBuilder() = default;

void BankBuilder::add(const RowCells& cells) {
  State& s = *state_;
  const std::pair<const char*, std::optional<std::string_view>> texts[] = {
      {"name", cells.name},       {"name_ascii", cells.name_ascii}, {"country_code", cells.country_code},
      {"gender", cells.gender},   {"phonetic", cells.phonetic},     {"kalvo_ipa", cells.kalvo_ipa}};
  for (const auto& [column, text] : texts) {
    if (text && !text::is_valid_utf8(*text)) fail(fmt::format("invalid UTF-8 in column '{}'", column));
  }
  if (!cells.gender || cells.gender->size() != 1) return;
  const char g = (*cells.gender)[0];
  if ((g != 'm' && g != 'f') || !cells.name) return;
  const NameId n = s.name_id(*cells.name);
  const KeyId k1 = s.name_info[n].key;
  const KeyId ascii = !cells.name_ascii || *cells.name_ascii == *cells.name ? k1 : s.key_of(*cells.name_ascii);
  const CountryId c = cells.country_code ? s.bank.country_texts.intern(*cells.country_code) : NO_COUNTRY;
  CodeId code = NONE;
  std::string_view ipa;
  if (c != NO_COUNTRY) {
    if (cells.phonetic && !cells.phonetic->empty()) code = s.bank.codes.intern(*cells.phonetic);
    ipa = cells.kalvo_ipa.value_or(std::string_view{});
  }
  s.keep(-1, n, c, g == 'f', positive(cells.frequency), positive(cells.country_share), code, ascii, ipa);
}

void BankBuilder::add_batch(const parquet::RecordBatch& batch, std::int64_t first_row) {
  state_->add_batch(batch, first_row);
}

void BankBuilder::State::add_batch(const parquet::RecordBatch& batch, std::int64_t first_row) {
  // Looked up and checked in this order, so the first missing, mistyped or
  // damaged column is the one reported.
  const auto strings = [&](std::string_view column) {
    const StringCells cells(find_column(batch, column));
    cells.check_utf8(first_row);
    return cells;
  };
  const StringCells name_cells = strings("name");
  const StringCells ascii_cells = strings("name_ascii");
  const StringCells country_cells = strings("country_code");
  const StringCells gender_cells = strings("gender");
  const FloatCells frequency_cells(find_column(batch, "frequency"));
  const FloatCells share_cells(find_column(batch, "country_share"));
  const StringCells phonetic_cells = strings("phonetic");
  const StringCells ipa_cells = strings("kalvo_ipa");
  using Kind = StringCells::Kind;

  // Dictionary columns are resolved once per dictionary value, on first use
  // by a kept row (a value no kept row uses must not become a name or key).
  const auto table = [](const StringCells& cells) {
    return std::vector<std::uint32_t>(cells.kind() == Kind::Dictionary ? cells.entries() : 0, NONE);
  };
  std::vector<NameId> dict_names = table(name_cells);
  std::vector<KeyId> dict_ascii = table(ascii_cells);
  std::vector<CountryId> dict_countries = table(country_cells);
  std::vector<CodeId> dict_codes = table(phonetic_cells);
  std::vector<char> dict_genders(gender_cells.kind() == Kind::Dictionary ? gender_cells.entries() : 0, 0);
  for (std::size_t k = 0; k < dict_genders.size(); ++k) {
    const std::string_view g = gender_cells.entry(static_cast<std::int32_t>(k));
    if (g == "m" || g == "f") dict_genders[k] = g[0];
  }
  // Rows come grouped by country: the last country's number is reused.
  std::string_view last_country;
  CountryId last_country_id = NONE;

  // Rows go through in blocks of up to 64, in stages: each stage hashes the
  // texts the next one looks up and fetches their slots of the index, so the
  // lookups of a block wait for memory together rather than one by one. Each
  // stage keeps row order, so texts are numbered as a row-by-row pass would.
  struct Pending {
    std::int64_t row;
    char gender;
    CountryId country;
    std::string_view name_text;
    TextTable::Hash name_hash;
    NameId* dict_name;  // the number of the name's dictionary value, if any
    NameId name;
    bool new_name;
    // Lower-case forms to look up in `lowered`: the key of a new name, and
    // the ASCII form when it is not the name as written.
    std::size_t key_begin, key_end;
    std::size_t ascii_begin, ascii_end;
    TextTable::Hash key_hash, ascii_hash;
    KeyId* dict_ascii;
    KeyId ascii;
    std::string_view code_text;
    TextTable::Hash code_hash;
    CodeId* dict_code;
    CodeId code;
    std::string_view ipa;
  };
  std::array<Pending, 64> block;
  constexpr std::size_t NO_TEXT = SIZE_MAX;

  const std::int64_t n = batch.num_rows;
  // Runs of rows that repeat the row before them in every column: a run
  // after a kept row feeds its terms again, one after a row left out is left
  // out too. Checked 64 rows at a time; in real files the first column differs.
  const auto repeats_until = [&](std::int64_t from) {
    std::int64_t end = name_cells.run_end(from, n);
    // Each column looks only as far as the ones before it matched.
    for (const StringCells* cells : {&country_cells, &gender_cells, &ascii_cells, &phonetic_cells, &ipa_cells}) {
      if (end == from) return end;
      end = cells->run_end(from, end);
    }
    for (const FloatCells* cells : {&frequency_cells, &share_cells}) {
      if (end == from) return end;
      end = cells->run_end(from, end);
    }
    return end;
  };
  echo.row = -1;

  for (std::int64_t base = 0; base < n; base += 64) {
    if (base > 0) {
      const std::int64_t end = repeats_until(base);
      if (end > base) {
        if (echo.row == base - 1) {
          repeat_last(end - base);
          echo.row = end - 1;
        }
        if (end == n) break;
        base = end;
      }
    }
    // Rows without a gender or a name are skipped 64 at a time.
    std::uint64_t rows = gender_cells.present_from(base) & name_cells.present_from(base);
    if (rows == 0) continue;

    // The row filter, the country, and the names and codes to find.
    std::size_t count = 0;
    for (; rows != 0; rows &= rows - 1) {
      const std::int64_t i = base + std::countr_zero(rows);
      char g;
      if (gender_cells.kind() == Kind::Dictionary) {
        g = dict_genders[static_cast<std::size_t>(gender_cells.key(i))];
      } else {
        const std::string_view cell = gender_cells.at(i);
        g = cell == "m" || cell == "f" ? cell[0] : 0;
      }
      if (g == 0) continue;
      Pending& p = block[count++];
      p = Pending{};
      p.row = i;
      p.gender = g;
      p.key_begin = p.ascii_begin = NO_TEXT;
      if (name_cells.kind() == Kind::Dictionary) {
        const std::int32_t k = name_cells.key(i);
        p.name_text = name_cells.entry(k);
        p.dict_name = &dict_names[static_cast<std::size_t>(k)];
      }
      if (p.dict_name == nullptr || *p.dict_name == NONE) {
        if (p.dict_name == nullptr) p.name_text = name_cells.at(i);
        p.name_hash = TextTable::hash(p.name_text);
        bank.names.prefetch(p.name_hash);
      }

      p.country = NO_COUNTRY;
      if (country_cells.present(i)) {
        if (country_cells.kind() == Kind::Dictionary) {
          const std::int32_t k = country_cells.key(i);
          CountryId& slot = dict_countries[static_cast<std::size_t>(k)];
          if (slot == NONE) slot = bank.country_texts.intern(country_cells.entry(k));
          p.country = slot;
        } else {
          const std::string_view cell = country_cells.at(i);
          if (last_country_id == NONE || cell != last_country) {
            last_country_id = bank.country_texts.intern(cell);
            last_country = cell;
          }
          p.country = last_country_id;
        }
      }
      // Codes and transcriptions matter only in a country.
      if (p.country == NO_COUNTRY) continue;
      if (phonetic_cells.present(i)) {
        if (phonetic_cells.kind() == Kind::Dictionary) {
          const std::int32_t k = phonetic_cells.key(i);
          p.code_text = phonetic_cells.entry(k);
          p.dict_code = &dict_codes[static_cast<std::size_t>(k)];
        } else {
          p.code_text = phonetic_cells.at(i);
        }
      }
      if (ipa_cells.present(i)) p.ipa = ipa_cells.at(i);
    }

    // Names, and the lower-case forms to find as keys.
    lowered.clear();
    for (std::size_t b = 0; b < count; ++b) {
      Pending& p = block[b];
      if (p.dict_name != nullptr && *p.dict_name != NONE) {
        p.name = *p.dict_name;
      } else {
        p.name = bank.names.intern(p.name_text, p.name_hash, p.new_name);
        if (p.dict_name != nullptr) *p.dict_name = p.name;
      }
      if (!p.new_name) __builtin_prefetch(&name_info[p.name]);
      if (p.new_name) {
        p.key_begin = lowered.size();
        append_lower(lowered, p.name_text);
        p.key_end = lowered.size();
      }
      if (!ascii_cells.present(p.row)) continue;
      std::string_view cell;
      if (ascii_cells.kind() == Kind::Dictionary) {
        const std::int32_t k = ascii_cells.key(p.row);
        p.dict_ascii = &dict_ascii[static_cast<std::size_t>(k)];
        if (*p.dict_ascii != NONE) continue;
        cell = ascii_cells.entry(k);
      } else {
        cell = ascii_cells.at(p.row);
      }
      // The same text lower-cases to the name's own key.
      if (cell == p.name_text) continue;
      p.ascii_begin = lowered.size();
      append_lower(lowered, cell);
      p.ascii_end = lowered.size();
    }
    const std::string_view forms(lowered);
    const auto form = [&](std::size_t begin, std::size_t end) { return forms.substr(begin, end - begin); };
    for (std::size_t b = 0; b < count; ++b) {
      Pending& p = block[b];
      if (p.key_begin != NO_TEXT) {
        p.key_hash = TextTable::hash(form(p.key_begin, p.key_end));
        bank.keys.prefetch(p.key_hash);
      }
      if (p.ascii_begin != NO_TEXT) {
        p.ascii_hash = TextTable::hash(form(p.ascii_begin, p.ascii_end));
        bank.keys.prefetch(p.ascii_hash);
      }
    }

    // Keys: of new names first, so each name has its key when a later row
    // of the block reads it.
    for (std::size_t b = 0; b < count; ++b) {
      Pending& p = block[b];
      bool added = false;
      if (p.key_begin != NO_TEXT) {
        name_info.push_back(NameInfo{bank.keys.intern(form(p.key_begin, p.key_end), p.key_hash, added), Hint{}, NONE});
      }
      const KeyId k1 = name_info[p.name].key;
      if (p.dict_ascii != nullptr && *p.dict_ascii != NONE) {
        p.ascii = *p.dict_ascii;
      } else if (p.ascii_begin != NO_TEXT) {
        p.ascii = bank.keys.intern(form(p.ascii_begin, p.ascii_end), p.ascii_hash, added);
        if (p.dict_ascii != nullptr) *p.dict_ascii = p.ascii;
      } else {
        p.ascii = k1;
        if (p.dict_ascii != nullptr) *p.dict_ascii = k1;
      }
    }
    // What the rows will read of their keys.
    if (key_info.size() < bank.keys.size()) key_info.resize(bank.keys.size());
    for (std::size_t b = 0; b < count; ++b) {
      Pending& p = block[b];
      NameInfo& info = name_info[p.name];
      __builtin_prefetch(&key_info[info.key]);
      if (p.ascii != info.key) __builtin_prefetch(&key_info[p.ascii]);
      // The code: from the dictionary value or the name when it is theirs,
      // else to be looked up.
      p.code = NONE;
      if (p.code_text.empty()) continue;
      if (p.dict_code != nullptr && *p.dict_code != NONE) {
        p.code = *p.dict_code;
      } else if (info.code != NONE && bank.codes[info.code] == p.code_text) {
        p.code = info.code;
      } else {
        p.code_hash = TextTable::hash(p.code_text);
        bank.codes.prefetch(p.code_hash);
      }
    }

    // Codes, and the rows kept.
    for (std::size_t b = 0; b < count; ++b) {
      Pending& p = block[b];
      if (p.code == NONE && !p.code_text.empty()) {
        bool added = false;
        p.code = bank.codes.intern(p.code_text, p.code_hash, added);
        if (p.dict_code != nullptr) *p.dict_code = p.code;
      }
      if (p.code != NONE) name_info[p.name].code = p.code;
      keep(p.row, p.name, p.country, p.gender == 'f', frequency_cells.positive(p.row), share_cells.positive(p.row),
           p.code, p.ascii, p.ipa);
    }
  }
}

NameBank BankBuilder::finish() {
  NameBank b = state_->finish();
  state_.reset();
  return b;
}

NameBank BankBuilder::State::finish() {
  NameBank& b = bank;
  const std::size_t country_count = b.country_texts.size();
  const std::size_t key_count = b.keys.size();
  // Memory goes back as soon as a step is done with it, for the next one to reuse.
  for (TextTable* t : {&b.names, &b.keys, &b.codes, &b.country_texts}) t->seal();
  release(pair_map);
  release(entry_map);
  b.key_of_name.resize(name_info.size());
  for (std::size_t n = 0; n < name_info.size(); ++n) b.key_of_name[n] = name_info[n].key;
  release(name_info);
  b.key_sums.resize(key_count);
  for (std::size_t k = 0; k < key_info.size(); ++k) b.key_sums[k] = key_info[k].sums;
  release(key_info);
  b.pools.resize(2 * (country_count + 1));
  for (std::size_t p = 0; p < country_pools.size(); ++p) b.pools[p] = std::move(country_pools[p]);
  b.pools[2 * country_count] = std::move(common_pools[0]);
  b.pools[2 * country_count + 1] = std::move(common_pools[1]);

  // The rows and phonetic groups wait for the first same-sounding search;
  // what would make them fail is checked now. Offsets into the character
  // arrays have 32 bits.
  key_length.resize(key_count);
  for (std::size_t k = 0; k < key_count; ++k) {
    key_length[k] = static_cast<std::uint32_t>(count_chars(b.keys[static_cast<KeyId>(k)]));
  }
  for (const Pair& pair : pairs) ascii_size += key_length[pair.ascii];
  // Every transcription the bank holds is in ipa_text, each once.
  ipa_size = count_chars(ipa_text);
  if (std::max(ascii_size, ipa_size) > UINT32_MAX) fail("names file: too many characters");
  release(next_member);
  b.keep_for_sounds(std::move(static_cast<SoundSource&>(*this)));

  // Each key's (key, country) entries by country: placed by key in the order
  // made, which is by country when every country's rows come together
  // (countries are numbered as they come, and a key's entry for a country is
  // made while that country's run lasts); otherwise each key's few entries
  // are sorted.
  b.key_first.assign(key_count + 1, 0);
  for (const KeyId k : entry_key) ++b.key_first[k + 1];
  for (std::size_t k = 0; k < key_count; ++k) b.key_first[k + 1] += b.key_first[k];
  {
    std::vector<std::uint32_t> next(b.key_first.begin(), b.key_first.end() - 1);
    b.key_entries.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) b.key_entries[next[entry_key[i]]++] = static_cast<std::uint32_t>(i);
  }
  const auto by_country = [&](std::uint32_t x, std::uint32_t y) { return entries[x].country < entries[y].country; };
  for (std::size_t k = 0; k < key_count && by_map; ++k) {
    const auto first = b.key_entries.begin() + b.key_first[k];
    const auto last = b.key_entries.begin() + b.key_first[k + 1];
    if (!std::is_sorted(first, last, by_country)) std::sort(first, last, by_country);
  }
  b.key_countries = std::move(entries);
  return std::move(b);
}

namespace {

// Scratch memory of a build (several times what it leaves, freed in pieces)
// would otherwise stay with the process.
void give_back_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// The bank's rows (each country's pairs by the length of their ASCII form,
// their characters and those of the transcriptions in that order) and its
// phonetic groups.
SoundViews lay_out(const NameBank& bank, const SoundSource& source) {
  using Pair = SoundSource::Pair;
  SoundViews v;
  const std::vector<Pair>& pairs = source.pairs;
  const auto& members = source.members;
  const auto& own_ipa = source.own_ipa;
  const std::size_t country_count = bank.country_texts.size();
  const std::size_t pair_count = pairs.size();
  const unsigned country_bits = bits_for(country_count);
  const unsigned code_bits = bits_for(bank.codes.size());
  // The sorts share their arrays: memory the system has just handed out
  // once costs a page fault per page, and would again if freed and
  // allocated anew.
  SortScratch scratch;
  std::vector<std::uint64_t> sort_keys(pair_count);
  std::vector<std::uint32_t> sort_values(pair_count);

  v.row_of_pair.resize(pair_count);
  {
    std::vector<std::uint64_t>& order_keys = sort_keys;
    std::vector<std::uint32_t>& order = sort_values;
    std::uint32_t longest = 0;
    for (const std::uint32_t length : source.key_length) longest = std::max(longest, length);
    const unsigned length_bits = bits_for(longest);
    for (std::size_t j = 0; j < pair_count; ++j) {
      order_keys[j] = std::uint64_t{pairs[j].country} << length_bits | source.key_length[pairs[j].ascii];
      order[j] = static_cast<std::uint32_t>(j);
    }
    sort_entries(order_keys, order, country_bits + length_bits, scratch);
    v.first_row.assign(country_count + 1, 0);
    v.row_name.resize(pair_count);
    v.row_share.resize(pair_count);
    v.row_code.resize(pair_count);
    v.ascii_ends.resize(pair_count + 1);
    v.ipa_ends.resize(pair_count + own_ipa.size() + 1);
    v.ascii_chars.resize(source.ascii_size);
    v.ipa_chars.resize(source.ipa_size);
    char32_t* const ascii_start = v.ascii_chars.data();
    char32_t* const ipa_start = v.ipa_chars.data();
    char32_t* ascii = ascii_start;
    char32_t* ipa = ipa_start;
    // Pairs are read in the new order: each step fetches what a step a
    // little further on will read.
    // A key's text is found through its end offset, so that comes first.
    constexpr std::size_t AHEAD = 16;
    for (std::size_t p = 0; p < pair_count; ++p) {
      if (p + 3 * AHEAD < pair_count) __builtin_prefetch(&pairs[order[p + 3 * AHEAD]]);
      if (p + 2 * AHEAD < pair_count) bank.keys.prefetch_text_end(pairs[order[p + 2 * AHEAD]].ascii);
      if (p + AHEAD < pair_count) {
        const Pair& next = pairs[order[p + AHEAD]];
        __builtin_prefetch(bank.keys[next.ascii].data());
        __builtin_prefetch(source.ipa_text.data() + next.ipa_begin);
      }
      const std::uint32_t j = order[p];
      const Pair& pair = pairs[j];
      v.row_of_pair[j] = static_cast<RowIndex>(p);
      ++v.first_row[pair.country + 1];
      v.row_name[p] = pair.name;
      v.row_share[p] = pair.share;
      v.row_code[p] = pair.code;
      ascii = write_chars(ascii, bank.keys[pair.ascii]);
      v.ascii_ends[p + 1] = static_cast<std::uint32_t>(ascii - ascii_start);
      ipa = write_chars(ipa, source.ipa_at(pair.ipa_begin, pair.ipa_size));
      v.ipa_ends[p + 1] = static_cast<std::uint32_t>(ipa - ipa_start);
    }
    for (std::size_t c = 0; c < country_count; ++c) v.first_row[c + 1] += v.first_row[c];
    // Then the transcriptions of entries that differ from their pair's.
    for (std::size_t i = 0; i < own_ipa.size(); ++i) {
      ipa = write_chars(ipa, source.ipa_at(own_ipa[i].first, own_ipa[i].second));
      v.ipa_ends[pair_count + i + 1] = static_cast<std::uint32_t>(ipa - ipa_start);
    }
  }

  // Phonetic groups: the (country, code, name) entries by country and code,
  // those of the pairs and the others (numbered from pair_count on).
  std::vector<std::uint64_t>& group_keys = sort_keys;
  std::vector<std::uint32_t>& by_group = sort_values;
  group_keys.clear();
  by_group.clear();
  for (std::size_t j = 0; j < pair_count; ++j) {
    if (pairs[j].code == NONE) continue;
    group_keys.push_back(std::uint64_t{pairs[j].country} << code_bits | pairs[j].code);
    by_group.push_back(static_cast<std::uint32_t>(j));
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    group_keys.push_back(std::uint64_t{source.member_country[i]} << code_bits | members[i].code);
    by_group.push_back(static_cast<std::uint32_t>(pair_count + i));
  }
  sort_entries(group_keys, by_group, country_bits + code_bits, scratch);
  v.first_group.assign(country_count + 1, 0);
  v.member_row.resize(by_group.size());
  v.member_share.resize(by_group.size());
  const std::uint64_t code_mask = (std::uint64_t{1} << code_bits) - 1;
  for (std::size_t i = 0; i < by_group.size(); ++i) {
    constexpr std::size_t AHEAD = 16;
    if (i + AHEAD < by_group.size()) {
      const std::uint32_t ahead = by_group[i + AHEAD];
      if (ahead < pair_count) {
        __builtin_prefetch(&pairs[ahead]);
      } else {
        __builtin_prefetch(&members[ahead - pair_count]);
      }
    }
    const std::uint32_t e = by_group[i];
    const bool own = e < pair_count;
    const auto code = static_cast<CodeId>(group_keys[i] & code_mask);
    if (i == 0 || group_keys[i] != group_keys[i - 1]) {
      v.group_code.push_back(code);
      v.first_member.push_back(static_cast<std::uint32_t>(i));
      ++v.first_group[(group_keys[i] >> code_bits) + 1];
    }
    v.member_row[i] = v.row_of_pair[own ? e : members[e - pair_count].pair];
    v.member_share[i] = own ? pairs[e].code_share : members[e - pair_count].share;
  }
  v.first_member.push_back(static_cast<std::uint32_t>(by_group.size()));
  for (std::size_t c = 0; c < country_count; ++c) v.first_group[c + 1] += v.first_group[c];
  return v;
}

}  // namespace

NameBank::NameBank() : sounds_(std::make_unique<Sounds>()) {}
NameBank::~NameBank() = default;
NameBank::NameBank(NameBank&&) noexcept = default;
NameBank& NameBank::operator=(NameBank&&) noexcept = default;

void NameBank::keep_for_sounds(SoundSource&& source) { sounds_->source = std::move(source); }

const SoundViews& NameBank::sounds() const {
  Sounds& s = *sounds_;
  // A lay-out that throws (out of memory) leaves the source as it was, and
  // the next call tries again.
  std::call_once(s.laid_out, [&] {
    s.views = lay_out(*this, s.source);
    s.source = SoundSource{};
    give_back_free_memory();
  });
  return s.views;
}

// ---------------------------------------------------------------- loading

namespace {

std::mutex bank_mutex;
// Set once, by the build that succeeds; the bank then lives until the process
// ends (it is never freed, so no exit-time teardown of large maps).
std::atomic<const NameBank*> built_bank{nullptr};

}  // namespace

std::vector<std::optional<std::string_view>> col_strings(const parquet::Column& column) {
  const StringCells cells(column);
  const auto n = static_cast<std::size_t>(column.length < 0 ? 0 : column.length);
  std::vector<std::optional<std::string_view>> out(n);
  for (std::size_t i = 0; i < n && cells.kind() != StringCells::Kind::Null; ++i) {
    if (cells.present(static_cast<std::int64_t>(i))) out[i] = cells.at(static_cast<std::int64_t>(i));
  }
  return out;
}

std::string lookup_key(std::string_view name) { return text::to_lower(text::trim(name)); }

std::string names_path() {
  if (const char* env = std::getenv("VANTOR_NAMES_PARQUET"); env != nullptr && text::is_valid_utf8(env)) {
    return env;
  }
  return data_file("first_names.parquet");
}

std::string data_file(std::string_view file_name) {
  // The configured directory may come with or without its trailing slash.
  std::string path(VANTOR_DATA_DIR);
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(file_name);
  return path;
}

NameBank NameBank::load() { return load_from(names_path()); }

NameBank NameBank::load_from(const std::string& path) {
  {
    // Opened here first for the system's own error text; the reader opens it
    // again (and refuses what is not a regular file). Without O_NONBLOCK a
    // FIFO would wait for a writer, perhaps forever.
    const int fd = path.find('\0') == std::string::npos ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    if (fd < 0) {
      const int err = path.find('\0') == std::string::npos ? errno : EINVAL;
      fail(fmt::format("cannot open {}: {}", path, std::strerror(err)));
    }
    const FileCloser closer{fd};
  }
  std::optional<parquet::Reader> reader;
  try {
    reader.emplace(parquet::Reader::open(path));
  } catch (const parquet::Error& e) {
    fail(std::string("parquet open: ") + e.what());
  }

  // Each dictionary value becomes a name, key or code once, not once per
  // row, and no batch holds a copy of every row's text.
  reader->set_keep_dictionaries(true);
  BankBuilder builder(reader->num_rows());
  std::int64_t first_row = 0;
  {
    parquet::RecordBatch batch;
    for (;;) {
      try {
        if (!reader->next(batch)) break;
      } catch (const parquet::Error& e) {
        fail(std::string("record batch: ") + e.what());
      }
      // An empty row group is no batch at all: a file without rows needs none
      // of the columns.
      if (batch.num_rows == 0) continue;
      builder.add_batch(batch, first_row);
      first_row += batch.num_rows;
    }
  }
  // The last batch and the reader's buffers go before the bank takes shape.
  reader.reset();
  NameBank b = builder.finish();
  give_back_free_memory();
  return b;
}

const NameBank& bank() {
  if (const NameBank* b = built_bank.load(std::memory_order_acquire)) return *b;
  const std::lock_guard<std::mutex> lock(bank_mutex);
  if (const NameBank* b = built_bank.load(std::memory_order_relaxed)) return *b;
  // A throw leaves built_bank null, so the next caller (or a waiting one) builds again.
  const NameBank* fresh = new NameBank(NameBank::load());
  built_bank.store(fresh, std::memory_order_release);
  return *fresh;
}

}  // namespace vantor::realnames
