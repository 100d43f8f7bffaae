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

// The locales tried in turn for a list after the code as given (the index
// visits a locale met again only once).
constexpr std::array<std::string_view, 2> FALLBACKS = {"en_US"sv, "en"sv};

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

enum class Kind : std::uint8_t { Constant, Numerify, Bothify, Choice, Format, Other };

Kind kind_of(std::string_view kind) {
  if (kind == "CONSTANT"sv) return Kind::Constant;
  if (kind == "NUMERIFY"sv) return Kind::Numerify;
  if (kind == "BOTHIFY"sv) return Kind::Bothify;
  if (kind == "CHOICE"sv) return Kind::Choice;
  if (kind == "FORMAT"sv) return Kind::Format;
  return Kind::Other;
}

// The kinds whose value comes from a list along the locale chain.
bool draws_from_list(Kind kind) { return kind != Kind::Constant && kind != Kind::Other; }

// One candidate field name at a time, made in a buffer on the stack when it
// fits: guessing a field costs no allocation for names of usual length.
class CandidateBuffer {
 public:
  // a + b + c, valid until the next call.
  std::string_view join(std::string_view a, std::string_view b, std::string_view c) {
    const std::size_t n = a.size() + b.size() + c.size();
    char* out = small_.data();
    if (n > small_.size()) {
      large_.resize(n);
      out = large_.data();
    }
    char* end = std::copy(a.begin(), a.end(), out);
    end = std::copy(b.begin(), b.end(), end);
    std::copy(c.begin(), c.end(), end);
    return {out, n};
  }

 private:
  std::array<char, 96> small_;
  std::string large_;
};

// Calls visit with every candidate field name of n, in the order they are
// tried; a view passed to visit lasts only until visit returns.
template <typename Visit>
void each_candidate(std::string_view n, Visit&& visit) {
  CandidateBuffer buffer;
  visit(n);
  visit(buffer.join(n, "s", {}));
  visit(buffer.join(n, "es", {}));
  const auto replaced = [&](std::string_view what, std::string_view with) {
    const std::size_t at = n.find(what);
    if (at != std::string_view::npos) visit(buffer.join(n.substr(0, at), with, n.substr(at + what.size())));
  };
  replaced("_name", "_names");
  replaced("prefix", "prefixes");
  replaced("suffix", "suffixes");
  if (n.ends_with("name")) visit(buffer.join(n.substr(0, n.size() - 4), "names", {}));
  if (n.ends_with("company")) visit(buffer.join(n.substr(0, n.size() - 7), "companies", {}));
  if (n.ends_with('y')) visit(buffer.join(n.substr(0, n.size() - 1), "ies", {}));
  for (const auto& [alias, target] : ALIASES) {
    if (n == alias) visit(target);
  }
}

// Walks a template from its start: text(piece) for each run of text to copy
// unchanged, name(trimmed) for each placeholder, strictly left to right.
// Expansion and the split templates of the index both walk through here, so
// they see the same pieces.
template <typename Text, typename Name>
void scan_template(std::string_view tpl, Text&& text, Name&& name) {
  std::size_t at = 0;
  while (at < tpl.size()) {
    const std::size_t open = tpl.find("{{", at);
    if (open == std::string_view::npos) break;
    text(tpl.substr(at, open - at));
    const std::size_t close = tpl.find("}}", open + 2);
    // Without a closing pair here there is none further on either: every
    // later "{{" would be copied as text too, so the rest goes out unchanged.
    if (close == std::string_view::npos) {
      at = open;
      break;
    }
    name(text::trim(tpl.substr(open + 2, close - open - 2)));
    at = close + 2;
  }
  text(tpl.substr(std::min(at, tpl.size())));
}

}  // namespace

// ---------------------------------------------------------------- the index

// The store never changes once built, so everything a lookup would find by
// walking the maps is found once here: the kind of each recipe as an enum, and
// for every locale of the store (and for a code the store lacks) what its
// chain reaches, keyed by views of the maps' own strings.
struct Index {
  struct Split;

  template <typename Value>
  using ViewMap = absl::flat_hash_map<std::string_view, Value, StringHash, StringEq>;

  struct Pair {
    std::string_view provider;
    std::string_view field;
    friend bool operator==(const Pair&, const Pair&) = default;
  };
  struct PairHash {
    std::size_t operator()(const Pair& p) const noexcept {
      return absl::HashOf(absl::string_view(p.provider.data(), p.provider.size()),
                          absl::string_view(p.field.data(), p.field.size()));
    }
  };

  // The list of one field name that the guess of choice_fallback meets first
  // along a chain: the place of its (locale, provider) in the order the guess
  // visits them, and the list.
  struct First {
    std::uint32_t place;
    const List* list;
  };

  // What one chain of locales reaches; the chain is the locale, "en_US" and
  // "en", those of them the store has, each once.
  struct Chain {
    // Each (provider, field) with its first non-empty list along the chain.
    absl::flat_hash_map<Pair, const List*, PairHash> lists;
    // Each field name with the first non-empty list of that name.
    ViewMap<First> first;
    // The list of each recipe that draws from one, by the recipe's number;
    // null where the chain has none.
    std::vector<const List*> recipe_lists;
    // The same lists split into pieces, for the recipes of kind FORMAT.
    std::vector<const Split*> recipe_splits;
    const List* postcode_formats = nullptr;

    const List* list(std::string_view provider, std::string_view field) const {
      const auto found = lists.find(Pair{provider, field});
      return found == lists.end() ? nullptr : found->second;
    }
  };

  struct Entry {
    const Recipe* recipe;
    Kind kind;
    std::uint32_t number;  // its place in Chain::recipe_lists, when it draws from a list
  };

  // One piece of a template: text to copy, or a placeholder's trimmed name
  // with the recipe of that name (null when there is none).
  struct Piece {
    std::string_view text;
    const Entry* recipe;
    bool placeholder;
  };
  // The templates of one list, each split into its pieces once: entry i of
  // the list is pieces[starts[i]] up to pieces[starts[i + 1]].
  struct Split {
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> starts;
  };

  ViewMap<Entry> recipes;
  ViewMap<Chain> chains;  // by locale code
  Chain absent;           // the chain of every code the store lacks
  // Every list a FORMAT recipe draws from along some chain, split.
  absl::flat_hash_map<const List*, Split> splits;

  Index(const LocaleMap& locale_map, const RecipeMap& recipe_map);

  const Chain& chain(std::string_view code) const {
    const auto found = chains.find(code);
    return found == chains.end() ? absent : found->second;
  }
  const Entry* recipe(std::string_view name) const {
    const auto found = recipes.find(name);
    return found == recipes.end() ? nullptr : &found->second;
  }
};

Index::Index(const LocaleMap& locale_map, const RecipeMap& recipe_map) {
  std::uint32_t numbered = 0;
  recipes.reserve(recipe_map.size());
  for (const auto& [name, recipe] : recipe_map) {
    const Kind kind = kind_of(recipe.kind);
    recipes.emplace(name, Entry{&recipe, kind, draws_from_list(kind) ? numbered++ : 0});
  }
  const auto providers_of = [&locale_map](std::string_view code) -> const ProviderMap* {
    const auto found = locale_map.find(code);
    return found == locale_map.end() ? nullptr : &found->second;
  };
  const ProviderMap* fallbacks[] = {providers_of(FALLBACKS[0]), providers_of(FALLBACKS[1])};
  const auto chain_of = [&](const ProviderMap* own) {
    Chain chain;
    const std::array<const ProviderMap*, 3> steps = {own, fallbacks[0], fallbacks[1]};
    // The guess visits the providers of each locale in their map's order,
    // which is fixed for the life of the store.
    std::uint32_t place = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // A locale met again adds nothing: whatever it holds was met the first time.
      if (steps[i] == nullptr || std::find(steps.begin(), steps.begin() + i, steps[i]) != steps.begin() + i) {
        continue;
      }
      for (const auto& [provider, fields] : *steps[i]) {
        for (const auto& [field, list] : fields) {
          if (list.empty()) continue;
          chain.lists.try_emplace(Pair{provider, field}, &list);
          chain.first.try_emplace(field, First{place, &list});
        }
        ++place;
      }
    }
    chain.recipe_lists.assign(numbered, nullptr);
    for (const auto& [name, entry] : recipes) {
      if (draws_from_list(entry.kind)) {
        chain.recipe_lists[entry.number] = chain.list(entry.recipe->provider, entry.recipe->field);
      }
    }
    chain.postcode_formats = chain.list("address", "postcode_formats");
    return chain;
  };
  chains.reserve(locale_map.size());
  for (const auto& [code, providers] : locale_map) chains.emplace(code, chain_of(&providers));
  absent = chain_of(nullptr);

  // The templates of the FORMAT recipes' lists, split once for all the chains
  // that reach them; the pointers are taken once the map is complete.
  const auto each_chain = [this](auto&& visit) {
    for (auto& entry : chains) visit(entry.second);
    visit(absent);
  };
  each_chain([this](Chain& chain) {
    for (const auto& [name, entry] : recipes) {
      if (entry.kind != Kind::Format) continue;
      const List* list = chain.recipe_lists[entry.number];
      if (list == nullptr || splits.contains(list)) continue;
      Split& split = splits[list];
      for (const std::string& tpl : *list) {
        split.starts.push_back(static_cast<std::uint32_t>(split.pieces.size()));
        scan_template(
            tpl, [&split](std::string_view text) { split.pieces.push_back(Piece{text, nullptr, false}); },
            [&split, this](std::string_view name) { split.pieces.push_back(Piece{name, recipe(name), true}); });
      }
      split.starts.push_back(static_cast<std::uint32_t>(split.pieces.size()));
    }
  });
  each_chain([this](Chain& chain) {
    chain.recipe_splits.assign(chain.recipe_lists.size(), nullptr);
    for (const auto& [name, entry] : recipes) {
      if (entry.kind != Kind::Format || chain.recipe_lists[entry.number] == nullptr) continue;
      chain.recipe_splits[entry.number] = &splits.find(chain.recipe_lists[entry.number])->second;
    }
  });
}

namespace {

using Chain = Index::Chain;

// The entry picked (one draw), or null with no draw when no candidate has a
// list. The first provider, in the order the chain visits them, that holds
// any candidate with a non-empty list answers, with the first candidate it
// holds. Every candidate's first list is known, so the answer is the list
// that comes first in that order, the earlier candidate on a tie (the same
// provider).
const std::string* guess(const Chain& chain, rng::Rng& rng, std::string_view name) {
  const Index::First* best = nullptr;
  each_candidate(name, [&](std::string_view candidate) {
    const auto found = chain.first.find(candidate);
    if (found != chain.first.end() && (best == nullptr || found->second.place < best->place)) best = &found->second;
  });
  if (best == nullptr) return nullptr;
  return &rng.pick(*best->list);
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

// What one call resolves against: the store's index and the chain of the
// caller's locale, which stays the same at every level of the expansion.
struct Lookup {
  const Index& index;
  const Chain& chain;
};

Lookup lookup(const LocaleStore& store, std::string_view locale) {
  const Index& index = store.index();
  return {index, index.chain(locale)};
}

// Appends the value of name, whose recipe is given (null when it has none),
// to out, or returns false, with nothing appended, when there is none
// (gen_depth within one value). Inside a template every byte appended is
// counted; `counted` is false only at the top of a call, whose own value is
// counted only where a template builds it.
bool resolve_into(Expansion& value, Lookup at, rng::Rng& rng, std::string_view name, const Index::Entry* recipe,
                  std::uint8_t depth, bool counted, std::string& out);

void put(Expansion& value, std::string& out, std::string_view piece, bool counted) {
  if (counted) charge(value, piece.size());
  out.append(piece);
}

// A placeholder within a template: its value, or the placeholder written back.
void placeholder(Expansion& value, Lookup at, rng::Rng& rng, std::string_view name, const Index::Entry* recipe,
                 std::uint8_t depth, std::string& out) {
  if (resolve_into(value, at, rng, name, recipe, static_cast<std::uint8_t>(depth + 1), true, out)) return;
  charge(value, name.size() + 4);
  out.append("{{").append(name).append("}}");
}

// Appends the expansion of tpl to out (parse_locale within one value). Every
// level writes into the one string of the value, so a template's text is
// never built apart and copied up; when names_formatter is set, each
// placeholder of this template names the value while it is resolved.
void expand_into(Expansion& value, Lookup at, rng::Rng& rng, std::string_view tpl, std::uint8_t depth,
                 bool names_formatter, bool counted, std::string& out) {
  if (depth >= DEPTH_LIMIT) {
    put(value, out, tpl, counted);
    return;
  }
  scan_template(
      tpl, [&](std::string_view text) { append(value, out, text); },
      [&](std::string_view name) {
        if (names_formatter) value.formatter = name;
        placeholder(value, at, rng, name, at.index.recipe(name), depth, out);
      });
}

// The same for a template of the store, split when the store was built: the
// same pieces in the same order, without scanning or looking up names again.
void expand_split(Expansion& value, Lookup at, rng::Rng& rng, const Index::Split& split, std::size_t entry,
                  std::string_view tpl, std::uint8_t depth, bool counted, std::string& out) {
  if (depth >= DEPTH_LIMIT) {
    put(value, out, tpl, counted);
    return;
  }
  const Index::Piece* piece = split.pieces.data() + split.starts[entry];
  const Index::Piece* const end = split.pieces.data() + split.starts[entry + 1];
  for (; piece != end; ++piece) {
    if (piece->placeholder) {
      placeholder(value, at, rng, piece->text, piece->recipe, depth, out);
    } else {
      append(value, out, piece->text);
    }
  }
}

bool resolve_into(Expansion& value, Lookup at, rng::Rng& rng, std::string_view name, const Index::Entry* recipe,
                  std::uint8_t depth, bool counted, std::string& out) {
  const auto guessed = [&] {
    const std::string* entry = guess(at.chain, rng, name);
    if (entry == nullptr) return false;
    put(value, out, *entry, counted);
    return true;
  };
  if (recipe == nullptr) return guessed();
  if (recipe->kind == Kind::Constant) {
    put(value, out, recipe->recipe->value, counted);
    return true;
  }
  if (recipe->kind != Kind::Other) {
    const List* list = at.chain.recipe_lists[recipe->number];
    if (list == nullptr) return false;
    const std::string& entry = rng.pick(*list);
    switch (recipe->kind) {
      case Kind::Numerify: {
        // Counted once it is made, as a value made apart would be when appended.
        const std::size_t start = out.size();
        for (const char c : entry) {
          if (!rng.numerify_char(c, out)) out.push_back(c);
        }
        if (counted) charge(value, out.size() - start);
        return true;
      }
      case Kind::Bothify: put(value, out, rng.bothify(entry), counted); return true;
      case Kind::Choice: put(value, out, entry, counted); return true;
      default: {
        const auto index = static_cast<std::size_t>(&entry - list->data());
        expand_split(value, at, rng, *at.chain.recipe_splits[recipe->number], index, entry, depth, counted, out);
        return true;
      }
    }
  }
  if (name == "postcode"sv) {
    if (const List* patterns = at.chain.postcode_formats) {
      const std::string& pattern = rng.pick(*patterns);
      const std::string digits = rng.numerify(pattern);
      const std::string letters = rng.lexify(digits, rng::LETTERS);
      put(value, out, text::to_upper(letters), counted);
      return true;
    }
  }
  return guessed();
}

// gen_depth within one value.
std::optional<std::string> resolve(Expansion& value, Lookup at, rng::Rng& rng, std::string_view name,
                                   std::uint8_t depth) {
  std::string out;
  if (!resolve_into(value, at, rng, name, at.index.recipe(name), depth, false, out)) return std::nullopt;
  return out;
}

// parse_locale within one value.
std::string expand(Expansion& value, Lookup lookup, rng::Rng& rng, std::string_view tpl, std::uint8_t depth,
                   bool names_formatter) {
  std::string out;
  out.reserve(tpl.size());
  expand_into(value, lookup, rng, tpl, depth, names_formatter, false, out);
  return out;
}

}  // namespace

// ---------------------------------------------------------------- build

void value_too_long(std::string_view formatter) {
  fail_limit(fmt::format("generated value exceeds {} bytes (formatter '{}')", VALUE_SIZE_LIMIT, formatter));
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
  // Initialised from the prvalue in place: a moved store would be indexed twice.
  std::unique_ptr<const LocaleStore> store(new LocaleStore(LocaleStore::load()));
  built.store(store.get(), std::memory_order_release);
  return *store.release();
}

// ---------------------------------------------------------------- resolution

std::optional<std::string> gen(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                               std::string_view name) {
  ExpansionScope scope(name);
  if (auto value = providers::algo::dispatch(rng, locale, name)) return value;
  return resolve(scope.value(), lookup(store, locale), rng, name, 0);
}

std::optional<std::string> gen_depth(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                     std::string_view name, std::uint8_t depth) {
  ExpansionScope scope(name);
  return resolve(scope.value(), lookup(store, locale), rng, name, depth);
}

std::string parse_locale(const LocaleStore& store, rng::Rng& rng, std::string_view locale, std::string_view tpl,
                         std::uint8_t depth) {
  ExpansionScope scope({});
  return expand(scope.value(), lookup(store, locale), rng, tpl, depth, scope.unnamed());
}

std::vector<std::string> candidates(std::string_view n) {
  std::vector<std::string> out;
  out.reserve(10);
  each_candidate(n, [&out](std::string_view candidate) { out.emplace_back(candidate); });
  return out;
}

std::optional<std::string> choice_fallback(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                           std::string_view name) {
  if (const std::string* entry = guess(store.index().chain(locale), rng, name)) return *entry;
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

LocaleStore::LocaleStore() : LocaleStore(locale::LocaleMap{}, locale::RecipeMap{}) {}

LocaleStore::LocaleStore(locale::LocaleMap locale_map, locale::RecipeMap recipe_map)
    : locales(std::move(locale_map)),
      recipes(std::move(recipe_map)),
      index_(std::make_unique<const locale::Index>(locales, recipes)) {}

// The index points into the maps, so a store whose maps move is indexed
// again, and the one they moved from is left empty, with an empty index.
LocaleStore::LocaleStore(LocaleStore&& other)
    : locales(std::move(other.locales)),
      recipes(std::move(other.recipes)),
      index_(std::make_unique<const locale::Index>(locales, recipes)) {
  other.empty_out();
}

LocaleStore& LocaleStore::operator=(LocaleStore&& other) {
  if (this != &other) {
    locales = std::move(other.locales);
    recipes = std::move(other.recipes);
    index_ = std::make_unique<const locale::Index>(locales, recipes);
    other.empty_out();
  }
  return *this;
}

void LocaleStore::empty_out() {
  locales.clear();
  recipes.clear();
  index_ = std::make_unique<const locale::Index>(locales, recipes);
}

LocaleStore::~LocaleStore() = default;

LocaleStore LocaleStore::load() {
  locale::LocaleMap locale_map;
  {
    // The text goes as soon as it is parsed: the store is what stays.
    const std::string text = locale::read("VANTOR_LOCALES_JSON", "locales.json");
    locale_map = locale::parse_locales(text);
  }
  locale::RecipeMap recipe_map = locale::parse_recipes(locale::read("VANTOR_RECIPES_JSON", "recipes.json"));
  return LocaleStore(std::move(locale_map), std::move(recipe_map));
}

LocaleStore LocaleStore::parse(const std::string& locales_text, const std::string& recipes_text) {
  locale::LocaleMap locale_map = locale::parse_locales(locales_text);
  locale::RecipeMap recipe_map = locale::parse_recipes(recipes_text);
  return LocaleStore(std::move(locale_map), std::move(recipe_map));
}

// ---------------------------------------------------------------- engine operations

std::optional<std::string> Vantor::gen(rng::Rng& rng, std::string_view locale, std::string_view name) {
  locale::ExpansionScope scope(name);
  // The router first, so that algorithmic names never need the data files.
  if (auto value = providers::algo::dispatch(rng, locale, name)) return value;
  return locale::resolve(scope.value(), locale::lookup(locale::engine(), locale), rng, name, 0);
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
  return store.index().chain(locale).list(provider, field);
}

std::optional<std::string> Vantor::lpick(rng::Rng& rng, std::string_view locale, std::string_view provider,
                                         std::string_view field) {
  return locale::lpick(locale::engine(), rng, locale, provider, field);
}

std::vector<std::string> Vantor::locales() { return locale::locales(locale::engine()); }

std::vector<std::string> Vantor::locale_formatters() { return locale::locale_formatters(locale::engine()); }

}  // namespace vantor
