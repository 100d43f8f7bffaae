"""Argument binding and conversion at the boundary of vantor._native."""

import json
import sys

import pytest

from vantor import _native
from vantor._native import Vantor

from conftest import NOTES_SUPPORTED, expected_md5, GOLDEN_GAMMA

np = pytest.importorskip("numpy")

V = Vantor(1)


class Outer:
    class Inner:
        pass


class Text(str):
    pass


class Index:
    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


# --- binding: fixed TypeError texts, no note ----------------------------------

BINDING_ERRORS = [
    (lambda: _native.homophones(),
     "homophones() missing 2 required positional arguments: 'name' and 'country'"),
    (lambda: _native.homophones(country="FR"),
     "homophones() missing 1 required positional argument: 'name'"),
    (lambda: _native.homophones("Anna"),
     "homophones() missing 1 required positional argument: 'country'"),
    (lambda: _native.homophones("Anna", top=1),
     "homophones() missing 1 required positional argument: 'country'"),
    (lambda: _native.homophones(1, 2, 3, 4, 5, 6, 7),
     "homophones() takes from 2 to 6 positional arguments but 7 were given"),
    (lambda: _native.homophones("Anna", "FR", "ipa", name="x"),
     "homophones() got multiple values for argument 'name'"),
    (lambda: _native.detect_country("Anna", tops=3),
     "detect_country() got an unexpected keyword argument 'tops'"),
    (lambda: _native.detect_country("Anna", 5, top=3),
     "detect_country() got multiple values for argument 'top'"),
    (lambda: _native.detect_country(),
     "detect_country() missing 1 required positional argument: 'name'"),
    (lambda: _native.detect_country("Anna", 1, 2),
     "detect_country() takes from 1 to 2 positional arguments but 3 were given"),
    # Keywords are examined in the order given; the first bad one is reported.
    (lambda: _native.detect_country(top=1, zz=2, name="x", yy=3),
     "detect_country() got an unexpected keyword argument 'zz'"),
    # Unknown keywords are reported before missing arguments.
    (lambda: _native.infer_gender_real(nam="Anna"),
     "infer_gender_real() got an unexpected keyword argument 'nam'"),
    (lambda: _native.infer_gender_real(country="FR"),
     "infer_gender_real() missing 1 required positional argument: 'name'"),
    (lambda: V.gen("x", locale="y"),
     "Vantor.gen() got multiple values for argument 'locale'"),
    (lambda: V.gen("x", "y", "z"),
     "Vantor.gen() takes 2 positional arguments but 3 were given"),
    # Too many positional arguments end binding before any keyword is looked at.
    (lambda: V.gen("x", "y", "z", bogus=1),
     "Vantor.gen() takes 2 positional arguments but 3 were given"),
    (lambda: V.gen(), "Vantor.gen() missing 2 required positional arguments: 'locale' and 'formatter'"),
    (lambda: V.gen("x"), "Vantor.gen() missing 1 required positional argument: 'formatter'"),
    (lambda: V.gen(formatter="x"), "Vantor.gen() missing 1 required positional argument: 'locale'"),
    # A wrong type would fail conversion, but binding comes first.
    (lambda: V.gen(1), "Vantor.gen() missing 1 required positional argument: 'formatter'"),
    (lambda: V.name_of("en_US", None, 1),
     "Vantor.name_of() takes from 0 to 2 positional arguments but 3 were given"),
    (lambda: V.name_of(sex="f"), "Vantor.name_of() got an unexpected keyword argument 'sex'"),
    (lambda: V.seed(), "Vantor.seed() missing 1 required positional argument: 'seed'"),
    (lambda: V.seed(1, 2), "Vantor.seed() takes 1 positional arguments but 2 were given"),
    (lambda: V.seed(1, seed=2), "Vantor.seed() got multiple values for argument 'seed'"),
    (lambda: Vantor(1, 2), "Vantor.__new__() takes from 0 to 1 positional arguments but 2 were given"),
    (lambda: Vantor(sed=1), "Vantor.__new__() got an unexpected keyword argument 'sed'"),
    (lambda: V.sentence(), "Vantor.sentence() missing 1 required positional argument: 'nb_words'"),
    (lambda: V.sentence(1, 2), "Vantor.sentence() takes 1 positional arguments but 2 were given"),
    (lambda: V.first_name_real("FR", "m", "x"),
     "Vantor.first_name_real() takes from 0 to 2 positional arguments but 3 were given"),
    (lambda: V.first_name_like_real(), "Vantor.first_name_like_real() missing 1 required positional argument: 'name'"),
    (lambda: V.first_name_like_real(country="FR", name="x", nme=1),
     "Vantor.first_name_like_real() got an unexpected keyword argument 'nme'"),
]


@pytest.mark.parametrize("call, message", BINDING_ERRORS)
def test_binding_errors(call, message):
    with pytest.raises(TypeError) as info:
        call()
    assert str(info.value) == message
    assert type(info.value) is TypeError
    assert getattr(info.value, "__notes__", None) is None


@pytest.mark.parametrize("call", [
    lambda: V.name(1),
    lambda: V.phone_number(x=1),
    lambda: _native.locales(1),
    lambda: _native.available_countries(x=1),
    lambda: _native.locale_formatters(None),
])
def test_no_argument_entries_reject_arguments(call):
    # The interpreter's own arity check, before the entry runs.
    with pytest.raises(TypeError) as info:
        call()
    assert "takes no" in str(info.value)
    assert getattr(info.value, "__notes__", None) is None


def test_keyword_that_cannot_be_encoded():
    with pytest.raises(UnicodeEncodeError) as info:
        _native.detect_country("Anna", **{"\udc80": 1})
    assert getattr(info.value, "__notes__", None) is None


# --- conversion: the error keeps its type and message and gains a note --------

NOT_STR = "'{}' object is not an instance of 'str'"
NONE_STR = "'None' is not an instance of 'str'"
NOT_BOOL = "'{}' object is not an instance of 'bool'"
INTERP = None  # the interpreter's own text

CONVERSION_ERRORS = [
    (lambda: V.gen(1, "name"), TypeError, NOT_STR.format("int"), "locale"),
    (lambda: V.gen("en_US", 1.5), TypeError, NOT_STR.format("float"), "formatter"),
    (lambda: V.gen(None, "name"), TypeError, NONE_STR, "locale"),
    (lambda: V.gen(b"en_US", "name"), TypeError, NOT_STR.format("bytes"), "locale"),
    (lambda: V.gen(Outer.Inner(), "name"), TypeError, NOT_STR.format("Outer.Inner"), "locale"),
    # Only the first failing parameter is reported.
    (lambda: V.gen(1, 2), TypeError, NOT_STR.format("int"), "locale"),
    (lambda: V.gen("\udc80", "name"), UnicodeEncodeError, INTERP, "locale"),
    (lambda: V.gen("en_US", "a\ud800b"), UnicodeEncodeError, INTERP, "formatter"),
    (lambda: _native.homophones("Anna", "FR", method=None), TypeError, NONE_STR, "method"),
    (lambda: _native.homophones("Anna", None), TypeError, NONE_STR, "country"),
    (lambda: _native.homophones(None, None), TypeError, NONE_STR, "name"),
    (lambda: _native.homophones("Anna", "FR", include_self=1), TypeError, NOT_BOOL.format("int"), "include_self"),
    (lambda: _native.homophones("Anna", "FR", include_self=0), TypeError, NOT_BOOL.format("int"), "include_self"),
    (lambda: _native.homophones("Anna", "FR", include_self=None), TypeError,
     "'None' is not an instance of 'bool'", "include_self"),
    (lambda: _native.homophones("Anna", "FR", include_self="yes"), TypeError, NOT_BOOL.format("str"), "include_self"),
    (lambda: _native.homophones("Anna", "FR", include_self=np.int64(1)), TypeError,
     NOT_BOOL.format("int64"), "include_self"),
    (lambda: _native.homophones("Anna", "FR", top=-1), OverflowError, INTERP, "top"),
    (lambda: _native.homophones("Anna", "FR", top=None), TypeError, INTERP, "top"),
    (lambda: _native.homophones("Anna", "FR", max_distance=2**64), OverflowError, INTERP, "max_distance"),
    (lambda: _native.homophones("Anna", "FR", max_distance="3"), TypeError, INTERP, "max_distance"),
    # Conversion runs in declaration order, whatever order the keywords come in.
    (lambda: _native.homophones("Anna", "FR", max_distance="3", method=1), TypeError,
     NOT_STR.format("int"), "method"),
    (lambda: _native.detect_country("Anna", top=None), TypeError, INTERP, "top"),
    (lambda: _native.detect_country("Anna", top=1.0), TypeError, INTERP, "top"),
    (lambda: _native.detect_country("Anna", top="5"), TypeError, INTERP, "top"),
    (lambda: _native.detect_country(b"Anna"), TypeError, NOT_STR.format("bytes"), "name"),
    (lambda: _native.infer_gender_real("Anna", 1), TypeError, NOT_STR.format("int"), "country"),
    (lambda: _native.infer_gender_real("\udcff"), UnicodeEncodeError, INTERP, "name"),
    (lambda: V.sentence(-1), OverflowError, INTERP, "nb_words"),
    (lambda: V.sentence(10**30), OverflowError, INTERP, "nb_words"),
    (lambda: V.sentence(2**64), OverflowError, INTERP, "nb_words"),
    (lambda: V.sentence("3"), TypeError, INTERP, "nb_words"),
    (lambda: V.sentence(None), TypeError, INTERP, "nb_words"),
    (lambda: V.sentence(Index(-3)), OverflowError, INTERP, "nb_words"),
    (lambda: Vantor(seed=-1), OverflowError, INTERP, "seed"),
    (lambda: Vantor(seed=2**64), OverflowError, INTERP, "seed"),
    (lambda: Vantor(seed=1.5), TypeError, INTERP, "seed"),
    (lambda: Vantor(seed="1"), TypeError, INTERP, "seed"),
    (lambda: Vantor(seed=np.float64(2.0)), TypeError, INTERP, "seed"),
    (lambda: V.seed(-1), OverflowError, INTERP, "seed"),
    (lambda: V.seed(None), TypeError, INTERP, "seed"),
    (lambda: V.first_name_real(gender=1), TypeError, NOT_STR.format("int"), "gender"),
    (lambda: V.first_name_real(country=1), TypeError, NOT_STR.format("int"), "country"),
    (lambda: V.first_name_real(1, 2), TypeError, NOT_STR.format("int"), "country"),
    (lambda: V.first_name_like_real(None), TypeError, NONE_STR, "name"),
    (lambda: V.first_name_like_real("Anna", ["FR"]), TypeError, NOT_STR.format("list"), "country"),
    (lambda: V.name_of(locale=None), TypeError, NONE_STR, "locale"),
    (lambda: V.name_of(gender=1), TypeError, NOT_STR.format("int"), "gender"),
    (lambda: V.name_of("en_US", b"f"), TypeError, NOT_STR.format("bytes"), "gender"),
]


@pytest.mark.parametrize("call, exc_type, message, param", CONVERSION_ERRORS)
def test_conversion_errors(call, exc_type, message, param, check_note):
    with pytest.raises(BaseException) as info:
        call()
    assert type(info.value) is exc_type
    if message is not None:
        assert str(info.value) == message
    check_note(info.value, param)


@pytest.mark.skipif(not NOTES_SUPPORTED, reason="exception notes need Python 3.11")
def test_note_is_added_to_existing_notes_path():
    # The note rides on the raised exception itself: catching and re-raising keeps it.
    try:
        V.gen(1, "name")
    except TypeError as exc:
        assert exc.__notes__ == ["while processing 'locale'"]
        exc.add_note("second")
        assert exc.__notes__ == ["while processing 'locale'", "second"]


# --- accepted values -----------------------------------------------------------

def md5_after_seed(seed):
    return expected_md5((seed + GOLDEN_GAMMA) % 2**64)


@pytest.mark.parametrize("seed", [True, False, Index(7), np.uint64(2**64 - 1), np.int8(3), 2**64 - 1, 0])
def test_integer_conversions(seed):
    # bool is an int; other objects go through __index__.
    v = Vantor(seed=seed)
    assert v.gen("en_US", "md5") == md5_after_seed(int(seed))


def test_text_subclass_is_accepted():
    assert Vantor(3).gen(Text("en_US"), Text("md5")) == Vantor(3).gen("en_US", "md5")


def test_failed_conversion_leaves_state_unchanged():
    v = Vantor(5)
    for bad in (lambda: v.gen("en_US", 1), lambda: v.sentence(-1), lambda: v.name_of(gender=2),
                lambda: v.first_name_real("FR", 3), lambda: v.seed("x")):
        with pytest.raises((TypeError, OverflowError)):
            bad()
    assert v.gen("en_US", "md5") == md5_after_seed(5)


@pytest.mark.parametrize("value", [
    pytest.param(lambda: np.bool_(True), id="numpy-true"),
    pytest.param(lambda: np.bool_(False), id="numpy-false"),
    pytest.param(lambda: np.array([1, 0]) > 0, id="mask-element"),
])
def test_numpy_bool_is_accepted(value):
    flag = value()
    if isinstance(flag, np.ndarray):
        flag = flag[0]
    # Conversion succeeded when the engine was reached: it either answers or
    # reports its own failure (for instance without a names file).
    try:
        result = _native.homophones("Anna", "FR", include_self=flag)
    except BaseException as exc:  # noqa: B902
        assert type(exc).__name__ == "EngineFailure", exc
    else:
        assert isinstance(result, list)


def _fake_numpy_bool(name, bool_impl):
    attrs = {"__module__": "numpy"}
    if bool_impl is not None:
        attrs["__bool__"] = bool_impl
    return type(name, (), attrs)()


def test_numpy_bool_whose_bool_returns_a_non_bool(check_note):
    fake = _fake_numpy_bool("bool_", lambda self: 1)
    with pytest.raises(TypeError) as info:
        _native.homophones("Anna", "FR", include_self=fake)
    assert str(info.value) == "'int' object is not an instance of 'bool'"
    check_note(info.value, "include_self")


def test_numpy_bool_whose_bool_raises(check_note):
    def boom(self):
        raise ValueError("no truth here")

    with pytest.raises(ValueError) as info:
        _native.homophones("Anna", "FR", include_self=_fake_numpy_bool("bool", boom))
    assert str(info.value) == "no truth here"
    check_note(info.value, "include_self")


def test_numpy_bool_without_bool(check_note):
    fake = _fake_numpy_bool("bool_", None)
    with pytest.raises(TypeError) as info:
        _native.homophones("Anna", "FR", include_self=fake)
    assert str(info.value) == f"object of type '{type(fake)}' does not define a '__bool__' conversion"
    check_note(info.value, "include_self")


def test_numpy_lookalike_from_another_module_is_rejected():
    fake = type("bool_", (), {"__module__": "numpyish", "__bool__": lambda self: True})()
    with pytest.raises(TypeError) as info:
        _native.homophones("Anna", "FR", include_self=fake)
    assert str(info.value) == "'bool_' object is not an instance of 'bool'"


@pytest.mark.parametrize("kwargs", [
    {"max_distance": None},
    {"max_distance": 0},
    {"max_distance": 2**64 - 1},
    {"include_self": False},
    {"top": 0, "method": "ipa"},
])
def test_homophones_accepted_arguments(kwargs):
    try:
        result = _native.homophones("Anna", "FR", **kwargs)
    except BaseException as exc:  # noqa: B902
        assert type(exc).__name__ == "EngineFailure", exc
    else:
        assert isinstance(result, list)


def test_positional_binding_of_homophones():
    # method and top by position: "ipa" is a valid method text, 3 a valid size.
    try:
        _native.homophones("Anna", "FR", "ipa", 3)
    except BaseException as exc:  # noqa: B902
        assert type(exc).__name__ == "EngineFailure", exc



# --- arguments stay alive while others are converted ---------------------------

# A call made through the C API with a dictionary (here _thread.start_new_thread,
# which passes its kwargs on as they are) hands the entry the caller's own
# dictionary, and the __index__ or __bool__ of one argument can empty it while
# later arguments still wait for conversion. The snippet records whether the
# later argument survived, and how the call ended: with no names file the
# engine fails once every argument is converted.
KEPT_ALIVE = """
import _thread, json, sys, time, weakref
from vantor import _native

kw = {}
seen = {"alive": None, "index_called": False, "raised": None}

def clear():
    kw.clear()
    seen["alive"] = probe() is not None if probe is not None else None

class ClearingTop:
    def __index__(self):
        clear()
        return 3

def clearing_bool(self):
    clear()
    return True

class Size:
    def __index__(self):
        seen["index_called"] = True
        return 2

if hook == "top":
    kw["top"] = ClearingTop()
else:
    # What the binding takes for NumPy's bool scalar.
    kw["include_self"] = type("bool_", (), {"__module__": "numpy", "__bool__": clearing_bool})()
# A fresh object that only the dictionary holds.
kw["max_distance"] = Size() if later == "object" else int("123456789")
probe = weakref.ref(kw["max_distance"]) if later == "object" else None

def unraisable(info):
    seen["raised"] = [type(info.exc_value).__name__, str(info.exc_value)]

sys.unraisablehook = unraisable
_thread.start_new_thread(_native.homophones, ("Anna", "DE", "levenshtein"), kw)
# The thread's only way to report back is its failure.
deadline = time.monotonic() + 120
while seen["raised"] is None and time.monotonic() < deadline:
    time.sleep(0.01)
print(json.dumps(seen))
"""


@pytest.mark.parametrize("hook, later", [
    ("top", "int"),
    ("top", "object"),
    ("include_self", "object"),
])
def test_arguments_outlive_a_hook_that_drops_them(run_python, tmp_path, hook, later):
    missing = str(tmp_path / "none.parquet")
    # Objects from malloc rather than the interpreter's pools, so that a build
    # with AddressSanitizer sees a freed argument as freed.
    result = run_python(f"hook, later = {hook!r}, {later!r}\n" + KEPT_ALIVE,
                        {"VANTOR_NAMES_PARQUET": missing, "PYTHONMALLOC": "malloc"})
    assert result.returncode == 0, result.stderr
    assert "AddressSanitizer" not in result.stderr, result.stderr
    seen = json.loads(result.stdout)
    assert seen["raised"] == ["EngineFailure", f"cannot open {missing}: No such file or directory"]
    if later == "object":
        assert seen["alive"] is True
        assert seen["index_called"] is True


if __name__ == "__main__":
    sys.exit(pytest.main([__file__]))
