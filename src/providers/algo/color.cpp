// Provider module `color`: colour names and colour values in hex, RGB, HSV and HSL.
// The locale plays no part. The HSV colours keep saturation and brightness
// above a hue-dependent floor so that drawn colours stay vivid; the floating
// point steps are written in a fixed order because that order decides where
// each truncation lands.
#include "providers/algo/color.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "providers/algo/modules.hpp"
#include "providers/algo/names.hpp"

namespace vantor::providers::algo::color {
namespace {

constexpr NameTable NAMES(FORMATTERS);

// Every hue from -26 to 333 must fall in some row, or hue_range would run off the table.
consteval bool hues_are_covered() {
  for (std::int32_t hh = -26; hh <= 333; ++hh) {
    bool found = false;
    for (const HueRange& row : HUE_RANGES) found = found || (row.hue_min <= hh && hh <= row.hue_max);
    if (!found) return false;
  }
  return true;
}
static_assert(hues_are_covered());

consteval bool bounds_are_sorted() {
  for (const HueRange& row : HUE_RANGES) {
    if (row.count < 2 || row.count > static_cast<std::int32_t>(row.lower_bounds.size())) return false;
    for (std::int32_t i = 1; i < row.count; ++i) {
      if (row.lower_bounds[i - 1].saturation >= row.lower_bounds[i].saturation) return false;
    }
  }
  return true;
}
static_assert(bounds_are_sorted());

// The lowest brightness allowed at saturation s, interpolated between the two
// bounds around it; a saturation on a shared bound takes the earlier pair.
std::int32_t minimum_brightness(const HueRange& row, std::int32_t s) {
  for (std::int32_t i = 0; i + 1 < row.count; ++i) {
    const Bound lo = row.lower_bounds[i];
    const Bound hi = row.lower_bounds[i + 1];
    if (lo.saturation <= s && s <= hi.saturation) {
      const double m = static_cast<double>(hi.brightness - lo.brightness) /
                       static_cast<double>(hi.saturation - lo.saturation);
      const double b = (m * s) + (lo.brightness - m * lo.saturation);
      return static_cast<std::int32_t>(b);  // truncation towards zero
    }
  }
  return 0;  // unreachable: s is drawn between the row's first and last saturation
}

std::uint8_t channel_byte(double channel) {
  const auto scaled = static_cast<std::int64_t>(channel * 255);
  return static_cast<std::uint8_t>(std::min<std::int64_t>(scaled, 255));
}

std::string hex_triplet(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return fmt::format("#{:02x}{:02x}{:02x}", r, g, b);
}

std::string color(rng::Rng& rng) {
  const Rgb c = hsv_to_rgb(generate_hsv(rng));
  return hex_triplet(c.r, c.g, c.b);
}

std::string hex_color(rng::Rng& rng) {
  // Never zero: black has its own names.
  const std::uint64_t n = rng.next_u64() % 16777215U + 1;
  return fmt::format("#{:06x}", n);
}

std::string rgb_color(rng::Rng& rng) {
  const std::uint64_t r = rng.next_u64() & 255U;
  const std::uint64_t g = rng.next_u64() & 255U;
  const std::uint64_t b = rng.next_u64() & 255U;
  return fmt::format("{},{},{}", r, g, b);
}

std::string rgb_css_color(rng::Rng& rng) {
  const std::uint64_t r = rng.next_u64() & 255U;
  const std::uint64_t g = rng.next_u64() & 255U;
  const std::uint64_t b = rng.next_u64() & 255U;
  return fmt::format("rgb({},{},{})", r, g, b);
}

// The web-safe palette: each channel one of sixteen evenly spaced levels.
std::string safe_hex_color(rng::Rng& rng) {
  const auto r = static_cast<std::uint32_t>(rng.next_u64() & 15U);
  const auto g = static_cast<std::uint32_t>(rng.next_u64() & 15U);
  const auto b = static_cast<std::uint32_t>(rng.next_u64() & 15U);
  return hex_triplet(r * 17, g * 17, b * 17);
}

std::string color_rgb_float(rng::Rng& rng) {
  const Rgb c = hsv_to_rgb(generate_hsv(rng));
  return fmt::format("({:.4f}, {:.4f}, {:.4f})", c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

std::string color_hsv(rng::Rng& rng) {
  const Hsv c = generate_hsv(rng);
  return fmt::format("hsv({}, {}, {})", c.h, c.s, c.v);
}

std::string color_name(rng::Rng& rng) { return std::string(rng.pick(CSS_COLOR_NAMES)); }

std::string safe_color_name(rng::Rng& rng) { return std::string(rng.pick(SAFE_COLOR_NAMES)); }

}  // namespace

const HueRange& hue_range(std::int32_t h) {
  const std::int32_t hh = h >= 334 ? h - 360 : h;
  for (const HueRange& row : HUE_RANGES) {
    if (row.hue_min <= hh && hh <= row.hue_max) return row;
  }
  return HUE_RANGES[0];  // unreachable for 0..360, see hues_are_covered
}

Hsv generate_hsv(rng::Rng& rng) {
  const auto h = static_cast<std::int32_t>(rng.next_u64() % 361U);
  const HueRange& row = hue_range(h);
  const std::int32_t s_min = row.lower_bounds[0].saturation;
  const std::int32_t s_max = row.lower_bounds[row.count - 1].saturation;
  const auto s = static_cast<std::int32_t>(s_min + rng.next_u64() % static_cast<std::uint64_t>(s_max - s_min + 1));
  const std::int32_t b_min = minimum_brightness(row, s);
  const auto v = static_cast<std::int32_t>(b_min + rng.next_u64() % static_cast<std::uint64_t>(101 - b_min));
  return {h, s, v};
}

Rgb hsv_to_rgb(Hsv hsv) {
  // The sector formula has no sector for exactly 0 or 360 degrees.
  const double h = std::clamp(hsv.h, 1, 359);
  const double s = hsv.s / 100.0;
  const double v = hsv.v / 100.0;
  const double x = h / 60;
  const double i = std::floor(x);
  const double f = x - i;
  const double p = (1 - s) * v;
  const double q = (1 - f * s) * v;
  const double t = (1 - (1 - f) * s) * v;
  double r = 0;
  double g = 0;
  double b = 0;
  switch (static_cast<int>(i)) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
  }
  return {channel_byte(r), channel_byte(g), channel_byte(b)};
}

Hsl hsv_to_hsl(Hsv hsv) {
  const double s = hsv.s / 100.0;
  const double v = hsv.v / 100.0;
  const double l = (2 - s) * (v * 0.5);
  const double den = 1 - std::fabs(l + l - 1);
  const std::int32_t sat = den == 0 ? 0 : static_cast<std::int32_t>((s * v) / den * 100);
  const auto light = static_cast<std::int32_t>(l * 100);
  return {hsv.h, sat, light};
}

std::string color_hsl(rng::Rng& rng) {
  const Hsl c = hsv_to_hsl(generate_hsv(rng));
  return fmt::format("hsl({}, {}, {})", c.h, c.s, c.l);
}

std::string color_rgb(rng::Rng& rng) {
  const Rgb c = hsv_to_rgb(generate_hsv(rng));
  return fmt::format("({}, {}, {})", c.r, c.g, c.b);
}

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view, std::string_view name) {
  switch (NAMES.find(name)) {
    case NAMES["color"]: return color(rng);
    case NAMES["hex_color"]: return hex_color(rng);
    case NAMES["rgb_color"]: return rgb_color(rng);
    case NAMES["rgb_css_color"]: return rgb_css_color(rng);
    case NAMES["safe_hex_color"]: return safe_hex_color(rng);
    case NAMES["color_rgb"]: return color_rgb(rng);
    case NAMES["color_rgb_float"]: return color_rgb_float(rng);
    case NAMES["color_hsv"]: return color_hsv(rng);
    case NAMES["color_hsl"]: return color_hsl(rng);
    case NAMES["color_name"]: return color_name(rng);
    case NAMES["safe_color_name"]: return safe_color_name(rng);
    default: return std::nullopt;
  }
}

}  // namespace vantor::providers::algo::color
