#include "locale.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <mutex>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "failure.hpp"
#include "providers/algo/dispatch.hpp"
#include "text.hpp"
#include "vantor.hpp"

#ifndef VANTOR_DATA_DIR
#error "VANTOR_DATA_DIR must name the data directory"
#endif

namespace vantor {
namespace locale {
namespace {

using namespace std::string_view_literals;

// ---------------------------------------------------------------- reading

[[noreturn]] void cannot_read(std::string_view path, std::string_view reason) {
  fail(fmt::format("cannot read {}: {}", path, reason));
}

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string read_file(const std::string& path) {
  std::string text;
  std::string reason;
  if (!read_regular_file(path, text, reason)) cannot_read(path, reason);
  if (!text::is_valid_utf8(text)) cannot_read(path, "stream did not contain valid UTF-8");
  return text;
}

// ---------------------------------------------------------------- resolution

// The locales tried in turn for a list: the code as given, then the two
// fallbacks (a code equal to one of them is simply tried twice).
std::array<std::string_view, 3> locale_chain(std::string_view locale) { return {locale, "en_US"sv, "en"sv}; }

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> ALIASES = {{
    {"city_name", "cities"},
    {"state_name", "states"},
    {"state_abbr", "states_abbr"},
    {"administrative_unit", "states"},
    {"company_category", "company_categories"},
    {"last_name_female", "last_names_female"},
    {"last_name_male", "last_names_male"},
    {"region", "regions"},
}};

enum class Kind { Constant, Numerify, Bothify, Choice, Format, Other };

Kind kind_of(std::string_view kind) {
  if (kind == "CONSTANT"sv) return Kind::Constant;
  if (kind == "NUMERIFY"sv) return Kind::Numerify;
  if (kind == "BOTHIFY"sv) return Kind::Bothify;
  if (kind == "CHOICE"sv) return Kind::Choice;
  if (kind == "FORMAT"sv) return Kind::Format;
  return Kind::Other;
}

std::string replace_first(std::string_view s, std::string_view what, std::string_view with) {
  const std::size_t at = s.find(what);
  std::string out;
  out.reserve(s.size() + with.size());
  out.append(s.substr(0, at)).append(with).append(s.substr(at + what.size()));
  return out;
}

std::string concat(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a).append(b);
  return out;
}

// ---------------------------------------------------------------- one value's length

// One value being built by template expansion: its running length covers the
// output of every level still under construction, which is all text the
// finished value will hold, so it is checked before each append and memory
// stays near the cap however the templates nest.
struct Expansion {
  std::string_view formatter;  // named by the failure
  std::size_t length = 0;
};

// The value under way on this thread, for its name. gen opens one for the
// formatter it was asked for; the providers it reaches through the router may
// build values of their own (one per cell of a record, say), each counted
// from zero but named after that outer formatter.
thread_local Expansion* current = nullptr;

// One call of gen, gen_depth or parse_locale builds one value: the levels
// below it are reached through expand and resolve, never through these
// entries again. The scope makes the value current for the call and restores
// the outer one on the way out, failures included, so nothing of a failed
// value outlives it.
class ExpansionScope {
 public:
  explicit ExpansionScope(std::string_view formatter) : outer_(current) {
    value_.formatter = outer_ != nullptr ? outer_->formatter : formatter;
    current = &value_;
  }
  ~ExpansionScope() { current = outer_; }
  ExpansionScope(const ExpansionScope&) = delete;
  ExpansionScope& operator=(const ExpansionScope&) = delete;

  Expansion& value() { return value_; }
  // A template entered without any formatter name.
  bool unnamed() const { return value_.formatter.empty(); }

 private:
  Expansion* outer_;
  Expansion value_;
};

// Counts n more bytes of the value, failing before they would take it past the cap.
void charge(Expansion& value, std::size_t n) {
  if (n > VALUE_SIZE_LIMIT - value.length) value_too_long(value.formatter);
  value.length += n;
}

void append(Expansion& value, std::string& out, std::string_view piece) {
  charge(value, piece.size());
  out.append(piece);
}

std::optional<std::string> resolve(Expansion& value, const LocaleStore& store, rng::Rng& rng,
                                   std::string_view locale, std::string_view name, std::uint8_t depth);

// parse_locale within one value; when names_formatter is set, each placeholder
// of this template names the value while it is resolved.
std::string expand(Expansion& value, const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                   std::string_view tpl, std::uint8_t depth, bool names_formatter) {
  if (depth >= DEPTH_LIMIT) return std::string(tpl);
  std::string out;
  out.reserve(tpl.size());
  std::size_t at = 0;
  while (at < tpl.size()) {
    const std::size_t open = tpl.find("{{", at);
    if (open == std::string_view::npos) break;
    append(value, out, tpl.substr(at, open - at));
    const std::size_t close = tpl.find("}}", open + 2);
    // Without a closing pair here there is none further on either: every
    // later "{{" would be copied as text too, so the rest goes out unchanged.
    if (close == std::string_view::npos) {
      at = open;
      break;
    }
    const std::string_view name = text::trim(tpl.substr(open + 2, close - open - 2));
    if (names_formatter) value.formatter = name;
    const std::size_t before = value.length;
    const auto resolved = resolve(value, store, rng, locale, name, static_cast<std::uint8_t>(depth + 1));
    // What the levels below counted is now all in their result, which is
    // counted here once, whatever kind of recipe made it.
    value.length = before;
    if (resolved) {
      append(value, out, *resolved);
    } else {
      charge(value, name.size() + 4);
      out.append("{{").append(name).append("}}");
    }
    at = close + 2;
  }
  append(value, out, tpl.substr(std::min(at, tpl.size())));
  return out;
}

// gen_depth within one value.
std::optional<std::string> resolve(Expansion& value, const LocaleStore& store, rng::Rng& rng,
                                   std::string_view locale, std::string_view name, std::uint8_t depth) {
  const auto found = store.recipes.find(name);
  if (found == store.recipes.end()) return choice_fallback(store, rng, locale, name);
  const Recipe& recipe = found->second;
  const Kind kind = kind_of(recipe.kind);
  if (kind == Kind::Constant) return recipe.value;
  if (kind != Kind::Other) {
    const List* list = Vantor::field_values(store, locale, recipe.provider, recipe.field);
    if (list == nullptr) return std::nullopt;
    const std::string& entry = rng.pick(*list);
    switch (kind) {
      case Kind::Numerify: return rng.numerify(entry);
      case Kind::Bothify: return rng.bothify(entry);
      case Kind::Choice: return entry;
      default: return expand(value, store, rng, locale, entry, depth, false);
    }
  }
  if (name == "postcode"sv) {
    if (const List* patterns = Vantor::field_values(store, locale, "address", "postcode_formats")) {
      const std::string& pattern = rng.pick(*patterns);
      const std::string digits = rng.numerify(pattern);
      const std::string letters = rng.lexify(digits, rng::LETTERS);
      return text::to_upper(letters);
    }
  }
  return choice_fallback(store, rng, locale, name);
}

}  // namespace

// ---------------------------------------------------------------- build

void value_too_long(std::string_view formatter) {
  fail(fmt::format("generated value exceeds {} bytes (formatter '{}')", VALUE_SIZE_LIMIT, formatter));
}

bool read_regular_file(const std::string& path, std::string& text, std::string& reason) {
  const auto refuse = [&reason](std::string why) {
    reason = std::move(why);
    return false;
  };
  const auto refuse_errno = [&refuse](int err) { return refuse(std::system_category().message(err)); };
  if (path.find('\0') != std::string::npos) return refuse_errno(EINVAL);
  // Without O_NONBLOCK, opening a FIFO waits for a writer, perhaps forever.
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.fd < 0) return refuse_errno(errno);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return refuse_errno(errno);
  if (S_ISDIR(st.st_mode)) return refuse_errno(EISDIR);
  // Only a regular file has a size to trust: a device may never end.
  if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
  // Blocking reads again, for file systems that honour the flag on regular files.
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return refuse_errno(errno);
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > text.max_size()) return refuse_errno(EFBIG);
  try {
    text.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return refuse_errno(ENOMEM);
  }
  std::size_t len = 0;
  while (len < text.size()) {
    const ssize_t got = ::read(file.fd, text.data() + len, text.size() - len);
    if (got < 0) {
      if (errno == EINTR) continue;
      return refuse_errno(errno);
    }
    if (got == 0) break;
    len += static_cast<std::size_t>(got);
  }
  text.resize(len);
  return true;
}

std::string read(std::string_view env_var, std::string_view file_name) {
  const std::string var(env_var);
  const char* value = std::getenv(var.c_str());
  if (value != nullptr && text::is_valid_utf8(value)) return read_file(value);
  // The configured directory may come with or without its trailing slash.
  constexpr std::string_view dir = VANTOR_DATA_DIR;
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path.push_back('/');
  path.append(file_name);
  return read_file(path);
}

const LocaleStore& engine() {
  // Built at most once and never freed: readers hold references for the life
  // of the process. A failed build stores nothing, so the next caller retries.
  static std::atomic<const LocaleStore*> built{nullptr};
  static std::mutex building;
  if (const LocaleStore* store = built.load(std::memory_order_acquire)) return *store;
  const std::lock_guard<std::mutex> lock(building);
  if (const LocaleStore* store = built.load(std::memory_order_relaxed)) return *store;
  auto store = std::make_unique<const LocaleStore>(LocaleStore::load());
  built.store(store.get(), std::memory_order_release);
  return *store.release();
}

// ---------------------------------------------------------------- resolution

std::optional<std::string> gen(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                               std::string_view name) {
  ExpansionScope scope(name);
  if (auto value = providers::algo::dispatch(rng, locale, name)) return value;
  return resolve(scope.value(), store, rng, locale, name, 0);
}

std::optional<std::string> gen_depth(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                     std::string_view name, std::uint8_t depth) {
  ExpansionScope scope(name);
  return resolve(scope.value(), store, rng, locale, name, depth);
}

std::string parse_locale(const LocaleStore& store, rng::Rng& rng, std::string_view locale, std::string_view tpl,
                         std::uint8_t depth) {
  ExpansionScope scope({});
  return expand(scope.value(), store, rng, locale, tpl, depth, scope.unnamed());
}

std::vector<std::string> candidates(std::string_view n) {
  std::vector<std::string> out;
  out.reserve(10);
  out.emplace_back(n);
  out.push_back(concat(n, "s"));
  out.push_back(concat(n, "es"));
  if (n.find("_name") != std::string_view::npos) out.push_back(replace_first(n, "_name", "_names"));
  if (n.find("prefix") != std::string_view::npos) out.push_back(replace_first(n, "prefix", "prefixes"));
  if (n.find("suffix") != std::string_view::npos) out.push_back(replace_first(n, "suffix", "suffixes"));
  if (n.ends_with("name")) out.push_back(concat(n.substr(0, n.size() - 4), "names"));
  if (n.ends_with("company")) out.push_back(concat(n.substr(0, n.size() - 7), "companies"));
  if (n.ends_with('y')) out.push_back(concat(n.substr(0, n.size() - 1), "ies"));
  for (const auto& [alias, target] : ALIASES) {
    if (n == alias) out.emplace_back(target);
  }
  return out;
}

std::optional<std::string> choice_fallback(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                           std::string_view name) {
  if (store.locales.empty()) return std::nullopt;
  const std::vector<std::string> names = candidates(name);
  for (const std::string_view code : locale_chain(locale)) {
    const auto loc = store.locales.find(code);
    if (loc == store.locales.end()) continue;
    for (const auto& [provider, fields] : loc->second) {
      if (fields.empty()) continue;
      for (const std::string& candidate : names) {
        const auto list = fields.find(candidate);
        if (list != fields.end() && !list->second.empty()) return rng.pick(list->second);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> lpick(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                 std::string_view provider, std::string_view field) {
  if (const List* list = Vantor::field_values(store, locale, provider, field)) return rng.pick(*list);
  return std::nullopt;
}

std::vector<std::string> locales(const LocaleStore& store) {
  std::vector<std::string> out;
  out.reserve(store.locales.size());
  for (const auto& entry : store.locales) out.push_back(entry.first);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> locale_formatters(const LocaleStore& store) {
  std::vector<std::string> out;
  for (const auto& [name, recipe] : store.recipes) {
    if (recipe.kind != "ALGORITHMIC"sv) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace locale

LocaleStore LocaleStore::load() {
  LocaleStore store;
  {
    // The text goes as soon as it is parsed: the store is what stays.
    const std::string text = locale::read("VANTOR_LOCALES_JSON", "locales.json");
    store.locales = locale::parse_locales(text);
  }
  const std::string text = locale::read("VANTOR_RECIPES_JSON", "recipes.json");
  store.recipes = locale::parse_recipes(text);
  return store;
}

LocaleStore LocaleStore::parse(const std::string& locales_text, const std::string& recipes_text) {
  LocaleStore store;
  store.locales = locale::parse_locales(locales_text);
  store.recipes = locale::parse_recipes(recipes_text);
  return store;
}

// ---------------------------------------------------------------- engine operations

std::optional<std::string> Vantor::gen(rng::Rng& rng, std::string_view locale, std::string_view name) {
  locale::ExpansionScope scope(name);
  // The router first, so that algorithmic names never need the data files.
  if (auto value = providers::algo::dispatch(rng, locale, name)) return value;
  return locale::resolve(scope.value(), locale::engine(), rng, locale, name, 0);
}

std::optional<std::string> Vantor::gen_depth(rng::Rng& rng, std::string_view locale, std::string_view name,
                                             std::uint8_t depth) {
  return locale::gen_depth(locale::engine(), rng, locale, name, depth);
}

std::string Vantor::parse_locale(rng::Rng& rng, std::string_view locale, std::string_view tpl,
                                 std::uint8_t depth) {
  return locale::parse_locale(locale::engine(), rng, locale, tpl, depth);
}

std::optional<std::string> Vantor::choice_fallback(rng::Rng& rng, std::string_view locale,
                                                   std::string_view name) {
  return locale::choice_fallback(locale::engine(), rng, locale, name);
}

const std::vector<std::string>* Vantor::field_values(const LocaleStore& store, std::string_view locale,
                                                     std::string_view provider, std::string_view field) {
  if (store.locales.empty()) return nullptr;
  for (const std::string_view code : locale::locale_chain(locale)) {
    const auto loc = store.locales.find(code);
    if (loc == store.locales.end()) continue;
    const auto prov = loc->second.find(provider);
    if (prov == loc->second.end()) continue;
    const auto list = prov->second.find(field);
    if (list == prov->second.end() || list->second.empty()) continue;
    return &list->second;
  }
  return nullptr;
}

std::optional<std::string> Vantor::lpick(rng::Rng& rng, std::string_view locale, std::string_view provider,
                                         std::string_view field) {
  return locale::lpick(locale::engine(), rng, locale, provider, field);
}

std::vector<std::string> Vantor::locales() { return locale::locales(locale::engine()); }

std::vector<std::string> Vantor::locale_formatters() { return locale::locale_formatters(locale::engine()); }

}  // namespace vantor
