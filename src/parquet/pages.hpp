// Decoding one column chunk, its pages, levels and values, a batch of rows
// at a time: the decoder keeps its place (page, levels, values, dictionary)
// between batches, so what it holds is bounded by a batch and a page, never
// by the row count a row group claims.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "parquet/detail.hpp"
#include "parquet/reader.hpp"
#include "parquet/thrift.hpp"

struct ZSTD_DCtx_s;

namespace vantor::parquet::detail {

// Grow-only scratch memory, left uninitialised.
class Buffer {
 public:
  std::uint8_t* reserve(std::size_t n) {
    if (n > capacity_) {
      // Geometric, so chunks and pages of slowly rising size do not each
      // bring a fresh allocation (and fresh page faults).
      const std::size_t grown = std::max(n, capacity_ + capacity_ / 2);
      data_.reset(new std::uint8_t[grown]);
      capacity_ = grown;
    }
    return data_.get();
  }

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t capacity_ = 0;
};

// Where a file's bytes come from.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::uint64_t size() const = 0;
  // Bytes [offset, offset + n), in place or copied into buf (whose earlier
  // contents are then gone); the caller has checked that they lie inside
  // the file. Threads may read at once, each into a buffer of its own.
  virtual const std::uint8_t* read(std::uint64_t offset, std::size_t n, Buffer& buf) = 0;
};

struct LeafPlan {
  std::string name;  // dotted path, for messages
  Physical physical = Physical::ByteArray;
  int type_length = 0;  // bytes per value of FIXED_LEN_BYTE_ARRAY
  int max_def = 0;
  int max_rep = 0;
  // A top-level column without repetition: its values and null bits land in
  // the Column. Other leaves are decoded only to check them.
  bool flat = false;
  // The Column holds dictionary keys, and the dictionary in its value arrays.
  bool dictionary_out = false;
  // INT32 values widened as unsigned (a UInt32 column).
  bool zero_extend = false;
};

// Empties a column's value arrays and null bits, keeping their memory.
void clear_values(Column& c);

// A stretch of a window of definition levels: all null, all valid, or mixed
// (its levels are in the window's level buffer).
struct Segment {
  enum Kind : std::uint8_t { Null, Valid, Mixed };
  std::uint32_t begin;
  std::uint32_t len;
  Kind kind;
};

// A stretch of a window's dictionary indices: one index repeated, or
// indices as decoded (they are in the window's index buffer either way).
struct Piece {
  std::uint32_t begin;
  std::uint32_t len;
  bool run;
  std::uint32_t value;
};

// Memory a column chunk needs only for a while: while it reads a page, and
// while it has a dictionary. When not in use it goes back to the thread's
// Scratch, so the chunks of a row group decoded one after the other reuse
// the same memory rather than each growing (and faulting in) its own.
struct PageMemory {
  Buffer raw;   // page headers, and compressed pages until decompressed
  Buffer body;  // a page as its rows are read
};
struct DictionaryMemory {
  // The chunk's dictionary when values are expanded from it...
  std::vector<std::uint32_t> offsets;
  std::vector<std::uint8_t> data;
  std::vector<std::int64_t> ints;
  std::vector<float> floats;
  std::vector<double> doubles;
  // ... or, for a dictionary column, its values as each batch carries them.
  Column values;
};

// What a thread uses while decoding: nothing in it is needed beyond one
// call, so the decoders of many columns can share one.
class Scratch {
 public:
  Scratch() = default;
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  ZSTD_DCtx_s* zstd();

  Buffer levels;
  std::vector<Segment> segments;
  std::vector<std::uint32_t> indices;
  std::vector<Piece> pieces;
  std::vector<std::int64_t> lengths;
  std::vector<std::int64_t> lengths2;
  std::vector<std::uint8_t> bools;
  // The values of leaves that are checked, not handed out.
  Column column;
  // Spare memory for the next chunk that needs some.
  PageMemory page;
  DictionaryMemory dictionary;

 private:
  ZSTD_DCtx_s* zstd_ = nullptr;
};

// What the columns of one batch may still expand (Limits::max_batch_expansion,
// or less when the file's allowance is nearly spent), shared by the threads
// that decode them. Once a request goes past it, that request and every later
// one is refused: the columns then only count what they would write, so the
// memory stays bounded while they go on decoding (and finding damage), and
// the batch fails. Which column it fails in is decided afterwards from each
// column's count, in column order, so it does not depend on the threads.
class Budget {
 public:
  explicit Budget(std::uint64_t limit) : limit_(limit) {}
  // Counts n more bytes; true when they may be written.
  bool take(std::uint64_t n) {
    // No request counts for more than the limit, so the sum cannot wrap.
    n = std::min(n, limit_ + 1);
    return used_.fetch_add(n, std::memory_order_relaxed) + n <= limit_;
  }
  std::uint64_t limit() const { return limit_; }

 private:
  std::uint64_t limit_;
  std::atomic<std::uint64_t> used_{0};
};

class ChunkDecoder {
 public:
  explicit ChunkDecoder(const Limits& limits);
  ~ChunkDecoder();
  ChunkDecoder(const ChunkDecoder&) = delete;
  ChunkDecoder& operator=(const ChunkDecoder&) = delete;

  // Starts a column chunk of `size` bytes at `offset` in src (the plan and
  // the source must outlive it); num_values is its level count, and its
  // pages may decompress to `uncompressed` bytes in all. Throws for a codec
  // we cannot read and for counts beyond the limits.
  void start(const LeafPlan& plan, int codec, Source& src, std::uint64_t offset, std::size_t size,
             std::int64_t num_rows, std::int64_t num_values, std::int64_t uncompressed);
  // A flat leaf puts its next `rows` rows into out: values, null bits,
  // null_count, length, and for a dictionary column the dictionary (its
  // type fields are the caller's). Other leaves decode their pages until
  // `rows` more rows are covered, and leave out alone. With keep_dictionary
  // (strings only) a chunk that has a dictionary page hands out its keys
  // and dictionary as a dictionary column does, and read returns true;
  // otherwise the values are expanded. Strings made beyond the pages' own
  // bytes are taken from the budget (see expanded()).
  bool read(std::int64_t rows, Column& out, Scratch& scratch, bool keep_dictionary, Budget& budget);
  // The bytes the last read asked of its budget, whether granted or not.
  std::uint64_t expanded() const;
  // Once every row has been read: the pages left, which must hold no more
  // rows, and the chunk's totals. The dictionary's memory then goes back to
  // the scratch, for the next chunk.
  void finish(Scratch& scratch);

 private:
  struct State;
  std::unique_ptr<State> st_;
};

}  // namespace vantor::parquet::detail
