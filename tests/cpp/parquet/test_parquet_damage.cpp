// Damaged copies of good files: cut short, cut inside the footer, cut inside
// the data, bits flipped, bytes overwritten. Each copy must give an Error or
// batches that keep every promise of the interface and equal the original's.
// The one change allowed: damage to the footer may change what the file says
// its columns are (a type in the embedded schema, say), and then what is read
// under the new types; damage inside the pages (which carry checksums) never.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "parquet/fixtures.hpp"
#include "parquet/reader.hpp"

using vantor::parquet::Column;
using vantor::parquet::ColumnType;
using vantor::parquet::Error;
using vantor::parquet::RecordBatch;
using vantor::parquet::Reader;

namespace {

void put_bits(std::string& out, const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }

// What the columns are: names and types.
void describe_schema(const RecordBatch& b, std::string& out) {
  for (const Column& c : b.columns) {
    out += c.name;
    out += '|';
    const int tags[] = {static_cast<int>(c.type), c.dictionary_key_bits, c.dictionary_key_signed ? 1 : 0,
                        static_cast<int>(c.dictionary_value_type)};
    put_bits(out, tags, sizeof tags);
  }
}

// Everything a batch says, as one string.
void describe(const RecordBatch& b, std::string& out) {
  put_bits(out, &b.num_rows, sizeof b.num_rows);
  for (const Column& c : b.columns) {
    for (std::int64_t i = 0; i < c.length; ++i) out += c.is_valid(i) ? '1' : '0';
    const std::int64_t values = c.type == ColumnType::Dictionary ? c.dictionary_size : c.length;
    if (!c.offsets.empty()) {
      for (std::int64_t k = 0; k < values; ++k) {
        const std::string_view v = c.value(k);
        const auto len = static_cast<std::uint32_t>(v.size());
        put_bits(out, &len, 4);
        out += v;
      }
    }
    put_bits(out, c.keys.data(), c.keys.size() * sizeof(std::int32_t));
    put_bits(out, c.floats.data(), c.floats.size() * sizeof(float));
    put_bits(out, c.doubles.data(), c.doubles.size() * sizeof(double));
    put_bits(out, c.ints.data(), c.ints.size() * sizeof(std::int64_t));
  }
}

enum class Result { Refused, Same, Retyped, Wrong };

struct Reading {
  std::string schema;
  std::string data;
};

// Reads a file to the end in batches of batch_rows; promises are checked on
// every batch.
Reading read_all(const std::string& bytes, std::string& broken, std::int64_t batch_rows) {
  Reading out;
  Reader r = Reader::from_memory(bytes);
  r.set_batch_rows(batch_rows);
  RecordBatch b;
  while (r.next(b)) {
    const std::string why = parquet_test::broken_promise(b);
    if (!why.empty() && broken.empty()) broken = why;
    if (out.schema.empty()) describe_schema(b, out.schema);
    describe(b, out.data);
  }
  return out;
}

Result read_copy(const std::string& bytes, const Reading& original, std::string& broken, std::int64_t batch_rows) {
  Reading seen;
  try {
    seen = read_all(bytes, broken, batch_rows);
  } catch (const Error&) {
    return Result::Refused;
  }
  if (seen.data == original.data) return Result::Same;
  return seen.schema == original.schema ? Result::Wrong : Result::Retyped;
}

std::uint32_t footer_length(const std::string& file) {
  std::uint32_t n = 0;
  std::memcpy(&n, file.data() + file.size() - 8, 4);
  return n;
}

// A file whose footer is `footer`, framed as it should be.
std::string framed(std::string body, std::string_view footer) {
  const auto n = static_cast<std::uint32_t>(footer.size());
  body.append(footer);
  body.append(reinterpret_cast<const char*>(&n), 4);
  body.append("PAR1");
  return body;
}

class DamagedCopies : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedCopies, RefusedOrIntact) {
  PARQUET_FIXTURES_OR_SKIP();
  const std::string good = parquet_test::read_file(parquet_test::fixture(std::string(GetParam()) + ".parquet"));
  std::string broken;
  // Whole row groups at once, and batches that end inside pages (the files'
  // row groups hold 70 rows).
  constexpr std::int64_t kBatches[] = {65536, 16};
  const Reading original[] = {read_all(good, broken, kBatches[0]), read_all(good, broken, kBatches[1])};
  ASSERT_EQ(broken, "");
  const std::size_t n = good.size();
  const std::uint32_t flen = footer_length(good);
  const std::size_t data_end = n - 8 - flen;
  const std::string_view footer(good.data() + data_end, flen);
  const std::string body = good.substr(0, data_end);

  std::size_t counts[4] = {0, 0, 0, 0};
  std::size_t wrong = 0;
  std::string first_wrong;
  auto check = [&](const std::string& copy, bool inside_pages, const std::string& what) {
    for (int k = 0; k < 2; ++k) {
      const Result r = read_copy(copy, original[k], broken, kBatches[k]);
      if (k == 0) ++counts[static_cast<int>(r)];
      if (r == Result::Wrong || (r == Result::Retyped && inside_pages)) {
        if (wrong++ == 0) first_wrong = what + " (batches of " + std::to_string(kBatches[k]) + ")";
      }
      if (!broken.empty() && first_wrong.empty()) first_wrong = what + ": " + broken;
    }
  };

  for (std::size_t k = 0; k < n; k += 7) check(good.substr(0, k), false, "cut at " + std::to_string(k));
  for (std::size_t k = 0; k < flen; ++k) check(framed(body, footer.substr(0, k)), false, "footer cut at " + std::to_string(k));
  for (std::size_t k = 0; k < data_end; k += 13) {
    check(framed(body.substr(0, k), footer), false, "data cut at " + std::to_string(k));
  }

  std::mt19937_64 rng(20240101);
  for (int i = 0; i < 6000; ++i) {
    std::string copy = good;
    // Half the damage lands in the footer, half in the pages.
    const std::size_t at = i % 2 == 0 ? data_end + rng() % flen : 4 + rng() % (data_end - 4);
    const int kind = static_cast<int>(rng() % 4);
    if (kind < 2) {
      copy[at] = static_cast<char>(copy[at] ^ (1 << (rng() % 8)));
    } else if (kind == 2) {
      copy[at] = static_cast<char>(rng() % 2 == 0 ? 0x00 : 0xFF);
    } else {
      copy[at] = static_cast<char>(rng());
    }
    check(copy, at < data_end, "byte " + std::to_string(at) + " damaged (" + std::to_string(kind) + ")");
  }

  EXPECT_TRUE(broken.empty()) << first_wrong;
  EXPECT_EQ(wrong, 0U) << "first: " << first_wrong;
  std::cout << "refused " << counts[0] << ", unchanged " << counts[1] << ", retyped by footer damage " << counts[2]
            << "\n";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedCopies, ::testing::Values("robust_v1_zstd", "robust_v2_none"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
