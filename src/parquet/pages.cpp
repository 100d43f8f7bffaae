// Pages of one column chunk, read a batch of rows at a time. A page is
// checked whole when it is reached (its levels counted, its value section
// measured against them), so damage fails at once; its levels and values are
// then taken a window at a time, the part of the page that falls in one
// batch. A window's values are first appended densely (only the non-null
// ones), then spread over its rows from the back when it has nulls, so
// windows without nulls never pay for them; long runs of nulls, of values, or
// of one dictionary index are filled as blocks, not looped over.
#include "parquet/pages.hpp"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <optional>
#include <type_traits>

#include "parquet/encodings.hpp"
#include "parquet/thrift.hpp"

namespace vantor::parquet::detail {

namespace {

enum class Store { Ints, Floats, Doubles, Bytes };

Store store_of(Physical p) {
  switch (p) {
    case Physical::Boolean:
    case Physical::Int32:
    case Physical::Int64:
      return Store::Ints;
    case Physical::Float:
      return Store::Floats;
    case Physical::Double:
      return Store::Doubles;
    default:
      return Store::Bytes;
  }
}

std::size_t store_count(const Column& c, Store s) {
  switch (s) {
    case Store::Ints:
      return c.ints.size();
    case Store::Floats:
      return c.floats.size();
    case Store::Doubles:
      return c.doubles.size();
    case Store::Bytes:
      return c.offsets.size() - 1;
  }
  return 0;
}

void reset_column(Column& c, Store s) {
  clear_values(c);
  c.length = 0;
  if (s == Store::Bytes) c.offsets.push_back(0);
}

int fixed_width(const LeafPlan& plan) {
  if (plan.physical == Physical::Int96) return 12;
  return plan.type_length;
}

// Writers fill a page's value section exactly; bytes left over mean the
// page is being read with the wrong layout (a damaged footer can turn an
// optional column into a required one, and its levels into values).
[[noreturn]] void exact_fail(std::size_t extra) {
  fail("page holds " + std::to_string(extra) + " bytes beyond its values");
}

[[noreturn]] void unsupported(int encoding, Physical p) {
  fail("unsupported encoding " + encoding_name(encoding) + " for " + physical_name(static_cast<int>(p)));
}

// Runs of at least this many equal levels or indices are filled as blocks;
// shorter ones cost less taken value by value.
constexpr std::size_t kLongRun = 64;
// Values decoded at a time from the pages of leaves that are only checked.
constexpr std::size_t kCheckWindow = 65536;
// Bytes after the dictionary's strings and after a column's, so that short
// strings copy as fixed-size blocks.
constexpr std::size_t kSlack = 32;

template <class Phys, class Out>
Out widen(Phys v, bool zero_extend) {
  if constexpr (std::is_same_v<Phys, std::int32_t> && std::is_same_v<Out, std::int64_t>) {
    return zero_extend ? static_cast<std::int64_t>(static_cast<std::uint32_t>(v)) : static_cast<std::int64_t>(v);
  } else {
    return static_cast<Out>(v);
  }
}

// The rows of one page that fall in one batch.
struct Window {
  const std::uint8_t* levels;  // those of its Mixed segments
  const std::vector<Segment>* segments;
  std::size_t rows;
  std::size_t valid;
  std::uint8_t max_def;
};

void add_segment(std::vector<Segment>& segs, std::size_t begin, std::size_t len, Segment::Kind kind) {
  if (!segs.empty() && segs.back().kind == kind) {
    segs.back().len += static_cast<std::uint32_t>(len);
  } else {
    segs.push_back(Segment{static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(len), kind});
  }
}

// ---- levels ----------------------------------------------------------------

// The levels of one page: the RLE/bit-packed hybrid, or the old packing
// (most significant bit first) of BIT_PACKED.
class LevelReader {
 public:
  // Sets up n levels of at most max_level from p (size bytes, exactly so for
  // a v2 page); returns the bytes they take.
  std::size_t init(int enc, bool v2, int max_level, const std::uint8_t* p, std::size_t size, std::size_t n) {
    max_ = max_level;
    bw_ = std::bit_width(static_cast<unsigned>(max_level));
    left_ = n;
    legacy_ = false;
    if (v2) {
      hybrid_ = HybridDecoder(p, size, bw_);
      return size;
    }
    if (enc == encoding::RLE) {
      if (size < 4) fail("level data ends early");
      const std::uint32_t len = load_u32(p);
      if (len > size - 4) fail("level data ends early");
      hybrid_ = HybridDecoder(p + 4, len, bw_);
      return 4 + static_cast<std::size_t>(len);
    }
    if (enc == encoding::BIT_PACKED) {
      const std::uint64_t bits = static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(bw_);
      const auto used = static_cast<std::size_t>((bits + 7) / 8);
      if (used > size) fail("level data ends early");
      legacy_ = true;
      packed_ = p;
      bit_ = 0;
      return used;
    }
    fail("unsupported level encoding " + encoding_name(enc));
  }

  // Checks every level, leaving the reader at the first; returns how many
  // equal `value`.
  std::size_t check(std::uint8_t value) const {
    LevelReader r = *this;
    std::uint32_t top = 0;
    std::size_t matches = 0;
    if (!r.legacy_) {
      matches = r.hybrid_.count(r.left_, value, top);
      if (r.hybrid_.unread() != 0) fail("level data longer than its levels");
    } else {
      for (std::size_t i = 0; i < r.left_; ++i) {
        const unsigned v = r.legacy_level();
        top = std::max<std::uint32_t>(top, v);
        matches += v == value ? 1 : 0;
      }
    }
    if (top > static_cast<std::uint32_t>(max_)) {
      fail("level " + std::to_string(top) + " above the column's maximum " + std::to_string(max_));
    }
    return matches;
  }

  // The next n levels of a flat column (maximum 1) as segments of `segs`,
  // Mixed ones written to out; returns the valid ones.
  std::size_t read(std::size_t n, std::uint8_t* out, std::vector<Segment>& segs) {
    segs.clear();
    left_ -= n;
    std::size_t valid = 0;
    if (legacy_) {
      for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(legacy_level());
      valid = static_cast<std::size_t>(std::count(out, out + n, std::uint8_t{1}));
      if (n > 0) add_segment(segs, 0, n, Segment::Mixed);
      return valid;
    }
    for (std::size_t pos = 0; pos < n;) {
      std::size_t k = 0;
      std::uint32_t v = 0;
      if (hybrid_.stretch(out + pos, n - pos, k, v)) {
        if (k >= kLongRun) {
          add_segment(segs, pos, k, v == 1 ? Segment::Valid : Segment::Null);
          valid += v == 1 ? k : 0;
          pos += k;
          continue;
        }
        std::memset(out + pos, static_cast<int>(v), k);
      }
      valid += static_cast<std::size_t>(std::count(out + pos, out + pos + k, std::uint8_t{1}));
      add_segment(segs, pos, k, Segment::Mixed);
      pos += k;
    }
    return valid;
  }

 private:
  unsigned legacy_level() {
    unsigned v = 0;
    for (int b = 0; b < bw_; ++b, ++bit_) v = (v << 1) | ((packed_[bit_ >> 3] >> (7 - (bit_ & 7))) & 1U);
    return v;
  }

  int max_ = 0;
  int bw_ = 0;
  std::size_t left_ = 0;
  bool legacy_ = false;
  HybridDecoder hybrid_;
  const std::uint8_t* packed_ = nullptr;
  std::uint64_t bit_ = 0;
};

// ---- nulls -----------------------------------------------------------------

// v holds w.valid compact values from `base`; move them to their rows.
template <class T>
void spread(std::vector<T>& v, std::size_t base, const Window& w) {
  // Growing the vector zeroes the rows past the compact values already.
  v.resize(base + w.rows);
  T* d = v.data() + base;
  std::size_t j = w.valid;
  const auto& segs = *w.segments;
  for (std::size_t s = segs.size(); s-- > 0;) {
    const Segment& g = segs[s];
    switch (g.kind) {
      case Segment::Null:
        if (g.begin < w.valid) std::fill_n(d + g.begin, std::min<std::size_t>(g.len, w.valid - g.begin), T{});
        break;
      case Segment::Valid:
        j -= g.len;
        if (j != g.begin) std::memmove(d + g.begin, d + j, g.len * sizeof(T));
        break;
      case Segment::Mixed:
        for (std::size_t r = g.begin + g.len; r-- > g.begin;) {
          if (w.levels[r] == w.max_def) {
            d[r] = d[--j];
          } else {
            d[r] = T{};
          }
        }
        break;
    }
  }
}

// offsets[base] is the start of the window's first value and offsets[base + k]
// the end of its k-th non-null value; afterwards offsets[base + r + 1] ends row r.
void spread_offsets(std::vector<std::int64_t>& offsets, std::size_t base, const Window& w) {
  offsets.resize(base + 1 + w.rows);
  std::int64_t* o = offsets.data() + base;
  std::size_t j = w.valid;
  const auto& segs = *w.segments;
  for (std::size_t s = segs.size(); s-- > 0;) {
    const Segment& g = segs[s];
    switch (g.kind) {
      case Segment::Null:
        std::fill_n(o + g.begin + 1, g.len, o[j]);
        break;
      case Segment::Valid:
        j -= g.len;
        if (j != g.begin) std::memmove(o + g.begin + 1, o + j + 1, g.len * sizeof(std::int64_t));
        break;
      case Segment::Mixed:
        for (std::size_t r = g.begin + g.len; r-- > g.begin;) {
          o[r + 1] = o[j];
          if (w.levels[r] == w.max_def) --j;
        }
        break;
    }
  }
}

void set_bits(std::uint8_t* bits, std::size_t from, std::size_t n) {
  for (; n > 0 && from % 8 != 0; ++from, --n) bits[from >> 3] |= static_cast<std::uint8_t>(1U << (from & 7));
  std::memset(bits + from / 8, 0xFF, n / 8);
  from += n / 8 * 8;
  for (n %= 8; n > 0; ++from, --n) bits[from >> 3] |= static_cast<std::uint8_t>(1U << (from & 7));
}

// Null bits for the window's rows from `base`. The bitmap stays empty until
// the first null; bits past the rows written are always zero.
void add_validity(Column& c, std::size_t base, const Window& w) {
  auto& v = c.validity;
  if (w.valid == w.rows && v.empty()) return;
  if (v.empty()) {
    v.assign((base + 7) / 8, 0xFF);
    if (base % 8 != 0) v.back() = static_cast<std::uint8_t>((1U << (base % 8)) - 1);
  }
  v.resize((base + w.rows + 7) / 8, 0);
  std::uint8_t* bits = v.data();
  for (const Segment& g : *w.segments) {
    const std::size_t at = base + g.begin;
    if (g.kind == Segment::Valid) set_bits(bits, at, g.len);
    if (g.kind != Segment::Mixed) continue;
    const std::uint8_t* lv = w.levels + g.begin;
    std::size_t i = 0;
    auto one = [&](std::size_t k) {
      bits[(at + k) >> 3] |= static_cast<std::uint8_t>((lv[k] == w.max_def ? 1U : 0U) << ((at + k) & 7));
    };
    for (; i < g.len && (at + i) % 8 != 0; ++i) one(i);
    // Levels are 0 or 1 here: eight of them fold into one byte at once.
    for (; i + 8 <= g.len; i += 8) {
      const std::uint64_t x = load_u64(lv + i);
      bits[(at + i) >> 3] = static_cast<std::uint8_t>((x * 0x0102040810204080ULL) >> 56);
    }
    for (; i < g.len; ++i) one(i);
  }
}

// ---- values ----------------------------------------------------------------

// Checks that [p, p + size) holds exactly n PLAIN strings (each a 4-byte
// length, then its bytes); returns their total length, and when `ends` is
// given, the running totals into it.
std::uint64_t walk_strings(const std::uint8_t* p, std::size_t size, std::size_t n, const char* early,
                           std::uint32_t* ends) {
  if (n > size / 4) fail(early);
  std::size_t at = 0;
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (size - at < 4) fail(early);
    const std::uint32_t len = load_u32(p + at);
    at += 4;
    if (len > size - at) fail(early);
    at += len;
    total += len;
    if (ends != nullptr) ends[i] = static_cast<std::uint32_t>(total);
  }
  if (at != size) exact_fail(size - at);
  return total;
}

// Copies one dictionary string; values of up to kSlack bytes move as one
// block into the slack on both sides.
inline void copy_short(char* dst, const std::uint8_t* src, std::uint32_t len) {
  if (len <= 16) {
    std::memcpy(dst, src, 16);
  } else if (len <= kSlack) {
    std::memcpy(dst, src, kSlack);
  } else {
    std::memcpy(dst, src, len);
  }
}

}  // namespace

void clear_values(Column& c) {
  c.validity.clear();
  c.offsets.clear();
  c.data.clear();
  c.keys.clear();
  c.floats.clear();
  c.doubles.clear();
  c.ints.clear();
  c.dictionary_size = 0;
  c.null_count = 0;
}

Scratch::~Scratch() {
  if (zstd_ != nullptr) ZSTD_freeDCtx(zstd_);
}

ZSTD_DCtx_s* Scratch::zstd() {
  if (zstd_ == nullptr) {
    zstd_ = ZSTD_createDCtx();
    if (zstd_ == nullptr) fail("cannot create a zstd context");
  }
  return zstd_;
}

// ---------------------------------------------------------------------------

struct ChunkDecoder::State {
  explicit State(const Limits& l) : limits(l) {}

  // ---- pages
  bool next_page(Scratch& s);
  const std::uint8_t* page_body(const PageHeader& h, const std::uint8_t* bytes, std::size_t levels_bytes,
                                bool compressed, Scratch& s);
  void dictionary_page(const PageHeader& h, const std::uint8_t* bytes, Scratch& s);
  void data_page(const PageHeader& h, const std::uint8_t* bytes, bool v2, Scratch& s);
  void check_totals() const;

  // ---- rows of a flat leaf
  void window(std::size_t rows, Column& c, Scratch& s);
  void copy_dictionary(Column& c);
  void reserve_strings(Column& c, std::size_t rows) const;
  bool expand(std::uint64_t bytes);

  // ---- values
  void start_values(int enc, const std::uint8_t* p, std::size_t size, std::size_t n, Scratch& s);
  void start_plain_bytes();
  void start_delta_lengths(Scratch& s);
  void start_delta_bytes(int fixed, Scratch& s);
  // Appends the next n values; true when it also placed them in the
  // window's rows around its nulls.
  bool take(std::size_t n, Column& c, Scratch& s, const Window* nulls);
  void take_stored(std::size_t n, Column& c, Scratch& s);
  void scan_indices(std::size_t n, Scratch& s);
  bool take_indices(std::size_t n, Column& c, Scratch& s, const Window* nulls);
  void gather_bytes(std::size_t n, Column& c, Scratch& s, const Window* nulls);
  void add_output(std::uint64_t bytes);

  Limits limits;
  const LeafPlan* plan = nullptr;
  int codec = 0;
  Source* src = nullptr;
  std::uint64_t offset = 0;
  std::size_t size = 0;
  std::size_t pos = 0;  // where the next page header starts, within the chunk
  Store store = Store::Bytes;
  std::int64_t num_rows = 0;
  std::int64_t num_values = 0;
  std::int64_t rows_done = 0;  // rows of the pages reached so far
  std::int64_t levels_done = 0;
  std::int64_t rows_wanted = 0;  // leaves that are only checked: rows asked for so far
  bool have_dict = false;
  bool saw_data = false;
  std::size_t dict_count = 0;
  // String bytes the chunk has produced (for a leaf that is only checked,
  // its current page), against limits.max_output_bytes.
  std::uint64_t out_bytes = 0;
  std::size_t dict_copies = 0;
  // What the chunk's pages may decompress to (its metadata's claim), and
  // what they have so far.
  std::uint64_t uncompressed = 0;
  std::uint64_t decompressed = 0;
  Column* out = nullptr;  // the batch's column while rows are read into it
  std::size_t out_rows = 0;  // the rows it is to have
  // The batch hands out dictionary keys: a dictionary column, or a string
  // chunk with a dictionary page read with keep_dictionary.
  bool keys_out = false;
  Budget* budget = nullptr;  // the batch's, while rows are read
  std::uint64_t expanded = 0;  // what the batch has asked of it

  Buffer body;  // the current page, decompressed or as read
  DictionaryMemory dict;

  // The current data page of a flat leaf.
  std::size_t page_left = 0;  // its levels not yet read
  LevelReader def;
  // Its values: the encoding, the value section, and where reading stands.
  int enc = encoding::PLAIN;
  const std::uint8_t* vp = nullptr;
  std::size_t vsize = 0;
  std::size_t vcount = 0;  // values of the page
  std::size_t vpos = 0;    // bytes (or bits, or values) read
  HybridDecoder hybrid;    // dictionary indices, RLE booleans
  std::optional<DeltaDecoder> delta;
  std::optional<DeltaDecoder> delta2;
  const std::uint8_t* vdata = nullptr;  // strings of the DELTA encodings
  std::string last_value;               // DELTA_BYTE_ARRAY: the value before the next
};

ChunkDecoder::ChunkDecoder(const Limits& limits) : st_(std::make_unique<State>(limits)) {}
ChunkDecoder::~ChunkDecoder() = default;

void ChunkDecoder::start(const LeafPlan& plan, int codec, Source& src, std::uint64_t offset, std::size_t size,
                         std::int64_t num_rows, std::int64_t num_values, std::int64_t uncompressed) {
  State& st = *st_;
  if (codec != codec::UNCOMPRESSED && codec != codec::ZSTD) {
    fail("unsupported compression codec " + codec_name(codec));
  }
  if (num_rows < 0 || num_rows > st.limits.max_rows) fail("row count out of range");
  if (num_values < 0 || num_values > st.limits.max_rows) fail("value count out of range");
  st.plan = &plan;
  st.codec = codec;
  st.src = &src;
  st.offset = offset;
  st.size = size;
  st.pos = 0;
  st.store = store_of(plan.physical);
  st.num_rows = num_rows;
  st.num_values = num_values;
  st.rows_done = 0;
  st.levels_done = 0;
  st.rows_wanted = 0;
  st.have_dict = false;
  st.saw_data = false;
  st.dict_count = 0;
  st.out_bytes = 0;
  st.dict_copies = 0;
  st.uncompressed = static_cast<std::uint64_t>(std::max<std::int64_t>(uncompressed, 0));
  st.decompressed = 0;
  st.page_left = 0;
  st.out = nullptr;
  st.keys_out = false;
  st.expanded = 0;
}

bool ChunkDecoder::read(std::int64_t rows, Column& out, Scratch& s, bool keep_dictionary, Budget& budget) {
  State& st = *st_;
  const LeafPlan& plan = *st.plan;
  st.budget = &budget;
  st.expanded = 0;
  // Without a page under way, the chunk borrows the thread's page memory,
  // and gives it back below unless a page is left for the next batch.
  if (st.page_left == 0) std::swap(st.body, s.page.body);
  if (!plan.flat) {
    st.rows_wanted += rows;
    while (st.rows_done < st.rows_wanted && st.next_page(s)) {
    }
    std::swap(st.body, s.page.body);
    return false;
  }
  // Whether the chunk has a dictionary page shows with its first page: read
  // up to it before the batch's column is set up.
  if (keep_dictionary) {
    while (!st.have_dict && !st.saw_data && st.next_page(s)) {
    }
  }
  st.keys_out = plan.dictionary_out || (keep_dictionary && st.have_dict);
  reset_column(out, st.store);
  const auto n = static_cast<std::size_t>(rows);
  if (st.keys_out) {
    out.keys.reserve(n);
    if (st.have_dict) st.copy_dictionary(out);
  } else if (st.store == Store::Bytes) {
    out.offsets.reserve(n + 1);
    st.reserve_strings(out, n);
  } else if (st.store == Store::Ints) {
    out.ints.reserve(n);
  } else if (st.store == Store::Floats) {
    out.floats.reserve(n);
  } else {
    out.doubles.reserve(n);
  }
  st.out = &out;
  st.out_rows = n;
  std::size_t done = 0;
  while (done < n) {
    if (st.page_left == 0) {
      if (!st.next_page(s)) {
        st.out = nullptr;
        st.check_totals();
        fail("column chunk ends before its rows");  // the totals differ, so not reached
      }
      continue;
    }
    const std::size_t m = std::min(n - done, st.page_left);
    st.window(m, out, s);
    done += m;
  }
  st.out = nullptr;
  out.length = rows;
  if (st.keys_out) out.dictionary_size = static_cast<std::int64_t>(store_count(out, st.store));
  if (st.page_left == 0) std::swap(st.body, s.page.body);
  return st.keys_out && !plan.dictionary_out;
}

std::uint64_t ChunkDecoder::expanded() const { return st_->expanded; }

void ChunkDecoder::finish(Scratch& s) {
  State& st = *st_;
  std::swap(st.body, s.page.body);
  while (st.next_page(s)) {
  }
  std::swap(st.body, s.page.body);
  st.check_totals();
  if (st.have_dict) std::swap(st.dict, s.dictionary);
  st.have_dict = false;
}

void ChunkDecoder::State::check_totals() const {
  if (rows_done != num_rows) {
    fail("column chunk holds " + std::to_string(rows_done) + " rows, its row group " + std::to_string(num_rows));
  }
  if (levels_done != num_values) {
    fail("column chunk holds " + std::to_string(levels_done) + " values, its metadata " +
         std::to_string(num_values));
  }
}

// ---- pages -----------------------------------------------------------------

// Reads and handles the next page; false when the chunk has no more.
bool ChunkDecoder::State::next_page(Scratch& s) {
  if (pos >= size) return false;
  const std::size_t remaining = size - pos;
  // Headers are mostly a few dozen bytes; one holding large statistics is
  // read again in a larger window. A header that parses from a prefix of
  // the bytes is the header the whole chunk holds.
  std::size_t window_size = std::min<std::size_t>(remaining, 256);
  PageHeader h;
  const std::uint8_t* p = nullptr;
  std::size_t header = 0;
  for (;;) {
    p = src->read(offset + pos, window_size, s.page.raw);
    try {
      header = parse_page_header(p, window_size, h);
      break;
    } catch (const Error&) {
      if (window_size == remaining) throw;
      window_size = std::min(remaining, window_size * 16);
    }
  }
  pos += header;
  const auto csize = static_cast<std::size_t>(h.compressed_page_size);
  if (csize > size - pos) fail("page runs past the end of the column chunk");
  // A page read in place (not compressed) stays with the chunk while its
  // rows are read; compressed bytes are needed only until they are
  // decompressed, into the chunk's own memory.
  const bool in_place = codec == codec::UNCOMPRESSED || (h.type == page_type::DATA_PAGE_V2 && !h.is_compressed);
  const std::uint8_t* bytes = nullptr;
  if (in_place && plan->flat && h.type != page_type::DICTIONARY_PAGE) {
    bytes = src->read(offset + pos, csize, body);
  } else {
    bytes = header + csize <= window_size ? p + header : src->read(offset + pos, csize, s.page.raw);
  }
  pos += csize;
  if (h.crc && crc32(bytes, csize) != *h.crc) fail("page checksum mismatch");
  switch (h.type) {
    case page_type::DICTIONARY_PAGE:
      if (!h.has_dictionary) fail("dictionary page without its header");
      dictionary_page(h, page_body(h, bytes, 0, true, s), s);
      break;
    case page_type::DATA_PAGE:
      if (!h.has_data_v1) fail("data page without its header");
      data_page(h, page_body(h, bytes, 0, true, s), false, s);
      break;
    case page_type::DATA_PAGE_V2: {
      if (!h.has_data_v2) fail("data page without its header");
      if (h.repetition_levels_byte_length < 0 || h.definition_levels_byte_length < 0) {
        fail("negative level length");
      }
      const std::size_t levels = static_cast<std::size_t>(h.repetition_levels_byte_length) +
                                 static_cast<std::size_t>(h.definition_levels_byte_length);
      if (levels > csize || levels > static_cast<std::size_t>(h.uncompressed_page_size)) {
        fail("level lengths exceed the page");
      }
      data_page(h, page_body(h, bytes, levels, h.is_compressed, s), true, s);
      break;
    }
    case page_type::INDEX_PAGE:
      break;  // nothing in it that reading needs
    default:
      fail("unknown page type " + std::to_string(h.type));
  }
  return true;
}

const std::uint8_t* ChunkDecoder::State::page_body(const PageHeader& h, const std::uint8_t* bytes,
                                                   std::size_t levels_bytes, bool compressed, Scratch& s) {
  const auto csize = static_cast<std::size_t>(h.compressed_page_size);
  const auto usize = static_cast<std::size_t>(h.uncompressed_page_size);
  if (!compressed || codec == codec::UNCOMPRESSED) {
    if (usize != csize) fail("uncompressed page whose two sizes differ");
    return bytes;
  }
  const std::size_t cin = csize - levels_bytes;
  const std::size_t cout = usize - levels_bytes;
  // No zstd block yields more than 128 KiB from its 4 bytes, so a larger
  // claim cannot be true and would only make us allocate.
  if (cout > cin * 32768) fail("page claims more bytes than its compressed data can hold");
  // Claims that could be true are held to what pages really decompress to
  // (see Limits), and to what the chunk said its pages would take.
  if (static_cast<std::int64_t>(usize) > Limits::max_page_bytes(static_cast<std::int64_t>(csize))) {
    fail("page claims " + std::to_string(usize) + " bytes from " + std::to_string(csize) +
         ", more than a page may decompress to");
  }
  if (usize > uncompressed - decompressed) {
    fail("pages decompress to more than the " + std::to_string(uncompressed) + " bytes their column chunk claims");
  }
  decompressed += usize;
  std::uint8_t* dst = body.reserve(std::max<std::size_t>(usize, 1));
  if (levels_bytes > 0) std::memcpy(dst, bytes, levels_bytes);
  if (cin == 0) return dst;
  const unsigned long long frame = ZSTD_getFrameContentSize(bytes + levels_bytes, cin);
  if (frame == ZSTD_CONTENTSIZE_ERROR) fail("damaged zstd frame");
  if (frame != ZSTD_CONTENTSIZE_UNKNOWN && frame > cout) {
    fail("zstd frame holds " + std::to_string(frame) + " bytes, its page header says " + std::to_string(cout));
  }
  const std::size_t got = ZSTD_decompressDCtx(s.zstd(), dst + levels_bytes, cout, bytes + levels_bytes, cin);
  if (ZSTD_isError(got) != 0) fail(std::string("zstd: ") + ZSTD_getErrorName(got));
  if (got != cout) {
    fail("page decompresses to " + std::to_string(got) + " bytes, its header says " + std::to_string(cout));
  }
  return dst;
}

void ChunkDecoder::State::dictionary_page(const PageHeader& h, const std::uint8_t* bytes, Scratch& s) {
  if (have_dict) fail("second dictionary page");
  if (saw_data) fail("dictionary page after data pages");
  if (h.encoding != encoding::PLAIN && h.encoding != encoding::PLAIN_DICTIONARY) {
    fail("dictionary page in encoding " + encoding_name(h.encoding));
  }
  if (h.num_values < 0) fail("negative dictionary size");
  const auto n = static_cast<std::size_t>(h.num_values);
  const auto psize = static_cast<std::size_t>(h.uncompressed_page_size);
  if (plan->physical == Physical::Boolean) fail("dictionary page for a BOOLEAN column");
  // The thread's spare dictionary memory, warm from an earlier chunk.
  std::swap(dict, s.dictionary);
  if (plan->dictionary_out) {
    // Kept as every batch carries it: its value arrays are the dictionary.
    reset_column(dict.values, store);
    start_values(encoding::PLAIN, bytes, psize, n, s);
    take_stored(n, dict.values, s);
    if (out != nullptr) copy_dictionary(*out);
  } else {
    switch (plan->physical) {
      case Physical::Int32:
      case Physical::Int64:
      case Physical::Float:
      case Physical::Double: {
        // The same decoding as values, into a column of its own.
        reset_column(s.column, store);
        start_values(encoding::PLAIN, bytes, psize, n, s);
        take_stored(n, s.column, s);
        dict.ints.swap(s.column.ints);
        dict.floats.swap(s.column.floats);
        dict.doubles.swap(s.column.doubles);
        break;
      }
      case Physical::ByteArray: {
        dict.offsets.resize(n + 1);
        dict.offsets[0] = 0;
        const std::uint64_t total =
            walk_strings(bytes, psize, n, "dictionary page ends early", dict.offsets.data() + 1);
        dict.data.assign(static_cast<std::size_t>(total) + kSlack, 0);
        dict_count = n;
        have_dict = true;
        if (out != nullptr && plan->flat) reserve_strings(*out, out_rows - static_cast<std::size_t>(out->length));
        std::size_t at = 0;
        for (std::size_t i = 0; i < n; ++i) {
          const std::uint32_t len = load_u32(bytes + at);
          if (len > 0) std::memcpy(dict.data.data() + dict.offsets[i], bytes + at + 4, len);
          at += 4 + static_cast<std::size_t>(len);
        }
        break;
      }
      default: {
        const int width = fixed_width(*plan);
        const auto w = static_cast<std::size_t>(width);
        if (n > psize / w) fail("dictionary page ends early");
        if (n * w != psize) exact_fail(psize - n * w);
        dict.offsets.resize(n + 1);
        for (std::size_t i = 0; i <= n; ++i) dict.offsets[i] = static_cast<std::uint32_t>(i * w);
        dict.data.assign(n * w + kSlack, 0);
        if (n > 0) std::memcpy(dict.data.data(), bytes, n * w);
        break;
      }
    }
  }
  dict_count = n;
  have_dict = true;
}

// Strings expanded from the dictionary take about its mean length per row:
// reserving that for the batch spares regrowing its bytes.
void ChunkDecoder::State::reserve_strings(Column& c, std::size_t rows) const {
  if (!have_dict || dict_count == 0 || keys_out) return;
  const std::uint64_t mean = dict.offsets[dict_count] / dict_count + 1;
  const auto cap =
      std::min({static_cast<std::uint64_t>(limits.max_output_bytes), std::uint64_t{1} << 30, budget->limit()});
  c.data.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(rows * mean, cap)));
}

// Each batch of a dictionary column carries the dictionary: copied from the
// chunk's, since the batch is the caller's to keep. The first copy is the
// dictionary page's own output; later ones count against the output limit,
// so a huge dictionary cannot be copied into batch after batch for free.
// Every copy is part of what its batch holds (the budget). The dictionary of
// a string chunk handed out as keys is copied from the one its values would
// be expanded from.
void ChunkDecoder::State::copy_dictionary(Column& c) {
  const bool values = plan->dictionary_out;
  const std::uint64_t entries = values ? store_count(dict.values, store) : dict_count;
  const std::uint64_t bytes = (values ? dict.values.data.size() : dict.offsets[dict_count]) + 8 * entries;
  if (dict_copies++ > 0) {
    if (out_bytes + bytes > static_cast<std::uint64_t>(limits.max_output_bytes)) {
      fail("dictionary copies exceed the size this file can hold");
    }
    out_bytes += bytes;
  }
  if (!expand(bytes)) return;  // the batch fails; its dictionary stays empty
  if (values) {
    c.offsets = dict.values.offsets;
    c.data = dict.values.data;
    c.ints = dict.values.ints;
    c.floats = dict.values.floats;
    c.doubles = dict.values.doubles;
    return;
  }
  c.offsets.assign(dict.offsets.begin(), dict.offsets.begin() + static_cast<std::ptrdiff_t>(dict_count) + 1);
  c.data.assign(reinterpret_cast<const char*>(dict.data.data()), dict.offsets[dict_count]);
}

// Takes bytes of strings beyond what pages hold from the batch's budget;
// false when they would take it past its limit, and then nothing may be
// written.
bool ChunkDecoder::State::expand(std::uint64_t bytes) {
  constexpr std::uint64_t kMany = std::uint64_t{1} << 62;
  expanded = std::min(expanded + std::min(bytes, kMany), kMany);
  return budget->take(bytes);
}

void ChunkDecoder::State::data_page(const PageHeader& h, const std::uint8_t* bytes, bool v2, Scratch& s) {
  saw_data = true;
  if (h.num_values < 0) fail("negative value count");
  const auto n = static_cast<std::size_t>(h.num_values);
  if (levels_done + h.num_values > num_values) fail("pages hold more values than the column chunk");
  if (plan->flat && rows_done + h.num_values > num_rows) fail("pages hold more rows than the row group");
  const auto psize = static_cast<std::size_t>(h.uncompressed_page_size);

  std::size_t at = 0;
  std::size_t rows = n;
  if (plan->max_rep > 0) {
    LevelReader rep;
    const std::size_t len = v2 ? static_cast<std::size_t>(h.repetition_levels_byte_length) : psize;
    at += rep.init(h.repetition_level_encoding, v2, plan->max_rep, bytes, len, n);
    // Rows start where the repetition level is 0 (old writers may begin a
    // v1 page inside a row; the counts still add up over the chunk).
    rows = rep.check(0);
  } else if (v2 && h.repetition_levels_byte_length != 0) {
    fail("repetition levels for a column without repetition");
  }
  std::size_t nn = n;
  if (plan->max_def > 0) {
    const std::size_t len = v2 ? static_cast<std::size_t>(h.definition_levels_byte_length) : psize - at;
    at += def.init(h.definition_level_encoding, v2, plan->max_def, bytes + at, len, n);
    nn = def.check(static_cast<std::uint8_t>(plan->max_def));
  } else if (v2 && h.definition_levels_byte_length != 0) {
    fail("definition levels for a required column");
  }
  if (at > psize) fail("levels run past the page");
  if (v2) {
    if (static_cast<std::size_t>(h.num_rows) != rows) fail("data page v2 row count disagrees with its levels");
    if (h.num_nulls < 0 || static_cast<std::size_t>(h.num_nulls) != n - nn) {
      fail("data page v2 null count disagrees with its levels");
    }
  }
  if (!plan->flat && rows_done + static_cast<std::int64_t>(rows) > num_rows) {
    fail("pages hold more rows than the row group");
  }
  // A leaf that is only checked keeps no strings beyond its page.
  if (!plan->flat) out_bytes = 0;
  start_values(h.encoding, bytes + at, psize - at, nn, s);
  rows_done += static_cast<std::int64_t>(rows);
  levels_done += h.num_values;
  if (plan->flat) {
    page_left = n;
    return;
  }
  // Checking the values above covered everything but dictionary indices,
  // which must lie inside the dictionary. Nothing is expanded: nothing of
  // this leaf is handed out.
  if (enc != encoding::PLAIN_DICTIONARY && enc != encoding::RLE_DICTIONARY) return;
  for (std::size_t left = nn; left > 0;) {
    const std::size_t k = std::min(left, kCheckWindow);
    scan_indices(k, s);
    left -= k;
  }
}

// ---- rows of a flat leaf ---------------------------------------------------

void ChunkDecoder::State::window(std::size_t rows, Column& c, Scratch& s) {
  const std::size_t base = static_cast<std::size_t>(c.length);
  Window w{nullptr, &s.segments, rows, rows, 1};
  if (plan->max_def > 0) {
    std::uint8_t* levels = s.levels.reserve(rows);
    w.levels = levels;
    w.valid = def.read(rows, levels, s.segments);
  } else {
    s.segments.assign(1, Segment{0, static_cast<std::uint32_t>(rows), Segment::Valid});
  }
  page_left -= rows;
  const bool nulls = w.valid < rows;
  const bool placed = take(w.valid, c, s, nulls ? &w : nullptr);
  if (nulls && !placed) {
    if (keys_out) {
      spread(c.keys, base, w);
    } else {
      switch (store) {
        case Store::Ints:
          spread(c.ints, base, w);
          break;
        case Store::Floats:
          spread(c.floats, base, w);
          break;
        case Store::Doubles:
          spread(c.doubles, base, w);
          break;
        case Store::Bytes:
          if (w.valid == 0) {
            // All null: the rows end where the batch's strings end.
            c.offsets.insert(c.offsets.end(), rows, c.offsets.back());
          } else {
            spread_offsets(c.offsets, base, w);
          }
          break;
      }
    }
  }
  add_validity(c, base, w);
  c.null_count += static_cast<std::int64_t>(rows - w.valid);
  c.length = static_cast<std::int64_t>(base + rows);
}

// ---- values: checking a page's value section --------------------------------

void ChunkDecoder::State::add_output(std::uint64_t bytes) {
  if (out_bytes + bytes > static_cast<std::uint64_t>(limits.max_output_bytes)) {
    fail("decoded strings exceed the size this file can hold");
  }
  out_bytes += bytes;
}

// Checks that the section [p, p + size) holds exactly n values in encoding
// `e`, and sets up reading them from the first.
void ChunkDecoder::State::start_values(int e, const std::uint8_t* p, std::size_t sz, std::size_t n, Scratch& s) {
  enc = e;
  vp = p;
  vsize = sz;
  vcount = n;
  vpos = 0;
  const Physical phys = plan->physical;
  if (e == encoding::PLAIN_DICTIONARY || e == encoding::RLE_DICTIONARY) {
    if (!have_dict) fail("dictionary-encoded page without a dictionary page");
    if (n == 0) return;
    if (sz < 1) fail("dictionary indices missing");
    const int bw = p[0];
    if (bw > 32) fail("dictionary index width " + std::to_string(bw) + " out of range");
    HybridDecoder check(p + 1, sz - 1, bw);
    check.skip(n);
    if (check.unread() != 0) exact_fail(check.unread());
    hybrid = HybridDecoder(p + 1, sz - 1, bw);
    return;
  }
  auto fixed = [&](std::size_t w, const char* what) {
    if (n == 0) return;
    if (n > sz / w) fail(what);
    if (n * w != sz) exact_fail(sz - n * w);
  };
  auto delta_numbers = [&] {
    if (n == 0) return;
    DeltaDecoder d(p, sz);
    if (d.total() != n) {
      fail("DELTA_BINARY_PACKED data holds " + std::to_string(d.total()) + " values, the page " + std::to_string(n));
    }
    s.lengths.resize(std::min(n, kCheckWindow));
    for (std::size_t left = n; left > 0;) {
      const std::size_t k = std::min(left, kCheckWindow);
      d.get(s.lengths.data(), k);
      left -= k;
    }
    if (d.end_of_values() != p + sz) exact_fail(static_cast<std::size_t>(p + sz - d.end_of_values()));
    delta.emplace(p, sz);
  };
  switch (phys) {
    case Physical::Boolean:
      if (e == encoding::PLAIN) {
        if (n == 0) return;
        if ((n + 7) / 8 > sz) fail("PLAIN boolean data ends early");
        if ((n + 7) / 8 != sz) exact_fail(sz - (n + 7) / 8);
      } else if (e == encoding::RLE) {
        if (n == 0) return;
        if (sz < 4) fail("RLE boolean data ends early");
        const std::uint32_t len = load_u32(p);
        if (len > sz - 4) fail("RLE boolean data ends early");
        HybridDecoder check(p + 4, len, 1);
        check.skip(n);
        if (check.unread() != 0 || len != sz - 4) exact_fail(check.unread() + (sz - 4 - len));
        hybrid = HybridDecoder(p + 4, len, 1);
      } else {
        unsupported(e, phys);
      }
      return;
    case Physical::Int32:
    case Physical::Int64:
      if (e == encoding::PLAIN) {
        fixed(phys == Physical::Int32 ? 4 : 8, "PLAIN data ends early");
      } else if (e == encoding::DELTA_BINARY_PACKED) {
        delta_numbers();
      } else if (e == encoding::BYTE_STREAM_SPLIT) {
        fixed(phys == Physical::Int32 ? 4 : 8, "BYTE_STREAM_SPLIT data ends early");
      } else {
        unsupported(e, phys);
      }
      return;
    case Physical::Float:
    case Physical::Double:
      if (e == encoding::PLAIN) {
        fixed(phys == Physical::Float ? 4 : 8, "PLAIN data ends early");
      } else if (e == encoding::BYTE_STREAM_SPLIT) {
        fixed(phys == Physical::Float ? 4 : 8, "BYTE_STREAM_SPLIT data ends early");
      } else {
        unsupported(e, phys);
      }
      return;
    case Physical::ByteArray:
      if (e == encoding::PLAIN) {
        start_plain_bytes();
      } else if (e == encoding::DELTA_LENGTH_BYTE_ARRAY) {
        start_delta_lengths(s);
      } else if (e == encoding::DELTA_BYTE_ARRAY) {
        start_delta_bytes(0, s);
      } else {
        unsupported(e, phys);
      }
      return;
    case Physical::Int96:
    case Physical::FixedLenByteArray: {
      const auto w = static_cast<std::size_t>(fixed_width(*plan));
      if (e == encoding::PLAIN) {
        fixed(w, "PLAIN fixed-length data ends early");
      } else if (e == encoding::BYTE_STREAM_SPLIT && phys == Physical::FixedLenByteArray) {
        fixed(w, "BYTE_STREAM_SPLIT data ends early");
      } else if (e == encoding::DELTA_BYTE_ARRAY && phys == Physical::FixedLenByteArray) {
        start_delta_bytes(fixed_width(*plan), s);
        return;
      } else {
        unsupported(e, phys);
      }
      if (n > 0) add_output(n * w);
      return;
    }
  }
}

void ChunkDecoder::State::start_plain_bytes() {
  if (vcount == 0) return;
  add_output(walk_strings(vp, vsize, vcount, "PLAIN byte array data ends early", nullptr));
}

namespace {

// Lengths from a DELTA_BINARY_PACKED run of exactly n values, checked in
// windows; returns where the run ends and adds their total to `total`.
const std::uint8_t* check_delta_lengths(const std::uint8_t* p, std::size_t size, std::size_t n,
                                        std::vector<std::int64_t>& buf, const char* what, std::uint64_t& total) {
  DeltaDecoder d(p, size);
  if (d.total() != n) fail(std::string(what) + " holds " + std::to_string(d.total()) + " values, the page " + std::to_string(n));
  buf.resize(std::min(n, kCheckWindow));
  for (std::size_t left = n; left > 0;) {
    const std::size_t k = std::min(left, kCheckWindow);
    d.get(buf.data(), k);
    for (std::size_t i = 0; i < k; ++i) {
      if (buf[i] < 0 || buf[i] > INT32_MAX) fail(std::string(what) + ": length out of range");
      total += static_cast<std::uint64_t>(buf[i]);
    }
    left -= k;
  }
  return d.end_of_values();
}

}  // namespace

void ChunkDecoder::State::start_delta_lengths(Scratch& s) {
  const std::size_t n = vcount;
  if (n == 0) return;
  std::uint64_t total = 0;
  const std::uint8_t* q = check_delta_lengths(vp, vsize, n, s.lengths, "DELTA_LENGTH_BYTE_ARRAY", total);
  const auto avail = static_cast<std::uint64_t>(vp + vsize - q);
  if (total > avail) fail("DELTA_LENGTH_BYTE_ARRAY data ends early");
  if (total != avail) exact_fail(static_cast<std::size_t>(avail - total));
  add_output(total);
  delta.emplace(vp, vsize);
  vdata = q;
}

void ChunkDecoder::State::start_delta_bytes(int fixed, Scratch& s) {
  const std::size_t n = vcount;
  last_value.clear();
  if (n == 0) return;
  std::uint64_t prefix_total = 0;
  std::uint64_t suffix_total = 0;
  const std::uint8_t* q =
      check_delta_lengths(vp, vsize, n, s.lengths, "DELTA_BYTE_ARRAY prefixes", prefix_total);
  const std::uint8_t* suffixes = q;
  q = check_delta_lengths(q, static_cast<std::size_t>(vp + vsize - q), n, s.lengths, "DELTA_BYTE_ARRAY suffixes",
                          suffix_total);
  // Each prefix is shared with the value before: checked over both runs at once.
  DeltaDecoder pre(vp, vsize);
  DeltaDecoder suf(suffixes, static_cast<std::size_t>(vp + vsize - suffixes));
  s.lengths.resize(std::min(n, kCheckWindow));
  s.lengths2.resize(std::min(n, kCheckWindow));
  std::uint64_t total = 0;
  std::int64_t prev = 0;
  for (std::size_t left = n; left > 0;) {
    const std::size_t k = std::min(left, kCheckWindow);
    pre.get(s.lengths.data(), k);
    suf.get(s.lengths2.data(), k);
    for (std::size_t i = 0; i < k; ++i) {
      if (s.lengths[i] > prev) fail("DELTA_BYTE_ARRAY prefix longer than the previous value");
      prev = s.lengths[i] + s.lengths2[i];
      if (fixed > 0 && prev != fixed) fail("DELTA_BYTE_ARRAY value of the wrong length");
      total += static_cast<std::uint64_t>(prev);
      // Checked as we go: shared prefixes can make the output far larger
      // than the page.
      if (out_bytes + total > static_cast<std::uint64_t>(limits.max_output_bytes)) add_output(total);
    }
    left -= k;
  }
  const auto avail = static_cast<std::uint64_t>(vp + vsize - q);
  if (suffix_total > avail) fail("DELTA_BYTE_ARRAY data ends early");
  if (suffix_total != avail) exact_fail(static_cast<std::size_t>(avail - suffix_total));
  add_output(total);
  delta.emplace(vp, vsize);
  delta2.emplace(suffixes, static_cast<std::size_t>(vp + vsize - suffixes));
  vdata = q;
}

// ---- values: taking them ---------------------------------------------------

bool ChunkDecoder::State::take(std::size_t n, Column& c, Scratch& s, const Window* nulls) {
  if (enc == encoding::PLAIN_DICTIONARY || enc == encoding::RLE_DICTIONARY) {
    if (n == 0) return false;
    return take_indices(n, c, s, nulls);
  }
  // Values of a dictionary column outside its dictionary page join the
  // batch's dictionary, and the rows take keys to them.
  const std::size_t first_new = store_count(c, store);
  take_stored(n, c, s);
  if (keys_out && n > 0) {
    if (first_new + n > static_cast<std::size_t>(INT32_MAX)) fail("dictionary larger than 32-bit keys can address");
    const std::size_t base = c.keys.size();
    c.keys.resize(base + n);
    for (std::size_t i = 0; i < n; ++i) c.keys[base + i] = static_cast<std::int32_t>(first_new + i);
  }
  return false;
}

// The next n values as stored (not dictionary indices), appended to c's
// value arrays.
void ChunkDecoder::State::take_stored(std::size_t n, Column& c, Scratch& s) {
  if (n == 0) return;
  const Physical phys = plan->physical;
  auto numbers = [&]<class Phys, class Out>(std::vector<Out>& v) {
    const std::size_t base = v.size();
    v.resize(base + n);
    Out* o = v.data() + base;
    constexpr std::size_t w = sizeof(Phys);
    if (enc == encoding::BYTE_STREAM_SPLIT) {
      for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t bytes[w];
        for (std::size_t k = 0; k < w; ++k) bytes[k] = vp[k * vcount + vpos + i];
        Phys x;
        std::memcpy(&x, bytes, w);
        o[i] = widen<Phys, Out>(x, plan->zero_extend);
      }
    } else if constexpr (std::is_same_v<Phys, Out>) {
      std::memcpy(o, vp + vpos * w, n * w);
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        Phys x;
        std::memcpy(&x, vp + (vpos + i) * w, w);
        o[i] = widen<Phys, Out>(x, plan->zero_extend);
      }
    }
    vpos += n;
  };
  auto delta_numbers = [&](bool narrow) {
    const std::size_t base = c.ints.size();
    c.ints.resize(base + n);
    std::int64_t* o = c.ints.data() + base;
    delta->get(o, n);
    if (narrow) {
      for (std::size_t i = 0; i < n; ++i) {
        o[i] = widen<std::int32_t, std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(o[i])),
                                                 plan->zero_extend);
      }
    }
  };
  // Offsets and data for n more strings whose lengths are `len(i)`.
  auto strings = [&](std::uint64_t total) -> char* {
    const std::size_t db = c.data.size();
    c.data.resize(db + static_cast<std::size_t>(total));
    return c.data.data() + db;
  };
  switch (phys) {
    case Physical::Boolean: {
      const std::size_t base = c.ints.size();
      c.ints.resize(base + n);
      std::int64_t* o = c.ints.data() + base;
      if (enc == encoding::PLAIN) {
        for (std::size_t i = 0; i < n; ++i, ++vpos) o[i] = (vp[vpos >> 3] >> (vpos & 7)) & 1;
      } else {
        s.bools.resize(n);
        hybrid.get(s.bools.data(), n);
        for (std::size_t i = 0; i < n; ++i) o[i] = s.bools[i] & 1;
      }
      return;
    }
    case Physical::Int32:
    case Physical::Int64:
      if (enc == encoding::DELTA_BINARY_PACKED) {
        delta_numbers(phys == Physical::Int32);
      } else if (phys == Physical::Int32) {
        numbers.template operator()<std::int32_t>(c.ints);
      } else {
        numbers.template operator()<std::int64_t>(c.ints);
      }
      return;
    case Physical::Float:
      numbers.template operator()<float>(c.floats);
      return;
    case Physical::Double:
      numbers.template operator()<double>(c.doubles);
      return;
    default:
      break;
  }
  // Strings.
  const std::size_t ob = c.offsets.size();
  c.offsets.resize(ob + n);
  std::int64_t* off = c.offsets.data() + ob;
  std::int64_t cur = off[-1];
  if (enc == encoding::PLAIN && phys == Physical::ByteArray) {
    std::size_t at = vpos;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t len = load_u32(vp + at);
      at += 4 + static_cast<std::size_t>(len);
      off[i] = cur += len;
    }
    char* dst = strings(static_cast<std::uint64_t>(cur - off[-1]));
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t len = load_u32(vp + vpos);
      std::memcpy(dst, vp + vpos + 4, len);
      dst += len;
      vpos += 4 + static_cast<std::size_t>(len);
    }
    return;
  }
  if (enc == encoding::DELTA_LENGTH_BYTE_ARRAY) {
    s.lengths.resize(n);
    delta->get(s.lengths.data(), n);
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
      total += static_cast<std::uint64_t>(s.lengths[i]);
      off[i] = cur += s.lengths[i];
    }
    std::memcpy(strings(total), vdata, static_cast<std::size_t>(total));
    vdata += total;
    return;
  }
  if (enc == encoding::DELTA_BYTE_ARRAY) {
    s.lengths.resize(n);
    s.lengths2.resize(n);
    delta->get(s.lengths.data(), n);
    delta2->get(s.lengths2.data(), n);
    std::uint64_t total = 0;
    std::uint64_t shared = 0;
    for (std::size_t i = 0; i < n; ++i) {
      total += static_cast<std::uint64_t>(s.lengths[i] + s.lengths2[i]);
      shared += static_cast<std::uint64_t>(s.lengths[i]);
    }
    // Prefixes are copies of the value before: bytes the page does not hold.
    if (!expand(shared)) {
      // The batch fails: its rows end where its strings end, as if empty.
      std::fill_n(off, n, cur);
      return;
    }
    const std::size_t db = c.data.size();
    strings(total);
    char* base = c.data.data();
    std::size_t at = db;
    // The value before the first is kept from the last call.
    const char* prev = last_value.data();
    std::size_t prev_len = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const auto pre = static_cast<std::size_t>(s.lengths[i]);
      const auto suf = static_cast<std::size_t>(s.lengths2[i]);
      if (pre > 0) std::memcpy(base + at, prev, pre);
      if (suf > 0) std::memcpy(base + at + pre, vdata, suf);
      vdata += suf;
      prev = base + at;
      prev_len = pre + suf;
      at += prev_len;
      off[i] = cur += static_cast<std::int64_t>(prev_len);
    }
    last_value.assign(prev, prev_len);
    return;
  }
  // Fixed-width values as strings: PLAIN holds them one after another,
  // BYTE_STREAM_SPLIT holds byte k of every value in stream k.
  const auto w = static_cast<std::size_t>(fixed_width(*plan));
  for (std::size_t i = 0; i < n; ++i) off[i] = cur += static_cast<std::int64_t>(w);
  char* dst = strings(n * w);
  if (enc == encoding::PLAIN) {
    std::memcpy(dst, vp + vpos * w, n * w);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t k = 0; k < w; ++k) dst[i * w + k] = static_cast<char>(vp[k * vcount + vpos + i]);
    }
  }
  vpos += n;
}

// The next n dictionary indices into s.indices and s.pieces, checked against
// the dictionary. Long runs of one index are kept as pieces and never written
// out index by index.
void ChunkDecoder::State::scan_indices(std::size_t n, Scratch& s) {
  s.indices.resize(n);
  s.pieces.clear();
  std::uint32_t* idx = s.indices.data();
  std::uint32_t top = 0;
  for (std::size_t k = 0; k < n;) {
    std::size_t len = 0;
    std::uint32_t v = 0;
    if (hybrid.stretch(idx + k, n - k, len, v)) {
      top = std::max(top, v);
      if (len >= kLongRun) {
        s.pieces.push_back(Piece{static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(len), true, v});
        k += len;
        continue;
      }
      std::fill_n(idx + k, len, v);
    } else {
      for (std::size_t i = k; i < k + len; ++i) top = std::max(top, idx[i]);
    }
    if (!s.pieces.empty() && !s.pieces.back().run) {
      s.pieces.back().len += static_cast<std::uint32_t>(len);
    } else {
      s.pieces.push_back(Piece{static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(len), false, 0});
    }
    k += len;
  }
  if (top >= dict_count) {
    fail("dictionary index " + std::to_string(top) + " beyond the dictionary's " + std::to_string(dict_count) +
         " entries");
  }
}

// The next n dictionary indices, kept as keys (a dictionary column) or
// expanded into values.
bool ChunkDecoder::State::take_indices(std::size_t n, Column& c, Scratch& s, const Window* nulls) {
  scan_indices(n, s);
  const std::uint32_t* idx = s.indices.data();
  // Appended piece by piece, so that runs are written once, not zeroed first.
  auto numbers = [&]<class T, class D>(const D* d, std::vector<T>& v) {
    v.reserve(v.size() + n);
    for (const Piece& p : s.pieces) {
      if (p.run) {
        v.insert(v.end(), p.len, static_cast<T>(d[p.value]));
      } else {
        const std::size_t base = v.size();
        v.resize(base + p.len);
        T* o = v.data() + base - p.begin;
        for (std::size_t i = p.begin; i < p.begin + p.len; ++i) o[i] = static_cast<T>(d[idx[i]]);
      }
    }
  };
  if (keys_out) {
    // Keys are the indices themselves.
    c.keys.reserve(c.keys.size() + n);
    for (const Piece& p : s.pieces) {
      if (p.run) {
        c.keys.insert(c.keys.end(), p.len, static_cast<std::int32_t>(p.value));
      } else {
        c.keys.insert(c.keys.end(), idx + p.begin, idx + p.begin + p.len);
      }
    }
    return false;
  }
  switch (store) {
    case Store::Ints:
      numbers(dict.ints.data(), c.ints);
      return false;
    case Store::Floats:
      numbers(dict.floats.data(), c.floats);
      return false;
    case Store::Doubles:
      numbers(dict.doubles.data(), c.doubles);
      return false;
    case Store::Bytes:
      gather_bytes(n, c, s, nulls);
      return nulls != nullptr;
  }
  return false;
}

namespace {

// Offsets base + step, base + 2 step, ...: a run of one string appended to
// the offsets without zeroing them first.
struct Steps {
  using iterator_category = std::forward_iterator_tag;
  using value_type = std::int64_t;
  using difference_type = std::ptrdiff_t;
  using pointer = const std::int64_t*;
  using reference = std::int64_t;
  std::int64_t base;
  std::int64_t step;
  std::ptrdiff_t i;
  std::int64_t operator*() const { return base + step * (i + 1); }
  Steps& operator++() {
    ++i;
    return *this;
  }
  Steps operator++(int) {
    Steps was = *this;
    ++i;
    return was;
  }
  bool operator==(const Steps& o) const { return i == o.i; }
};

// `count` copies of [src, src + len) into dst.
void repeat_bytes(char* dst, const std::uint8_t* src, std::size_t len, std::size_t count) {
  const std::size_t total = count * len;
  if (total == 0) return;
  if (len == 1) {
    std::memset(dst, src[0], total);
    return;
  }
  // Doubling copies: a run of a million takes some twenty memcpy calls.
  std::memcpy(dst, src, len);
  for (std::size_t done = len; done < total;) {
    const std::size_t k = std::min(done, total - done);
    std::memcpy(dst + done, dst, k);
    done += k;
  }
}

// Where expanded strings go: the next byte, and the offset that ends the
// last row. The loops below keep both in locals, so that the stores of
// offsets cannot be taken to change them.
struct StringOut {
  char* dst;
  std::int64_t cur;
};

// The strings of indices idx[k, stop), into as many rows.
StringOut gather_strings(const std::uint32_t* off, const std::uint8_t* src, const std::uint32_t* idx, std::size_t k,
                         std::size_t stop, StringOut o, std::int64_t* out_off) {
  char* dst = o.dst;
  std::int64_t cur = o.cur;
  for (std::size_t i = k; i < stop; ++i) {
    const std::uint32_t begin = off[idx[i]];
    const std::uint32_t vlen = off[idx[i] + 1] - begin;
    copy_short(dst, src + begin, vlen);
    dst += vlen;
    cur += vlen;
    *out_off++ = cur;
  }
  return {dst, cur};
}

// The rows [begin, begin + len) of a window, null or taking the next index
// from idx[k]; k moves past the indices taken.
StringOut gather_mixed(const std::uint32_t* off, const std::uint8_t* src, const std::uint32_t* idx, std::size_t& k,
                       const std::uint8_t* levels, std::uint8_t max_def, std::size_t begin, std::size_t len,
                       StringOut o, std::int64_t* out_off) {
  char* dst = o.dst;
  std::int64_t cur = o.cur;
  std::size_t at = k;
  for (std::size_t r = begin; r < begin + len; ++r) {
    if (levels[r] == max_def) {
      const std::uint32_t b = off[idx[at]];
      const std::uint32_t vlen = off[idx[at] + 1] - b;
      ++at;
      copy_short(dst, src + b, vlen);
      dst += vlen;
      cur += vlen;
    }
    *out_off++ = cur;
  }
  k = at;
  return {dst, cur};
}

}  // namespace

// Expands the window's n indices into string bytes. With nulls, the values go
// straight into the window's rows (null rows take no bytes); without, one row
// per index.
void ChunkDecoder::State::gather_bytes(std::size_t n, Column& c, Scratch& s, const Window* nulls) {
  const std::uint32_t* off = dict.offsets.data();
  const std::uint8_t* src = dict.data.data();
  std::uint32_t* idx = s.indices.data();
  std::uint64_t total = 0;
  for (const Piece& p : s.pieces) {
    if (p.run) {
      total += static_cast<std::uint64_t>(off[p.value + 1] - off[p.value]) * p.len;
    } else {
      for (std::size_t i = p.begin; i < p.begin + p.len; ++i) total += off[idx[i] + 1] - off[idx[i]];
    }
  }
  add_output(total);
  const std::size_t rows = nulls != nullptr ? nulls->rows : n;
  if (!expand(total)) {
    // The batch fails: its rows end where its strings end, as if empty.
    c.offsets.insert(c.offsets.end(), rows, c.offsets.back());
    return;
  }
  c.offsets.reserve(c.offsets.size() + rows);
  const std::size_t db = c.data.size();
  // Slack on both sides lets values of up to kSlack bytes move as one block.
  c.data.resize(db + static_cast<std::size_t>(total) + kSlack);
  StringOut o{c.data.data() + db, c.offsets.back()};

  // Values [k, k + len) of the window into as many rows.
  std::size_t piece = 0;
  auto dense = [&](std::size_t k, std::size_t len) {
    const std::size_t end = k + len;
    while (k < end) {
      while (s.pieces[piece].begin + s.pieces[piece].len <= k) ++piece;
      const Piece& p = s.pieces[piece];
      const std::size_t stop = std::min<std::size_t>(end, p.begin + p.len);
      const std::size_t ob = c.offsets.size();
      if (p.run) {
        const std::uint32_t begin = off[p.value];
        const std::uint32_t vlen = off[p.value + 1] - begin;
        const auto count = static_cast<std::ptrdiff_t>(stop - k);
        c.offsets.insert(c.offsets.end(), Steps{o.cur, vlen, 0}, Steps{o.cur, vlen, count});
        repeat_bytes(o.dst, src + begin, vlen, stop - k);
        o.dst += static_cast<std::size_t>(vlen) * (stop - k);
        o.cur += static_cast<std::int64_t>(vlen) * count;
      } else {
        c.offsets.resize(ob + (stop - k));
        o = gather_strings(off, src, idx, k, stop, o, c.offsets.data() + ob);
      }
      k = stop;
    }
  };
  if (nulls == nullptr) {
    dense(0, n);
  } else {
    const auto& segs = *nulls->segments;
    if (std::any_of(segs.begin(), segs.end(), [](const Segment& g) { return g.kind == Segment::Mixed; })) {
      // Mixed rows take their indices one by one, runs included.
      for (const Piece& p : s.pieces) {
        if (p.run) std::fill_n(idx + p.begin, p.len, p.value);
      }
    }
    std::size_t k = 0;
    for (const Segment& g : segs) {
      switch (g.kind) {
        case Segment::Null:
          c.offsets.insert(c.offsets.end(), g.len, o.cur);
          break;
        case Segment::Valid:
          dense(k, g.len);
          k += g.len;
          break;
        case Segment::Mixed: {
          const std::size_t ob = c.offsets.size();
          c.offsets.resize(ob + g.len);
          o = gather_mixed(off, src, idx, k, nulls->levels, nulls->max_def, g.begin, g.len, o, c.offsets.data() + ob);
          break;
        }
      }
    }
  }
  c.data.resize(db + static_cast<std::size_t>(total));
}

}  // namespace vantor::parquet::detail
