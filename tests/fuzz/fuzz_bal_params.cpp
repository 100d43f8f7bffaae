// balanced_params.json from fuzzed text. The parse never fails: anything it
// cannot use gives the built-in values, so no exception is expected at all.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "realnames/bal_params.hpp"

namespace {

using vantor::realnames::BalancedParams;
using vantor::realnames::BalanceRow;

bool same_row(const BalanceRow& a, const BalanceRow& b) {
  // A NaN equals a NaN here, so that two identical parses never look different.
  const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
  return same(a.w_ipa, b.w_ipa) && same(a.min, b.min) && a.cap == b.cap;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const BalancedParams params = BalancedParams::parse(text);

  // Each country's own row, and the default row for a code nobody has.
  std::vector<std::string> codes;
  for (const auto& entry : params.countries) codes.push_back(entry.first);
  std::sort(codes.begin(), codes.end());
  for (const std::string& code : codes) {
    vantor_fuzz::check(&params.row_for(code) == &params.countries.find(code)->second,
                       "row_for missed a country's own row");
  }
  const std::string absent = codes.empty() ? std::string("ZZ") : codes.back() + "\x7f";
  vantor_fuzz::check(&params.row_for(absent) == &params.default_row, "row_for of an absent code is not the default");

  // The parse is a function of the text.
  const BalancedParams again = BalancedParams::parse(text);
  vantor_fuzz::check(again.countries.size() == params.countries.size() && same_row(again.default_row, params.default_row),
                     "two parses of one text differ");
  for (const auto& [code, row] : params.countries) {
    const auto other = again.countries.find(code);
    vantor_fuzz::check(other != again.countries.end() && same_row(other->second, row), "two parses of one text differ");
  }
  return 0;
}
