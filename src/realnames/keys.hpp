// Numbers of the real-name bank. Every text the bank holds (names as written,
// name keys, phonetic codes, countries) is stored once in a TextTable and
// known by its number everywhere else, so the bank's records are small flat
// arrays and a query turns each text it is given into a number once.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <absl/hash/hash.h>

#include "failure.hpp"

namespace vantor::realnames {

using NameId = std::uint32_t;     // a name as written
using KeyId = std::uint32_t;      // a name key (lower-case form)
using CodeId = std::uint32_t;     // a phonetic code
using CountryId = std::uint32_t;  // a country text
using RowIndex = std::uint32_t;   // a (country, name) row of the bank

// No number: no country, no phonetic code, no transcription.
inline constexpr std::uint32_t NONE = UINT32_MAX;
inline constexpr CountryId NO_COUNTRY = NONE;

// Frees a container's memory (assigning {} would keep it).
template <typename T>
void release(T& container) {
  T().swap(container);
}

// Texts numbered 0, 1, ... in the order they are first added, each stored
// once, and found by their text through an open-addressing index of their
// numbers, hashed with Abseil's per-process seed.
//
// While texts are added (the build interns about a million cells), each slot
// of the index holds up to 11 bytes of its text, so that finding a name
// touches one slot and no stored text, and a caller that hashes ahead can
// fetch the slots of many lookups at once. seal() then rebuilds the index with
// four bytes a slot for the lookups of queries.
class TextTable {
 public:
  using Hash = std::uint64_t;

  static Hash hash(std::string_view s) { return absl::Hash<absl::string_view>{}(absl::string_view(s.data(), s.size())); }

  std::size_t size() const { return ends_.size(); }
  std::string_view operator[](std::uint32_t id) const {
    const std::uint32_t begin = id == 0 ? 0 : ends_[id - 1];
    return std::string_view(chars_).substr(begin, ends_[id] - begin);
  }

  std::optional<std::uint32_t> find(std::string_view s) const {
    if (!sealed_.empty()) {
      for (std::size_t i = home(top(hash(s)));; i = (i + 1) & mask_) {
        if (sealed_[i] == 0) return std::nullopt;
        if ((*this)[sealed_[i] - 1] == s) return sealed_[i] - 1;
      }
    }
    if (slots_.empty()) return std::nullopt;
    const Probe probe(s);
    for (std::size_t i = home(top(hash(s)));; i = (i + 1) & mask_) {
      if (slots_[i].id == 0) return std::nullopt;
      if (matches(slots_[i], probe, s)) return slots_[i].id - 1;
    }
  }

  // Brings the slot where a text of hash h starts its search into the cache.
  // Texts whose hashes share their top bits start near each other.
  void prefetch(Hash h) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[home(top(h))]);
  }

  // Brings the end offset of text id into the cache: finding the text reads it.
  void prefetch_text_end(std::uint32_t id) const { __builtin_prefetch(ends_.data() + (id == 0 ? 0 : id - 1)); }

  // The number of s, whose hash is h, adding s when it is new (added tells).
  // Not after seal().
  std::uint32_t intern(std::string_view s, Hash h, bool& added) {
    if (2 * (size() + 1) > slots_.size()) grow(2 * (size() + 1));
    const Probe probe(s);
    std::size_t i = home(top(h));
    for (; slots_[i].id != 0; i = (i + 1) & mask_) {
      if (matches(slots_[i], probe, s)) {
        added = false;
        return slots_[i].id - 1;
      }
    }
    const auto id = static_cast<std::uint32_t>(size());
    // Offsets and numbers have 32 bits: far more than any names file holds.
    if (s.size() > UINT32_MAX - chars_.size() || size() >= UINT32_MAX - 1) fail("names file: too many texts");
    chars_.append(s);
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
    hashes_.push_back(top(h));
    slots_[i] = probe.slot(id);
    added = true;
    return id;
  }
  std::uint32_t intern(std::string_view s) {
    bool added = false;
    return intern(s, hash(s), added);
  }

  // How many texts the index holds before it grows.
  std::size_t room() const { return slots_.size() / 2; }

  // Room for `texts` texts without growing the index.
  void reserve(std::size_t texts) {
    if (2 * texts > slots_.size()) grow(2 * texts);
  }

  // No more texts: the index shrinks to its query form.
  void seal() {
    std::size_t capacity = 16;
    while (capacity < 2 * size()) capacity *= 2;
    sealed_.assign(capacity, 0);
    set_capacity(capacity);
    for (std::uint32_t id = 0; id < size(); ++id) {
      std::size_t i = home(hashes_[id]);
      while (sealed_[i] != 0) i = (i + 1) & mask_;
      sealed_[i] = id + 1;
    }
    release(slots_);
    release(hashes_);
  }

 private:
  // A slot of the adding index: the text's number + 1 (0: empty), its length
  // (LONG when over 11 bytes) and its first bytes, the rest zero.
  struct Slot {
    std::uint32_t id;
    std::uint8_t length;
    char head[11];
  };
  static_assert(sizeof(Slot) == 16);
  static constexpr std::uint8_t LONG = 0xFF;
  static constexpr std::size_t INLINE = sizeof(Slot::head);

  // The slot form of the text sought, compared with a slot in two loads.
  struct Probe {
    Slot form{};
    explicit Probe(std::string_view s) {
      form.length = s.size() > INLINE ? LONG : static_cast<std::uint8_t>(s.size());
      if (!s.empty()) std::memcpy(form.head, s.data(), s.size() < INLINE ? s.size() : INLINE);
    }
    Slot slot(std::uint32_t id) const {
      Slot s = form;
      s.id = id + 1;
      return s;
    }
  };

  bool matches(const Slot& slot, const Probe& probe, std::string_view s) const {
    std::uint64_t a0, b0;
    std::uint32_t a1, b1;
    std::memcpy(&a0, reinterpret_cast<const char*>(&slot) + 4, 8);
    std::memcpy(&b0, reinterpret_cast<const char*>(&probe.form) + 4, 8);
    std::memcpy(&a1, reinterpret_cast<const char*>(&slot) + 12, 4);
    std::memcpy(&b1, reinterpret_cast<const char*>(&probe.form) + 12, 4);
    if (a0 != b0 || a1 != b1) return false;
    // A long text agrees in its first bytes only so far.
    return probe.form.length != LONG || (*this)[slot.id - 1] == s;
  }

  // A text's search starts at the slot its hash's top bits name, so texts
  // looked up in the order of those bits walk the index from end to end.
  static std::uint32_t top(Hash h) { return static_cast<std::uint32_t>(h >> 32); }
  std::size_t home(std::uint32_t top_bits) const { return top_bits >> shift_; }
  void set_capacity(std::size_t capacity) {
    mask_ = capacity - 1;
    shift_ = 32 - static_cast<unsigned>(std::countr_zero(capacity));
  }

  // Rehashes into at least `slots` slots (a power of two), from the kept hashes.
  void grow(std::size_t slots) {
    std::size_t capacity = slots_.empty() ? 1024 : 2 * slots_.size();
    while (capacity < slots) capacity *= 2;
    std::vector<Slot> old(capacity, Slot{});
    old.swap(slots_);
    set_capacity(capacity);
    for (const Slot& s : old) {
      if (s.id == 0) continue;
      std::size_t i = home(hashes_[s.id - 1]);
      while (slots_[i].id != 0) i = (i + 1) & mask_;
      slots_[i] = s;
    }
  }

  std::string chars_;
  std::vector<std::uint32_t> ends_;  // text i is chars_[ends_[i - 1], ends_[i])
  // While adding: the low bits of each text's hash, to rehash without the texts.
  std::vector<std::uint32_t> hashes_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> sealed_;
  std::size_t mask_ = 0;
  unsigned shift_ = 32;
};

}  // namespace vantor::realnames
