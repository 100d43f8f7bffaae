#include "providers/algo/dispatch.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "providers/algo/modules.hpp"

namespace vantor::providers::algo {
namespace {

struct Module {
  Dispatch* dispatch;
  std::span<const std::string_view> names;
};

// The order is fixed. No name is owned twice (the table below refuses to
// compile otherwise), so the order never decides which module answers; the
// router finds the owner by one lookup instead of asking the modules in turn,
// and a name owned late costs what a name owned early does.
constexpr std::array<Module, 23> MODULES = {{
    {&barcode::dispatch, barcode::FORMATTERS},
    {&credit_card::dispatch, credit_card::FORMATTERS},
    {&bank::dispatch, bank::FORMATTERS},
    {&color::dispatch, color::FORMATTERS},
    {&currency::dispatch, currency::FORMATTERS},
    {&company::dispatch, company::FORMATTERS},
    {&automotive::dispatch, automotive::FORMATTERS},
    {&internet::dispatch, internet::FORMATTERS},
    {&python::dispatch, python::FORMATTERS},
    {&misc::dispatch, misc::FORMATTERS},
    {&file::dispatch, file::FORMATTERS},
    {&isbn::dispatch, isbn::FORMATTERS},
    {&sbn::dispatch, sbn::FORMATTERS},
    {&phone_number::dispatch, phone_number::FORMATTERS},
    {&address::dispatch, address::FORMATTERS},
    {&lorem::dispatch, lorem::FORMATTERS},
    {&person::dispatch, person::FORMATTERS},
    {&job::dispatch, job::FORMATTERS},
    {&geo::dispatch, geo::FORMATTERS},
    {&doi::dispatch, doi::FORMATTERS},
    {&user_agent::dispatch, user_agent::FORMATTERS},
    {&date_time::dispatch, date_time::FORMATTERS},
    {&passport::dispatch, passport::FORMATTERS},
}};

// Up to eight bytes of s from `from` on, the first in the lowest byte.
constexpr std::uint64_t word_at(std::string_view s, std::size_t from, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(s[from + i])} << (8 * i);
  }
  return word;
}

// Every name of the modules with its owner, open addressed (linear probing) by
// a hash of the length and the first and last eight bytes, which tell the
// catalogue's names apart well enough that a lookup touches one or two slots
// on average, found or not. A run longer than MAX_PROBES would mean the hash
// has stopped spreading the names, and does not compile.
class Owners {
 public:
  static constexpr std::size_t SLOTS = 512;
  static constexpr std::size_t MAX_PROBES = 8;

  consteval explicit Owners(const std::array<Module, 23>& modules) {
    for (std::size_t m = 0; m < modules.size(); ++m) {
      for (const std::string_view name : modules[m].names) {
        if (name.empty()) throw "a formatter name must not be empty";
        if (find(name) >= 0) throw "a formatter name is owned twice";
        std::size_t probes = 1;
        std::size_t at = slot_of(name);
        while (!slots_[at].name.empty()) {
          at = (at + 1) % SLOTS;
          ++probes;
        }
        if (probes > MAX_PROBES) throw "the names crowd one place of the table: change the hash";
        slots_[at] = Slot{name, static_cast<std::uint8_t>(m)};
        longest_ = name.size() > longest_ ? name.size() : longest_;
      }
    }
  }

  // The owner's position in MODULES, or -1.
  constexpr int find(std::string_view name) const {
    if (name.empty() || name.size() > longest_) return -1;
    for (std::size_t at = slot_of(name);; at = (at + 1) % SLOTS) {
      const Slot& slot = slots_[at];
      if (slot.name.empty()) return -1;
      // Same length, so this is one fixed-size byte comparison.
      if (slot.name.size() == name.size() &&
          std::char_traits<char>::compare(slot.name.data(), name.data(), name.size()) == 0) {
        return slot.module;
      }
    }
  }

 private:
  struct Slot {
    std::string_view name;
    std::uint8_t module = 0;
  };

  static constexpr std::size_t slot_of(std::string_view s) {
    const std::size_t n = s.size();
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n < 8) {
      head = word_at(s, 0, n);
    } else if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
      head = word_at(s, 0, 8);
      tail = word_at(s, n - 8, 8);
    } else {
      // The same words as word_at gives on this byte order, in one load each.
      std::memcpy(&head, s.data(), 8);
      std::memcpy(&tail, s.data() + n - 8, 8);
    }
    const std::uint64_t h = (head ^ std::rotl(tail, 29) ^ n) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h >> 55);  // the top 9 bits: one of 512 slots
  }
  static_assert(SLOTS == std::size_t{1} << 9);

  std::array<Slot, SLOTS> slots_{};
  std::size_t longest_ = 0;
};

constexpr Owners OWNERS(MODULES);

}  // namespace

int owner(std::string_view name) { return OWNERS.find(name); }

std::optional<std::string> dispatch(rng::Rng& rng, std::string_view locale, std::string_view name) {
  const int m = OWNERS.find(name);
  if (m < 0) return std::nullopt;
  return MODULES[static_cast<std::size_t>(m)].dispatch(rng, locale, name);
}

}  // namespace vantor::providers::algo
