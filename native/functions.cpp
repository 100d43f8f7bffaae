#include "functions.hpp"

#include <array>
#include <string_view>

#include "args.hpp"
#include "boundary.hpp"

namespace vantor_native {
namespace {

constexpr std::array<std::string_view, 6> HOMOPHONES_PARAMS{"name", "country", "method",
                                                            "top", "include_self", "max_distance"};
constexpr std::array<std::string_view, 2> DETECT_COUNTRY_PARAMS{"name", "top"};
constexpr std::array<std::string_view, 2> INFER_GENDER_PARAMS{"name", "country"};

constexpr ArgSpec HOMOPHONES_SPEC{"homophones", std::nullopt, HOMOPHONES_PARAMS, 2};
constexpr ArgSpec DETECT_COUNTRY_SPEC{"detect_country", std::nullopt, DETECT_COUNTRY_PARAMS, 1};
constexpr ArgSpec INFER_GENDER_SPEC{"infer_gender_real", std::nullopt, INFER_GENDER_PARAMS, 1};

std::string_view gender_text(std::optional<vantor::Gender> gender) {
  if (!gender) return "";
  switch (*gender) {
    case vantor::Gender::Male: return "m";
    case vantor::Gender::Female: return "f";
    case vantor::Gender::Unisex: return "u";
  }
  return "";
}

PyObject* infer_gender_real(PyObject*, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(INFER_GENDER_SPEC, args, kwargs);
    const Utf8 name = to_text(arg[0], "name");
    const std::optional<Utf8> country = to_optional_text(arg[1], "country");
    return to_py(gender_text(vantor::Vantor::infer_gender_real(name.view(), view_of(country))));
  });
}

PyObject* detect_country(PyObject*, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(DETECT_COUNTRY_SPEC, args, kwargs);
    const Utf8 name = to_text(arg[0], "name");
    const std::uint64_t top = to_u64_or(arg[1], "top", 5);
    return to_py(vantor::Vantor::detect_country(name.view(), top));
  });
}

PyObject* homophones(PyObject*, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(HOMOPHONES_SPEC, args, kwargs);
    const Utf8 name = to_text(arg[0], "name");
    const Utf8 country = to_text(arg[1], "country");
    const Utf8 method = to_text_or(arg[2], "method", "metaphone");
    const std::uint64_t top = to_u64_or(arg[3], "top", 10);
    const bool include_self = to_bool_or(arg[4], "include_self", true);
    const std::optional<std::uint64_t> max_distance = to_optional_u64(arg[5], "max_distance");
    return to_py(vantor::Vantor::homophones(name.view(), country.view(), method.view(), top, include_self,
                                            max_distance));
  });
}

template <std::vector<std::string> (*Listing)()>
PyObject* listing(PyObject*, PyObject*) {
  return guard([]() -> PyObject* { return to_py(Listing()); });
}

PyCFunction with_keywords(PyObject* (*function)(PyObject*, PyObject*, PyObject*)) {
  // Through void(*)(): the interpreter tells the call conventions apart by flag.
  return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

PyMethodDef FUNCTIONS[] = {
    {"infer_gender_real", with_keywords(infer_gender_real), METH_VARARGS | METH_KEYWORDS,
     "infer_gender_real(name, country=None)\n--\n\n"
     "Infer a name's gender from the real dataset: \"m\" / \"f\" / \"u\" / \"\" (unknown)."},
    {"detect_country", with_keywords(detect_country), METH_VARARGS | METH_KEYWORDS,
     "detect_country(name, top=5)\n--\n\n"
     "Rank the countries a first name is most characteristic of (scores sum to 1)."},
    {"homophones", with_keywords(homophones), METH_VARARGS | METH_KEYWORDS,
     "homophones(name, country, method=\"metaphone\", top=10, include_self=True, max_distance=None)\n--\n\n"
     "Same-sounding names in a country, with probabilities.\n"
     "method: \"metaphone\" | \"ipa\" | \"levenshtein\" | \"balanced\"."},
    {"available_countries", listing<vantor::Vantor::available_countries>, METH_NOARGS,
     "available_countries()\n--\n\nISO codes with name data (139)."},
    {"locales", listing<vantor::Vantor::locales>, METH_NOARGS, "locales()\n--\n\nAll locales with data (151)."},
    {"locale_formatters", listing<vantor::Vantor::locale_formatters>, METH_NOARGS,
     "locale_formatters()\n--\n\nData-driven formatter names usable via `Vantor.gen(locale, name)`."},
};

}  // namespace

std::span<PyMethodDef> module_functions() { return FUNCTIONS; }

}  // namespace vantor_native
