// Strings stored with a dictionary page, handed out as their dictionary
// (set_keep_dictionaries): every cell reads as it does expanded, whatever the
// batch size, with pages that fall back to PLAIN, nulls and several row
// groups; chunks without a dictionary page, and columns of other types, come
// exactly as they do without the option.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "parquet/fixtures.hpp"
#include "parquet/reader.hpp"

using parquet_test::fixture;
using vantor::parquet::Column;
using vantor::parquet::ColumnType;
using vantor::parquet::RecordBatch;
using vantor::parquet::Reader;

namespace {

// Row i's text, through its key in a dictionary column; nullopt for a null.
std::optional<std::string_view> cell(const Column& c, std::int64_t i) {
  if (!c.is_valid(i)) return std::nullopt;
  return c.type == ColumnType::Dictionary ? c.value(c.keys[static_cast<std::size_t>(i)]) : c.value(i);
}

// Bit patterns, so that NaNs compare too.
template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool identical(const Column& a, const Column& b) {
  return a.name == b.name && a.type == b.type && a.length == b.length && a.validity == b.validity &&
         a.null_count == b.null_count && a.offsets == b.offsets && a.data == b.data && a.keys == b.keys &&
         a.dictionary_key_bits == b.dictionary_key_bits && a.dictionary_key_signed == b.dictionary_key_signed &&
         a.dictionary_value_type == b.dictionary_value_type && a.dictionary_size == b.dictionary_size &&
         same_bits(a.floats, b.floats) && same_bits(a.doubles, b.doubles) && a.ints == b.ints;
}

struct Tally {
  int kept = 0;      // Utf8 column batches that came as dictionaries
  int plain = 0;     // Utf8 column batches that stayed Utf8
  int repeated = 0;  // kept batches whose dictionary holds a value twice
};

// One batch read with the option (on) against the same batch without (off).
void compare(const RecordBatch& off, const RecordBatch& on, Tally& t) {
  ASSERT_EQ(on.num_rows, off.num_rows);
  ASSERT_EQ(on.columns.size(), off.columns.size());
  // Keys inside their dictionary, before any is followed.
  ASSERT_EQ(parquet_test::broken_promise(on), "");
  for (std::size_t k = 0; k < off.columns.size(); ++k) {
    const Column& a = off.columns[k];
    const Column& b = on.columns[k];
    if (a.type != ColumnType::Utf8 || b.type == ColumnType::Utf8) {
      EXPECT_TRUE(identical(a, b)) << a.name;
      t.plain += a.type == ColumnType::Utf8 ? 1 : 0;
      continue;
    }
    ++t.kept;
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.type, ColumnType::Dictionary) << a.name;
    EXPECT_EQ(b.dictionary_key_bits, 32) << a.name;
    EXPECT_TRUE(b.dictionary_key_signed) << a.name;
    EXPECT_EQ(b.dictionary_value_type, ColumnType::Utf8) << a.name;
    EXPECT_EQ(b.length, a.length) << a.name;
    EXPECT_EQ(b.null_count, a.null_count) << a.name;
    EXPECT_EQ(b.validity.empty(), a.validity.empty()) << a.name;
    int bad = 0;
    for (std::int64_t i = 0; i < a.length; ++i) {
      if (cell(a, i) != cell(b, i) && bad++ == 0) ADD_FAILURE() << a.name << " row " << i;
    }
    // Values of pages that fell back to PLAIN join the dictionary row by row,
    // so a value the dictionary page holds comes again.
    std::set<std::string_view> seen;
    for (std::int64_t e = 0; e < b.dictionary_size; ++e) {
      if (!seen.insert(b.value(e)).second) {
        ++t.repeated;
        break;
      }
    }
  }
}

struct FileCase {
  const char* file;
  bool kept;      // some Utf8 chunks have dictionary pages
  bool plain;     // some Utf8 chunks have none
  bool repeated;  // some chunks fall back to PLAIN pages
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.file; }

class KeepDictionaries : public ::testing::TestWithParam<FileCase> {};

TEST_P(KeepDictionaries, SameCellsAsExpanded) {
  PARQUET_FIXTURES_OR_SKIP();
  const FileCase fc = GetParam();
  // 0: the default batch size, above every fixture's row groups.
  for (const std::int64_t rows : {0, 1, 7, 333}) {
    for (const unsigned threads : {1U, 3U}) {
      SCOPED_TRACE("batches of " + std::to_string(rows) + ", threads " + std::to_string(threads));
      Reader off = Reader::open(fixture(std::string(fc.file) + ".parquet"));
      Reader on = Reader::open(fixture(std::string(fc.file) + ".parquet"));
      on.set_keep_dictionaries(true);
      on.set_threads(threads);
      if (rows > 0) {
        off.set_batch_rows(rows);
        on.set_batch_rows(rows);
      }
      Tally t;
      RecordBatch a;
      RecordBatch b;
      while (off.next(a)) {
        ASSERT_TRUE(on.next(b));
        compare(a, b, t);
      }
      EXPECT_FALSE(on.next(b));
      EXPECT_EQ(t.kept > 0, fc.kept);
      EXPECT_EQ(t.plain > 0, fc.plain);
      EXPECT_EQ(t.repeated > 0, fc.repeated);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, KeepDictionaries,
    ::testing::Values(
        // Several row groups, nulls, v1 pages with zstd and v2 pages without.
        FileCase{"pa_dict_v1_zstd", true, false, false}, FileCase{"pa_dict_v2_none", true, false, false},
        // A dictionary limit of 300 bytes: chunks fall back to PLAIN midway.
        FileCase{"pa_fallback", true, false, true},
        // No dictionary pages at all.
        FileCase{"pa_plain_v1_none", false, true, false}, FileCase{"pa_delta", false, true, false},
        // Utf8 from the Parquet annotations, or declared over unannotated byte arrays.
        FileCase{"pa_no_arrow_schema", true, false, false}, FileCase{"pa_declared_types", true, false, false},
        // DuckDB writes dictionaries for some string columns only.
        FileCase{"duckdb_v1", true, true, false}),
    [](const auto& info) { return std::string(info.param.file); });

// The option takes effect from the next batch, also inside a column chunk:
// each batch is the one a reader with the option set throughout would give.
TEST(KeepDictionaries, SwitchedBetweenBatches) {
  PARQUET_FIXTURES_OR_SKIP();
  for (const char* file : {"pa_fallback", "pa_dict_v1_zstd"}) {
    SCOPED_TRACE(file);
    Reader ref[2] = {Reader::open(fixture(std::string(file) + ".parquet")),
                     Reader::open(fixture(std::string(file) + ".parquet"))};
    ref[1].set_keep_dictionaries(true);
    Reader r = Reader::open(fixture(std::string(file) + ".parquet"));
    RecordBatch want[2];
    RecordBatch got;
    // Row groups of 1300 (pa_fallback) or 1000 rows: batches of 97 switch
    // within every chunk, on and off, and each start with either setting.
    for (int batch = 0;; ++batch) {
      const bool keep = batch % 3 == 1;
      r.set_keep_dictionaries(keep);
      for (Reader* x : {&ref[0], &ref[1], &r}) x->set_batch_rows(97);
      const bool more = ref[0].next(want[0]);
      ASSERT_EQ(ref[1].next(want[1]), more);
      ASSERT_EQ(r.next(got), more);
      if (!more) break;
      for (std::size_t k = 0; k < got.columns.size(); ++k) {
        EXPECT_TRUE(identical(got.columns[k], want[keep ? 1 : 0].columns[k])) << "batch " << batch << ", "
                                                                               << got.columns[k].name;
      }
    }
  }
}

}  // namespace
