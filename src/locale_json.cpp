// The JSON side of the locale store: the strict locales.json parse and the
// lenient recipes.json parse.
//
// locales.json is large and has one fixed shape, so it is read by a direct
// parser that builds the maps as it goes and accepts only that shape in plain
// JSON. Whatever it does not accept goes to RapidJSON, which builds the same
// store or finds the error and describes it; so every failure message comes
// from one reader, and the fast path never has to explain anything.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

// RapidJSON's SIMD scanners read whole aligned 16-byte blocks, which may reach
// past the end of the text inside its page: harmless, but it trips
// AddressSanitizer, so the sanitised build goes without them. GCC announces
// the sanitizer with a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VANTOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOR_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SSE2__) && !defined(VANTOR_ADDRESS_SANITIZER)
#define RAPIDJSON_SSE2
#endif
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include "failure.hpp"
#include "locale.hpp"
#include "text.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantor::locale {
namespace {

using namespace std::string_view_literals;

// ---------------------------------------------------------------- errors

// 1-based line and column (in characters) of a byte offset in valid UTF-8.
std::pair<std::size_t, std::size_t> line_column(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t nl = before.rfind('\n');
  const std::size_t start = nl == std::string_view::npos ? 0 : nl + 1;
  std::size_t column = 1;
  for (std::size_t i = start; i < offset; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  }
  return {line, column};
}

const char* describe(rapidjson::ParseErrorCode code) {
  switch (code) {
    case rapidjson::kParseErrorDocumentEmpty: return "the document is empty";
    case rapidjson::kParseErrorDocumentRootNotSingular: return "unexpected text after the root value";
    case rapidjson::kParseErrorValueInvalid: return "expected a value";
    case rapidjson::kParseErrorObjectMissName: return "expected a member name in double quotes";
    case rapidjson::kParseErrorObjectMissColon: return "expected ':' after a member name";
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return "expected ',' or '}' after an object member";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return "expected ',' or ']' after an array element";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex: return "invalid hexadecimal digits in a \\u escape";
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid: return "invalid surrogate pair in a \\u escape";
    case rapidjson::kParseErrorStringEscapeInvalid: return "invalid escape or control character in a string";
    case rapidjson::kParseErrorStringMissQuotationMark: return "unterminated string";
    case rapidjson::kParseErrorStringInvalidEncoding: return "invalid encoding in a string";
    case rapidjson::kParseErrorNumberTooBig: return "number out of range";
    case rapidjson::kParseErrorNumberMissFraction: return "expected digits after the decimal point";
    case rapidjson::kParseErrorNumberMissExponent: return "expected digits in the exponent";
    default: return "syntax error";
  }
}

[[noreturn]] void json_failure(std::string_view file, std::string_view text, std::string_view description,
                               std::size_t offset) {
  const auto [line, column] = line_column(text, offset);
  fail(fmt::format("{}: {} at line {} column {}", file, description, line, column));
}

// The reader turns a \u escape of a lone low surrogate into its three-byte
// form, which is not UTF-8. The file itself was checked, so such bytes in a
// parsed string can only come from an escape; the store keeps valid text only.
bool has_surrogate(std::string_view s) {
  for (std::size_t i = s.find('\xED'); i != std::string_view::npos; i = s.find('\xED', i + 1)) {
    if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xA0) return true;
  }
  return false;
}

constexpr const char* LONE_SURROGATE = "a \\u escape encodes a lone surrogate";

// Whether the text holds a \u escape of a low surrogate at all (\udc00 to
// \udfff, either case); when it does not, which is the rule, the strings need
// no check.
bool may_hold_lone_surrogates(std::string_view text) {
  for (std::size_t i = text.find('\\'); i != std::string_view::npos; i = text.find('\\', i + 1)) {
    if (i + 3 < text.size() && text[i + 1] == 'u' && (text[i + 2] | 0x20) == 'd') {
      const char c = static_cast<char>(text[i + 3] | 0x20);
      if (c >= 'c' && c <= 'f') return true;
    }
  }
  return false;
}

// Runs the reader over the whole text; any NUL byte ends the reader's input,
// so a parse that stops short of the end met one.
template <unsigned Flags, typename Handler>
void run_reader(std::string_view file, const std::string& text, Handler& handler) {
  rapidjson::Reader reader;
  rapidjson::StringStream stream(text.c_str());
  reader.Parse<Flags>(stream, handler);
  if (reader.HasParseError()) {
    const auto code = reader.GetParseErrorCode();
    if (code == rapidjson::kParseErrorTermination && !handler.error.empty()) {
      json_failure(file, text, handler.error, handler.error_offset(reader.GetErrorOffset()));
    }
    json_failure(file, text, describe(code), reader.GetErrorOffset());
  }
  if (stream.Tell() != text.size()) json_failure(file, text, "unexpected NUL byte", stream.Tell());
}

// ---------------------------------------------------------------- locales.json

// Builds the four levels as the reader streams them: no document tree, one
// copy of every string, each list allocated at its final size.
class LocalesHandler {
 public:
  LocalesHandler(LocaleMap& out, bool check_surrogates) : out_(out), check_surrogates_(check_surrogates) {}

  std::string error;

  // Containers are reported just after their opening bracket; point at it.
  std::size_t error_offset(std::size_t reported) const {
    return container_error_ && reported > 0 ? reported - 1 : reported;
  }

  bool StartObject() {
    if (depth_ > 2) return wrong("an object", true);
    ++depth_;
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    --depth_;
    return true;
  }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    const std::string_view key(s, n);
    if (check_surrogates_ && has_surrogate(key)) return bad(LONE_SURROGATE);
    // A repeated member keeps only its last value, so a key met again starts
    // from nothing.
    switch (depth_) {
      case 1:
        locale_ = &out_[key];
        locale_->clear();
        break;
      case 2:
        provider_ = &(*locale_)[key];
        provider_->clear();
        break;
      default:
        field_ = &(*provider_)[key];
        break;
    }
    return true;
  }
  bool StartArray() {
    if (depth_ != 3) return wrong("an array", true);
    ++depth_;
    return true;
  }
  bool EndArray(rapidjson::SizeType) {
    field_->assign(std::make_move_iterator(scratch_.begin()), std::make_move_iterator(scratch_.end()));
    scratch_.clear();
    --depth_;
    return true;
  }
  bool String(const char* s, rapidjson::SizeType n, bool) {
    if (depth_ != 4) return wrong("a string", false);
    const std::string_view value(s, n);
    if (check_surrogates_ && has_surrogate(value)) return bad(LONE_SURROGATE);
    scratch_.emplace_back(value);
    return true;
  }
  bool Null() { return wrong("null", false); }
  bool Bool(bool) { return wrong("a boolean", false); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return wrong("a number", false); }
  // Numbers arrive as RawNumber (the reader keeps them as text), never here.
  bool Int(int) { return wrong("a number", false); }
  bool Uint(unsigned) { return wrong("a number", false); }
  bool Int64(std::int64_t) { return wrong("a number", false); }
  bool Uint64(std::uint64_t) { return wrong("a number", false); }
  bool Double(double) { return wrong("a number", false); }

 private:
  bool wrong(const char* found, bool container) {
    static constexpr std::array<const char*, 5> EXPECTED = {
        "the root must be an object of locales",
        "a locale must map to an object of providers",
        "a provider must map to an object of fields",
        "a field must map to an array of strings",
        "a field's list may hold only strings",
    };
    container_error_ = container;
    error = fmt::format("{}, found {}", EXPECTED[depth_], found);
    return false;
  }
  bool bad(const char* what) {
    error = what;
    return false;
  }

  LocaleMap& out_;
  ProviderMap* locale_ = nullptr;
  FieldMap* provider_ = nullptr;
  List* field_ = nullptr;
  std::vector<std::string> scratch_;
  unsigned depth_ = 0;  // open containers
  bool check_surrogates_;
  bool container_error_ = false;
};

// ---------------------------------------------------------------- recipes.json

struct Entry {
  std::string name, kind, field, value;
};

struct Group {
  std::string provider;
  bool is_array = false;
  std::vector<Entry> entries;
};

// Keeps only what the recipe map needs (root members, their arrays, the four
// members of each entry) and steps over everything else, however deep.
class RecipesHandler {
 public:
  explicit RecipesHandler(bool check_surrogates) : check_surrogates_(check_surrogates) {}

  std::string error;
  std::vector<Group> groups;

  std::size_t error_offset(std::size_t reported) const { return reported; }

  bool StartObject() {
    value(false, {}, false, true);
    ++depth_;
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool StartArray() {
    value(false, {}, true, false);
    ++depth_;
    return true;
  }
  bool EndArray(rapidjson::SizeType) { return close(); }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    const std::string_view key(s, n);
    if (depth_ == 1) {
      if (check_surrogates_ && has_surrogate(key)) return bad(LONE_SURROGATE);
      pending_provider_.assign(key);
    } else if (depth_ == 3 && in_entry_) {
      Entry& e = groups.back().entries.back();
      member_ = key == "name"sv ? &e.name
              : key == "kind"sv ? &e.kind
              : key == "field"sv ? &e.field
              : key == "value"sv ? &e.value
                                 : nullptr;
    }
    return true;
  }
  bool String(const char* s, rapidjson::SizeType n, bool) {
    const std::string_view v(s, n);
    if (check_surrogates_ && depth_ == 3 && in_entry_ && member_ != nullptr && has_surrogate(v)) {
      return bad(LONE_SURROGATE);
    }
    value(true, v, false, false);
    return true;
  }
  bool Null() { return scalar(); }
  bool Bool(bool) { return scalar(); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return scalar(); }
  bool Int(int) { return scalar(); }
  bool Uint(unsigned) { return scalar(); }
  bool Int64(std::int64_t) { return scalar(); }
  bool Uint64(std::uint64_t) { return scalar(); }
  bool Double(double) { return scalar(); }

 private:
  bool scalar() {
    value(false, {}, false, false);
    return true;
  }
  bool bad(const char* what) {
    error = what;
    return false;
  }
  bool close() {
    --depth_;
    if (depth_ == 1) in_array_ = false;
    if (depth_ == 2) in_entry_ = false;
    return true;
  }

  // Every value, seen at the depth it stands at (before a container opens).
  void value(bool is_string, std::string_view s, bool opens_array, bool opens_object) {
    switch (depth_) {
      case 0:
        root_is_object_ = opens_object;
        break;
      case 1:
        if (root_is_object_) {
          groups.push_back(Group{std::move(pending_provider_), opens_array, {}});
          in_array_ = opens_array;
        }
        break;
      case 2:
        if (in_array_) {
          in_entry_ = opens_object;
          member_ = nullptr;
          if (opens_object) groups.back().entries.emplace_back();
        }
        break;
      case 3:
        // The last occurrence of a member wins; a non-string one reads as empty.
        if (in_entry_ && member_ != nullptr) member_->assign(is_string ? s : std::string_view{});
        break;
      default:
        break;
    }
  }

  std::string pending_provider_;
  std::string* member_ = nullptr;
  unsigned depth_ = 0;
  bool check_surrogates_;
  bool root_is_object_ = false;
  bool in_array_ = false;  // the depth-2 container is a provider's array
  bool in_entry_ = false;  // the depth-3 container is an entry object
};

// ---------------------------------------------------------------- the fast path

// Parses the whole text as object -> object -> object -> array of strings
// and nothing else. Returns false at the first thing it does not take (any
// syntax error, wrong shape or rare construct); the maps are then partial and
// the caller starts over with the reader.
class FastLocales {
 public:
  FastLocales(std::string_view text, LocaleMap& out) : p_(text.data()), end_(text.data() + text.size()), out_(out) {}

  bool run() {
    skip_ws();
    if (!eat('{')) return false;
    const bool ok = members([this](std::string_view code) {
      ProviderMap& providers = out_[code];
      providers.clear();  // a repeated member keeps only its last value
      return eat('{') && members([this, &providers](std::string_view provider) {
               FieldMap& fields = providers[provider];
               fields.clear();
               return eat('{') && members([this, &fields](std::string_view field) {
                        return eat('[') && list(fields[field]);
                      });
             });
    });
    if (!ok) return false;
    skip_ws();
    return p_ == end_;
  }

 private:
  bool eat(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  void skip_ws() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  // The members of an object whose "{" is consumed; value(key) reads each
  // value from its first character on.
  template <typename Value>
  bool members(Value&& value) {
    skip_ws();
    if (eat('}')) return true;
    for (;;) {
      std::string_view key;
      if (!string(key)) return false;
      skip_ws();
      if (!eat(':')) return false;
      skip_ws();
      if (!value(key)) return false;
      skip_ws();
      if (eat(',')) {
        skip_ws();
        continue;
      }
      return eat('}');
    }
  }

  // An array of strings whose "[" is consumed.
  bool list(List& out) {
    items_.clear();
    skip_ws();
    if (!eat(']')) {
      for (;;) {
        std::string_view item;
        if (!string(item)) return false;
        items_.emplace_back(item);
        skip_ws();
        if (eat(',')) {
          skip_ws();
          continue;
        }
        if (!eat(']')) return false;
        break;
      }
    }
    out.assign(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
    return true;
  }

  // The first '"', '\\' or control character from p on, or the end.
  const char* scan(const char* p) const {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1f);
    while (end_ - p >= 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, backslash)),
                                       _mm_cmpeq_epi8(_mm_max_epu8(x, control), control));
      const int bits = _mm_movemask_epi8(hit);
      if (bits != 0) return p + __builtin_ctz(static_cast<unsigned>(bits));
      p += 16;
    }
#endif
    while (p != end_) {
      const auto c = static_cast<unsigned char>(*p);
      if (c == '"' || c == '\\' || c < 0x20) return p;
      ++p;
    }
    return end_;
  }

  // A string at p_; the view points into the text, or into escaped_ when the
  // string has escapes, and holds until the next call.
  bool string(std::string_view& out) {
    if (!eat('"')) return false;
    const char* start = p_;
    const char* q = scan(p_);
    if (q == end_) return false;
    if (*q == '"') {
      out = std::string_view(start, static_cast<std::size_t>(q - start));
      p_ = q + 1;
      return true;
    }
    escaped_.assign(start, q);
    for (;;) {
      if (q == end_ || *q != '\\') {
        if (q == end_ || *q != '"') return false;  // a control character or the end
        p_ = q + 1;
        out = escaped_;
        return true;
      }
      p_ = q + 1;
      if (!escape()) return false;
      q = scan(p_);
      escaped_.append(p_, q);
    }
  }

  // One escape after its backslash.
  bool escape() {
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': escaped_.push_back('"'); return true;
      case '\\': escaped_.push_back('\\'); return true;
      case '/': escaped_.push_back('/'); return true;
      case 'b': escaped_.push_back('\b'); return true;
      case 'f': escaped_.push_back('\f'); return true;
      case 'n': escaped_.push_back('\n'); return true;
      case 'r': escaped_.push_back('\r'); return true;
      case 't': escaped_.push_back('\t'); return true;
      case 'u': break;
      default: return false;
    }
    std::uint32_t code;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low;
      if (!eat('\\') || !eat('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    text::append_utf8(escaped_, static_cast<char32_t>(code));
    return true;
  }

  bool hex4(std::uint32_t& code) {
    if (end_ - p_ < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      std::uint32_t digit;
      if (c >= '0' && c <= '9') {
        digit = static_cast<std::uint32_t>(c - '0');
      } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
        digit = static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
      } else {
        return false;
      }
      code = code * 16 + digit;
    }
    return true;
  }

  const char* p_;
  const char* end_;
  LocaleMap& out_;
  std::vector<std::string> items_;
  std::string escaped_;
};

}  // namespace

LocaleMap parse_locales(const std::string& text) {
  {
    LocaleMap out;
    if (detail::parse_locales_fast(text, out)) return out;
  }
  return detail::parse_locales_with_reader(text);
}

namespace detail {

bool parse_locales_fast(std::string_view text, LocaleMap& out) { return FastLocales(text, out).run(); }

LocaleMap parse_locales_with_reader(const std::string& text) {
  LocaleMap out;
  LocalesHandler handler(out, may_hold_lone_surrogates(text));
  // The recursive reader is safe here: it asks the handler at every opening
  // bracket, and the handler refuses anything deeper than the four levels, so
  // the recursion never passes five frames however deep the text nests.
  run_reader<rapidjson::kParseNumbersAsStringsFlag>("locales.json", text, handler);
  return out;
}

}  // namespace detail

RecipeMap parse_recipes(const std::string& text) {
  RecipesHandler handler(may_hold_lone_surrogates(text));
  // Iterative: a deeply nested value the store ignores must not exhaust the stack.
  run_reader<rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag>("recipes.json", text,
                                                                                      handler);
  std::vector<Group>& groups = handler.groups;
  // Providers in ascending byte order; of a provider given twice only the last counts.
  std::stable_sort(groups.begin(), groups.end(),
                   [](const Group& a, const Group& b) { return a.provider < b.provider; });
  RecipeMap recipes;
  for (std::size_t i = 0; i < groups.size();) {
    std::size_t last = i;
    while (last + 1 < groups.size() && groups[last + 1].provider == groups[i].provider) ++last;
    Group& group = groups[last];
    if (group.is_array) {
      for (Entry& e : group.entries) {
        if (e.name.empty()) continue;
        recipes.insert_or_assign(std::move(e.name),
                                 Recipe{group.provider, std::move(e.kind), std::move(e.field), std::move(e.value)});
      }
    }
    i = last + 1;
  }
  return recipes;
}

}  // namespace vantor::locale
