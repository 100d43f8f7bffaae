"""Limits the engine sets itself: a call past one raises an ordinary ValueError.

Everything else the engine refuses (an unreadable data file, an unknown
homophone method, a foreign thread) stays vantor_runtime.EngineFailure. Each
case runs in a fresh interpreter, since the locale data of the size cases is
process-wide.
"""

import json
import sys

import pytest

from vantor._native import Vantor

MIB = 1 << 20
TOO_LONG = "generated value exceeds 16777216 bytes (formatter '{}')"


@pytest.fixture
def data_env(tmp_path):
    # "self" names itself eight times: nine levels of it would be a gigabyte.
    # The cells of a "csv" record are each within the cap ("job" is nine
    # mebibytes), the record of three to five rows is not.
    lists = {"self": ["{{self}}" * 8], "nine": ["{{mib}}" * 9]}
    recipes = [{"name": "self", "kind": "FORMAT", "field": "self"},
               {"name": "job", "kind": "FORMAT", "field": "nine"},
               {"name": "mib", "kind": "CONSTANT", "value": "m" * MIB}]
    files = {"locales.json": {"en": {"p": lists}}, "recipes.json": {"p": recipes}}
    for name, content in files.items():
        (tmp_path / name).write_text(json.dumps(content), encoding="utf-8")
    return {"VANTOR_LOCALES_JSON": str(tmp_path / "locales.json"),
            "VANTOR_RECIPES_JSON": str(tmp_path / "recipes.json"),
            "VANTOR_NAMES_PARQUET": str(tmp_path / "missing.parquet")}


OUTCOME = """
import json
from vantor import _native
from vantor._native import Vantor

v = Vantor(1)
try:
    CALL
except BaseException as exc:
    print(json.dumps([type(exc).__module__, type(exc).__name__, str(exc), isinstance(exc, Exception)]))
"""

LIMITS = [
    ("v.sentence(10**7)", "sentence: nb_words 10000000 exceeds the limit of 1000000"),
    ("v.sentence(1_000_001)", "sentence: nb_words 1000001 exceeds the limit of 1000000"),
    ("v.sentence(nb_words=2**64 - 1)", "sentence: nb_words 18446744073709551615 exceeds the limit of 1000000"),
    ("v.gen('en', 'self')", TOO_LONG.format("self")),
    ("v.gen('en', 'csv')", TOO_LONG.format("csv")),
]


@pytest.mark.parametrize("call, message", LIMITS)
def test_a_limit_of_ours_raises_value_error(run_python, data_env, call, message):
    out = run_python(OUTCOME.replace("CALL", call), data_env)
    assert out.returncode == 0, out.stderr
    assert json.loads(out.stdout) == ["builtins", "ValueError", message, True]
    # A ValueError is the caller's to handle or let through; the engine adds
    # no report of its own.
    assert out.stderr == ""


def test_the_engine_failures_stay_what_they_are(run_python, data_env):
    # The names file is missing: a failure of the engine's data, reported and
    # raised as before.
    missing = data_env["VANTOR_NAMES_PARQUET"]
    out = run_python(OUTCOME.replace("CALL", "_native.infer_gender_real('Anna')"), data_env)
    assert out.returncode == 0, out.stderr
    assert json.loads(out.stdout) == ["vantor_runtime", "EngineFailure",
                                      f"cannot open {missing}: No such file or directory", False]
    assert f"cannot open {missing}" in out.stderr


def test_sentence_at_the_limit_is_still_made():
    assert Vantor(1).sentence(1_000_000).endswith(".")


POOL = """
import json, multiprocessing
from vantor._native import Vantor

def sentence(n):
    return Vantor(1).sentence(n)

# Forked from this one-thread interpreter, the workers need nothing pickled
# but the function's name.
with multiprocessing.get_context("fork").Pool(2) as pool:
    pending = pool.map_async(sentence, [3, 10**7, 4])
    try:
        pending.get(timeout=60)
        outcome = ["returned"]
    except multiprocessing.TimeoutError:
        outcome = ["no answer"]
    except BaseException as exc:
        outcome = [type(exc).__name__, str(exc)]
    # The pool still serves: the worker that hit the limit did not die.
    outcome.append(pool.apply_async(sentence, [2]).get(timeout=60).endswith("."))
print(json.dumps(outcome))
"""


def test_a_pool_worker_past_a_limit_reports_to_the_parent(run_python):
    # An exception outside Exception ends a Pool worker, and map() then waits
    # for the lost task for ever; the result's timeout turns that into a failure.
    out = run_python(POOL)
    assert out.returncode == 0, out.stderr
    assert json.loads(out.stdout) == ["ValueError", "sentence: nb_words 10000000 exceeds the limit of 1000000",
                                      True]


if __name__ == "__main__":
    sys.exit(pytest.main([__file__]))
