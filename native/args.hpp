// Argument binding, argument conversion and result conversion shared by every
// entry of the module. Every function here that can fail sets a Python
// exception and throws PyErrorSet.
#pragma once

#include <Python.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pyref.hpp"
#include "vantor.hpp"

namespace vantor_native {

inline constexpr std::size_t MAX_PARAMS = 6;

// The parameter table of one entry. All parameters are positional-or-keyword;
// the first `required` of them have no default.
struct ArgSpec {
  std::string_view func_name;
  std::optional<std::string_view> class_name;
  std::span<const std::string_view> params;
  std::size_t required;

  // Every table is a constant, so a table too long for Bound fails to compile.
  consteval ArgSpec(std::string_view func, std::optional<std::string_view> cls,
                    std::span<const std::string_view> names, std::size_t required_count)
      : func_name(func), class_name(cls), params(names), required(required_count) {
    if (params.size() > MAX_PARAMS || required > params.size()) throw "a parameter table out of range";
  }

  // "Vantor.gen()" or "homophones()"
  std::string display_name() const;
};

// The arguments of one call, a strong reference per parameter (null where the
// argument is absent), released when the entry returns or fails. Borrowed ones
// would not do: converting one argument can run Python code (an __index__, a
// __bool__), and a call made through PyObject_Call hands us the caller's own
// keyword dictionary, which that code may empty, freeing an argument that is
// still to be converted.
class Bound {
 public:
  PyObject* operator[](std::size_t i) const noexcept { return slots_[i].get(); }

 private:
  friend Bound bind(const ArgSpec& spec, PyObject* args, PyObject* kwargs);
  std::array<Ref, MAX_PARAMS> slots_;
};

// Binds the arguments to the parameters of `spec`, or raises the binding TypeError.
Bound bind(const ArgSpec& spec, PyObject* args, PyObject* kwargs);

// UTF-8 text of a str argument. A short one (as locale codes and formatter
// names are) is encoded into the object itself, so that a call makes no
// Python object for it; a longer one keeps the interpreter's encoded bytes
// alive while in use.
class Utf8 {
 public:
  // Code points encoded in place, at most four bytes each.
  static constexpr std::size_t INLINE_CHARS = 32;

  Utf8() = default;
  explicit Utf8(std::string_view literal) : view_(literal) {}
  Utf8(Ref bytes, std::string_view view) : bytes_(std::move(bytes)), view_(view) {}
  Utf8(Utf8&& other) noexcept : bytes_(std::move(other.bytes_)), view_(other.view_), size_(other.size_) {
    if (size_ != NOT_INLINE) std::memcpy(buffer_, other.buffer_, size_);
  }
  Utf8(const Utf8&) = delete;
  Utf8& operator=(const Utf8&) = delete;
  Utf8& operator=(Utf8&&) = delete;

  std::string_view view() const { return size_ == NOT_INLINE ? view_ : std::string_view(buffer_, size_); }

  // Encodes a str of at most INLINE_CHARS code points in place. False, with
  // nothing changed, for a longer one and for one holding a surrogate, which
  // is left to the interpreter's own encoder (and its own error).
  bool encode_inline(PyObject* str);

 private:
  static constexpr std::size_t NOT_INLINE = ~std::size_t{0};

  Ref bytes_;
  std::string_view view_;
  std::size_t size_ = NOT_INLINE;
  char buffer_[4 * INLINE_CHARS];
};

// Conversions of one slot. `param` names the parameter in the note of a
// failed conversion. A null slot means the argument is absent.
Utf8 to_text(PyObject* arg, const char* param);
std::optional<Utf8> to_optional_text(PyObject* arg, const char* param);
Utf8 to_text_or(PyObject* arg, const char* param, std::string_view fallback);
std::uint64_t to_u64(PyObject* arg, const char* param);
std::optional<std::uint64_t> to_optional_u64(PyObject* arg, const char* param);
std::uint64_t to_u64_or(PyObject* arg, const char* param, std::uint64_t fallback);
bool to_bool_or(PyObject* arg, const char* param, bool fallback);

inline std::optional<std::string_view> view_of(const std::optional<Utf8>& text) {
  if (!text) return std::nullopt;
  return text->view();
}

// "m" and "f" (ASCII case folded) name a gender; every other text names none.
std::optional<vantor::Gender> gender_rule(const std::optional<Utf8>& text);

// Raises "'{}' object is not an instance of '{}'" (or the 'None' form).
[[noreturn]] void raise_not_instance(PyObject* obj, const char* expected);

// --- results
PyObject* to_py(std::string_view text);
inline PyObject* to_py(const std::string& text) { return to_py(std::string_view(text)); }
PyObject* to_py(const std::optional<std::string>& text);
PyObject* to_py(const std::vector<std::string>& texts);
PyObject* to_py(const vantor::CountryScores& scores);
PyObject* to_py(const std::vector<vantor::Homophone>& triples);

}  // namespace vantor_native
