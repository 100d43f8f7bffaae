// Tuning values of the "balanced" same-sounding-name search: per country, with
// a default row, from balanced_params.json, else built-in constants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "locale.hpp"

namespace vantor::realnames {

struct BalanceRow {
  double w_ipa = 0.3;
  double min = 0.55;
  std::uint64_t cap = 2;

  friend bool operator==(const BalanceRow&, const BalanceRow&) = default;
};

struct BalancedParams {
  // Keyed by owned codes, found by views.
  locale::StringMap<BalanceRow> countries;
  BalanceRow default_row;

  // The country's own row (exact code), else the default row.
  const BalanceRow& row_for(std::string_view country) const;

  // Neither fails: anything unreadable or malformed gives the built-in values,
  // for the whole file or for the one key, as the value rules say.
  static BalancedParams parse(std::string_view json);
  static BalancedParams read(const std::string& path);
};

// VANTOR_BALANCED_PARAMS when set to valid UTF-8, else the data directory's
// balanced_params.json.
std::string balanced_params_path();

// The process-wide value, built on the first call (never failing) and shared
// read-only afterwards; safe for concurrent first callers.
const BalancedParams& bal_params();

}  // namespace vantor::realnames
