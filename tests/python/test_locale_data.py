"""The locale data files through the Python API: fixtures chosen with
VANTOR_LOCALES_JSON / VANTOR_RECIPES_JSON, each build in a fresh process, since
the store is built once per process."""

import json
import os

import pytest

from conftest import expected_md5, GOLDEN_GAMMA, MASK64

SEED = 1
SEED_STATE = (SEED + GOLDEN_GAMMA) & MASK64

LOCALES = {
    "en": {
        "address": {
            "cities": ["Springfield"],
            "postcode_formats": ["?## ###"],
            "street_formats": ["{{ city }} Road, {{nowhere}}"],
            "chain": ["en"],
        },
        "misc": {"digit_formats": ["#-#"], "mixed_formats": ["?#"], "shades": ["teal"]},
    },
    "en_US": {"address": {"chain": ["en_US"]}},
    "fr_FR": {"address": {"chain": ["fr_FR"], "villes": ["Orléans"]}},
}
RECIPES = {
    "address": [
        {"name": "city", "kind": "CHOICE", "field": "cities"},
        {"name": "street", "kind": "FORMAT", "field": "street_formats"},
        {"name": "chain", "kind": "CHOICE", "field": "chain"},
        {"name": "ville", "kind": "CHOICE", "field": "villes"},
        {"name": "postcode", "kind": "ALGORITHMIC"},
        {"name": "postcode_line", "kind": "FORMAT", "field": "postcode_line"},
        {"name": "missing", "kind": "CHOICE", "field": "no_such_field"},
    ],
    "misc": [
        {"name": "constant", "kind": "CONSTANT", "value": "{{city}} #?"},
        {"name": "digits", "kind": "NUMERIFY", "field": "digit_formats"},
        {"name": "mixed", "kind": "BOTHIFY", "field": "mixed_formats"},
        {"name": "algo", "kind": "ALGORITHMIC"},
        {"name": "Lower", "kind": "algorithmic"},
        {"name": "empty_kind"},
    ],
}
LOCALES["en"]["address"]["postcode_line"] = ["<{{postcode}}>"]


def write(directory, name, content):
    path = os.path.join(directory, name)
    mode = "wb" if isinstance(content, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
        f.write(content if isinstance(content, (str, bytes)) else json.dumps(content, ensure_ascii=False))
    return path


@pytest.fixture
def fixture_env(tmp_path):
    return {
        "VANTOR_LOCALES_JSON": write(tmp_path, "locales.json", LOCALES),
        "VANTOR_RECIPES_JSON": write(tmp_path, "recipes.json", RECIPES),
    }


def run_json(run_python, code, env):
    """Runs code that prints one JSON document and returns it decoded."""
    out = run_python(code, env=env)
    assert out.returncode == 0, out.stderr
    return json.loads(out.stdout)


def test_each_recipe_kind_and_the_locale_chain(run_python, fixture_env):
    got = run_json(run_python, """
        import json
        from vantor._native import Vantor
        names = ["city", "street", "constant", "digits", "mixed", "shades", "shade", "chain", "ville", "missing",
                 "nothing", "postcode_line"]
        print(json.dumps({loc: {n: Vantor(1).gen(loc, n) for n in names} for loc in ["en", "fr_FR", "de-DE"]}))
    """, fixture_env)
    en, fr, de = got["en"], got["fr_FR"], got["de-DE"]
    assert en["city"] == fr["city"] == "Springfield"
    assert en["street"] == "Springfield Road, {{nowhere}}"
    assert en["constant"] == "{{city}} #?"
    assert len(en["digits"]) == 3 and en["digits"][1] == "-" and en["digits"].replace("-", "").isdigit()
    assert en["mixed"][0].isascii() and en["mixed"][0].isalpha() and en["mixed"][1].isdigit()
    # Field names are guessed from the formatter name ("shade" + "s").
    assert en["shades"] == en["shade"] == fr["shade"] == "teal"
    assert (en["chain"], fr["chain"], de["chain"]) == ("en", "fr_FR", "en_US")
    assert (en["ville"], fr["ville"]) == (None, "Orléans")
    assert en["missing"] is None and en["nothing"] is None
    postcode = en["postcode_line"]
    assert len(postcode) == 9 and postcode[0] == "<" and postcode[-1] == ">", postcode
    letter, digits = postcode[1], postcode[2:4] + postcode[5:8]
    assert letter.isupper() and letter.isascii() and digits.isdigit() and postcode[4] == " "


def test_names_that_resolve_to_nothing_draw_nothing(run_python, fixture_env):
    got = run_json(run_python, """
        import json
        from vantor._native import Vantor
        v = Vantor(1)
        misses = [v.gen("en", n) for n in ["", "nothing", "City", "city ", "address", "missing", "algo"]]
        print(json.dumps([misses, v.gen("en", "md5")]))
    """, fixture_env)
    misses, md5 = got
    assert misses == [None] * 7
    assert md5 == expected_md5(SEED_STATE)


def test_a_constant_draws_nothing_and_a_choice_draws_once(run_python, fixture_env):
    got = run_json(run_python, """
        import json
        from vantor._native import Vantor
        v = Vantor(1)
        a = [v.gen("en", "constant"), v.gen("en", "md5")]
        w = Vantor(1)
        b = [w.gen("en", "city"), w.gen("en", "md5")]
        print(json.dumps([a, b]))
    """, fixture_env)
    (constant, md5_a), (city, md5_b) = got
    assert constant == "{{city}} #?" and md5_a == expected_md5(SEED_STATE)
    assert city == "Springfield" and md5_b == expected_md5((SEED_STATE + GOLDEN_GAMMA) & MASK64)


def test_listings_are_in_byte_order(run_python, tmp_path):
    env = {
        "VANTOR_LOCALES_JSON": write(tmp_path, "l.json", {"fr_FR": {}, "en_US": {}, "en": {}, "É": {}, "Z": {}}),
        "VANTOR_RECIPES_JSON": write(tmp_path, "r.json", RECIPES),
    }
    got = run_json(run_python, """
        import json
        from vantor import _native
        print(json.dumps([_native.locales(), _native.locale_formatters()]))
    """, env)
    assert got[0] == ["Z", "en", "en_US", "fr_FR", "É"]
    # "ALGORITHMIC" recipes are left out; other letter cases and the empty kind are not.
    assert got[1] == sorted(["city", "street", "chain", "ville", "postcode_line", "missing", "constant", "digits",
                             "mixed", "Lower", "empty_kind"], key=lambda s: s.encode())


def test_nothing_is_read_before_the_first_call_that_needs_data(run_python, tmp_path):
    missing = str(tmp_path / "missing.json")
    got = run_json(run_python, """
        import json
        from vantor._native import Vantor
        v = Vantor(1)
        md5 = v.gen("en", "md5")  # a router name needs no data
        try:
            v.gen("en", "city")
            error = None
        except BaseException as e:
            error = [type(e).__module__, type(e).__name__, str(e)]
        print(json.dumps([md5, error]))
    """, {"VANTOR_LOCALES_JSON": missing, "VANTOR_RECIPES_JSON": missing})
    assert got[0] == expected_md5(SEED_STATE)
    assert got[1] == ["vantor_runtime", "EngineFailure", f"cannot read {missing}: No such file or directory"]


# One process tries every broken configuration in turn: a failed build leaves
# the store unbuilt, and the next call reads both variables and files again.
FAILURE_PROBE = """
    import json, os, sys
    from vantor import _native
    results = []
    for locales, recipes in json.loads(sys.argv[1] if len(sys.argv) > 1 else os.environ["CASES"]):
        os.environ["VANTOR_LOCALES_JSON"] = locales
        os.environ["VANTOR_RECIPES_JSON"] = recipes
        try:
            _native.locales()
            results.append(None)
        except BaseException as e:
            results.append(str(e))
    print(json.dumps(results))
"""


def test_failures_and_their_messages(run_python, tmp_path, fixture_env):
    good_l, good_r = fixture_env["VANTOR_LOCALES_JSON"], fixture_env["VANTOR_RECIPES_JSON"]
    missing = str(tmp_path / "missing.json")
    d = str(tmp_path)
    bad_utf8 = write(d, "bad_utf8.json", b'{"en": {"p": {"f": ["caf\xe9"]}}}')
    number = write(d, "number.json", '{"en": {"p": {"f": ["a", 1]}}}')
    trailing = write(d, "trailing.json", "{} {}")
    syntax = write(d, "syntax.json", '{"en": {\n  "p": }')
    # A FIFO without a writer: opening it must not wait for one.
    fifo = str(tmp_path / "pipe.json")
    os.mkfifo(fifo)
    cases = [
        ([missing, good_r], f"cannot read {missing}: No such file or directory"),
        (["", good_r], "cannot read : No such file or directory"),
        ([d, good_r], f"cannot read {d}: Is a directory"),
        ([fifo, good_r], f"cannot read {fifo}: not a regular file"),
        (["/dev/zero", good_r], "cannot read /dev/zero: not a regular file"),
        ([good_l, fifo], f"cannot read {fifo}: not a regular file"),
        ([bad_utf8, good_r], f"cannot read {bad_utf8}: stream did not contain valid UTF-8"),
        ([good_l, ""], "cannot read : No such file or directory"),
        ([good_l, d], f"cannot read {d}: Is a directory"),
        ([good_l, bad_utf8], f"cannot read {bad_utf8}: stream did not contain valid UTF-8"),
        ([number, good_r], "locales.json: a field's list may hold only strings, found a number at line 1 column 26"),
        ([trailing, good_r], "locales.json: unexpected text after the root value at line 1 column 4"),
        ([syntax, good_r], "locales.json: expected a value at line 2 column 8"),
        # recipes.json is not read after a broken locales.json
        ([number, missing], "locales.json: a field's list may hold only strings, found a number at line 1 column 26"),
        ([good_l, syntax], "recipes.json: expected a value at line 2 column 8"),
        ([good_l, trailing], "recipes.json: unexpected text after the root value at line 1 column 4"),
        # and at last a good pair: the same process now builds the store
        ([good_l, good_r], None),
    ]
    got = run_json(run_python, FAILURE_PROBE, {"CASES": json.dumps([c for c, _ in cases])})
    assert got == [message for _, message in cases]


BAD_LOCALES = [
    "",
    "{",
    "[" * 200_000,
    "{" * 200_000,
    '{"a": ' + "[" * 300_000,
    '{"en": {"p": {"f": [null]}}}',
    '{"en": {"p": {"f": [["x"]]}}}',
    '{"en": {"p": {"f": {}}}}',
    '{"en": {"p": []}}',
    '{"en": []}',
    "[]",
    '"just a string"',
    '{"en": {"p": {"f": ["\\udc00"]}}}',
    '{"en": {"p": {"f": ["\\ud800"]}}}',
    '{"en": {"p": {"f": [1e999999]}}}',
    '{"en": {"p": {"f": ["x"]}}}\0{}',
]


# Short ids: the long texts would otherwise become the test ids, which pytest
# also puts into the environment of every child process.
@pytest.mark.parametrize("text", BAD_LOCALES, ids=[f"bad{i}" for i in range(len(BAD_LOCALES))])
def test_bad_locales_fail_cleanly(run_python, tmp_path, fixture_env, text):
    path = write(tmp_path, "bad.json", text)
    cases = [[path, fixture_env["VANTOR_RECIPES_JSON"]]]
    got = run_json(run_python, FAILURE_PROBE, {"CASES": json.dumps(cases)})
    assert got[0].startswith("locales.json: ")


LENIENT_RECIPES = [
    ("[]", []),
    ('"x"', []),
    ('{"p": 5, "q": {"name": "x"}, "r": [1, null, "x", ["name"]]}', []),
    ('{"p": [{"name": "a", "kind": 3}, {"name": ""}, {"kind": "CHOICE"}, {"name": 7}]}', ["a"]),
    ('{"person": [{"name": "x", "kind": "P"}], "address": [{"name": "x", "kind": "ALGORITHMIC"}]}', ["x"]),
    ('{"address": [{"name": "x", "kind": "P"}], "person": [{"name": "x", "kind": "ALGORITHMIC"}]}', []),
    ('{"p": [{"name": "x", "v": ' + "[" * 100_000 + "]" * 100_000 + "}]}", ["x"]),
]


@pytest.mark.parametrize("text,recipes", LENIENT_RECIPES, ids=[f"lenient{i}" for i in range(len(LENIENT_RECIPES))])
def test_lenient_recipes(run_python, tmp_path, fixture_env, text, recipes):
    env = {"VANTOR_LOCALES_JSON": fixture_env["VANTOR_LOCALES_JSON"],
           "VANTOR_RECIPES_JSON": write(tmp_path, "r.json", text)}
    got = run_json(run_python, """
        import json
        from vantor import _native
        print(json.dumps(_native.locale_formatters()))
    """, env)
    assert got == recipes


def test_a_value_that_is_not_utf8_is_ignored(run_python, tmp_path):
    # Both runs read the data directory, whatever it holds: the same outcome.
    probe = """
        import json
        from vantor import _native
        try:
            print(json.dumps(["ok", len(_native.locales())]))
        except BaseException as e:
            print(json.dumps(["failed", str(e)]))
    """
    unset = run_python(probe, env={})
    bad = {b"VANTOR_LOCALES_JSON": b"/nowhere/\xff.json", b"VANTOR_RECIPES_JSON": b"\xfe"}
    invalid = run_python(probe, env=bad)
    assert unset.returncode == invalid.returncode == 0, (unset.stderr, invalid.stderr)
    assert json.loads(unset.stdout) == json.loads(invalid.stdout)
    outcome = json.loads(unset.stdout)
    if outcome[0] == "failed":
        assert outcome[1].startswith("cannot read ") and "/data/locales.json: " in outcome[1]


def test_a_store_that_failed_builds_on_the_next_call(run_python, tmp_path):
    locales = str(tmp_path / "l.json")
    recipes = write(tmp_path, "r.json", RECIPES)
    got = run_json(run_python, f"""
        import json
        from vantor._native import Vantor
        from vantor import _native
        v = Vantor(1)
        errors = []
        for content in ["{{", None]:
            if content is not None:
                open({locales!r}, "w").write(content)
            try:
                v.gen("en", "city")
            except BaseException as e:
                errors.append(str(e))
        open({locales!r}, "w").write(json.dumps({LOCALES!r}))
        first = v.gen("en", "city")
        open({locales!r}, "w").write("broken")  # built once: not read again
        print(json.dumps([errors, first, v.gen("en", "city"), _native.locales()]))
    """, {"VANTOR_LOCALES_JSON": locales, "VANTOR_RECIPES_JSON": recipes})
    errors, first, again, codes = got
    assert errors[0].startswith("locales.json: ") and errors[1].startswith("locales.json: ")
    assert first == again == "Springfield"
    assert codes == ["en", "en_US", "fr_FR"]


def test_empty_locales_resolve_nothing(run_python, tmp_path):
    env = {"VANTOR_LOCALES_JSON": write(tmp_path, "l.json", "{}"),
           "VANTOR_RECIPES_JSON": write(tmp_path, "r.json", RECIPES)}
    got = run_json(run_python, """
        import json
        from vantor._native import Vantor
        from vantor import _native
        v = Vantor(1)
        print(json.dumps([[v.gen("en", n) for n in ["city", "street", "shades", "constant"]], v.gen("en", "md5"),
                          _native.locales()]))
    """, env)
    assert got[0] == [None, None, None, "{{city}} #?"]
    assert got[1] == expected_md5(SEED_STATE)
    assert got[2] == []


def test_one_value_is_capped_at_16_mib(run_python, tmp_path):
    mib = "m" * (1 << 20)
    lists = {
        "self": ["{{self}}" * 8],  # nine levels of it would be 128 MiB
        "sixteen": ["{{mib}}" * 16],
        "over": ["{{mib}}" * 16 + "!"],
        "nine": ["{{mib}}" * 9],
    }
    recipes = [{"name": n, "kind": "FORMAT", "field": n} for n in lists]
    # Columns of the record formatters: "city" only in json, "job" in all of them.
    recipes += [{"name": "mib", "kind": "CONSTANT", "value": mib},
                {"name": "city", "kind": "FORMAT", "field": "self"},
                {"name": "job", "kind": "FORMAT", "field": "nine"}]
    env = {"VANTOR_LOCALES_JSON": write(tmp_path, "l.json", {"en": {"p": lists}}),
           "VANTOR_RECIPES_JSON": write(tmp_path, "r.json", {"p": recipes})}
    got = run_json(run_python, """
        import json
        from vantor._native import Vantor
        v = Vantor(1)
        out = []
        for name in ["self", "sixteen", "over", "json", "fixed_width", "csv", "sixteen"]:
            try:
                value = v.gen("en", name)
                out.append([len(value), value.count("m")])
            except BaseException as e:
                out.append(str(e))
        print(json.dumps(out))
    """, env)
    too_long = "generated value exceeds 16777216 bytes (formatter '{}')".format
    assert got[0] == too_long("self")
    assert got[1] == [1 << 24, 1 << 24]
    assert got[2] == too_long("over")
    # A record's cell is named after the record formatter that was asked for...
    assert got[3] == too_long("json")
    # ...and each cell is a value of its own: rows of nine mebibytes, cut to their width.
    assert got[4][0] < 1000 and got[4][1] > 0
    # Cells within the cap still make one record, capped as a whole: three to
    # five rows of nine mebibytes.
    assert got[5] == too_long("csv")
    # A failure leaves nothing behind: the next value counts from zero.
    assert got[6] == [1 << 24, 1 << 24]
