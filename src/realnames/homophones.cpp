// Same-sounding names of one country by four methods, and the two distances
// they are built on.
#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "failure.hpp"
#include "realnames/bal_params.hpp"
#include "realnames/distance.hpp"
#include "realnames/name_bank.hpp"
#include "similarity.hpp"
#include "text.hpp"
#include "vantor.hpp"

namespace vantor::realnames {
namespace {

// A row of the country and its weight.
using Candidate = std::pair<RowIndex, double>;

bool needs_escape(char32_t c) {
  if (c == U' ') return false;
  if (u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_GRAPHEME_EXTEND)) return true;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR:
      return true;
    default:
      return false;
  }
}

// The text as a quoted literal, so that an unexpected method shows exactly
// what was passed, invisible characters included.
std::string quoted(std::string_view s) {
  std::string out = "\"";
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  const auto n = static_cast<std::int32_t>(s.size());
  std::int32_t i = 0;
  while (i < n) {
    const std::int32_t start = i;
    UChar32 c;
    // Reads one character and moves i past it. An ill-formed sequence reads as U+FFFD, and
    // start..i still covers its bytes.
    U8_NEXT_OR_FFFD(p, i, n, c);
    // These six characters take the short backslash forms and skip the generic check.
    switch (c) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\t': out += "\\t"; continue;
      case '\r': out += "\\r"; continue;
      case '\n': out += "\\n"; continue;
      case '\0': out += "\\0"; continue;
      default: break;
    }
    if (needs_escape(static_cast<char32_t>(c))) {
      out += fmt::format("\\u{{{:x}}}", static_cast<std::uint32_t>(c));
    } else {
      // Copies the character's own bytes from the input rather than re-encoding c.
      out.append(s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  out += '"';
  return out;
}

enum class Method { Metaphone, Ipa, Levenshtein, Balanced };

Method parse_method(std::string_view method) {
  if (method == "metaphone") return Method::Metaphone;
  if (method == "ipa") return Method::Ipa;
  if (method == "levenshtein") return Method::Levenshtein;
  if (method == "balanced") return Method::Balanced;
  // Matching is exact and case-sensitive. "IPA" or "ipa " lands here, and the quoted text shows
  // the trailing space.
  fail("unknown method " + quoted(method));
}

}  // namespace

// Edit distance between code-point sequences, cut off at bound: any result above bound comes back
// as bound + 1.
std::uint64_t levenshtein(std::span<const char32_t> a, std::span<const char32_t> b, std::uint64_t bound) {
  const std::size_t la = a.size();
  const std::size_t lb = b.size();
  // The length difference is a lower bound on the distance. Comparing "ab" with "abcdef" under
  // bound 2 returns 3 without building a table.
  if ((la > lb ? la - lb : lb - la) > bound) return bound + 1;
  // Names are short: two rows on the stack, the heap only for long inputs.
  constexpr std::size_t INLINE = 64;
  std::size_t inline_rows[2 * INLINE];
  std::vector<std::size_t> heap_rows;
  std::size_t* previous = inline_rows;
  std::size_t* current = inline_rows + INLINE;
  // Each inline row holds 64 entries, so only lb up to 63 fits on the stack.
  if (lb + 1 > INLINE) {
    heap_rows.resize(2 * (lb + 1));
    previous = heap_rows.data();
    current = heap_rows.data() + lb + 1;
  }
  // Row 0 is the distance from the empty prefix of a to each prefix of b.
  for (std::size_t j = 0; j <= lb; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= la; ++i) {
    current[0] = i;
    std::size_t row_min = i;
    const char32_t ai = a[i - 1];
    for (std::size_t j = 1; j <= lb; ++j) {
      const std::size_t substitute = previous[j - 1] + (ai == b[j - 1] ? 0 : 1);
      // The three cases are substitution (or match), insertion and deletion.
      const std::size_t v = std::min({substitute, current[j - 1] + 1, previous[j] + 1});
      current[j] = v;
      row_min = std::min(row_min, v);
    }
    // No later row's minimum is smaller than this row's. Once every entry exceeds bound, the final
    // distance does too.
    if (row_min > bound) return bound + 1;
    std::swap(previous, current);
  }
  // After the last swap, previous holds the final row. When a is empty it is row 0, which gives
  // lb.
  return previous[lb];
}

double kalvo_ipa_sim(std::span<const char32_t> a, std::span<const char32_t> b) {
  // An empty side scores 0 without calling the similarity function.
  if (a.empty() || b.empty()) return 0.0;
  return static_cast<double>(kalvo::similarity::similarity(std::u32string_view(a.data(), a.size()),
                                                           std::u32string_view(b.data(), b.size()), true));
}

// Returns nullopt for an unknown key or country, for a pair without an entry, and for an entry
// without a code. The key is looked up as given, not lower-cased.
std::optional<std::string_view> NameBank::phonetic_code(std::string_view key, std::string_view country) const {
  const auto k = key_id(key);
  const auto c = country_id(country);
  if (!k || !c) return std::nullopt;
  const KeyCountry* entry = find_key_country(*k, *c);
  if (entry == nullptr || entry->code == NONE) return std::nullopt;
  return codes[entry->code];
}

Chars NameBank::ipa(std::string_view key, std::string_view country) const {
  const auto k = key_id(key);
  const auto c = country_id(country);
  if (!k || !c) return {};
  const KeyCountry* entry = find_key_country(*k, *c);
  return entry == nullptr ? Chars{} : sounds().entry_ipa(*entry);
}

// A country's groups are group_code[first_group[c], first_group[c + 1]), sorted by code number, so
// lower_bound finds the code. Group g's members are first_member[g] up to first_member[g + 1].
std::optional<PhoneticGroup> NameBank::find_phonetic_group(std::string_view country, std::string_view code) const {
  const auto c = country_id(country);
  const auto p = codes.find(code);
  if (!c || !p) return std::nullopt;
  const SoundViews& v = sounds();
  const auto first = v.group_code.begin() + v.first_group[*c];
  const auto last = v.group_code.begin() + v.first_group[*c + 1];
  const auto it = std::lower_bound(first, last, *p);
  if (it == last || *it != *p) return std::nullopt;
  const auto g = static_cast<std::size_t>(it - v.group_code.begin());
  const std::size_t begin = v.first_member[g];
  const std::size_t size = v.first_member[g + 1] - begin;
  return PhoneticGroup{std::span<const RowIndex>(v.member_row).subspan(begin, size),
                       std::span<const double>(v.member_share).subspan(begin, size)};
}

RowRange NameBank::rows_of(CountryId country) const { return sounds().rows_of(country); }

// A linear scan: a country's rows are ordered by ASCII length, not by name.
std::optional<RowIndex> NameBank::find_row(CountryId country, NameId name) const {
  const SoundViews& v = sounds();
  const RowRange range = v.rows_of(country);
  for (RowIndex r = range.first; r < range.last; ++r) {
    if (v.row_name[r] == name) return r;
  }
  return std::nullopt;
}

std::optional<RowIndex> NameBank::find_row(std::string_view country, std::string_view name) const {
  const auto c = country_id(country);
  // The name is matched as written, not by its key.
  const auto n = names.find(name);
  if (!c || !n) return std::nullopt;
  return find_row(*c, *n);
}

std::vector<Homophone> NameBank::homophones(std::string_view name, std::string_view country, std::string_view method,
                                            std::uint64_t top, bool include_self,
                                            std::optional<std::uint64_t> max_distance) const {
  // The query is trimmed and lower-cased, the form keys take.
  const std::string q = lookup_key(name);
  // An unknown method fails before any lookup.
  const Method m = parse_method(method);
  const SoundViews& v = sounds();
  // Lower-case forms of names are keys: a name's form equals q exactly when
  // its key is q's, and no name's does when q is no key.
  const std::optional<KeyId> q_key = key_id(q);
  const auto is_query = [&](RowIndex r) { return q_key && key_of_name[v.row_name[r]] == *q_key; };
  const std::optional<CountryId> c = country_id(country);
  // An unknown country gives no rows. The entry is then null, so every method ends with no
  // candidates.
  const RowRange rows = c ? v.rows_of(*c) : RowRange{};
  const KeyCountry* entry = c && q_key ? find_key_country(*q_key, *c) : nullptr;
  // Empty when the query has none in the country.
  const Chars query_ipa = entry == nullptr ? Chars{} : v.entry_ipa(*entry);
  const std::string_view code = entry == nullptr || entry->code == NONE ? std::string_view{} : codes[entry->code];
  std::vector<Candidate> work;

  switch (m) {
    case Method::Metaphone: {
      // Metaphone takes the query's whole phonetic group, each name weighted by its share of the
      // rows with that code.
      if (code.empty()) break;
      const auto group = find_phonetic_group(country, code);
      if (!group) break;
      work.reserve(group->rows.size());
      for (std::size_t i = 0; i < group->rows.size(); ++i) work.emplace_back(group->rows[i], group->shares[i]);
      break;
    }
    case Method::Ipa: {
      if (rows.empty()) break;
      const std::uint64_t d = max_distance.value_or(1);
      if (query_ipa.empty()) break;
      // The similarity threshold falls by 0.07 per unit of distance, with a floor of 0.6. For
      // example, d = 1 gives 0.93, d = 2 gives 0.86, and d = 6 would give 0.58 but is raised to
      // 0.6.
      const double threshold = std::max(1.0 + static_cast<double>(d) * -0.07, 0.6);
      const IpaAtLeast similar(query_ipa, threshold);
      for (RowIndex r = rows.first; r < rows.last; ++r) {
        const Chars text = v.ipa_of(r);
        if (text.empty()) continue;
        if (similar(text)) work.emplace_back(r, v.row_share[r]);
      }
      break;
    }
    case Method::Levenshtein: {
      if (rows.empty()) break;
      const std::uint64_t d = max_distance.value_or(2);
      // The query's code points are compared with the rows' ASCII forms.
      const std::vector<char32_t> query = text::code_points(q);
      if (query.empty()) break;
      const WithinDistance near(query, d);
      // Rows are ordered by length: only those within d of the query's
      // length can match, and the empty ones never count.
      const std::uint64_t shortest = std::max<std::uint64_t>(1, query.size() > d ? query.size() - d : 0);
      // Saturates instead of wrapping when d is near the top of the range.
      const std::uint64_t longest = d > UINT64_MAX - query.size() ? UINT64_MAX : query.size() + d;
      const auto length = [&](RowIndex r) { return v.ascii_ends[r + 1] - v.ascii_ends[r]; };
      RowIndex r = rows.first;
      // A binary search for the first row of the country not shorter than shortest.
      for (RowIndex after = rows.last; r < after;) {
        const RowIndex mid = r + (after - r) / 2;
        if (length(mid) < shortest) {
          r = mid + 1;
        } else {
          after = mid;
        }
      }
      // Rows are sorted by length, so the scan stops at the first row that is too long.
      for (; r < rows.last && length(r) <= longest; ++r) {
        if (near(v.ascii_of(r))) work.emplace_back(r, v.row_share[r]);
      }
      break;
    }
    case Method::Balanced: {
      // Without the country's rows the parameters are not needed, so not read.
      if (rows.empty()) break;
      const std::vector<char32_t> query = text::code_points(q);

      const BalanceRow& tuning = bal_params().row_for(country);
      const double w = tuning.w_ipa;
      const double lo = tuning.min;
      // An explicit max_distance replaces the country's tuned cap.
      const std::uint64_t cap = max_distance.value_or(tuning.cap);

      // Each name at most once: the rows of the group and of the near transcriptions.
      std::vector<RowIndex> candidates;
      if (!code.empty()) {
        if (const auto group = find_phonetic_group(country, code)) {
          candidates.assign(group->rows.begin(), group->rows.end());
        }
      }
      if (!query_ipa.empty()) {
        const WithinDistance near(query_ipa, cap);
        for (RowIndex r = rows.first; r < rows.last; ++r) {
          const Chars text = v.ipa_of(r);
          if (!text.empty() && near(text)) candidates.push_back(r);
        }
      }
      // Sorting and removing duplicates scores each row once, in row order. That order breaks
      // score ties later.
      std::sort(candidates.begin(), candidates.end());
      candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

      const double rest = 1.0 - w;
      const IpaSimilarity similarity(query_ipa);
      for (const RowIndex r : candidates) {
        const Chars ascii = v.ascii_of(r);
        const Chars row_ipa = v.ipa_of(r);
        const double s = similarity(row_ipa);
        double lev = 0.0;
        if (!query.empty() && !ascii.empty()) {
          const std::size_t longest = std::max(query.size(), ascii.size());
          // The distance never exceeds the longer length, so the bound cuts nothing. For example,
          // "anna" against "ana" is 1 edit over 4, giving 0.75.
          lev = 1.0 - static_cast<double>(levenshtein(query, ascii, longest)) / static_cast<double>(longest);
        }
        // Codes are numbered by text: the same number is the same code.
        const double same = !code.empty() && v.row_code[r] == entry->code ? 1.0 : 0.0;
        double score;
        if (!query_ipa.empty() && !row_ipa.empty()) {
          // For example, w = 0.6, s = 0.9, lev = 0.75 and same = 1 give 0.05 + 0.54 + 0.3 = 0.89.
          score = std::min(0.05 * same + (w * s + rest * lev), 1.0);
        } else {
          // Without both transcriptions, spelling and code weigh half each. For example, lev =
          // 0.75 and same = 1 give 0.05 + 0.375 + 0.5 = 0.925, which is below the cap of 1.
          score = std::min(0.05 * same + (0.5 * lev + 0.5 * same), 1.0);
        }
        // The query's own name stays even when it scores low.
        if (score >= lo || is_query(r)) work.emplace_back(r, score * v.row_share[r]);
      }
      break;
    }
  }

  // Removes every row whose name has the query's key, whichever method found it.
  if (!include_self) std::erase_if(work, [&](const Candidate& e) { return is_query(e.first); });
  if (work.empty()) return {};
  double total = 0.0;
  for (const Candidate& e : work) total += e.second;
  // The floor keeps the division finite when all weights are tiny.
  if (total < 1e-12) total = 1e-12;
  // Weights are normalized over all candidates before the cut to top, so the returned
  // probabilities can sum to less than 1.
  for (Candidate& e : work) e.second /= total;
  // The stable sort keeps row order among equal probabilities.
  std::stable_sort(work.begin(), work.end(), [](const Candidate& a, const Candidate& b) { return a.second > b.second; });
  // A top of 0 leaves nothing.
  if (top < work.size()) work.resize(static_cast<std::size_t>(top));

  // Every entry is a row of the country, which holds its transcription.
  std::vector<Homophone> out;
  out.reserve(work.size());
  // Every method reports the transcription similarity of each result to the query.
  const IpaSimilarity similarity(query_ipa);
  for (const auto& [r, probability] : work) {
    out.emplace_back(std::string(names[v.row_name[r]]), probability, similarity(v.ipa_of(r)));
  }
  return out;
}

}  // namespace vantor::realnames

namespace vantor {

std::vector<Homophone> Vantor::homophones(std::string_view name, std::string_view country, std::string_view method,
                                          std::uint64_t top, bool include_self,
                                          std::optional<std::uint64_t> max_distance) {
  // Forwards to the process-wide bank, which is built on the first call.
  return realnames::bank().homophones(name, country, method, top, include_self, max_distance);
}

}  // namespace vantor
