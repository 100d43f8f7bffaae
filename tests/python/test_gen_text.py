"""The text arguments of Vantor.gen reach the engine as the exact UTF-8 of the
str given, short or long, ASCII or not, positional or by keyword: a store whose
locale codes and recipe names are such strings answers each one with itself."""

import json
import os

import pytest

# Around the length up to which a str is encoded in place, and every UTF-8 width.
TEXTS = [
    "a",
    "x" * 31,
    "x" * 32,
    "x" * 33,
    "y" * 200,
    "é",
    "ü" * 32,
    "ü" * 33,
    "€" * 32,
    "ß€" * 16,
    "😀" * 32,
    "😀" * 33,
    "aé€😀" * 8,
    "\x7f\x80\u07ff\u0800\ud7ff\ue000\uffff\U00010000\U0010ffff",
    "\x00nul\x00inside",
]


@pytest.fixture
def echo_env(tmp_path):
    locales = {text: {"p": {"echo": [text]}} for text in TEXTS}
    locales["en_US"] = {"p": {"echo": ["en_US"]}}
    recipes = {"p": [{"name": "echo", "kind": "CHOICE", "field": "echo"}]
               + [{"name": text, "kind": "CONSTANT", "value": text} for text in TEXTS]}
    paths = {}
    for name, content in (("locales.json", locales), ("recipes.json", recipes)):
        path = os.path.join(tmp_path, name)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(content, f, ensure_ascii=False)
        paths[name] = path
    return {"VANTOR_LOCALES_JSON": paths["locales.json"], "VANTOR_RECIPES_JSON": paths["recipes.json"]}


def test_texts_reach_the_engine_unchanged(run_python, echo_env):
    out = run_python(f"""
        import json
        from vantor._native import Vantor

        class Text(str):
            pass

        v = Vantor(1)
        texts = {TEXTS!r}
        got = []
        for t in texts:
            got.append([v.gen(t, "echo"), v.gen("en_US", t), v.gen(locale=t, formatter="echo"),
                        v.gen(Text(t), Text("echo")), v.gen(formatter=Text(t), locale="zz")])
        print(json.dumps(got))
    """, env=echo_env)
    assert out.returncode == 0, out.stderr
    got = json.loads(out.stdout)
    assert got == [[t, t, t, t, t] for t in TEXTS]


def test_a_code_or_name_that_is_not_there(run_python, echo_env):
    out = run_python("""
        import json
        from vantor._native import Vantor
        v = Vantor(1)
        print(json.dumps([v.gen("x" * 34, "echo"), v.gen("é" * 31, "echo"), v.gen("en_US", "ü" * 31),
                          v.gen("en_US", "😀" * 34)]))
    """, env=echo_env)
    assert out.returncode == 0, out.stderr
    assert json.loads(out.stdout) == ["en_US", "en_US", None, None]


@pytest.mark.parametrize("text", ["\udc80", "a" * 31 + "\ud800", "\ud800" + "a" * 40, "é\udfff"])
def test_a_lone_surrogate_fails_as_the_interpreter_fails(text, check_note):
    from vantor._native import Vantor

    with pytest.raises(UnicodeEncodeError) as caught:
        Vantor(1).gen("en_US", text)
    try:
        text.encode("utf-8")
    except UnicodeEncodeError as expected:
        assert str(caught.value) == str(expected)
        assert (caught.value.start, caught.value.end) == (expected.start, expected.end)
    check_note(caught.value, "formatter")
