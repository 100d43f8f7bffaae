// The locale data: the process-wide store built from locales.json and
// recipes.json, and the resolution functions that read it.
//
// The engine operations of Vantor (gen, gen_depth, parse_locale, ...) fetch
// the store through locale::engine() themselves. The functions here take the
// store explicitly, so that a store built from given texts can be exercised
// without touching the process-wide one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>
#include <absl/strings/string_view.h>

#include "rng.hpp"

namespace vantor {

namespace locale {

// One data-driven formatter. Its name is its key in LocaleStore::recipes.
struct Recipe {
  std::string provider;  // the recipes.json group the entry stands in
  std::string kind;      // "CONSTANT", "NUMERIFY", "BOTHIFY", "CHOICE", "FORMAT", "ALGORITHMIC" or anything
  std::string field;
  std::string value;
  friend bool operator==(const Recipe&, const Recipe&) = default;
};

// Transparent hashing, so that every level is searched with a std::string_view
// and no temporary string. This absl is built with its own string_view type,
// which its default string hash expects; these forward to that hash, seeded
// per process like every absl hash.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return absl::Hash<absl::string_view>{}(absl::string_view(s.data(), s.size()));
  }
};
struct StringEq {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};
template <typename Value>
using StringMap = absl::flat_hash_map<std::string, Value, StringHash, StringEq>;

using List = std::vector<std::string>;
using FieldMap = StringMap<List>;
using ProviderMap = StringMap<FieldMap>;
using LocaleMap = StringMap<ProviderMap>;
using RecipeMap = StringMap<Recipe>;

// What resolution needs of both maps, worked out once when a store is built
// (locale.cpp): each recipe's kind, and for every locale the lists its chain
// of fallbacks reaches.
struct Index;

}  // namespace locale

struct LocaleStore {
  locale::LocaleMap locales;
  locale::RecipeMap recipes;

  // An empty store: no locales, no recipes.
  LocaleStore();
  // Takes both maps and indexes them. The index points into the maps, so they
  // must not change afterwards; moving a store indexes it again.
  LocaleStore(locale::LocaleMap locales, locale::RecipeMap recipes);
  LocaleStore(LocaleStore&& other);
  LocaleStore& operator=(LocaleStore&& other);
  LocaleStore(const LocaleStore&) = delete;
  LocaleStore& operator=(const LocaleStore&) = delete;
  ~LocaleStore();

  // Reads both files (environment variables first, then the data directory)
  // and builds the store; only locale::engine() calls it.
  static LocaleStore load();
  // The build from the two texts as load() has read them: locales first, so a
  // broken locales text is the one reported.
  static LocaleStore parse(const std::string& locales_text, const std::string& recipes_text);

  const locale::Index& index() const { return *index_; }

 private:
  void empty_out();

  std::unique_ptr<const locale::Index> index_;
};

namespace locale {

inline constexpr std::uint8_t DEPTH_LIMIT = 9;

// The longest value template expansion may build, in bytes. A template that
// names itself multiplies its text at every level, so nine levels of a short
// one reach gigabytes; past this length the expansion fails with "generated
// value exceeds 16777216 bytes (formatter '{name}')" instead. Each call of
// gen, gen_depth or parse_locale counts its value from zero. The name is the
// formatter the caller asked for: the one given to the outermost of these
// calls on the thread (gen, for the cells of a record formatter); a template
// given to parse_locale alone is named by the placeholder being resolved at
// its top level.
inline constexpr std::size_t VALUE_SIZE_LIMIT = 16 * 1024 * 1024;

// The failure of a value past VALUE_SIZE_LIMIT; also for values assembled from
// several expansions, each within the cap (the cells of a record).
[[noreturn]] void value_too_long(std::string_view formatter);

// The whole text of a data file: the path comes from the environment variable
// when it is set to valid UTF-8, else from the data directory and file_name.
// Fails with "cannot read {path}: {reason}".
std::string read(std::string_view env_var, std::string_view file_name);

// Reads a regular file, but never more than the size it had when it was
// opened: a file that grows meanwhile is cut there, one that shrinks ends
// early. A directory, FIFO, socket or device is refused before any read, and
// the open itself never waits (a FIFO without a writer would block it).
// Returns false with the reason (the system's error text, "Is a directory" or
// "not a regular file") when the file cannot be read.
bool read_regular_file(const std::string& path, std::string& text, std::string& reason);

// Strict four-level parse of a locales.json text; fails with "locales.json: ...".
LocaleMap parse_locales(const std::string& text);
namespace detail {
// The two halves of parse_locales, for tests that hold them against each
// other: the direct parser, false for anything it does not take (out is then
// partial), and the general reader that builds or rejects everything else.
bool parse_locales_fast(std::string_view text, LocaleMap& out);
LocaleMap parse_locales_with_reader(const std::string& text);
}  // namespace detail
// Lenient parse of a recipes.json text; fails with "recipes.json: ..." on
// malformed JSON only.
RecipeMap parse_recipes(const std::string& text);

// The process-wide store, built on first call. A failed build leaves it
// unbuilt and the next call builds again; safe for concurrent first callers.
const LocaleStore& engine();

// Resolution over an explicit store; Vantor's operations of the same names
// call these with engine().
std::optional<std::string> gen(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                               std::string_view name);
std::optional<std::string> gen_depth(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                     std::string_view name, std::uint8_t depth);
std::string parse_locale(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                         std::string_view tpl, std::uint8_t depth);
std::optional<std::string> choice_fallback(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                           std::string_view name);
// The field names choice_fallback tries within each provider, in order.
std::vector<std::string> candidates(std::string_view name);
std::optional<std::string> lpick(const LocaleStore& store, rng::Rng& rng, std::string_view locale,
                                 std::string_view provider, std::string_view field);
std::vector<std::string> locales(const LocaleStore& store);
std::vector<std::string> locale_formatters(const LocaleStore& store);

}  // namespace locale
}  // namespace vantor
