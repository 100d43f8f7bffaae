// Provider module `geo`: coordinates and places on land.
// Random coordinates are drawn as whole micro-degrees, so every value is
// exact in its text and both poles and both antimeridian sides are reachable.
// The place formatters print the stored texts as they are. The locale is read
// only for its region, to keep "local_latlng" inside the caller's country.
#include "providers/algo/geo.hpp"

#include <cstdlib>

#include <fmt/format.h>

#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"
#include "text.hpp"

namespace vantor::providers::algo::geo {
namespace {

constexpr NameTable NAMES(FORMATTERS);

constexpr std::int64_t MICRO = 1000000;

std::string latitude(rng::Rng& rng) {
  const auto m = static_cast<std::int64_t>(rng.next_u64() % 180000001U) - 90 * MICRO;
  return degrees_text(m);
}

std::string longitude(rng::Rng& rng) {
  const auto m = static_cast<std::int64_t>(rng.next_u64() % 360000001U) - 180 * MICRO;
  return degrees_text(m);
}

std::string latlng(rng::Rng& rng) {
  const std::string lat = latitude(rng);
  const std::string lng = longitude(rng);
  return lat + "," + lng;
}

std::string local_latlng(rng::Rng& rng, std::string_view locale) {
  const std::vector<std::size_t> rows = candidates(region_of(locale));
  const std::uint64_t d = rng.next_u64();
  const City& city = rows.empty() ? CITIES[d % CITIES.size()] : CITIES[rows[d % rows.size()]];
  return fmt::format("{},{}", city.latitude, city.longitude);
}

std::string location_on_land(rng::Rng& rng) {
  const City& city = rng.pick(CITIES);
  return fmt::format("{},{},{},{},{}", city.latitude, city.longitude, city.place, city.country, city.timezone);
}

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string degrees_text(std::int64_t micro_degrees) {
  const std::uint64_t magnitude =
      micro_degrees < 0 ? 0 - static_cast<std::uint64_t>(micro_degrees) : static_cast<std::uint64_t>(micro_degrees);
  return fmt::format("{}{}.{:06}", micro_degrees < 0 ? "-" : "", magnitude / MICRO, magnitude % MICRO);
}

std::string region_of(std::string_view locale) {
  const std::size_t first = locale.find('_');
  if (first == std::string_view::npos) return {};
  std::string_view region = locale.substr(first + 1);
  region = region.substr(0, region.find('_'));
  // Full case mapping, as for every upper-casing; text that is not UTF-8
  // cannot name a country, and is kept as it is rather than mapped.
  if (!text::is_valid_utf8(region)) return std::string(region);
  return text::to_upper(region);
}

std::vector<std::size_t> candidates(std::string_view region) {
  std::vector<std::size_t> rows;
  if (region.size() != 2) return rows;  // every country code has two letters
  const char a = ascii_upper(region[0]);
  const char b = ascii_upper(region[1]);
  for (std::size_t i = 0; i < CITIES.size(); ++i) {
    if (CITIES[i].country[0] == a && CITIES[i].country[1] == b) rows.push_back(i);
  }
  return rows;
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["latitude"]: return latitude(rng);
    case NAMES["longitude"]: return longitude(rng);
    case NAMES["coordinate"]: return longitude(rng);
    case NAMES["latlng"]: return latlng(rng);
    case NAMES["local_latlng"]: return local_latlng(rng, locale);
    case NAMES["location_on_land"]: return location_on_land(rng);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::geo
