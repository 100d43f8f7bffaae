// Shared by the Parquet reader tests: the fixture files written by real
// writers and by forge.py (made once per script version and cached in the
// temp directory),
// their expected contents, and the structural promises every batch keeps.
#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "parquet/reader.hpp"

namespace parquet_test {

namespace fs = std::filesystem;
using vantor::parquet::Column;
using vantor::parquet::ColumnType;
using vantor::parquet::RecordBatch;
using vantor::parquet::Reader;

// The error text of f(), or "" when it does not throw.
template <class F>
std::string error_of(F&& f) {
  try {
    f();
  } catch (const vantor::parquet::Error& e) {
    return e.what();
  }
  return "";
}

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string python() {
  const char* p = std::getenv("PYTHON");
  return p != nullptr && *p != '\0' ? p : "python3";
}

// Empty when the writers are not installed (the tests then skip).
inline const std::string& fixture_dir() {
  static const std::string dir = [] {
    const fs::path script = fs::path(VANTOR_SOURCE_DIR) / "tests/cpp/parquet/make_fixtures.py";
    const fs::path forger = fs::path(VANTOR_SOURCE_DIR) / "tests/cpp/parquet/forge.py";
    const std::string key = read_file(script) + '\n' + read_file(forger) + '\n' + python();
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a: a stable name per script and interpreter
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ULL;
    char name[64];
    std::snprintf(name, sizeof name, "vantor-parquet-fixtures-%016llx", static_cast<unsigned long long>(h));
    const fs::path base = fs::temp_directory_path() / name;
    if (fs::exists(base / "complete")) return base.string();
    // Several test processes may start at once: each writes its own copy and
    // the first rename wins.
    const fs::path tmp = base.string() + ".tmp" + std::to_string(::getpid());
    fs::remove_all(tmp);
    std::string cmd;
    for (const std::string& word : {python(), script.string(), tmp.string()}) {
      cmd.append(cmd.empty() ? "\"" : " \"").append(word).append("\"");
    }
    const int rc = std::system(cmd.c_str());
    if (rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 77) return std::string();
    if (rc != 0) {
      ADD_FAILURE() << "fixture script failed: " << cmd;
      return std::string();
    }
    std::ofstream(tmp / "complete") << "ok\n";
    std::error_code ec;
    fs::rename(tmp, base, ec);
    if (ec) fs::remove_all(tmp, ec);
    // Sets from earlier versions of the script, untouched for an hour, go.
    const auto hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::directory_iterator(base.parent_path(), ec)) {
      const std::string other = entry.path().filename().string();
      if (other.rfind("vantor-parquet-fixtures-", 0) == 0 && entry.path() != base &&
          entry.last_write_time(ec) < hour_ago) {
        fs::remove_all(entry.path(), ec);
      }
    }
    return base.string();
  }();
  return dir;
}

// Writes (or finds) the fixtures once, before the first test of a process.
class FixtureEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { fixture_dir(); }
};
inline ::testing::Environment* const kFixtureEnvironment =
    ::testing::AddGlobalTestEnvironment(new FixtureEnvironment);

#define PARQUET_FIXTURES_OR_SKIP()                                                        \
  do {                                                                                    \
    if (::parquet_test::fixture_dir().empty()) GTEST_SKIP() << "Parquet writers missing"; \
  } while (0)

inline std::string fixture(const std::string& name) { return fixture_dir() + "/" + name; }

inline rapidjson::Document load_json(const std::string& path) {
  rapidjson::Document d;
  const std::string text = read_file(path);
  d.Parse<rapidjson::kParseNanAndInfFlag | rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
  EXPECT_FALSE(d.HasParseError()) << path;
  return d;
}

inline std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (unsigned char c : bytes) {
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

// The promises a batch keeps whatever file it came from; the name bank
// relies on them without checking. Empty when they hold.
inline std::string broken_promise(const RecordBatch& b) {
  for (const Column& c : b.columns) {
    const std::string at = "column '" + c.name + "': ";
    if (c.length != b.num_rows) return at + "length differs from the batch";
    if (!c.validity.empty() && c.validity.size() < static_cast<std::size_t>((c.length + 7) / 8)) {
      return at + "validity too short";
    }
    const bool dict = c.type == ColumnType::Dictionary;
    const std::int64_t values = dict ? c.dictionary_size : c.length;
    if (dict) {
      if (c.keys.size() != static_cast<std::size_t>(c.length)) return at + "key count";
      for (std::int64_t i = 0; i < c.length; ++i) {
        if (c.is_valid(i) && (c.keys[static_cast<std::size_t>(i)] < 0 || c.keys[static_cast<std::size_t>(i)] >= values)) {
          return at + "key outside the dictionary";
        }
      }
    } else if (!c.keys.empty()) {
      return at + "keys without a dictionary";
    }
    int stores = 0;
    if (!c.offsets.empty()) {
      ++stores;
      if (c.offsets.size() != static_cast<std::size_t>(values) + 1) return at + "offset count";
      if (c.offsets[0] < 0) return at + "negative offset";
      for (std::size_t i = 1; i < c.offsets.size(); ++i) {
        if (c.offsets[i] < c.offsets[i - 1]) return at + "offsets go backwards";
      }
      if (static_cast<std::uint64_t>(c.offsets.back()) > c.data.size()) return at + "offsets past the data";
    }
    for (std::size_t n : {c.floats.size(), c.doubles.size(), c.ints.size()}) {
      if (n == 0) continue;
      ++stores;
      if (n != static_cast<std::size_t>(values)) return at + "value count";
    }
    if (stores > 1) return at + "values in more than one array";
    if (c.type == ColumnType::Float32 && c.floats.size() != static_cast<std::size_t>(c.length)) return at + "floats";
    if (c.type == ColumnType::Utf8 && c.offsets.size() != static_cast<std::size_t>(c.length) + 1) return at + "strings";
  }
  return {};
}

// Compares one column of a batch with rows [row0, row0 + n) of the expected
// column; returns the number of differing cells and describes the first.
inline std::size_t compare_column(const Column& c, const rapidjson::Value& exp, std::int64_t row0,
                                  std::string& first) {
  const std::string kind = exp["storage"].GetString();
  const rapidjson::Value* cells = exp.HasMember("values") && exp["values"].IsArray() ? &exp["values"] : nullptr;
  std::size_t bad = 0;
  auto note = [&](std::int64_t i, const std::string& what) {
    if (bad++ == 0) first = "column '" + c.name + "' row " + std::to_string(row0 + i) + ": " + what;
  };
  if (kind == "none" || cells == nullptr) return 0;
  const bool dict = c.type == ColumnType::Dictionary;
  for (std::int64_t i = 0; i < c.length; ++i) {
    const rapidjson::Value& e = (*cells)[static_cast<rapidjson::SizeType>(row0 + i)];
    if (e.IsNull() != !c.is_valid(i)) {
      note(i, e.IsNull() ? "expected null" : "unexpected null");
      continue;
    }
    if (e.IsNull()) continue;
    const auto k = static_cast<std::size_t>(dict ? c.keys[static_cast<std::size_t>(i)] : i);
    if (kind == "str" || kind == "bin") {
      const std::string got(c.value(static_cast<std::int64_t>(k)));
      const std::string want(e.GetString(), e.GetStringLength());
      if ((kind == "str" ? got : hex(got)) != want) note(i, "'" + got + "' instead of '" + want + "'");
    } else if (kind == "f32") {
      const float want = static_cast<float>(e.GetDouble());
      const float got = c.floats[k];
      if (!(std::isnan(want) && std::isnan(got)) && std::bit_cast<std::uint32_t>(want) != std::bit_cast<std::uint32_t>(got)) {
        note(i, std::to_string(got) + " instead of " + std::to_string(want));
      }
    } else if (kind == "f64") {
      const double want = e.GetDouble();
      const double got = c.doubles[k];
      if (!(std::isnan(want) && std::isnan(got)) && std::bit_cast<std::uint64_t>(want) != std::bit_cast<std::uint64_t>(got)) {
        note(i, std::to_string(got) + " instead of " + std::to_string(want));
      }
    } else {
      const std::int64_t got = c.ints[k];
      const bool same = e.IsUint64() ? static_cast<std::uint64_t>(got) == e.GetUint64() : got == e.GetInt64();
      if (!same) note(i, std::to_string(got) + " differs");
    }
  }
  return bad;
}

// Reads every batch and checks it against the expectation file: the
// batches of each row group are batch_rows long (the last one the rest);
// batch_rows 0 expects the reader's default, which exceeds every fixture's
// row groups.
inline void expect_contents(Reader& reader, const rapidjson::Document& exp, std::int64_t batch_rows = 0) {
  const auto& cols = exp["columns"];
  ASSERT_EQ(reader.schema().size(), cols.Size());
  for (rapidjson::SizeType i = 0; i < cols.Size(); ++i) {
    EXPECT_EQ(reader.schema()[i].name, cols[i]["name"].GetString());
    EXPECT_EQ(vantor::parquet::column_type_name(reader.schema()[i].type), cols[i]["type"].GetString()) << cols[i]["name"].GetString();
  }
  EXPECT_EQ(reader.num_rows(), exp["num_rows"].GetInt64());
  std::vector<std::int64_t> batches;
  for (const auto& group : exp["batches"].GetArray()) {
    for (std::int64_t left = group.GetInt64(); left > 0; left -= batch_rows) {
      batches.push_back(batch_rows == 0 ? left : std::min(left, batch_rows));
      if (batch_rows == 0) break;
    }
  }
  if (batch_rows > 0) reader.set_batch_rows(batch_rows);
  RecordBatch b;
  std::size_t bi = 0;
  std::int64_t row0 = 0;
  while (reader.next(b)) {
    ASSERT_LT(bi, batches.size());
    EXPECT_EQ(b.num_rows, batches[bi]);
    ASSERT_EQ(b.columns.size(), cols.Size());
    EXPECT_EQ(broken_promise(b), "");
    for (rapidjson::SizeType i = 0; i < cols.Size(); ++i) {
      const Column& c = b.columns[i];
      const auto& e = cols[i];
      EXPECT_EQ(c.name, e["name"].GetString());
      EXPECT_EQ(vantor::parquet::column_type_name(c.type), e["type"].GetString()) << c.name;
      if (e.HasMember("key_bits")) {
        EXPECT_EQ(c.dictionary_key_bits, e["key_bits"].GetInt()) << c.name;
        EXPECT_EQ(c.dictionary_key_signed, e["key_signed"].GetBool()) << c.name;
        EXPECT_EQ(vantor::parquet::column_type_name(c.dictionary_value_type), e["value_type"].GetString()) << c.name;
      }
      std::string first;
      const std::size_t bad = compare_column(c, e, row0, first);
      EXPECT_EQ(bad, 0U) << first;
      // The bitmap is there exactly when the batch has a null, and the null
      // count says how many.
      std::int64_t nulls = 0;
      if (e["values"].IsArray()) {
        for (std::int64_t r = 0; r < b.num_rows; ++r) {
          nulls += e["values"][static_cast<rapidjson::SizeType>(row0 + r)].IsNull() ? 1 : 0;
        }
        EXPECT_EQ(!c.validity.empty(), nulls > 0) << c.name;
      }
      EXPECT_EQ(c.null_count, nulls) << c.name;
    }
    row0 += b.num_rows;
    ++bi;
  }
  EXPECT_EQ(bi, batches.size());
  EXPECT_EQ(row0, exp["num_rows"].GetInt64());
}

}  // namespace parquet_test
