#include "vantor_object.hpp"

#include <array>
#include <new>
#include <string>
#include <string_view>

#include "args.hpp"
#include "boundary.hpp"
#include "failure.hpp"

namespace vantor_native {
namespace {

constexpr std::uint64_t EXCLUSIVE_USE = ~std::uint64_t{0};
constexpr const char* QUALIFIED_NAME = "vantor_native::Vantor";

// Both failures live out of line so that the frame of every call stays small.
[[noreturn, gnu::cold, gnu::noinline]] void owner_mismatch(std::uint64_t caller, std::uint64_t owner) {
  vantor::fail(std::string("assertion `left == right` failed: ") + QUALIFIED_NAME +
               " is unsendable, but sent to another thread\n  left: " + thread_id_text(caller) +
               "\n right: " + thread_id_text(owner));
}

[[noreturn, gnu::cold, gnu::noinline]] void in_exclusive_use() {
  vantor::fail(std::string(QUALIFIED_NAME) + " is in exclusive use");
}

// Owner check, then shared use of the engine for the rest of the scope. The
// check comes first so that a call from a foreign thread leaves use_count alone.
class SharedUse {
 public:
  [[gnu::always_inline]] explicit SharedUse(PyObject* self) : obj_(reinterpret_cast<VantorObject*>(self)) {
    const std::uint64_t caller = current_thread_id();
    if (caller != obj_->owner_thread) [[unlikely]] owner_mismatch(caller, obj_->owner_thread);
    // Past the owner check only the owner thread ever writes the count, so
    // atomic loads and stores suffice: no other writer can interleave, and
    // the call stays free of locked read-modify-write instructions.
    const std::uint64_t count = obj_->use_count.load(std::memory_order_relaxed);
    if (count == EXCLUSIVE_USE) [[unlikely]] in_exclusive_use();
    obj_->use_count.store(count + 1, std::memory_order_relaxed);
  }
  SharedUse(const SharedUse&) = delete;
  SharedUse& operator=(const SharedUse&) = delete;
  ~SharedUse() {
    obj_->use_count.store(obj_->use_count.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
  }

  vantor::rng::Rng& rng() { return obj_->engine.rng; }
  vantor::Vantor& engine() { return obj_->engine; }

 private:
  VantorObject* obj_;
};

constexpr std::array<std::string_view, 1> SEED_PARAMS{"seed"};
constexpr std::array<std::string_view, 1> SENTENCE_PARAMS{"nb_words"};
constexpr std::array<std::string_view, 2> COUNTRY_GENDER_PARAMS{"country", "gender"};
constexpr std::array<std::string_view, 2> NAME_COUNTRY_PARAMS{"name", "country"};
constexpr std::array<std::string_view, 2> GEN_PARAMS{"locale", "formatter"};
constexpr std::array<std::string_view, 2> NAME_OF_PARAMS{"locale", "gender"};

constexpr ArgSpec NEW_SPEC{"__new__", "Vantor", SEED_PARAMS, 0};
constexpr ArgSpec SEED_SPEC{"seed", "Vantor", SEED_PARAMS, 1};
constexpr ArgSpec SENTENCE_SPEC{"sentence", "Vantor", SENTENCE_PARAMS, 1};
constexpr ArgSpec FIRST_NAME_REAL_SPEC{"first_name_real", "Vantor", COUNTRY_GENDER_PARAMS, 0};
constexpr ArgSpec FIRST_NAME_LIKE_REAL_SPEC{"first_name_like_real", "Vantor", NAME_COUNTRY_PARAMS, 1};
constexpr ArgSpec GEN_SPEC{"gen", "Vantor", GEN_PARAMS, 2};
constexpr ArgSpec NAME_OF_SPEC{"name_of", "Vantor", NAME_OF_PARAMS, 0};

// --- constructor and deallocator

PyObject* vantor_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(NEW_SPEC, args, kwargs);
    const std::optional<std::uint64_t> seed = to_optional_u64(arg[0], "seed");
    const vantor::Vantor engine = seed ? vantor::Vantor::with_seed(*seed) : vantor::Vantor::new_();
    auto alloc = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc));
    PyObject* self = check(alloc(type, 0));
    auto* obj = reinterpret_cast<VantorObject*>(self);
    new (&obj->engine) vantor::Vantor(engine);
    new (&obj->use_count) std::atomic<std::uint64_t>(0);
    obj->owner_thread = current_thread_id();
    return self;
  });
}

void vantor_dealloc(PyObject* self) {
  auto* obj = reinterpret_cast<VantorObject*>(self);
  if (current_thread_id() != obj->owner_thread) {
    // Nobody can receive an exception from a deallocator; keep whatever error
    // is in flight (the object may be dropped while one propagates).
    FetchedError in_flight = FetchedError::fetch(false);
    PyErr_SetString(PyExc_RuntimeError,
                    "vantor_native::Vantor is unsendable, but is being dropped on another thread");
    PyErr_WriteUnraisable(nullptr);
    in_flight.restore();
  }
  PyTypeObject* cls = Py_TYPE(self);
  auto free_fn = reinterpret_cast<freefunc>(PyType_GetSlot(cls, Py_tp_free));
  free_fn(self);
  Py_DecRef(reinterpret_cast<PyObject*>(cls));
}

// --- methods

PyObject* method_seed(PyObject* self, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(SEED_SPEC, args, kwargs);
    SharedUse use(self);
    const std::uint64_t seed = to_u64(arg[0], "seed");
    use.engine() = vantor::Vantor::with_seed(seed);
    Py_IncRef(Py_None);
    return Py_None;
  });
}

// The seven generators without parameters; name() is the hot path of the
// whole module: one TLS load, two uncontended atomics, the engine call and
// one str.
template <std::string (*Operation)(vantor::rng::Rng&)>
PyObject* method_noargs(PyObject* self, PyObject*) {
  return guard([self]() -> PyObject* {
    SharedUse use(self);
    const std::string out = Operation(use.rng());
    return check(PyUnicode_FromStringAndSize(out.data(), static_cast<Py_ssize_t>(out.size())));
  });
}

PyObject* method_sentence(PyObject* self, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(SENTENCE_SPEC, args, kwargs);
    SharedUse use(self);
    const std::uint64_t nb_words = to_u64(arg[0], "nb_words");
    return to_py(vantor::Vantor::sentence(use.rng(), nb_words));
  });
}

PyObject* method_first_name_real(PyObject* self, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(FIRST_NAME_REAL_SPEC, args, kwargs);
    SharedUse use(self);
    const std::optional<Utf8> country = to_optional_text(arg[0], "country");
    const std::optional<Utf8> gender = to_optional_text(arg[1], "gender");
    return to_py(vantor::Vantor::first_name_real(use.rng(), view_of(country), gender_rule(gender)));
  });
}

PyObject* method_first_name_like_real(PyObject* self, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(FIRST_NAME_LIKE_REAL_SPEC, args, kwargs);
    SharedUse use(self);
    const Utf8 name = to_text(arg[0], "name");
    const std::optional<Utf8> country = to_optional_text(arg[1], "country");
    return to_py(vantor::Vantor::first_name_like_real(use.rng(), name.view(), view_of(country)));
  });
}

PyObject* method_gen(PyObject* self, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(GEN_SPEC, args, kwargs);
    SharedUse use(self);
    const Utf8 locale = to_text(arg[0], "locale");
    const Utf8 formatter = to_text(arg[1], "formatter");
    return to_py(vantor::Vantor::gen(use.rng(), locale.view(), formatter.view()));
  });
}

PyObject* method_name_of(PyObject* self, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyObject* {
    const Bound arg = bind(NAME_OF_SPEC, args, kwargs);
    SharedUse use(self);
    const Utf8 locale = to_text_or(arg[0], "locale", "en_US");
    const std::optional<Utf8> gender = to_optional_text(arg[1], "gender");
    const vantor::gender::Locale resolved =
        vantor::gender::Locale::from_code(locale.view()).value_or(vantor::gender::Locale::EnUs);
    return to_py(vantor::Vantor::name_of(use.rng(), gender_rule(gender), resolved));
  });
}

template <typename Function>
PyCFunction as_cfunction(Function* function) {
  // Through void(*)() so the compiler accepts the cast between the call
  // conventions, which the interpreter tells apart by the method flags.
  return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function));
}

constexpr int WITH_KEYWORDS = METH_VARARGS | METH_KEYWORDS;

PyMethodDef METHODS[] = {
    {"seed", as_cfunction(method_seed), WITH_KEYWORDS, "seed($self, seed)\n--\n\n"},
    {"name", method_noargs<vantor::Vantor::name>, METH_NOARGS, "name($self)\n--\n\n"},
    {"first_name", method_noargs<vantor::Vantor::first_name>, METH_NOARGS, "first_name($self)\n--\n\n"},
    {"last_name", method_noargs<vantor::Vantor::last_name>, METH_NOARGS, "last_name($self)\n--\n\n"},
    {"email", method_noargs<vantor::Vantor::email>, METH_NOARGS, "email($self)\n--\n\n"},
    {"address", method_noargs<vantor::Vantor::address>, METH_NOARGS, "address($self)\n--\n\n"},
    {"company", method_noargs<vantor::Vantor::company>, METH_NOARGS, "company($self)\n--\n\n"},
    {"phone_number", method_noargs<vantor::Vantor::phone_number>, METH_NOARGS, "phone_number($self)\n--\n\n"},
    {"sentence", as_cfunction(method_sentence), WITH_KEYWORDS, "sentence($self, nb_words)\n--\n\n"},
    {"first_name_real", as_cfunction(method_first_name_real), WITH_KEYWORDS,
     "first_name_real($self, country=None, gender=None)\n--\n\n"},
    {"first_name_like_real", as_cfunction(method_first_name_like_real), WITH_KEYWORDS,
     "first_name_like_real($self, name, country=None)\n--\n\n"},
    {"gen", as_cfunction(method_gen), WITH_KEYWORDS,
     "gen($self, locale, formatter)\n--\n\n"
     "Generate a data-driven formatter for any of the 151 locales, e.g.\n"
     "`f.gen(\"ja_JP\", \"name\")`, `f.gen(\"fr_FR\", \"address\")`. Returns None for\n"
     "unknown or not-yet-ported (algorithmic) formatters."},
    {"name_of", as_cfunction(method_name_of), WITH_KEYWORDS,
     "name_of($self, locale=\"en_US\", gender=None)\n--\n\n"
     "Gender-pure full name for a locale (\"en_US\" / \"fr_FR\")."},
    {nullptr, nullptr, 0, nullptr},
};

PyType_Slot SLOTS[] = {
    {Py_tp_doc, const_cast<char*>("Vantor(seed=None)\n--\n\n")},
    {Py_tp_new, reinterpret_cast<void*>(vantor_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(vantor_dealloc)},
    {Py_tp_methods, METHODS},
    {0, nullptr},
};

// Default flags only: no subclassing, no garbage-collector tracking, no
// __dict__ and no weak references; an instance is exactly the struct above.
PyType_Spec SPEC = {"builtins.Vantor", static_cast<int>(sizeof(VantorObject)), 0, Py_TPFLAGS_DEFAULT, SLOTS};

// One class object for the whole process, reused by every import of the
// module; created and read with the global interpreter lock held.
PyObject* the_class = nullptr;

}  // namespace

PyObject* vantor_class() {
  if (the_class != nullptr) return the_class;
  PyObject* created = PyType_FromSpec(&SPEC);
  if (created == nullptr) {
    FetchedError cause = FetchedError::fetch(true);
    PyErr_SetString(PyExc_RuntimeError, "An error occurred while initializing class Vantor");
    if (cause.value() != nullptr) {
      FetchedError error = FetchedError::fetch(true);
      if (error.value() != nullptr) PyException_SetCause(error.value(), cause.take_value());  // steals
      error.restore();
    }
    throw PyErrorSet{};
  }
  the_class = created;
  return the_class;
}

}  // namespace vantor_native
