// The real-name bank: one process-wide, read-only record of real first names
// built from first_names.parquet on first need, and the questions it answers
// (weighted draws, gender, countries, same-sounding names).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gender.hpp"
#include "realnames/keys.hpp"
#include "rng.hpp"
#include "vantor.hpp"

namespace vantor::parquet {
struct Column;
struct RecordBatch;
}  // namespace vantor::parquet

namespace vantor::realnames {

// A list of Unicode scalar values held by the bank.
using Chars = std::u32string_view;

struct Pool {
  std::vector<NameId> names;
  // Entry i is the sum of the frequencies of the rows of entries 0..i, in
  // load order; consecutive rows of one name are one entry.
  std::vector<double> weights;
};

struct GenderSums {
  double male = 0.0;
  double female = 0.0;
};

// One (name key, country) of the bank: the frequency sums of its rows by
// gender, and the last phonetic code and IPA transcription they carried.
struct KeyCountry {
  GenderSums sums;
  CountryId country = NO_COUNTRY;
  CodeId code = NONE;
  // Its transcription (NameBank::entry_ipa reads it): NONE when no row
  // carried one, else the number of the (country, name) pair whose first
  // row's it is or, with OWN_IPA set, of one kept apart.
  std::uint32_t ipa = NONE;
  static constexpr std::uint32_t OWN_IPA = std::uint32_t{1} << 31;
};

// One (country, name as written) of the bank, as views into the bank.
struct NameRow {
  Chars ascii_chars;
  Chars ipa_chars;
  std::string_view phonetic;
  double share = 0.0;
};

// The names of one (country, phonetic code) with their share sums: the rows
// of the names (in the country) and the sums, entry by entry.
struct PhoneticGroup {
  std::span<const RowIndex> rows;
  std::span<const double> shares;
};

// A country's rows: RowIndex first .. last - 1.
struct RowRange {
  RowIndex first = 0;
  RowIndex last = 0;
  std::size_t size() const { return last - first; }
  bool empty() const { return first == last; }
};

// What only the same-sounding searches read. Each country's rows are
// contiguous and ordered by the length of their ascii_chars, with the
// characters of all of a country's rows in one run of memory, so that a scan
// reads memory in order and a bounded edit-distance scan can skip to the
// lengths it can match.
struct SoundViews {
  // Rows: those of country c are first_row[c] .. first_row[c + 1] - 1.
  std::vector<RowIndex> first_row;
  std::vector<NameId> row_name;
  std::vector<double> row_share;
  std::vector<CodeId> row_code;
  // Characters of row r: ascii_chars[ascii_ends[r] .. ascii_ends[r + 1]).
  std::vector<std::uint32_t> ascii_ends;
  std::vector<char32_t> ascii_chars;
  // IPA characters: span s is ipa_chars[ipa_ends[s] .. ipa_ends[s + 1]); span r
  // is row r's, later spans hold the transcriptions of (key, country) entries
  // that differ from their row's.
  std::vector<std::uint32_t> ipa_ends;
  std::vector<char32_t> ipa_chars;
  // The row of each (country, name) pair, as KeyCountry::ipa numbers them.
  std::vector<RowIndex> row_of_pair;

  // Phonetic groups: those of country c are groups first_group[c] .. first_group[c + 1] - 1,
  // by code; group g has code group_code[g] and members first_member[g] .. first_member[g + 1] - 1.
  std::vector<std::uint32_t> first_group;
  std::vector<CodeId> group_code;
  std::vector<std::uint32_t> first_member;
  std::vector<RowIndex> member_row;
  std::vector<double> member_share;

  RowRange rows_of(CountryId country) const {
    if (country + std::size_t{1} >= first_row.size()) return {};
    return RowRange{first_row[country], first_row[country + 1]};
  }
  Chars ascii_of(RowIndex r) const {
    return Chars(ascii_chars.data() + ascii_ends[r], ascii_ends[r + 1] - ascii_ends[r]);
  }
  Chars ipa_span(std::uint32_t span) const {
    if (span == NONE) return {};
    return Chars(ipa_chars.data() + ipa_ends[span], ipa_ends[span + 1] - ipa_ends[span]);
  }
  Chars ipa_of(RowIndex r) const { return ipa_span(r); }
  // A (key, country) entry's transcription; empty when it has none.
  Chars entry_ipa(const KeyCountry& e) const {
    if (e.ipa == NONE) return {};
    if ((e.ipa & KeyCountry::OWN_IPA) == 0) return ipa_span(row_of_pair[e.ipa]);
    return ipa_span(static_cast<std::uint32_t>(row_of_pair.size() + (e.ipa & ~KeyCountry::OWN_IPA)));
  }
};

// What the build keeps for the same-sounding searches until the first of
// them lays it out (name_bank.cpp).
struct SoundSource;

// Built once and then only read, so everything sits in flat arrays indexed by
// the numbers of keys.hpp. The draws, gender and country questions read the
// texts, pools and sums, which the build lays out; the rows and phonetic
// groups of the same-sounding searches are laid out on the first such search
// (sounds()), so a process that asks one gender question neither waits for
// them nor holds their memory.
class NameBank {
 public:
  // Texts.
  TextTable names;          // names as written
  TextTable keys;           // name keys
  TextTable codes;          // phonetic codes
  TextTable country_texts;  // countries
  std::vector<KeyId> key_of_name;  // the key (lower-case form) of each name

  // Pools, at pool_index(country, gender); a pool without names does not exist.
  std::vector<Pool> pools;

  // Gender sums of (key, no country), by key.
  std::vector<GenderSums> key_sums;
  // (key, country) entries in the order they were made; those of key k, by
  // country, are key_countries[i] for i in key_entries[key_first[k] .. key_first[k + 1] - 1].
  std::vector<KeyCountry> key_countries;
  std::vector<std::uint32_t> key_first;
  std::vector<std::uint32_t> key_entries;

  NameBank();
  ~NameBank();
  NameBank(const NameBank&) = delete;
  NameBank& operator=(const NameBank&) = delete;
  NameBank(NameBank&&) noexcept;
  NameBank& operator=(NameBank&&) noexcept;

  // The rows and phonetic groups, laid out by the first caller; callers at
  // the same time wait for it. Safe from any thread.
  const SoundViews& sounds() const;
  // What sounds() lays out; the build hands it over once.
  void keep_for_sounds(SoundSource&& source);

  // The build from the names file named by VANTOR_NAMES_PARQUET or the data
  // directory. Only bank() calls it.
  static NameBank load();
  // The build from one file; load() after choosing the path.
  static NameBank load_from(const std::string& path);

  std::optional<std::string> draw(rng::Rng& rng, std::optional<std::string_view> country, char gender,
                                  std::optional<std::string_view> avoid) const;
  std::optional<Gender> infer(std::string_view name, std::optional<std::string_view> country) const;
  CountryScores detect_country(std::string_view name, std::uint64_t top) const;
  std::vector<std::string> countries() const;
  std::vector<Homophone> homophones(std::string_view name, std::string_view country, std::string_view method,
                                    std::uint64_t top, bool include_self,
                                    std::optional<std::uint64_t> max_distance) const;

  // Lookups by text, exactly as the maps are keyed (no fallback); none when absent.
  std::optional<CountryId> country_id(std::string_view country) const { return country_texts.find(country); }
  std::optional<KeyId> key_id(std::string_view key) const { return keys.find(key); }
  const Pool* find_pool(std::optional<std::string_view> country, char gender) const;
  const GenderSums* find_gender_stats(std::string_view key, std::optional<std::string_view> country) const;
  // The (key, country) entries of a key, as numbers of key_countries by
  // country; empty when the key has none (as when it is known only from rows
  // without a country).
  std::span<const std::uint32_t> countries_of(KeyId key) const;
  const KeyCountry* find_key_country(KeyId key, CountryId country) const;
  std::optional<std::string_view> phonetic_code(std::string_view key, std::string_view country) const;
  // Empty when there is none.
  Chars ipa(std::string_view key, std::string_view country) const;
  std::optional<PhoneticGroup> find_phonetic_group(std::string_view country, std::string_view code) const;
  RowRange rows_of(CountryId country) const;
  // A scan of the country's rows: the searches keep row numbers and never
  // look a row up by its name.
  std::optional<RowIndex> find_row(CountryId country, NameId name) const;
  std::optional<RowIndex> find_row(std::string_view country, std::string_view name) const;

  static std::size_t pool_index(CountryId country, std::size_t country_count, char gender) {
    return (country == NO_COUNTRY ? country_count : country) * 2 + (gender == 'f' ? 1 : 0);
  }
  std::string_view row_name_text(RowIndex r) const { return names[sounds().row_name[r]]; }
  NameRow row(RowIndex r) const {
    const SoundViews& s = sounds();
    return NameRow{s.ascii_of(r), s.ipa_of(r), s.row_code[r] == NONE ? std::string_view{} : codes[s.row_code[r]],
                   s.row_share[r]};
  }
  std::size_t row_count() const { return sounds().row_name.size(); }

 private:
  struct Sounds;
  std::unique_ptr<Sounds> sounds_;
};

// Cells of one row of the names file as the file holds them (nullopt: a null cell).
struct RowCells {
  std::optional<std::string_view> name;
  std::optional<std::string_view> name_ascii;
  std::optional<std::string_view> country_code;
  std::optional<std::string_view> gender;
  std::optional<float> frequency;
  std::optional<float> country_share;
  std::optional<std::string_view> phonetic;
  std::optional<std::string_view> kalvo_ipa;
};

// Builds a bank row by row, in file order: it applies the row filter, feeds
// each kept row to the pools, the sums and the bank's records as it comes, and
// lays the records out as the bank at the end.
class BankBuilder {
 public:
  // expected_rows only sizes the tables up front.
  explicit BankBuilder(std::int64_t expected_rows = 0);
  ~BankBuilder();
  BankBuilder(const BankBuilder&) = delete;
  BankBuilder& operator=(const BankBuilder&) = delete;

  void add(const RowCells& cells);
  // Every row of a record batch whose first row is row first_row of the file
  // (for messages): looks its columns up, checks them and feeds each kept row.
  void add_batch(const parquet::RecordBatch& batch, std::int64_t first_row);
  NameBank finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The process-wide bank, built on the first call. A failed build stores
// nothing and the next call builds again; concurrent first callers wait for
// the one that builds.
const NameBank& bank();

// The cells of a string column as views into the column (valid while the
// column lives): Utf8 and dictionaries with signed 32-bit keys over Utf8 are
// read; any other type reads as all null.
std::vector<std::optional<std::string_view>> col_strings(const parquet::Column& column);

// The key a query makes of a name: trimmed of white space, then lower-cased.
std::string lookup_key(std::string_view name);

// A file of the build-time data directory.
std::string data_file(std::string_view file_name);

// Path of the names file: VANTOR_NAMES_PARQUET when set to valid UTF-8, else
// the data directory's first_names.parquet.
std::string names_path();

// Edit distance over scalar values with unit costs that stops once the
// distance is known to exceed bound (then the result is above bound).
std::uint64_t levenshtein(std::span<const char32_t> a, std::span<const char32_t> b, std::uint64_t bound);

// IPA similarity in [0, 1] of two transcriptions; 0 when either is empty.
double kalvo_ipa_sim(std::span<const char32_t> a, std::span<const char32_t> b);

}  // namespace vantor::realnames
