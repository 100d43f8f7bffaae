// The router in front of the algorithmic provider modules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rng.hpp"

namespace vantor::providers::algo {

// Hands the name to the one module of the 23 that owns it, which answers.
// Draws nothing of its own, so a name no module owns leaves the state
// untouched.
std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name);

// The position of the module that owns the name in the router's fixed order
// (barcode 0 to passport 22), or -1 when no module owns it. Exact match only.
int owner(std::string_view name);

}  // namespace vantor::providers::algo
