// Files that would make the reader decompress or expand much from little
// (forged by forge.py, or written by pyarrow, each 64 KiB: the limits follow
// the file's size) are refused, naming what they exceed, whether dictionaries
// are kept or not and on any number of threads; files of many columns come
// in shorter batches.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parquet/fixtures.hpp"
#include "parquet/reader.hpp"

using parquet_test::error_of;
using parquet_test::fixture;
using vantor::parquet::RecordBatch;
using vantor::parquet::Reader;

namespace {

// Rows read, or the error that stopped the file (opening included).
struct Outcome {
  std::int64_t rows = 0;
  std::string error;
};

Outcome read_all(const std::string& file, bool keep, unsigned threads) {
  Outcome o;
  o.error = error_of([&] {
    Reader r = Reader::open(fixture(file + ".parquet"));
    r.set_keep_dictionaries(keep);
    r.set_threads(threads);
    RecordBatch b;
    while (r.next(b)) o.rows += b.num_rows;
  });
  return o;
}

struct LimitCase {
  const char* file;
  const char* error;       // "" when the file reads
  const char* error_kept;  // with dictionaries kept
  std::int64_t rows;       // when it reads
};

TEST(Limits, RefusedNamingWhatTheyExceed) {
  PARQUET_FIXTURES_OR_SKIP();
  // 16 MiB + 128 bytes for each of the page's 530 compressed bytes.
  const char* past_bound =
      "page claims 16845060 bytes from 530, more than a page may decompress to in column 's' (row group 0)";
  const char* chunk_claim =
      "pages decompress to more than the 1572864 bytes their column chunk claims in column 's' (row group 0)";
  // 32 MiB + 32 bytes for each byte of the file.
  const char* file_claim =
      "the column chunks claim more than the 35651584 decompressed bytes a file of this size can hold";
  // 32 MiB + 16 bytes for each byte of the file, shared by a batch's columns:
  // c0's 20 MB fit, c1's do not.
  const char* two_values =
      "expanded strings exceed the 34603008 bytes a batch of a file of this size may hold in column 'c1' (row group 0)";
  const char* prefixes =
      "expanded strings exceed the 34603008 bytes a batch of a file of this size may hold in column 's' (row group 0)";
  const LimitCase cases[] = {
      {"forged_page_at_bound", "", "", 16845056 / 4},
      {"forged_page_past_bound", past_bound, past_bound, 0},
      {"forged_chunk_claim", chunk_claim, chunk_claim, 0},
      {"forged_file_claim", file_claim, file_claim, 0},
      // Kept as dictionaries, the values are not expanded at all.
      {"pa_two_long_values", two_values, "", 1000},
      {"pa_long_prefixes", prefixes, prefixes, 0},
  };
  for (const LimitCase& c : cases) {
    for (const bool keep : {false, true}) {
      for (const unsigned threads : {1U, 3U}) {
        SCOPED_TRACE(std::string(c.file) + (keep ? ", dictionaries kept" : "") + ", threads " +
                     std::to_string(threads));
        const Outcome o = read_all(c.file, keep, threads);
        const std::string want = keep ? c.error_kept : c.error;
        EXPECT_EQ(o.error, want);
        if (want.empty()) {
          EXPECT_EQ(o.rows, c.rows);
        }
      }
    }
  }
}

TEST(Limits, ManyColumnsMakeShorterBatches) {
  PARQUET_FIXTURES_OR_SKIP();
  struct WideCase {
    const char* file;
    std::int64_t batch_rows;  // 0: the default
    std::vector<std::int64_t> batches;
  };
  // One row group each; 2^22 cells a batch from 65 columns on.
  const WideCase cases[] = {
      {"pa_wide_64", 0, {50'000}},
      {"pa_wide_65", 0, {64'527, 5'473}},
      {"pa_wide_100", 0, {41'943, 8'057}},
      {"pa_wide_100", 65'536, {50'000}},
  };
  for (const WideCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ", batch rows " + std::to_string(c.batch_rows));
    Reader r = Reader::open(fixture(std::string(c.file) + ".parquet"));
    if (c.batch_rows > 0) r.set_batch_rows(c.batch_rows);
    std::vector<std::int64_t> sizes;
    RecordBatch b;
    while (r.next(b)) sizes.push_back(b.num_rows);
    EXPECT_EQ(sizes, c.batches);
  }
}

}  // namespace
