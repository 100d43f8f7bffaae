// Weighted draws, gender inference, country detection and the country list,
// and the engine operations that reach them.
#include <algorithm>

#include "realnames/name_bank.hpp"
#include "vantor.hpp"

namespace vantor::realnames {
namespace {

// One draw: the 53-bit fraction scales the pool's total weight, and the entry
// is the first whose cumulative weight exceeds the target.
NameId pick(rng::Rng& rng, const Pool& pool) {
  const double u = rng.fraction();
  const double target = pool.weights.back() * u;
  auto index = static_cast<std::size_t>(
      std::upper_bound(pool.weights.begin(), pool.weights.end(), target) - pool.weights.begin());
  // Rounding can make the target equal the total.
  if (index >= pool.names.size()) index = pool.names.size() - 1;
  return pool.names[index];
}

char gender_char(rng::Rng& rng, std::optional<Gender> gender) {
  if (gender == Gender::Male) return 'm';
  if (gender == Gender::Female) return 'f';
  const bool odd = rng.coin();
  return odd ? 'f' : 'm';
}

}  // namespace

const Pool* NameBank::find_pool(std::optional<std::string_view> country, char gender) const {
  if (gender != 'm' && gender != 'f') return nullptr;
  CountryId c = NO_COUNTRY;
  if (country) {
    const auto id = country_id(*country);
    if (!id) return nullptr;
    c = *id;
  }
  const std::size_t at = pool_index(c, country_texts.size(), gender);
  if (at >= pools.size() || pools[at].names.empty()) return nullptr;
  return &pools[at];
}

std::span<const std::uint32_t> NameBank::countries_of(KeyId key) const {
  if (key + std::size_t{1} >= key_first.size()) return {};
  return std::span<const std::uint32_t>(key_entries).subspan(key_first[key], key_first[key + 1] - key_first[key]);
}

const KeyCountry* NameBank::find_key_country(KeyId key, CountryId country) const {
  const std::span<const std::uint32_t> entries = countries_of(key);
  const auto it = std::lower_bound(entries.begin(), entries.end(), country,
                                   [&](std::uint32_t e, CountryId c) { return key_countries[e].country < c; });
  return it != entries.end() && key_countries[*it].country == country ? &key_countries[*it] : nullptr;
}

const GenderSums* NameBank::find_gender_stats(std::string_view key, std::optional<std::string_view> country) const {
  const auto k = key_id(key);
  if (!k) return nullptr;
  if (!country) return &key_sums[*k];
  const auto c = country_id(*country);
  if (!c) return nullptr;
  const KeyCountry* entry = find_key_country(*k, *c);
  return entry == nullptr ? nullptr : &entry->sums;
}

std::optional<std::string> NameBank::draw(rng::Rng& rng, std::optional<std::string_view> country, char gender,
                                          std::optional<std::string_view> avoid) const {
  const Pool* p = country ? find_pool(country, gender) : nullptr;
  if (p == nullptr) p = find_pool(std::nullopt, gender);
  if (p == nullptr) return std::nullopt;
  if (!avoid) return std::string(names[pick(rng, *p)]);
  // Every pooled name's lower-case form is a key: a name matches the avoided
  // text exactly when its key is the key of that text, and none does when
  // the text is no key at all.
  const std::optional<KeyId> avoided = key_id(lookup_key(*avoid));
  for (int picks = 1;; ++picks) {
    const NameId n = pick(rng, *p);
    if (picks == 8 || !avoided || key_of_name[n] != *avoided) return std::string(names[n]);
  }
}

std::optional<Gender> NameBank::infer(std::string_view name, std::optional<std::string_view> country) const {
  const auto key = key_id(lookup_key(name));
  if (!key) return std::nullopt;
  const GenderSums* sums = &key_sums[*key];
  if (country) {
    if (const auto c = country_id(*country)) {
      if (const KeyCountry* entry = find_key_country(*key, *c)) sums = &entry->sums;
    }
  }
  const double m = sums->male;
  const double f = sums->female;
  if (!(m > 0.0)) return Gender::Female;
  if (!(f > 0.0)) return Gender::Male;
  // Unisex when the minority gender holds 20 % or more of the weight.
  if (std::min(m, f) >= (m + f) * 0.2) return Gender::Unisex;
  return m <= f ? Gender::Female : Gender::Male;
}

CountryScores NameBank::detect_country(std::string_view name, std::uint64_t top) const {
  CountryScores scores;
  const auto key = key_id(lookup_key(name));
  if (!key) return scores;
  const std::span<const std::uint32_t> entries = countries_of(*key);
  // A country's frequency sum is the sum of its two gender sums.
  double sum = 0.0;
  for (const std::uint32_t i : entries) sum += key_countries[i].sums.male + key_countries[i].sums.female;
  const double total = std::max(sum, 1e-12);
  scores.reserve(entries.size());
  for (const std::uint32_t i : entries) {
    const KeyCountry& e = key_countries[i];
    scores.emplace_back(country_texts[e.country], (e.sums.male + e.sums.female) / total);
  }
  std::stable_sort(scores.begin(), scores.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (top < scores.size()) scores.resize(static_cast<std::size_t>(top));
  return scores;
}

std::vector<std::string> NameBank::countries() const {
  // Every country of the bank came with a kept row, which entered one of its pools.
  std::vector<std::string> out;
  out.reserve(country_texts.size());
  for (std::size_t c = 0; c < country_texts.size(); ++c) out.emplace_back(country_texts[static_cast<CountryId>(c)]);
  // std::string compares as unsigned bytes, which is the byte order of UTF-8.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace vantor::realnames

namespace vantor {

std::optional<std::string> Vantor::first_name_real(rng::Rng& rng, std::optional<std::string_view> country,
                                                   std::optional<Gender> gender) {
  // The coin comes before the bank, so it is drawn even when the build fails.
  const char g = realnames::gender_char(rng, gender);
  const realnames::NameBank& b = realnames::bank();
  return b.draw(rng, country, g, std::nullopt);
}

std::string Vantor::first_name_like_real(rng::Rng& rng, std::string_view name,
                                         std::optional<std::string_view> country) {
  const realnames::NameBank& b = realnames::bank();
  const std::optional<Gender> inferred = b.infer(name, country);
  const char g = realnames::gender_char(rng, inferred);
  std::optional<std::string> drawn = b.draw(rng, country, g, name);
  if (!drawn) return std::string(name);
  return std::move(*drawn);
}

std::optional<Gender> Vantor::infer_gender_real(std::string_view name, std::optional<std::string_view> country) {
  return realnames::bank().infer(name, country);
}

CountryScores Vantor::detect_country(std::string_view name, std::uint64_t top) {
  return realnames::bank().detect_country(name, top);
}

std::vector<std::string> Vantor::available_countries() { return realnames::bank().countries(); }

}  // namespace vantor
