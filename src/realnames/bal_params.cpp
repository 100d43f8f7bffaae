// Reading balanced_params.json. The reader walks the document as a stream of
// events rather than a tree: that lets the last of repeated keys win, which a
// DOM lookup would blur. Numbers come as their text and are converted here:
// RapidJSON's own full-precision conversion gets some long or zero-mantissa
// literals wrong (and can crash on them), and from the text it is plain which
// literals are written as non-negative integers.
#include "realnames/bal_params.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <system_error>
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

// Whether a literal that no double can hold is too large for one (rather than
// too small): it is at least 1 exactly when the place of its first non-zero
// digit plus its exponent is not negative. The literal is valid JSON and not zero.
bool too_large(std::string_view text) {
  const std::size_t digits = text.front() == '-' ? 1 : 0;
  const std::size_t mantissa_end = std::min(text.find_first_of("eE"), text.size());
  const std::size_t point = std::min(text.find('.'), mantissa_end);
  const std::size_t first = text.find_first_of("123456789", digits);
  if (first >= mantissa_end) return false;
  std::int64_t place = first < point ? static_cast<std::int64_t>(point - first - 1)
                                     : -static_cast<std::int64_t>(first - point);
  // The exponent only needs to outweigh any place a text can have.
  constexpr std::int64_t SATURATED = std::int64_t{1} << 40;
  std::int64_t exponent = 0;
  bool negative = false;
  for (std::size_t i = mantissa_end + 1; i < text.size(); ++i) {
    if (text[i] == '-') {
      negative = true;
    } else if (text[i] != '+' && exponent < SATURATED) {
      exponent = exponent * 10 + (text[i] - '0');
    }
  }
  place += negative ? -exponent : exponent;
  return place >= 0;
}

// A number literal as RapidJSON checked it (JSON grammar, no NaN or infinity),
// or none when it is beyond the largest double: the file is then unreadable,
// as it was when the reader converted numbers itself. One too small for a
// double is zero, with its sign.
std::optional<Value> number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Value value;
  value.is_number = true;
  const char* const end = text.data() + text.size();
  // Locale-independent and correctly rounded; denormals come through as they are.
  const std::from_chars_result r = std::from_chars(text.data(), end, value.as_double);
  if (r.ec == std::errc::result_out_of_range) {
    if (too_large(text)) return std::nullopt;
    value.as_double = text.front() == '-' ? -0.0 : 0.0;
  } else if (r.ec != std::errc{} || r.ptr != end) {
    return std::nullopt;  // not a JSON number after all
  }
  // Digits alone: no sign, fraction or exponent.
  if (text.find_first_not_of("0123456789") == std::string_view::npos) {
    const std::from_chars_result u = std::from_chars(text.data(), end, value.as_unsigned);
    value.is_unsigned_integer = u.ec == std::errc{} && u.ptr == end;
    if (!value.is_unsigned_integer) value.as_unsigned = 0;
  }
  return value;
}

class Handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Handler> {
 public:
  BalancedParams params;

  bool Null() { return scalar(NOT_A_NUMBER); }
  bool Bool(bool) { return scalar(NOT_A_NUMBER); }
  // Every number arrives as text. It is converted wherever it stands, so a
  // number out of range spoils the file even inside a value of no use.
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    const std::optional<Value> value = number(std::string_view(s, n));
    return value && scalar(*value);
  }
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
  constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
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
