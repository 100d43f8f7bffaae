#include "args.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace vantor_native {
namespace {

[[noreturn]] void raise_type_error(const std::string& message) {
  PyErr_SetString(PyExc_TypeError, message.c_str());
  throw PyErrorSet{};
}

std::string quoted_names(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      if (names.size() == 2) {
        out += " and ";
      } else {
        out += i + 1 == names.size() ? ", and " : ", ";
      }
    }
    out += '\'';
    out += names[i];
    out += '\'';
  }
  return out;
}

// A conversion failed with a Python exception set: tag it with the parameter
// it came from. Interpreters before 3.11 have no add_note, and a failing note
// must never hide the real error, so any failure of the note itself is dropped.
[[noreturn]] void rethrow_with_note(const char* param) {
  FetchedError error = FetchedError::fetch(true);
  if (error.value() != nullptr) {
    Ref add_note(PyObject_GetAttrString(error.value(), "add_note"));
    if (add_note) {
      Ref note(PyUnicode_FromFormat("while processing '%s'", param));
      if (note) Ref(PyObject_CallFunctionObjArgs(add_note.get(), note.get(), nullptr));
    }
    PyErr_Clear();
  }
  error.restore();
  throw PyErrorSet{};
}

Utf8 text_raw(PyObject* arg) {
  if (!PyUnicode_Check(arg)) raise_not_instance(arg, "str");
  Utf8 text;
  if (text.encode_inline(arg)) return text;
  Ref bytes = Ref::checked(PyUnicode_AsUTF8String(arg));
  const char* data = PyBytes_AsString(bytes.get());
  const Py_ssize_t size = PyBytes_Size(bytes.get());
  if (data == nullptr || size < 0) throw PyErrorSet{};
  return Utf8(std::move(bytes), std::string_view(data, static_cast<std::size_t>(size)));
}

std::uint64_t u64_raw(PyObject* arg) {
  Ref index;
  PyObject* number = arg;
  if (!PyLong_Check(arg)) {
    index = Ref::checked(PyNumber_Index(arg));
    number = index.get();
  }
  const unsigned long long value = PyLong_AsUnsignedLongLong(number);
  // 2^64 - 1 is valid, so the error marker needs the second look.
  if (value == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) throw PyErrorSet{};
  return value;
}

bool attr_equals(PyObject* obj, const char* attr, std::initializer_list<const char*> wanted) {
  Ref value(PyObject_GetAttrString(obj, attr));
  if (!value || !PyUnicode_Check(value.get())) {
    PyErr_Clear();
    return false;
  }
  return std::any_of(wanted.begin(), wanted.end(), [&](const char* w) {
    return PyUnicode_CompareWithASCIIString(value.get(), w) == 0;
  });
}

// NumPy's bool scalar is not a bool subclass, yet it is what a boolean mask
// yields; it is recognised by name so that numpy is never imported here.
bool is_numpy_bool(PyObject* type) {
  return attr_equals(type, "__module__", {"numpy"}) && attr_equals(type, "__name__", {"bool_", "bool"});
}

bool bool_raw(PyObject* arg) {
  if (arg == Py_True) return true;
  if (arg == Py_False) return false;
  PyObject* type = reinterpret_cast<PyObject*>(Py_TYPE(arg));
  if (arg != Py_None && is_numpy_bool(type)) {
    Ref type_bool(PyObject_GetAttrString(type, "__bool__"));
    if (!type_bool) {
      if (!PyErr_ExceptionMatches(PyExc_AttributeError)) throw PyErrorSet{};
      PyErr_Clear();
      PyErr_Format(PyExc_TypeError, "object of type '%S' does not define a '__bool__' conversion", type);
      throw PyErrorSet{};
    }
    Ref bound = Ref::checked(PyObject_GetAttrString(arg, "__bool__"));
    Ref result = Ref::checked(PyObject_CallObject(bound.get(), nullptr));
    if (result.get() == Py_True) return true;
    if (result.get() == Py_False) return false;
    raise_not_instance(result.get(), "bool");
  }
  raise_not_instance(arg, "bool");
}

}  // namespace

bool Utf8::encode_inline(PyObject* str) {
  // The limited API of 3.9 lends no pointer to a str's UTF-8: its text can
  // only be copied out, as UCS-4 or into a new bytes object. Copying a short
  // one to the stack and encoding it here costs less than making and freeing
  // the bytes object.
  const Py_ssize_t length = PyUnicode_GetLength(str);
  if (length < 0) throw PyErrorSet{};
  if (static_cast<std::size_t>(length) > INLINE_CHARS) return false;
  Py_UCS4 chars[INLINE_CHARS];
  if (PyUnicode_AsUCS4(str, chars, static_cast<Py_ssize_t>(INLINE_CHARS), 0) == nullptr) throw PyErrorSet{};
  char* out = buffer_;
  for (Py_ssize_t i = 0; i < length; ++i) {
    const Py_UCS4 c = chars[i];
    if (c < 0x80) {
      *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
      *out++ = static_cast<char>(0xC0 | (c >> 6));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      return false;
    } else if (c < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (c >> 18));
      *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  size_ = static_cast<std::size_t>(out - buffer_);
  return true;
}

std::string ArgSpec::display_name() const {
  if (class_name) return fmt::format("{}.{}()", *class_name, func_name);
  return fmt::format("{}()", func_name);
}

Bound bind(const ArgSpec& spec, PyObject* args, PyObject* kwargs) {
  const std::size_t count = spec.params.size();
  Bound bound;
  auto& slots = bound.slots_;

  const Py_ssize_t given_raw = args == nullptr ? 0 : PyTuple_Size(args);
  if (given_raw < 0) throw PyErrorSet{};
  const auto given = static_cast<std::size_t>(given_raw);
  for (std::size_t i = 0; i < std::min(given, count); ++i) {
    slots[i] = Ref::borrow(PyTuple_GetItem(args, static_cast<Py_ssize_t>(i)));
  }
  if (given > count) {
    const char* verb = given == 1 ? "was" : "were";
    if (spec.required == count) {
      raise_type_error(fmt::format("{} takes {} positional arguments but {} {} given", spec.display_name(), count,
                                   given, verb));
    }
    raise_type_error(fmt::format("{} takes from {} to {} positional arguments but {} {} given", spec.display_name(),
                                 spec.required, count, given, verb));
  }

  if (kwargs != nullptr) {
    Py_ssize_t pos = 0;
    PyObject* key = nullptr;
    PyObject* value = nullptr;
    while (PyDict_Next(kwargs, &pos, &key, &value)) {
      // A key is always a str; one that cannot be encoded fails here with the
      // interpreter's own error.
      const Utf8 key_text = text_raw(key);
      const std::string_view name = key_text.view();
      const auto it = std::find(spec.params.begin(), spec.params.end(), name);
      if (it == spec.params.end()) {
        const std::string display = spec.display_name();
        PyErr_Format(PyExc_TypeError, "%s got an unexpected keyword argument '%S'", display.c_str(), key);
        throw PyErrorSet{};
      }
      const auto index = static_cast<std::size_t>(it - spec.params.begin());
      if (slots[index]) {
        raise_type_error(fmt::format("{} got multiple values for argument '{}'", spec.display_name(), *it));
      }
      slots[index] = Ref::borrow(value);
    }
  }

  if (given < spec.required) {
    std::vector<std::string_view> missing;
    for (std::size_t i = 0; i < spec.required; ++i) {
      if (!slots[i]) missing.push_back(spec.params[i]);
    }
    if (!missing.empty()) {
      raise_type_error(fmt::format("{} missing {} required positional {}: {}", spec.display_name(), missing.size(),
                                   missing.size() == 1 ? "argument" : "arguments", quoted_names(missing)));
    }
  }
  return bound;
}

void raise_not_instance(PyObject* obj, const char* expected) {
  if (obj == Py_None) {
    PyErr_Format(PyExc_TypeError, "'None' is not an instance of '%s'", expected);
    throw PyErrorSet{};
  }
  Ref qualname = Ref::checked(PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(obj)), "__qualname__"));
  PyErr_Format(PyExc_TypeError, "'%S' object is not an instance of '%s'", qualname.get(), expected);
  throw PyErrorSet{};
}

Utf8 to_text(PyObject* arg, const char* param) {
  try {
    return text_raw(arg);
  } catch (const PyErrorSet&) {
    rethrow_with_note(param);
  }
}

std::optional<Utf8> to_optional_text(PyObject* arg, const char* param) {
  if (arg == nullptr || arg == Py_None) return std::nullopt;
  return to_text(arg, param);
}

Utf8 to_text_or(PyObject* arg, const char* param, std::string_view fallback) {
  if (arg == nullptr) return Utf8(fallback);
  return to_text(arg, param);
}

std::uint64_t to_u64(PyObject* arg, const char* param) {
  try {
    return u64_raw(arg);
  } catch (const PyErrorSet&) {
    rethrow_with_note(param);
  }
}

std::optional<std::uint64_t> to_optional_u64(PyObject* arg, const char* param) {
  if (arg == nullptr || arg == Py_None) return std::nullopt;
  return to_u64(arg, param);
}

std::uint64_t to_u64_or(PyObject* arg, const char* param, std::uint64_t fallback) {
  if (arg == nullptr) return fallback;
  return to_u64(arg, param);
}

bool to_bool_or(PyObject* arg, const char* param, bool fallback) {
  if (arg == nullptr) return fallback;
  try {
    return bool_raw(arg);
  } catch (const PyErrorSet&) {
    rethrow_with_note(param);
  }
}

std::optional<vantor::Gender> gender_rule(const std::optional<Utf8>& text) {
  if (!text || text->view().size() != 1) return std::nullopt;
  char c = text->view()[0];
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (c == 'm') return vantor::Gender::Male;
  if (c == 'f') return vantor::Gender::Female;
  return std::nullopt;
}

PyObject* to_py(std::string_view text) {
  return check(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
}

PyObject* to_py(const std::optional<std::string>& text) {
  if (!text) {
    Py_IncRef(Py_None);
    return Py_None;
  }
  return to_py(std::string_view(*text));
}

PyObject* to_py(const std::vector<std::string>& texts) {
  Ref list = Ref::checked(PyList_New(static_cast<Py_ssize_t>(texts.size())));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), to_py(std::string_view(texts[i])));
  }
  return list.release();
}

PyObject* to_py(const vantor::CountryScores& scores) {
  Ref list = Ref::checked(PyList_New(static_cast<Py_ssize_t>(scores.size())));
  for (std::size_t i = 0; i < scores.size(); ++i) {
    Ref pair = Ref::checked(PyTuple_New(2));
    PyTuple_SetItem(pair.get(), 0, to_py(std::string_view(scores[i].first)));
    PyTuple_SetItem(pair.get(), 1, check(PyFloat_FromDouble(scores[i].second)));
    PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), pair.release());
  }
  return list.release();
}

PyObject* to_py(const std::vector<vantor::Homophone>& triples) {
  Ref list = Ref::checked(PyList_New(static_cast<Py_ssize_t>(triples.size())));
  for (std::size_t i = 0; i < triples.size(); ++i) {
    const auto& [name, probability, similarity] = triples[i];
    Ref triple = Ref::checked(PyTuple_New(3));
    PyTuple_SetItem(triple.get(), 0, to_py(std::string_view(name)));
    PyTuple_SetItem(triple.get(), 1, check(PyFloat_FromDouble(probability)));
    PyTuple_SetItem(triple.get(), 2, check(PyFloat_FromDouble(similarity)));
    PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), triple.release());
  }
  return list.release();
}

}  // namespace vantor_native
