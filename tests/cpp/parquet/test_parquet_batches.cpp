// Row groups read a batch at a time: the batch size, where batches start and
// end, what a failure leaves, and files whose row groups claim millions of
// rows in a few bytes (made by forge.py), read in batches of bounded size
// with every cell as the runs in the file say.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parquet/fixtures.hpp"
#include "parquet/reader.hpp"

using parquet_test::error_of;
using parquet_test::fixture;
using parquet_test::load_json;
using vantor::parquet::Column;
using vantor::parquet::ColumnType;
using vantor::parquet::RecordBatch;
using vantor::parquet::Reader;

namespace {

std::vector<std::int64_t> batch_sizes(Reader& r) {
  std::vector<std::int64_t> sizes;
  RecordBatch b;
  while (r.next(b)) sizes.push_back(b.num_rows);
  return sizes;
}

TEST(BatchSize, SplitsEachRowGroupAndTakesEffectAtTheNextBatch) {
  PARQUET_FIXTURES_OR_SKIP();
  // Row groups of 1000, 1000 and 600 rows.
  Reader r = Reader::open(fixture("pa_dict_v1_zstd.parquet"));
  r.set_batch_rows(300);
  EXPECT_EQ(batch_sizes(r), (std::vector<std::int64_t>{300, 300, 300, 100, 300, 300, 300, 100, 300, 300}));

  Reader s = Reader::open(fixture("pa_dict_v1_zstd.parquet"));
  s.set_batch_rows(250);
  RecordBatch b;
  ASSERT_TRUE(s.next(b));
  ASSERT_TRUE(s.next(b));
  s.set_batch_rows(5000);
  EXPECT_EQ(batch_sizes(s), (std::vector<std::int64_t>{500, 1000, 600}));

  for (const std::int64_t bad : {0, -1}) {
    EXPECT_EQ(error_of([&] { r.set_batch_rows(bad); }), "a batch holds at least one row, not " + std::to_string(bad));
  }
}

TEST(BatchSize, AFailureGivesUpItsRowGroupOnly) {
  PARQUET_FIXTURES_OR_SKIP();
  // The second row group's blob column has a damaged page.
  Reader r = Reader::open(fixture("pa_damaged_blob.parquet"));
  r.set_batch_rows(400);
  RecordBatch b;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(r.next(b));
  const std::string err = error_of([&] { r.next(b); });
  EXPECT_NE(err.find("in column 'blob' (row group 1)"), std::string::npos) << err;
  // Reading on starts with the third row group.
  EXPECT_EQ(batch_sizes(r), (std::vector<std::int64_t>{400, 200}));
}

// ---- forged row counts -----------------------------------------------------

struct Run {
  std::int64_t count;
  std::int64_t value;
};

// Values of one column chunk, row by row, from the runs forge.py wrote.
class Expected {
 public:
  explicit Expected(const rapidjson::Value& chunk) {
    for (const auto& r : chunk["levels"].GetArray()) levels_.push_back({r[0].GetInt64(), r[1].GetInt64()});
    for (const auto& r : chunk["indices"].GetArray()) indices_.push_back({r[0].GetInt64(), r[1].GetInt64()});
    for (const auto& v : chunk["dictionary"].GetArray()) {
      if (v.IsString()) {
        strings_.emplace_back(v.GetString(), v.GetStringLength());
      } else {
        floats_.push_back(static_cast<float>(v.GetDouble()));
      }
    }
  }
  // The dictionary index of the next row, or -1 for a null.
  std::int64_t next() {
    while (levels_[l_].count == 0) ++l_;
    --levels_[l_].count;
    if (levels_[l_].value == 0) return -1;
    while (indices_[i_].count == 0) ++i_;
    --indices_[i_].count;
    return indices_[i_].value;
  }
  const std::vector<std::string>& strings() const { return strings_; }
  const std::vector<float>& floats() const { return floats_; }

 private:
  std::vector<Run> levels_;
  std::vector<Run> indices_;
  std::vector<std::string> strings_;
  std::vector<float> floats_;
  std::size_t l_ = 0;
  std::size_t i_ = 0;
};

// Reads a forged file in batches of `rows` and checks every cell; returns
// the batch sizes.
std::vector<std::int64_t> read_forged(const std::string& name, std::int64_t rows) {
  const rapidjson::Document runs = load_json(fixture(name + ".runs.json"));
  Reader r = Reader::open(fixture(name + ".parquet"));
  if (rows > 0) r.set_batch_rows(rows);
  std::vector<std::int64_t> sizes;
  RecordBatch b;
  rapidjson::SizeType group = 0;
  std::int64_t left = 0;
  std::vector<Expected> expected;
  while (r.next(b)) {
    sizes.push_back(b.num_rows);
    while (left == 0) {
      expected.clear();
      for (const Column& c : b.columns) expected.emplace_back(runs[group][c.name.c_str()]);
      // The row group's rows: the sum of its level runs.
      left = 0;
      for (const auto& run : runs[group]["name"]["levels"].GetArray()) left += run[0].GetInt64();
      ++group;
    }
    EXPECT_EQ(parquet_test::broken_promise(b), "");
    EXPECT_LE(b.num_rows, left);
    left -= b.num_rows;
    for (std::size_t k = 0; k < b.columns.size(); ++k) {
      const Column& c = b.columns[k];
      Expected& e = expected[k];
      const bool is_float = c.type == ColumnType::Float32;
      EXPECT_EQ(c.type, is_float ? ColumnType::Float32 : ColumnType::Utf8) << c.name;
      if (c.length != b.num_rows) {
        ADD_FAILURE() << c.name << ": " << c.length << " rows in a batch of " << b.num_rows;
        return sizes;
      }
      std::int64_t nulls = 0;
      std::size_t bad = 0;
      for (std::int64_t i = 0; i < c.length; ++i) {
        const std::int64_t want = e.next();
        nulls += want < 0 ? 1 : 0;
        const auto at = static_cast<std::size_t>(i);
        const auto k = static_cast<std::size_t>(want);
        const bool same = want < 0 ? !c.is_valid(i) && (is_float ? c.floats[at] == 0 : c.value(i).empty())
                                   : c.is_valid(i) && (is_float ? c.floats[at] == e.floats()[k]
                                                                : c.value(i) == e.strings()[k]);
        if (!same && bad++ == 0) ADD_FAILURE() << c.name << " row " << i << " of a batch of " << b.num_rows;
      }
      EXPECT_EQ(c.null_count, nulls) << c.name;
      EXPECT_EQ(c.validity.empty(), nulls == 0) << c.name;
    }
  }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(group, runs.Size());
  return sizes;
}

TEST(ForgedClaims, TenMillionNullsComeInBatchesOfTheSetSize) {
  PARQUET_FIXTURES_OR_SKIP();
  // One row group of ten million rows in 8742 bytes: every column one run of nulls.
  const std::vector<std::int64_t> sizes = read_forged("forged_nulls", 0);
  ASSERT_EQ(sizes.size(), 153U);
  for (std::size_t i = 0; i + 1 < sizes.size(); ++i) ASSERT_EQ(sizes[i], 65536) << i;
  EXPECT_EQ(sizes.back(), 10'000'000 - 152 * 65536);

  Reader r = Reader::open(fixture("forged_nulls.parquet"));
  r.set_batch_rows(1 << 20);
  RecordBatch b;
  std::int64_t total = 0;
  while (r.next(b)) {
    total += b.num_rows;
    for (const Column& c : b.columns) {
      EXPECT_EQ(c.null_count, b.num_rows) << c.name;
      EXPECT_EQ(c.validity.size(), static_cast<std::size_t>((b.num_rows + 7) / 8)) << c.name;
    }
  }
  EXPECT_EQ(total, 10'000'000);
}

TEST(ForgedClaims, RunsOfOneValueAndOfNullsReadAsWritten) {
  PARQUET_FIXTURES_OR_SKIP();
  // Row groups of 0, 3,000,000 and 5 rows, each column one run of one
  // dictionary index: the empty row group gives no batch.
  EXPECT_EQ(read_forged("forged_one_value", 1'000'000),
            (std::vector<std::int64_t>{1'000'000, 1'000'000, 1'000'000, 5}));
  // Long and short runs of nulls and values, the values runs of two indices
  // that do not line up with them, cut by batches of every kind of size.
  for (const std::int64_t rows : {0, 1000, 65537, 4093}) {
    SCOPED_TRACE("batches of " + std::to_string(rows));
    const std::vector<std::int64_t> sizes = read_forged("forged_mixed", rows);
    const std::int64_t per = rows == 0 ? 65536 : rows;
    EXPECT_EQ(sizes.size(), static_cast<std::size_t>((1'000'003 + per - 1) / per + (70'000 + per - 1) / per));
  }
}

// Damage within a page is found when a batch reaches it: the batches before
// are whole, the failure names the column, and the rows of the batch that
// found it are never handed out.
TEST(ForgedClaims, DamageSurfacesWithTheBatchThatReachesIt) {
  PARQUET_FIXTURES_OR_SKIP();
  struct Case {
    const char* file;
    std::int64_t batch_rows;
    std::size_t good_batches;
    const char* message;
  };
  const char* short_chunk = "column chunk holds 199999 rows, its row group 200000 in column 'kalvo_ipa' (row group 0)";
  const char* long_page = "pages hold more values than the column chunk in column 'gender' (row group 0)";
  const char* index_beyond =
      "dictionary index 3 beyond the dictionary's 1 entries in column 'country_code' (row group 0)";
  const Case cases[] = {
      {"forged_short_chunk", 65536, 3, short_chunk},  {"forged_short_chunk", 1 << 20, 0, short_chunk},
      {"forged_long_page", 65536, 0, long_page},      {"forged_index_beyond", 65536, 2, index_beyond},
      {"forged_index_beyond", 100'000, 1, index_beyond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ", batches of " + std::to_string(c.batch_rows));
    Reader r = Reader::open(fixture(std::string(c.file) + ".parquet"));
    r.set_batch_rows(c.batch_rows);
    RecordBatch b;
    std::size_t good = 0;
    const std::string err = error_of([&] {
      while (r.next(b)) ++good;
    });
    EXPECT_EQ(good, c.good_batches);
    EXPECT_EQ(err, c.message);
  }
}

TEST(ForgedClaims, MoreCellsThanTheFileCanHoldAreRefused) {
  PARQUET_FIXTURES_OR_SKIP();
  // Each of its two row groups alone may claim as much; together they claim
  // more than a 64 KiB file may.
  const std::string err = error_of([] { Reader::open(fixture("forged_too_many_cells.parquet")); });
  EXPECT_EQ(err, "the row groups claim more than the 603979776 cells a file of this size can hold");
}

}  // namespace
