// Reading balanced_params.json. The reader walks the document as a stream of
// events rather than a tree: that tells integer literals (with or without a
// sign) from fractional ones, and lets the last of repeated keys win, both of
// which a DOM lookup would blur.
#include "realnames/bal_params.hpp"

#include <cstdlib>
#include <optional>
#include <vector>

#include <rapidjson/error/error.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "locale.hpp"
#include "realnames/name_bank.hpp"
#include "text.hpp"

namespace vantor::realnames {
namespace {

// What a JSON value turned out to be, as far as a row key cares.
struct Value {
  bool is_number = false;
  double as_double = 0.0;
  bool is_unsigned_integer = false;  // written without sign, fraction or exponent, within 64 bits
  std::uint64_t as_unsigned = 0;
};

constexpr Value NOT_A_NUMBER{};
Value number(double d) { return Value{true, d, false, 0}; }
Value unsigned_integer(std::uint64_t u) { return Value{true, static_cast<double>(u), true, u}; }

class Handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Handler> {
 public:
  BalancedParams params;

  bool Null() { return scalar(NOT_A_NUMBER); }
  bool Bool(bool) { return scalar(NOT_A_NUMBER); }
  // The reader reports a literal with a minus sign (even -0) through the
  // signed callbacks, and one without through the unsigned ones.
  bool Int(int i) { return scalar(number(static_cast<double>(i))); }
  bool Int64(std::int64_t i) { return scalar(number(static_cast<double>(i))); }
  bool Uint(unsigned u) { return scalar(unsigned_integer(u)); }
  bool Uint64(std::uint64_t u) { return scalar(unsigned_integer(u)); }
  bool Double(double d) { return scalar(number(d)); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return scalar(NOT_A_NUMBER); }
  bool String(const char*, rapidjson::SizeType, bool) { return scalar(NOT_A_NUMBER); }

  bool Key(const char* s, rapidjson::SizeType n, bool) {
    if (ignored_ > 0) return true;
    Frame& top = frames_.back();
    const std::string_view key(s, n);
    // A country's code is kept as it is; anywhere else only a handful of
    // names mean something, and a long key that is none of them needs no copy.
    if (top.kind == Kind::Countries || key.size() <= LONGEST_NAME) {
      top.key.assign(key);
    } else {
      top.key.clear();
    }
    return true;
  }

  bool StartObject() {
    open(true);
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    close();
    return true;
  }
  bool StartArray() {
    open(false);
    return true;
  }
  bool EndArray(rapidjson::SizeType) {
    close();
    return true;
  }

 private:
  enum class Kind { Root, Countries, Row };
  struct Frame {
    Kind kind;
    std::string key;       // the last key read in this object
    BalanceRow row;        // Row: filled as its keys arrive
    bool is_default = false;
    std::string code;      // Row of a country: its code
  };
  // Only the root, "countries" and the rows have a frame, so there are never
  // more than three. Whatever lies inside a value that means nothing here
  // (an array at the root, any key the file has no use for) is only counted,
  // however deep it nests.
  std::vector<Frame> frames_;
  std::size_t ignored_ = 0;  // open containers inside such a value

  static constexpr BalanceRow BUILT_IN{};
  static constexpr std::size_t LONGEST_NAME = std::string_view("countries").size();

  // A value that is not an object or array.
  bool scalar(const Value& value) {
    // A root that is not an object gives all defaults.
    if (frames_.empty() || ignored_ > 0) return true;
    Frame& top = frames_.back();
    switch (top.kind) {
      case Kind::Root:
        if (top.key == "_default") params.default_row = BUILT_IN;
        if (top.key == "countries") params.countries.clear();
        break;
      case Kind::Countries:
        params.countries.insert_or_assign(top.key, BUILT_IN);
        break;
      case Kind::Row:
        set_row_key(top.row, top.key, value);
        break;
    }
    return true;
  }

  static void set_row_key(BalanceRow& row, const std::string& key, const Value& value) {
    if (key == "w_ipa") {
      row.w_ipa = value.is_number ? value.as_double : BUILT_IN.w_ipa;
    } else if (key == "min") {
      row.min = value.is_number ? value.as_double : BUILT_IN.min;
    } else if (key == "cap") {
      row.cap = value.is_unsigned_integer ? value.as_unsigned : BUILT_IN.cap;
    }
  }

  void open(bool is_object) {
    if (ignored_ > 0) {
      ++ignored_;
      return;
    }
    if (frames_.empty()) {
      if (is_object) {
        frames_.push_back({Kind::Root, {}, {}, false, {}});
      } else {
        ignored_ = 1;
      }
      return;
    }
    Frame& top = frames_.back();
    std::optional<Frame> next;
    switch (top.kind) {
      case Kind::Root:
        if (top.key == "_default") {
          params.default_row = BUILT_IN;
          if (is_object) next = Frame{Kind::Row, {}, {}, true, {}};
        } else if (top.key == "countries") {
          // A repeated "countries" replaces the earlier one whole.
          params.countries.clear();
          if (is_object) next = Frame{Kind::Countries, {}, {}, false, {}};
        }
        break;
      case Kind::Countries:
        if (is_object) {
          // The key is read again before it is next needed.
          next = Frame{Kind::Row, {}, {}, false, std::move(top.key)};
        } else {
          params.countries.insert_or_assign(top.key, BUILT_IN);
        }
        break;
      case Kind::Row:
        // An array or object where a number belongs.
        set_row_key(top.row, top.key, NOT_A_NUMBER);
        break;
    }
    if (next) {
      frames_.push_back(*std::move(next));
    } else {
      ignored_ = 1;
    }
  }

  void close() {
    if (ignored_ > 0) {
      --ignored_;
      return;
    }
    Frame done = std::move(frames_.back());
    frames_.pop_back();
    if (done.kind != Kind::Row) return;
    if (done.is_default) {
      params.default_row = done.row;
    } else {
      params.countries.insert_or_assign(std::move(done.code), done.row);
    }
  }
};

// The whole file, or none when it cannot be read as a regular file (read as
// locales.json is: no waiting on a FIFO, nothing past the size it had when opened).
std::optional<std::string> read_file(const std::string& path) {
  std::string text;
  std::string reason;
  if (!locale::read_regular_file(path, text, reason)) return std::nullopt;
  return text;
}

}  // namespace

const BalanceRow& BalancedParams::row_for(std::string_view country) const {
  const auto it = countries.find(country);
  return it == countries.end() ? default_row : it->second;
}

BalancedParams BalancedParams::parse(std::string_view json) {
  // JSON text never holds a raw NUL, and the reader would take one for the end
  // of the input, accepting whatever follows it.
  if (json.find('\0') != std::string_view::npos || !text::is_valid_utf8(json)) return {};
  Handler handler;
  rapidjson::MemoryStream stream(json.data(), json.size());
  rapidjson::Reader reader;
  constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag |
                             rapidjson::kParseValidateEncodingFlag;
  if (reader.Parse<flags>(stream, handler).IsError()) return {};
  return std::move(handler.params);
}

BalancedParams BalancedParams::read(const std::string& path) {
  const std::optional<std::string> json = read_file(path);
  if (!json) return {};
  return parse(*json);
}

std::string balanced_params_path() {
  if (const char* env = std::getenv("VANTOR_BALANCED_PARAMS"); env != nullptr && text::is_valid_utf8(env)) {
    return env;
  }
  return data_file("balanced_params.json");
}

const BalancedParams& bal_params() {
  // A function-local static: built once, and concurrent first callers wait.
  static const BalancedParams P = BalancedParams::read(balanced_params_path());
  return P;
}

}  // namespace vantor::realnames
