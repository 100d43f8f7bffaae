// The reader against files written by pyarrow, DuckDB and polars: every cell
// must come back as the writer was given it, with the types an Arrow reader
// reports, and every refusal must say why.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "parquet/fixtures.hpp"
#include "parquet/reader.hpp"

using parquet_test::error_of;
using parquet_test::fixture;
using parquet_test::load_json;
using parquet_test::read_file;
using vantor::parquet::Column;
using vantor::parquet::ColumnType;
using vantor::parquet::Error;
using vantor::parquet::RecordBatch;
using vantor::parquet::Reader;

namespace {

std::string drain(Reader& r) {
  RecordBatch b;
  return error_of([&] {
    while (r.next(b)) {
    }
  });
}

class WrittenFile : public ::testing::TestWithParam<const char*> {};

TEST_P(WrittenFile, EveryCellAsWritten) {
  PARQUET_FIXTURES_OR_SKIP();
  const std::string name = GetParam();
  const rapidjson::Document exp = load_json(fixture(name + ".json"));
  Reader r = Reader::open(fixture(name + ".parquet"));
  parquet_test::expect_contents(r, exp);
  // The same bytes from memory read the same, and so do chunks decoded side
  // by side.
  Reader m = Reader::from_memory(read_file(fixture(name + ".parquet")));
  parquet_test::expect_contents(m, exp);
  Reader t = Reader::open(fixture(name + ".parquet"));
  t.set_threads(3);
  parquet_test::expect_contents(t, exp);
}

// Row groups read in batches of any size come to the same cells: each
// column chunk keeps its place (page, levels, values, dictionary) from one
// batch to the next, pages start and end inside batches, and every batch of
// a dictionary column carries the dictionary its keys point into.
TEST_P(WrittenFile, SameCellsInBatchesOfAnySize) {
  PARQUET_FIXTURES_OR_SKIP();
  const std::string name = GetParam();
  const rapidjson::Document exp = load_json(fixture(name + ".json"));
  for (const std::int64_t rows : {1, 7, 100, 999}) {
    SCOPED_TRACE("batches of " + std::to_string(rows));
    Reader r = Reader::open(fixture(name + ".parquet"));
    parquet_test::expect_contents(r, exp, rows);
  }
  Reader t = Reader::from_memory(read_file(fixture(name + ".parquet")));
  t.set_threads(3);
  parquet_test::expect_contents(t, exp, 64);
}

INSTANTIATE_TEST_SUITE_P(Writers, WrittenFile,
                         ::testing::Values("pa_dict_v1_zstd", "pa_dict_v2_none", "pa_plain_v1_none",
                                           "pa_plain_v2_zstd", "pa_fallback", "pa_no_arrow_schema",
                                           "pa_checksum_v2", "pa_delta", "pa_nested", "pa_int96", "pa_empty",
                                           "pa_legacy_ipc_schema", "pa_dictionary_values", "pa_declared_types",
                                           "duckdb_v1", "duckdb_v2", "duckdb_none", "polars_zstd",
                                           "polars_small_pages", "robust_v1_zstd", "robust_v2_none"),
                         [](const auto& info) { return std::string(info.param); });

// The expectations come from the files' embedded schemas; these pin the
// types the name bank depends on, so a change in the writers cannot hide a
// change here.
struct TypeCase {
  const char* file;
  const char* column;
  ColumnType type;
  int key_bits;
  ColumnType value_type;
};

TEST(ColumnTypes, FromEmbeddedSchemaOrParquetAnnotations) {
  PARQUET_FIXTURES_OR_SKIP();
  const TypeCase cases[] = {
      {"pa_dict_v1_zstd", "name", ColumnType::Utf8, 0, ColumnType::Other},
      {"pa_dict_v1_zstd", "big", ColumnType::LargeUtf8, 0, ColumnType::Other},
      {"pa_dict_v1_zstd", "cat32", ColumnType::Dictionary, 32, ColumnType::Utf8},
      {"pa_dict_v1_zstd", "cat8", ColumnType::Dictionary, 8, ColumnType::Utf8},
      {"pa_dict_v1_zstd", "frequency", ColumnType::Float32, 0, ColumnType::Other},
      {"pa_dict_v1_zstd", "country_share", ColumnType::Float64, 0, ColumnType::Other},
      {"pa_dict_v1_zstd", "blob", ColumnType::Binary, 0, ColumnType::Other},
      {"pa_dict_v1_zstd", "u32", ColumnType::UInt32, 0, ColumnType::Other},
      {"pa_dict_v1_zstd", "day", ColumnType::Other, 0, ColumnType::Other},
      {"pa_legacy_ipc_schema", "cat8", ColumnType::Dictionary, 8, ColumnType::Utf8},
      // Without an embedded schema, dictionary pages are plain strings.
      {"pa_no_arrow_schema", "cat32", ColumnType::Utf8, 0, ColumnType::Other},
      {"pa_no_arrow_schema", "big", ColumnType::Utf8, 0, ColumnType::Other},
      {"pa_no_arrow_schema", "u64", ColumnType::UInt64, 0, ColumnType::Other},
      {"duckdb_v1", "cat8", ColumnType::Utf8, 0, ColumnType::Other},
      {"duckdb_v1", "frequency", ColumnType::Float32, 0, ColumnType::Other},
      {"duckdb_v1", "i8", ColumnType::Int8, 0, ColumnType::Other},
      // polars stores large strings, and categories as unsigned 32-bit keys
      // over large strings.
      {"polars_zstd", "name", ColumnType::LargeUtf8, 0, ColumnType::Other},
      {"polars_zstd", "cat32", ColumnType::Dictionary, 32, ColumnType::LargeUtf8},
      {"polars_zstd", "cat8", ColumnType::Dictionary, 32, ColumnType::LargeUtf8},
      {"pa_nested", "items", ColumnType::Other, 0, ColumnType::Other},
      {"pa_nested", "pair", ColumnType::Other, 0, ColumnType::Other},
      // Dictionary values take the declared type, not the one the Parquet
      // annotation suggests (all of these are UTF-8 or plain byte arrays).
      {"pa_dictionary_values", "dict_string", ColumnType::Dictionary, 32, ColumnType::Utf8},
      {"pa_dictionary_values", "dict_large", ColumnType::Dictionary, 32, ColumnType::LargeUtf8},
      {"pa_dictionary_values", "dict_binary", ColumnType::Dictionary, 32, ColumnType::Binary},
      {"pa_dictionary_values", "dict16_large", ColumnType::Dictionary, 16, ColumnType::LargeUtf8},
      {"pa_declared_types", "dict_view", ColumnType::Dictionary, 32, ColumnType::Utf8View},
      // Byte arrays without a UTF-8 annotation, declared as strings.
      {"pa_declared_types", "dict_unannotated", ColumnType::Dictionary, 32, ColumnType::Utf8},
      {"pa_declared_types", "utf8_unannotated", ColumnType::Utf8, 0, ColumnType::Other},
  };
  for (const TypeCase& tc : cases) {
    SCOPED_TRACE(std::string(tc.file) + " " + tc.column);
    Reader r = Reader::open(fixture(std::string(tc.file) + ".parquet"));
    RecordBatch b;
    ASSERT_TRUE(r.next(b));
    const Column& c = b.column(tc.column);
    EXPECT_EQ(c.type, tc.type);
    EXPECT_EQ(c.dictionary_key_bits, tc.key_bits);
    if (tc.type == ColumnType::Dictionary) {
      EXPECT_EQ(c.dictionary_value_type, tc.value_type);
    }
  }
  Reader r = Reader::open(fixture("polars_zstd.parquet"));
  RecordBatch b;
  ASSERT_TRUE(r.next(b));
  EXPECT_FALSE(b.column("cat32").dictionary_key_signed);
  EXPECT_FALSE(b.column("cat8").dictionary_key_signed);
}

TEST(Batches, OnePerNonEmptyRowGroupReusingTheBatch) {
  PARQUET_FIXTURES_OR_SKIP();
  Reader r = Reader::open(fixture("pa_dict_v1_zstd.parquet"));
  EXPECT_EQ(r.num_rows(), 2600);
  EXPECT_EQ(r.num_row_groups(), 3U);
  RecordBatch b;
  std::vector<std::int64_t> sizes;
  while (r.next(b)) sizes.push_back(b.num_rows);
  EXPECT_EQ(sizes, (std::vector<std::int64_t>{1000, 1000, 600}));
  EXPECT_FALSE(r.next(b));
  EXPECT_EQ(b.num_rows, 0);

  Reader empty = Reader::open(fixture("pa_empty.parquet"));
  EXPECT_EQ(empty.num_rows(), 0);
  EXPECT_EQ(empty.schema().size(), 24U);
  EXPECT_FALSE(empty.next(b));

  // A moved reader carries on where it was.
  Reader a = Reader::open(fixture("pa_dict_v1_zstd.parquet"));
  ASSERT_TRUE(a.next(b));
  Reader moved = std::move(a);
  ASSERT_TRUE(moved.next(b));
  EXPECT_EQ(b.column("name").length, 1000);
}

TEST(Batches, ColumnLookupIsExact) {
  PARQUET_FIXTURES_OR_SKIP();
  Reader r = Reader::open(fixture("pa_dict_v1_zstd.parquet"));
  RecordBatch b;
  ASSERT_TRUE(r.next(b));
  EXPECT_EQ(b.column("gender").name, "gender");
  EXPECT_EQ(error_of([&] { b.column("kalvo_ipa"); }), "column 'kalvo_ipa' not found in schema");
  EXPECT_EQ(error_of([&] { b.column("Gender"); }), "column 'Gender' not found in schema");
  EXPECT_EQ(error_of([&] { b.column("gender "); }), "column 'gender ' not found in schema");
}

TEST(Refusals, CodecsOtherThanZstdAndNone) {
  PARQUET_FIXTURES_OR_SKIP();
  for (const char* codec : {"snappy", "gzip"}) {
    Reader r = Reader::open(fixture(std::string("pa_") + codec + ".parquet"));
    EXPECT_EQ(r.num_rows(), 2600);  // the footer is fine; the pages are not readable
    std::string upper = codec;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(drain(r), "unsupported compression codec " + upper + " in column 'name' (row group 0)");
  }
}

TEST(Refusals, DamagedPageInAColumnNobodyUses) {
  PARQUET_FIXTURES_OR_SKIP();
  for (unsigned threads : {1U, 4U}) {
    Reader r = Reader::open(fixture("pa_damaged_blob.parquet"));
    r.set_threads(threads);
    RecordBatch b;
    ASSERT_TRUE(r.next(b));  // row group 0 is intact
    const std::string err = error_of([&] { r.next(b); });
    EXPECT_NE(err.find("damaged page header"), std::string::npos) << err;
    EXPECT_NE(err.find("in column 'blob' (row group 1)"), std::string::npos) << err;
  }
}

TEST(Refusals, FirstFailureInColumnOrderWhateverTheThreads) {
  PARQUET_FIXTURES_OR_SKIP();
  // Every chunk fails to decode; the message names the first column.
  for (unsigned threads : {1U, 2U, 8U}) {
    Reader r = Reader::open(fixture("pa_snappy.parquet"));
    r.set_threads(threads);
    EXPECT_EQ(drain(r), "unsupported compression codec SNAPPY in column 'name' (row group 0)") << threads;
  }
}

TEST(Refusals, EmbeddedSchemaThatCannotBeRead) {
  PARQUET_FIXTURES_OR_SKIP();
  const std::pair<const char*, const char*> cases[] = {
      {"pa_schema_not_base64", "invalid ARROW:schema metadata: not base64"},
      {"pa_schema_truncated", "invalid ARROW:schema metadata: "},
      {"pa_schema_wrong_fields", "ARROW:schema has 2 fields, the Parquet schema 24"},
  };
  for (const auto& [file, message] : cases) {
    const std::string err = error_of([&] { Reader::open(fixture(std::string(file) + ".parquet")); });
    EXPECT_EQ(err.rfind(message, 0), 0U) << file << ": " << err;
  }
}

TEST(Refusals, NotAReadableFile) {
  PARQUET_FIXTURES_OR_SKIP();
  EXPECT_EQ(error_of([] { Reader::open(fixture("no such file.parquet")); }),
            "cannot open file: No such file or directory");
  EXPECT_EQ(error_of([] { Reader::open(parquet_test::fixture_dir()); }), "not a regular file");
}

// Damage to the frame of the file, made from a good file's bytes.
TEST(Refusals, DamagedFrame) {
  PARQUET_FIXTURES_OR_SKIP();
  const std::string good = read_file(fixture("pa_dict_v1_zstd.parquet"));
  const std::size_t n = good.size();
  std::uint32_t footer = 0;
  std::memcpy(&footer, good.data() + n - 8, 4);
  auto with_footer_length = [&](std::uint32_t len) {
    std::string s = good;
    std::memcpy(s.data() + n - 8, &len, 4);
    return s;
  };
  auto replaced = [&](std::size_t at, const char* bytes) {
    std::string s = good;
    s.replace(at, std::strlen(bytes), bytes);
    return s;
  };
  // The footer alone: every chunk it points to is gone.
  std::string footer_only("PAR1");
  footer_only.append(good, n - 8 - footer, std::string::npos);
  const std::pair<std::string, std::string> cases[] = {
      {"", "a file of 0 bytes is too small to be a Parquet file"},
      {"PAR1PAR1", "a file of 8 bytes is too small to be a Parquet file"},
      {std::string(100, 'x'), "not a Parquet file (the magic bytes are missing)"},
      {replaced(0, "XAR1"), "not a Parquet file (the magic bytes are missing)"},
      {good.substr(0, n - 1), "not a Parquet file (the magic bytes are missing)"},
      {replaced(n - 4, "PARE"), "encrypted Parquet files are not supported"},
      {with_footer_length(static_cast<std::uint32_t>(n)), "footer length " + std::to_string(n) + " exceeds the file"},
      {with_footer_length(3), "damaged metadata: "},
      {footer_only, "column chunk lies outside the file's data"},
  };
  for (const auto& [bytes, message] : cases) {
    const std::string err = error_of([&] { Reader::from_memory(bytes); });
    EXPECT_NE(err.find(message), std::string::npos) << "got: " << err;
  }
}

}  // namespace
