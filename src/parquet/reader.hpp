// A small Parquet reader for local files: footer metadata, the column types
// (from the embedded Arrow schema when there is one), and record batches of
// plain typed arrays with null bits, at most a set number of rows each. It
// depends on nothing of the engine. Every length and offset read from the
// file is checked against the bytes present, so a damaged file is an error,
// never a crash; and what it holds at once is bounded by a batch and a page,
// whatever row counts the file claims. What pages decompress to and what
// dictionaries expand to are bounded by the file's size (see Limits in
// detail.hpp): a small file cannot buy gigabytes with a few forged bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::parquet {

// Raised for every problem; what() is a description without a prefix.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Column types as an Arrow reader would report them.
enum class ColumnType : std::uint8_t {
  Utf8,             // strings, 32-bit offsets
  LargeUtf8,        // strings, 64-bit offsets
  Utf8View,
  Binary,
  LargeBinary,
  Dictionary,       // see Column::dictionary_key_bits / dictionary_value_type
  Float32,
  Float64,
  Boolean,
  Int8, Int16, Int32, Int64,
  UInt8, UInt16, UInt32, UInt64,
  Other,            // any type read only to validate the file
};

// The type's name in lower case as Arrow spells it: "utf8", "large_utf8",
// "utf8_view", "binary", "large_binary", "dictionary", "float32", "float64",
// "bool", "int8" ... "uint64", and "other".
std::string_view column_type_name(ColumnType type);

struct Column {
  std::string name;
  ColumnType type = ColumnType::Other;
  std::int64_t length = 0;
  // One bit per row, least significant bit first (Arrow layout); empty when the
  // batch has no nulls in this column.
  std::vector<std::uint8_t> validity;
  // Null rows of the batch: length when every row is null.
  std::int64_t null_count = 0;

  // Utf8 / LargeUtf8 / Binary values (and the dictionary's values): offsets has
  // length + 1 entries into data. Every column stored as Parquet BYTE_ARRAY,
  // FIXED_LEN_BYTE_ARRAY or INT96 is held this way, whatever its type.
  std::vector<std::int64_t> offsets;
  std::string data;

  // Dictionary: signed keys (widened to 32 bits; key_bits tells the declared
  // width) into the dictionary's values, which are held in offsets/data above
  // (or in the number arrays below, for a dictionary of numbers). Every batch
  // carries its own copy of the dictionary: the chunk's dictionary page, then
  // the values of this batch that its pages store outside the dictionary
  // (writers fall back to plain pages when a dictionary grows too large), so
  // the dictionary of one batch need not equal another's. Null rows hold 0.
  std::vector<std::int32_t> keys;
  int dictionary_key_bits = 0;
  bool dictionary_key_signed = true;
  ColumnType dictionary_value_type = ColumnType::Other;
  std::int64_t dictionary_size = 0;

  // Float32 values (Float64 columns are decoded into doubles).
  std::vector<float> floats;
  std::vector<double> doubles;

  // Boolean and integer values, and the integers under other types stored as
  // Parquet INT32/INT64 (dates, timestamps, ...), widened to 64 bits; UInt32
  // values are zero-extended, UInt64 values keep their bit pattern. Null rows
  // hold 0, as do the null rows of the other value arrays.
  std::vector<std::int64_t> ints;

  bool is_valid(std::int64_t i) const {
    return validity.empty() || ((validity[static_cast<std::size_t>(i >> 3)] >> (i & 7)) & 1U) != 0;
  }
  // Text of row i of a Utf8/LargeUtf8/Binary column, or dictionary entry k.
  std::string_view value(std::int64_t i) const {
    const auto begin = static_cast<std::size_t>(offsets[static_cast<std::size_t>(i)]);
    const auto end = static_cast<std::size_t>(offsets[static_cast<std::size_t>(i) + 1]);
    return std::string_view(data).substr(begin, end - begin);
  }
};

struct RecordBatch {
  std::int64_t num_rows = 0;
  std::vector<Column> columns;

  // Exact, case-sensitive lookup; throws Error naming the column when absent.
  const Column& column(std::string_view name) const;
};

struct Field {
  std::string name;
  ColumnType type = ColumnType::Other;
};

class Reader {
 public:
  // Reads and validates the footer and the schema.
  static Reader open(const std::string& path);
  // The same over a file's bytes held in memory.
  static Reader from_memory(std::string bytes);

  Reader(Reader&&) noexcept;
  Reader& operator=(Reader&&) noexcept;
  ~Reader();

  const std::vector<Field>& schema() const;
  std::int64_t num_rows() const;
  std::size_t num_row_groups() const;

  // Decodes the next batch, all columns, in file order; false at the end. A
  // batch holds at most batch_rows rows and never spans two row groups; a row
  // group is read in batches, each column chunk keeping its place between
  // them, so memory follows the batch size, not the row group's. Every column
  // is in every batch, with the batch's row count as its length. Row groups
  // without rows are decoded (so checked) but give no batch. A failure is the
  // first in column order within the batch; damage in a later page may only
  // be found by a later call. After a failure the rest of that row group is
  // skipped: a further call goes on with the next one.
  bool next(RecordBatch& out);

  // Rows per batch, at least 1. Unless set, 65536, or for a file of more
  // than 64 columns as many as make 2^22 cells (a batch holds at least 8
  // bytes a cell). Takes effect from the next batch on.
  void set_batch_rows(std::int64_t n);

  // Strings stored with a dictionary page come as the dictionary (off by
  // default). When on, each chunk of a Utf8 column that has a dictionary
  // page comes exactly as a dictionary<int32, string> column does: type
  // Dictionary, signed 32-bit keys, Utf8 values in offsets/data, pages that
  // fell back to PLAIN adding their values to the batch's dictionary (see
  // Column). A caller that maps strings to something of its own then does
  // so once per dictionary value instead of once per row, and no batch
  // holds a copy of every row's text. Chunks without a dictionary page stay
  // Utf8, so one column may change type between row groups. Takes effect
  // from the next batch on.
  void set_keep_dictionaries(bool on);

  // Threads that decode a batch's columns side by side: 1 (the default, and
  // what the engine uses, since it starts no threads of its own) decodes on
  // the calling thread only; 0 picks up to 8 by the machine's cores, for row
  // groups of at least 1 MiB; n > 1 uses up to n for every row group. The
  // batches are the same either way, and so is the error reported: the
  // first in column order. All threads have ended when next() returns.
  void set_threads(unsigned n);

 private:
  struct Impl;
  explicit Reader(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantor::parquet
