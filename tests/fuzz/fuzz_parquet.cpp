// The bare Parquet reader over fuzzed bytes: open from memory, decode the
// batches, and hold each to what the reader's header promises. Two readers go
// through the same bytes side by side, one on the calling thread and one on
// three threads: they must give the same batches and the same errors.
//
// parquet::Error is the one expected way out. Anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "parquet/reader.hpp"

namespace {

using vantor::parquet::Column;
using vantor::parquet::ColumnType;
using vantor::parquet::Reader;
using vantor::parquet::RecordBatch;
using vantor_fuzz::check;

bool is_text(ColumnType t) {
  return t == ColumnType::Utf8 || t == ColumnType::LargeUtf8 || t == ColumnType::Binary ||
         t == ColumnType::LargeBinary;
}

// Offsets into data, rising, count + 1 of them; every value read once so a
// wrong one shows under AddressSanitizer.
void check_values(const Column& c, std::int64_t count) {
  check(count >= 0 && c.offsets.size() == static_cast<std::size_t>(count) + 1, "offsets do not match the count");
  check(c.offsets.front() >= 0, "negative first offset");
  for (std::size_t i = 1; i < c.offsets.size(); ++i) {
    check(c.offsets[i - 1] <= c.offsets[i], "offsets fall");
  }
  check(static_cast<std::uint64_t>(c.offsets.back()) <= c.data.size(), "offsets run past the data");
  std::size_t bytes = 0;
  for (std::int64_t i = 0; i < count; ++i) bytes += c.value(i).size();
  check(bytes <= c.data.size(), "values longer than the data");
}

void check_column(const Column& c, std::int64_t rows) {
  check(c.length == rows, "a column's length is not the batch's row count");
  check(c.validity.empty() || c.validity.size() >= static_cast<std::size_t>((rows + 7) / 8),
        "null bits for fewer rows than the column has");
  const auto n = static_cast<std::size_t>(rows);
  if (is_text(c.type) && !c.offsets.empty()) check_values(c, rows);
  if (c.type == ColumnType::Dictionary && !c.keys.empty()) {
    check(c.keys.size() >= n, "fewer dictionary keys than rows");
    if (c.dictionary_value_type == ColumnType::Utf8 || c.dictionary_value_type == ColumnType::LargeUtf8) {
      check_values(c, c.dictionary_size);
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (!c.is_valid(static_cast<std::int64_t>(i))) continue;
      check(c.keys[i] >= 0 && c.keys[i] < c.dictionary_size, "a dictionary key outside the dictionary");
    }
  }
  if (c.type == ColumnType::Float32 && !c.floats.empty()) check(c.floats.size() >= n, "fewer floats than rows");
  if (c.type == ColumnType::Float64 && !c.doubles.empty()) check(c.doubles.size() >= n, "fewer doubles than rows");
  if (!c.ints.empty()) check(c.ints.size() >= n, "fewer integers than rows");
}

bool same_column(const Column& a, const Column& b) {
  const auto same_floats = [](const auto& x, const auto& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      // Bit patterns, so that NaN payloads compare too.
      if (std::string_view(reinterpret_cast<const char*>(&x[i]), sizeof x[i]) !=
          std::string_view(reinterpret_cast<const char*>(&y[i]), sizeof y[i])) {
        return false;
      }
    }
    return true;
  };
  return a.name == b.name && a.type == b.type && a.length == b.length && a.validity == b.validity &&
         a.offsets == b.offsets && a.data == b.data && a.keys == b.keys &&
         a.dictionary_key_bits == b.dictionary_key_bits && a.dictionary_key_signed == b.dictionary_key_signed &&
         a.dictionary_value_type == b.dictionary_value_type && a.dictionary_size == b.dictionary_size &&
         same_floats(a.floats, b.floats) && same_floats(a.doubles, b.doubles) && a.ints == b.ints;
}

// Rows one input may decode (per reader) before the rest is left unread: a
// few bytes of file may claim millions of rows, and decoding them all tells
// no more than the first ones while it takes seconds under the sanitizers.
constexpr std::int64_t ROW_BUDGET = std::int64_t{1} << 18;
// Calls of next() one input may make: each failure moves on past its row
// group, so a file of many damaged row groups gives one failure per call.
constexpr int CALL_BUDGET = 4096;

struct Step {
  bool more = false;
  std::optional<std::string> error;
};

Step step(Reader& reader, RecordBatch& batch) {
  Step s;
  try {
    s.more = reader.next(batch);
  } catch (const vantor::parquet::Error& e) {
    s.error = e.what();
    s.more = true;
  }
  return s;
}

void check_same(const RecordBatch& x, const RecordBatch& y) {
  check(x.num_rows == y.num_rows && x.columns.size() == y.columns.size(), "a batch differs with threads");
  for (std::size_t c = 0; c < x.columns.size(); ++c) {
    check(same_column(x.columns[c], y.columns[c]), "a column differs with threads");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // One reader on the calling thread, one on three threads, step by step.
  std::optional<Reader> one;
  std::optional<Reader> many;
  std::optional<std::string> open_error;
  try {
    one.emplace(Reader::from_memory(bytes));
  } catch (const vantor::parquet::Error& e) {
    open_error = e.what();
  }
  try {
    many.emplace(Reader::from_memory(bytes));
    check(!open_error, "a file opens only the second time");
  } catch (const vantor::parquet::Error& e) {
    check(open_error && *open_error == e.what(), "the same bytes open with two different errors");
  }
  if (!one) return 0;
  one->set_threads(1);
  many->set_threads(3);
  // Half the inputs read dictionary-encoded strings as their dictionaries
  // (as the name bank does), half expanded; which half is the input's to say.
  const bool keep_dictionaries = size % 2 == 1;
  one->set_keep_dictionaries(keep_dictionaries);
  many->set_keep_dictionaries(keep_dictionaries);
  const std::size_t fields = one->schema().size();
  check(many->schema().size() == fields && many->num_rows() == one->num_rows() &&
            many->num_row_groups() == one->num_row_groups(),
        "the same bytes give two different schemas");

  std::int64_t rows = 0;
  for (int call = 0; call < CALL_BUDGET && rows < ROW_BUDGET; ++call) {
    RecordBatch x;
    RecordBatch y;
    const Step a = step(*one, x);
    const Step b = step(*many, y);
    check(a.more == b.more && a.error == b.error, "threads change the error or the end of the batches");
    if (!a.more) break;
    if (a.error) continue;
    check(x.num_rows > 0, "a batch without rows");
    check(x.columns.size() == fields, "a batch's columns do not match the schema");
    for (const Column& c : x.columns) check_column(c, x.num_rows);
    check_same(x, y);
    rows += x.num_rows;
  }
  return 0;
}
